// The one scrolling list of the program: a window of consecutive items of a
// doubly linked sequence, one a line, with a bar on the current one; it
// scrolls by line, by page and to either end from the keys or from the
// scroll bar of the screen that owns it, and hands Enter, Esc and clicks on
// a line to the screen. Each list screen is a configuration of it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "tui/drawing.h"
#include "tui/input_loop.h"
#include "tui/modal_screen.h"

namespace zav::tui {

// An item as the owner of the sequence knows it (a player, a reference
// node, a match, a table entry); the list only passes it around.
using PickItem = const void*;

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

struct PickList;

struct PickListCallbacks {
  // The sequence: its two ends and each item's neighbours (null past them).
  std::function<PickItem()> first, last;
  std::function<PickItem(PickItem)> next, previous;
  // Draws `item` on `row`, or the placeholder when it is null; the line
  // colours are set.
  std::function<void(int row, PickItem item)> drawLine;
  std::function<void(PickList&)> enter, escape;
  // A click on a line that holds an item.
  std::function<void(PickList&, int row)> click;
  // Optional: the screen's own frame and lines, drawn at opening once the
  // line table is filled.
  std::function<void(PickList&)> drawFrame;
  // Optional: a key the list has no use for (Space in the ranking).
  std::function<void(PickList&, const InputEvent&)> otherKey;
};

struct PickList {
  PickListConfig config;
  PickListCallbacks on;
  std::uint16_t count = 0;  // from the owner of the sequence, never recounted
  int firstShown = 1;       // position of the item on line 1
  int currentRow = 0;
  std::array<PickItem, kMaxPickLines> lines{};  // lines[k - 1] is line k
  bool done = false;
  PickItem result = nullptr;
  std::unique_ptr<ModalScreen> screen;  // open between OpenPickList and ClosePickList
};

int BottomRow(const PickList& list);
PickItem LineItem(const PickList& list, int row);  // null off the list or on a placeholder
PickItem CurrentItem(const PickList& list);

// Opens the list on `count` items (at least one), runs it until an action
// sets `done`, closes it and returns `result`.
PickItem RunPickList(PickList& list, std::uint16_t count);

// The steps of RunPickList.
void OpenPickList(PickList& list, std::uint16_t count);
void HandlePickEvent(PickList& list, const InputEvent& event);
void ClosePickList(PickList& list);

// The six moves; each does nothing at the end of the sequence it heads for.
void PickHome(PickList& list);
void PickEnd(PickList& list);
void PickLineUp(PickList& list);
void PickLineDown(PickList& list);
void PickPageUp(PickList& list);
void PickPageDown(PickList& list);

// For the actions: the bar to `row` (a click that makes its line current),
// and back to the top after the action changed the sequence and `count`.
void SelectPickRow(PickList& list, int row);
void ReloadPickList(PickList& list);
void RedrawPickLines(PickList& list);
// Draws the line on `row` again after its item changed, the bar kept on it
// when it is the current row.
void RedrawPickLine(PickList& list, int row);

}  // namespace zav::tui
