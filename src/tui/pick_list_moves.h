// The pick list's moves, keys, clicks and run, as templates over the
// items of the list (tui/pick_list.h has the list and its callbacks).
#pragma once
#include <cstdint>

#include "tui/input_loop.h"
#include "tui/pick_list.h"

namespace zav::tui {

namespace pick {

inline int V(const PickListFrame& l) { return l.config.visibleLines; }
inline int PageStep(const PickListFrame& l) { return V(l) - 1; }
inline int LastFirstShown(const PickListFrame& l) { return l.count - V(l) + 1; }

template <typename Item>
void DrawLine(PickList<Item>& l, int line) {
  SetLineColours(l);
  l.on.drawLine(l.config.topRow + line - 1, l.lines[line - 1]);
}

// The walks stop where the sequence does, so a count larger than the
// sequence leaves placeholders rather than following a null.
template <typename Item>
void WalkForward(PickList<Item>& l, int fromLine, Item* item) {
  for (int k = fromLine; k <= V(l); ++k) {
    l.lines[k - 1] = item;
    if (item != nullptr) item = l.on.next(item);
  }
}

template <typename Item>
void WalkBackward(PickList<Item>& l, int fromLine, Item* item) {
  for (int k = fromLine; k >= 1; --k) {
    l.lines[k - 1] = item;
    if (item != nullptr) item = l.on.previous(item);
  }
}

template <typename Item>
void FillFromFront(PickList<Item>& l) {
  l.lines.fill(nullptr);
  WalkForward(l, 1, l.on.first());
  l.firstShown = 1;
}

template <typename Item>
void FillFromBack(PickList<Item>& l) {
  l.lines.fill(nullptr);
  WalkBackward(l, V(l), l.on.last());
  l.firstShown = LastFirstShown(l);
}

template <typename Item>
bool HasPrevious(const PickList<Item>& l) {
  Item* c = CurrentItem(l);
  return c != nullptr && l.on.previous(c) != nullptr;
}

template <typename Item>
bool HasNext(const PickList<Item>& l) {
  Item* c = CurrentItem(l);
  return c != nullptr && l.on.next(c) != nullptr;
}

// The frame every move shares once its test has passed (between two
// waits, so with the mouse cursor already hidden).
template <typename Item, typename Change>
void Move(PickList<Item>& l, Change change) {
  PaintBar(l, false);
  change(l);
  PaintBar(l, true);
}

}  // namespace pick

template <typename Item>
void RedrawPickLines(PickList<Item>& list) {
  for (int k = 1; k <= pick::V(list); ++k) pick::DrawLine(list, k);
}

// Draws the line on `row` again after its item changed, the bar kept on it
// when it is the current row.
template <typename Item>
void RedrawPickLine(PickList<Item>& list, int row) {
  if (row < list.config.topRow || row > BottomRow(list)) return;
  pick::DrawLine(list, row - list.config.topRow + 1);
  if (row == list.currentRow) pick::PaintBar(list, true);
}

// The six moves; each does nothing at the end of the sequence it heads for.
template <typename Item>
void PickHome(PickList<Item>& list) {
  if (!pick::HasPrevious(list)) return;
  pick::Move(list, [](PickList<Item>& l) {
    if (l.firstShown > 1) {
      pick::FillFromFront(l);
      RedrawPickLines(l);
    }
    l.currentRow = l.config.topRow;
  });
}

template <typename Item>
void PickEnd(PickList<Item>& list) {
  if (!pick::HasNext(list)) return;
  pick::Move(list, [](PickList<Item>& l) {
    if (l.count > pick::V(l)) {
      if (l.firstShown < pick::LastFirstShown(l)) {
        pick::FillFromBack(l);
        RedrawPickLines(l);
        l.currentRow = BottomRow(l);
      } else {
        l.currentRow = l.config.topRow + (l.count - l.firstShown);
      }
    } else {
      l.currentRow = l.config.topRow + l.count - 1;
    }
  });
}

template <typename Item>
void PickLineUp(PickList<Item>& list) {
  if (!pick::HasPrevious(list)) return;
  pick::Move(list, [](PickList<Item>& l) {
    if (l.currentRow != l.config.topRow) {
      --l.currentRow;
      return;
    }
    for (int k = pick::V(l); k >= 2; --k) l.lines[k - 1] = l.lines[k - 2];
    l.lines[0] = l.on.previous(l.lines[0]);
    --l.firstShown;
    pick::ScrollRectangle(l, true);
    pick::DrawLine(l, 1);
  });
}

template <typename Item>
void PickLineDown(PickList<Item>& list) {
  if (!pick::HasNext(list)) return;
  pick::Move(list, [](PickList<Item>& l) {
    if (l.currentRow != BottomRow(l)) {
      ++l.currentRow;
      return;
    }
    for (int k = 1; k <= pick::V(l) - 1; ++k) l.lines[k - 1] = l.lines[k];
    l.lines[pick::V(l) - 1] = l.on.next(l.lines[pick::V(l) - 1]);
    ++l.firstShown;
    pick::ScrollRectangle(l, false);
    pick::DrawLine(l, pick::V(l));
  });
}

template <typename Item>
void PickPageUp(PickList<Item>& list) {
  if (!pick::HasPrevious(list)) return;
  pick::Move(list, [](PickList<Item>& l) {
    if (l.firstShown > pick::PageStep(l)) {
      Item* formerFirst = l.lines[0];
      pick::WalkBackward(l, pick::V(l), formerFirst);
      l.firstShown -= pick::PageStep(l);
      RedrawPickLines(l);
    } else if (l.firstShown > 1) {
      pick::FillFromFront(l);
      RedrawPickLines(l);
    } else {
      l.currentRow = l.config.topRow;
    }
  });
}

template <typename Item>
void PickPageDown(PickList<Item>& list) {
  if (!pick::HasNext(list)) return;
  pick::Move(list, [](PickList<Item>& l) {
    const int twoPages = 2 * pick::PageStep(l);
    if (l.count > twoPages && l.firstShown <= l.count - twoPages) {
      Item* formerLast = l.lines[pick::V(l) - 1];
      pick::WalkForward(l, 1, formerLast);
      l.firstShown += pick::PageStep(l);
      RedrawPickLines(l);
    } else if (l.count > pick::V(l) && l.firstShown < pick::LastFirstShown(l)) {
      pick::FillFromBack(l);
      RedrawPickLines(l);
    } else {
      l.currentRow = l.config.topRow + (l.count - l.firstShown);
    }
  });
}

// For the actions: the bar to `row` (a click that makes its line current).
template <typename Item>
void SelectPickRow(PickList<Item>& list, int row) {
  pick::Move(list, [row](PickList<Item>& l) { l.currentRow = row; });
}

// Back to the top after the action changed the sequence and `count`; an
// empty sequence closes the list.
template <typename Item>
void ReloadPickList(PickList<Item>& list) {
  if (list.count == 0) {
    list.done = true;
    return;
  }
  pick::Move(list, [](PickList<Item>& l) {
    pick::FillFromFront(l);
    RedrawPickLines(l);
    l.currentRow = l.config.topRow;
  });
}

// The steps of RunPickList.
template <typename Item>
void OpenPickList(PickList<Item>& list, std::uint16_t count) {
  list.result = nullptr;
  pick::OpenScreen(list, count);
  pick::FillFromFront(list);
  if (list.on.drawFrame) list.on.drawFrame(list);
  list.currentRow = list.config.topRow;
  pick::PaintBar(list, true);
}

namespace pick {

template <typename Item>
void Enter(PickList<Item>& l) {
  if (l.on.enter) l.on.enter(l);
}

template <typename Item>
void Escape(PickList<Item>& l) {
  if (l.on.escape) l.on.escape(l);
}

// A list without help keys lets F1 and Ctrl-F4 through the input-loop
// head: they do nothing here either.
template <typename Item>
void Ignore(PickList<Item>&) {}

template <typename Item>
struct KeyBinding {
  bool extended;
  std::uint8_t code;
  bool tabKey;  // acts only in a list whose Tab and Shift-Tab move the bar
  void (*action)(PickList<Item>&);
};

inline constexpr std::uint8_t kTab = 9, kEnter = 13, kEscape = 27;

template <typename Item>
inline constexpr KeyBinding<Item> kKeys[] = {
    {true, scan::kHome, false, PickHome<Item>},      {true, scan::kCtrlHome, false, PickHome<Item>},
    {true, scan::kCtrlPgUp, false, PickHome<Item>},  {true, scan::kEnd, false, PickEnd<Item>},
    {true, scan::kCtrlEnd, false, PickEnd<Item>},    {true, scan::kCtrlPgDn, false, PickEnd<Item>},
    {true, scan::kUp, false, PickLineUp<Item>},      {true, scan::kShiftTab, true, PickLineUp<Item>},
    {true, scan::kDown, false, PickLineDown<Item>},  {false, kTab, true, PickLineDown<Item>},
    {true, scan::kPgUp, false, PickPageUp<Item>},    {true, scan::kPgDn, false, PickPageDown<Item>},
    {true, scan::kF1, false, Ignore<Item>},          {true, scan::kCtrlF4, false, Ignore<Item>},
    {false, kEnter, false, Enter<Item>},             {false, kEscape, false, Escape<Item>},
};

template <typename Item>
void HandleKey(PickList<Item>& l, const InputEvent& e) {
  for (const KeyBinding<Item>& k : kKeys<Item>) {
    if (k.extended == e.extended && k.code == e.code) {
      if (!k.tabKey || l.config.tabMoves) k.action(l);
      return;
    }
  }
  if (l.on.otherKey) l.on.otherKey(l, e);
}

// The scroll bar's six cells, from its top: Home, PgUp, Up, then Down,
// PgDn and End at its foot.
template <typename Item>
void HandleClick(PickList<Item>& l, int column, int row) {
  const int top = l.config.topRow, bottom = BottomRow(l);
  if (column == l.config.scrollBarColumn) {
    if (row == top) PickHome(l);
    else if (row == top + 1) PickPageUp(l);
    else if (row == top + 2) PickLineUp(l);
    else if (row == bottom - 2) PickLineDown(l);
    else if (row == bottom - 1) PickPageDown(l);
    else if (row == bottom) PickEnd(l);
    return;
  }
  if (column >= l.config.listLeft && column <= l.config.listRight && LineItem(l, row) != nullptr && l.on.click)
    l.on.click(l, row);
}

}  // namespace pick

template <typename Item>
void HandlePickEvent(PickList<Item>& list, const InputEvent& event) {
  if (event.kind == InputEvent::Kind::kClick) pick::HandleClick(list, event.column, event.row);
  else pick::HandleKey(list, event);
}

inline void ClosePickList(PickListFrame& list) { list.screen.reset(); }

// Opens the list on `count` items (at least one), runs it until an action
// sets `done`, closes it and returns `result`.
template <typename Item>
Item* RunPickList(PickList<Item>& list, std::uint16_t count) {
  OpenPickList(list, count);
  while (!list.done) HandlePickEvent(list, list.screen->Wait());
  ClosePickList(list);
  return list.result;
}

}  // namespace zav::tui
