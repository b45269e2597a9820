#include "tui/pick_list.h"

#include "tui/colour_scheme.h"
#include "tui/drawing.h"
#include "tui/status_line.h"

namespace zav::tui {

namespace {

constexpr std::uint8_t kTab = 9, kEnter = 13, kEscape = 27;

int V(const PickList& l) { return l.config.visibleLines; }
int PageStep(const PickList& l) { return V(l) - 1; }
int LastFirstShown(const PickList& l) { return l.count - V(l) + 1; }

void LineColours(const PickList& l) {
  SetColours(l.config.colours.line);
}

void PaintBar(const PickList& l, bool on) {
  const PickColours& c = l.config.colours;
  SetColours(on ? c.bar : c.line);
  GoTo(l.config.barColumn, l.currentRow);
  PaintAttribute(l.config.barWidth);
}

void DrawLine(PickList& l, int line) {
  LineColours(l);
  l.on.drawLine(l.config.topRow + line - 1, l.lines[line - 1]);
}

// The walks stop where the sequence does, so a count larger than the
// sequence leaves placeholders rather than following a null.
void WalkForward(PickList& l, int fromLine, PickItem item) {
  for (int k = fromLine; k <= V(l); ++k) {
    l.lines[k - 1] = item;
    if (item != nullptr) item = l.on.next(item);
  }
}

void WalkBackward(PickList& l, int fromLine, PickItem item) {
  for (int k = fromLine; k >= 1; --k) {
    l.lines[k - 1] = item;
    if (item != nullptr) item = l.on.previous(item);
  }
}

void FillFromFront(PickList& l) {
  l.lines.fill(nullptr);
  WalkForward(l, 1, l.on.first());
  l.firstShown = 1;
}

void FillFromBack(PickList& l) {
  l.lines.fill(nullptr);
  WalkBackward(l, V(l), l.on.last());
  l.firstShown = LastFirstShown(l);
}

bool HasPrevious(const PickList& l) {
  PickItem c = CurrentItem(l);
  return c != nullptr && l.on.previous(c) != nullptr;
}

bool HasNext(const PickList& l) {
  PickItem c = CurrentItem(l);
  return c != nullptr && l.on.next(c) != nullptr;
}

// The frame every move shares once its test has passed (between two
// waits, so with the mouse cursor already hidden).
template <typename Change>
void Move(PickList& l, Change change) {
  PaintBar(l, false);
  change(l);
  PaintBar(l, true);
}

// The one-line scrolls move the list's rectangle only.
void ScrollRectangle(PickList& l, bool down) {
  LineColours(l);
  SetWindow(l.config.listLeft, l.config.topRow, l.config.listRight, BottomRow(l));
  if (down) InsertLine(0);
  else DeleteLine(0);
  ResetWindow();
}

void Enter(PickList& l) {
  if (l.on.enter) l.on.enter(l);
}

void Escape(PickList& l) {
  if (l.on.escape) l.on.escape(l);
}

// A list without help keys lets F1 and Ctrl-F4 through the input-loop
// head: they do nothing here either.
void Ignore(PickList&) {}

struct KeyBinding {
  bool extended;
  std::uint8_t code;
  bool tabKey;  // acts only in a list whose Tab and Shift-Tab move the bar
  void (*action)(PickList&);
};

constexpr KeyBinding kKeys[] = {
    {true, scan::kHome, false, PickHome},      {true, scan::kCtrlHome, false, PickHome},
    {true, scan::kCtrlPgUp, false, PickHome},  {true, scan::kEnd, false, PickEnd},
    {true, scan::kCtrlEnd, false, PickEnd},    {true, scan::kCtrlPgDn, false, PickEnd},
    {true, scan::kUp, false, PickLineUp},      {true, scan::kShiftTab, true, PickLineUp},
    {true, scan::kDown, false, PickLineDown},  {false, kTab, true, PickLineDown},
    {true, scan::kPgUp, false, PickPageUp},    {true, scan::kPgDn, false, PickPageDown},
    {true, scan::kF1, false, Ignore},          {true, scan::kCtrlF4, false, Ignore},
    {false, kEnter, false, Enter},             {false, kEscape, false, Escape},
};

void HandleKey(PickList& l, const InputEvent& e) {
  for (const KeyBinding& k : kKeys) {
    if (k.extended == e.extended && k.code == e.code) {
      if (!k.tabKey || l.config.tabMoves) k.action(l);
      return;
    }
  }
  if (l.on.otherKey) l.on.otherKey(l, e);
}

void HandleClick(PickList& l, int column, int row) {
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

}  // namespace

PickColours StandardPickColours() {
  return {Pick(7, 1), Pick(0, 14), Pick(0, 6), 15};
}

int BottomRow(const PickList& list) { return list.config.topRow + list.config.visibleLines - 1; }

PickItem LineItem(const PickList& list, int row) {
  if (row < list.config.topRow || row > BottomRow(list)) return nullptr;
  return list.lines[row - list.config.topRow];
}

PickItem CurrentItem(const PickList& list) { return LineItem(list, list.currentRow); }

void RedrawPickLines(PickList& list) {
  for (int k = 1; k <= V(list); ++k) DrawLine(list, k);
}

void RedrawPickLine(PickList& list, int row) {
  if (row < list.config.topRow || row > BottomRow(list)) return;
  DrawLine(list, row - list.config.topRow + 1);
  if (row == list.currentRow) PaintBar(list, true);
}

void PickHome(PickList& list) {
  if (!HasPrevious(list)) return;
  Move(list, [](PickList& l) {
    if (l.firstShown > 1) {
      FillFromFront(l);
      RedrawPickLines(l);
    }
    l.currentRow = l.config.topRow;
  });
}

void PickEnd(PickList& list) {
  if (!HasNext(list)) return;
  Move(list, [](PickList& l) {
    if (l.count > V(l)) {
      if (l.firstShown < LastFirstShown(l)) {
        FillFromBack(l);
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

void PickLineUp(PickList& list) {
  if (!HasPrevious(list)) return;
  Move(list, [](PickList& l) {
    if (l.currentRow != l.config.topRow) {
      --l.currentRow;
      return;
    }
    for (int k = V(l); k >= 2; --k) l.lines[k - 1] = l.lines[k - 2];
    l.lines[0] = l.on.previous(l.lines[0]);
    --l.firstShown;
    ScrollRectangle(l, true);
    DrawLine(l, 1);
  });
}

void PickLineDown(PickList& list) {
  if (!HasNext(list)) return;
  Move(list, [](PickList& l) {
    if (l.currentRow != BottomRow(l)) {
      ++l.currentRow;
      return;
    }
    for (int k = 1; k <= V(l) - 1; ++k) l.lines[k - 1] = l.lines[k];
    l.lines[V(l) - 1] = l.on.next(l.lines[V(l) - 1]);
    ++l.firstShown;
    ScrollRectangle(l, false);
    DrawLine(l, V(l));
  });
}

void PickPageUp(PickList& list) {
  if (!HasPrevious(list)) return;
  Move(list, [](PickList& l) {
    if (l.firstShown > PageStep(l)) {
      PickItem formerFirst = l.lines[0];
      WalkBackward(l, V(l), formerFirst);
      l.firstShown -= PageStep(l);
      RedrawPickLines(l);
    } else if (l.firstShown > 1) {
      FillFromFront(l);
      RedrawPickLines(l);
    } else {
      l.currentRow = l.config.topRow;
    }
  });
}

void PickPageDown(PickList& list) {
  if (!HasNext(list)) return;
  Move(list, [](PickList& l) {
    const int twoPages = 2 * PageStep(l);
    if (l.count > twoPages && l.firstShown <= l.count - twoPages) {
      PickItem formerLast = l.lines[V(l) - 1];
      WalkForward(l, 1, formerLast);
      l.firstShown += PageStep(l);
      RedrawPickLines(l);
    } else if (l.count > V(l) && l.firstShown < LastFirstShown(l)) {
      FillFromBack(l);
      RedrawPickLines(l);
    } else {
      l.currentRow = l.config.topRow + (l.count - l.firstShown);
    }
  });
}

void SelectPickRow(PickList& list, int row) {
  Move(list, [row](PickList& l) { l.currentRow = row; });
}

void ReloadPickList(PickList& list) {
  if (list.count == 0) {
    list.done = true;
    return;
  }
  Move(list, [](PickList& l) {
    FillFromFront(l);
    RedrawPickLines(l);
    l.currentRow = l.config.topRow;
  });
}

void OpenPickList(PickList& list, std::uint16_t count) {
  list.count = count;
  list.done = false;
  list.result = nullptr;
  list.screen.reset();  // a list opened again puts its former screen back first
  list.screen = std::make_unique<ModalScreen>(list.config.helpKeys ? list.config.helpTopic : kNoHelpTopic,
                                              list.config.helpKeys ? kPollAll : kPollAll & ~kPollHelpKeys);
  if (list.config.statusLine >= 0) ShowStatus(list.config.statusLine);
  if (list.config.title >= 0) ShowTitle(list.config.title);
  FillFromFront(list);
  if (list.on.drawFrame) list.on.drawFrame(list);
  list.currentRow = list.config.topRow;
  PaintBar(list, true);
}

void HandlePickEvent(PickList& list, const InputEvent& event) {
  if (event.kind == InputEvent::Kind::kClick) HandleClick(list, event.column, event.row);
  else HandleKey(list, event);
}

void ClosePickList(PickList& list) { list.screen.reset(); }

PickItem RunPickList(PickList& list, std::uint16_t count) {
  OpenPickList(list, count);
  while (!list.done) HandlePickEvent(list, list.screen->Wait());
  ClosePickList(list);
  return list.result;
}

}  // namespace zav::tui
