// The one scrolling list of the program: a window of consecutive items of a
// doubly linked sequence, one a line, with a bar on the current one; it
// scrolls by line, by page and to either end from the keys or from the
// scroll bar of the screen that owns it, and hands Enter, Esc and clicks on
// a line to the screen. Each list screen is a configuration of it, typed by
// the items it shows (a player, a reference node, a match, a table entry).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "tui/drawing.h"
#include "tui/input_loop.h"
#include "tui/modal_screen.h"

namespace zav::tui {

inline constexpr int kMaxPickLines = 21;

struct PickColours {
  ColourPair line;
  ColourPair bar;
};

// The lines and bar colours of every list but the help contents, for the
// scheme in force.
PickColours StandardPickColours();

struct PickListConfig {
  int visibleLines = 0;  // V, at most kMaxPickLines
  int topRow = 0;        // row of line 1
  int barColumn = 0, barWidth = 0;
  int scrollBarColumn = 0;
  int listLeft = 0, listRight = 0;  // columns of the click area and of the one-line scroll
  bool tabMoves = false;            // Tab and Shift-Tab as Down and Up
  bool helpKeys = true;             // F1 and Ctrl-F4 (else they do nothing)
  int helpTopic = 0;
  int statusLine = -1, title = -1;  // shown at opening unless -1
  PickColours colours;
};

// What a list is whatever its items: geometry, position and its screen.
struct PickListFrame {
  PickListConfig config;
  std::uint16_t count = 0;  // from the owner of the sequence, never recounted
  int firstShown = 1;       // position of the item on line 1
  int currentRow = 0;
  bool done = false;
  std::unique_ptr<ModalScreen> screen;  // open between OpenPickList and ClosePickList
};

int BottomRow(const PickListFrame& list);

template <typename Item>
struct PickList;

template <typename Item>
struct PickListCallbacks {
  // The sequence: its two ends and each item's neighbours (null past them).
  std::function<Item*()> first, last;
  std::function<Item*(Item*)> next, previous;
  // Draws `item` on `row`, or the placeholder when it is null; the line
  // colours are set.
  std::function<void(int row, Item* item)> drawLine;
  std::function<void(PickList<Item>&)> enter, escape;
  // A click on a line that holds an item.
  std::function<void(PickList<Item>&, int row)> click;
  // Optional: the screen's own frame and lines, drawn at opening once the
  // line table is filled.
  std::function<void(PickList<Item>&)> drawFrame;
  // Optional: a key the list has no use for (Space in the ranking).
  std::function<void(PickList<Item>&, const InputEvent&)> otherKey;
};

template <typename Item>
struct PickList : PickListFrame {
  PickListCallbacks<Item> on;
  std::array<Item*, kMaxPickLines> lines{};  // lines[k - 1] is line k
  Item* result = nullptr;
};

// The parts of the list that know nothing of its items (pick_list.cpp).
namespace pick {

void PaintBar(const PickListFrame& l, bool on);
void SetLineColours(const PickListFrame& l);
// The one-line scrolls move the list's rectangle only.
void ScrollRectangle(const PickListFrame& l, bool down);
// The modal screen, the status line and the title of an opening list.
void OpenScreen(PickListFrame& l, std::uint16_t count);

}  // namespace pick

// Null off the list or on a placeholder.
template <typename Item>
Item* LineItem(const PickList<Item>& list, int row) {
  if (row < list.config.topRow || row > BottomRow(list)) return nullptr;
  return list.lines[row - list.config.topRow];
}

template <typename Item>
Item* CurrentItem(const PickList<Item>& list) {
  return LineItem(list, list.currentRow);
}

}  // namespace zav::tui

// What a screen calls (all templates over the items): RunPickList, or its
// steps OpenPickList, HandlePickEvent and ClosePickList; the six moves
// PickHome, PickEnd, PickLineUp, PickLineDown, PickPageUp and PickPageDown;
// for its actions SelectPickRow, ReloadPickList, RedrawPickLines and
// RedrawPickLine.
#include "tui/pick_list_moves.h"
