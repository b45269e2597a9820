// The one bar menu of the program: a column of entries on consecutive rows
// with a bar on the current one, moved by the arrow and page keys, chosen
// by Enter, a letter, an Alt key or a click on its row. Each menu (the main
// menu, a category's management menu, the situation pickers) is a
// configuration of it: a table of entries, the geometry, the colours, the
// keys it takes, and the screen's own drawing.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "tui/drawing.h"
#include "tui/input_loop.h"

namespace zav::tui {

struct BarMenu;

struct BarEntry {
  std::string_view text = {};  // for the screen's drawing; the widget never writes it
  char letter = 0;             // upper case, the lower case works too; 0: none
  std::uint8_t altScan = 0;    // the Alt key of the letter; 0: none
  int status = -1;             // shown when the bar reaches the entry; -1: none
  void (*run)(BarMenu& menu) = nullptr;  // Enter, letter, Alt key, click
};

struct BarColours {
  ColourPair plain;
  ColourPair bar;
};

// Keys beyond Up and Down (previous and next, wrapping), Home, PgUp and
// Ctrl-PgUp (the first entry), End, PgDn and Ctrl-PgDn (the last one).
enum BarKeys : unsigned {
  kBarLeftRight = 1,    // Left and Right as Up and Down
  kBarTab = 2,          // Tab and Shift-Tab as Down and Up
  kBarCtrlHomeEnd = 4,  // Ctrl-Home and Ctrl-End as Home and End
};

struct BarMenuConfig {
  int firstRow = 0;                   // the row of entry 1; one row an entry
  int barColumn = 0, barWidth = 0;
  int clickLeft = 0, clickRight = 0;  // a click in these columns on an entry's row chooses it
  BarColours colours{};
  unsigned keys = 0;                  // BarKeys
  bool blinkWhileRunning = false;     // the entry's row blinks while it runs
  // Escape moves to this entry and runs it (0: Escape ends the menu with
  // result 0); on the entry itself it does nothing when `escapeIdleOnIt`.
  int escapeEntry = 0;
  bool escapeIdleOnIt = false;
  int helpTopic = kNoHelpTopic;
  int ctrlF4Topic = kDebugBoxTopic;
  unsigned poll = kPollAll;
  int status = -1;                    // shown at opening when the first current entry has none
};

struct BarMenu {
  BarMenuConfig config;
  std::span<const BarEntry> entries;
  // The screen's layout, drawn at opening before the bar (texts, frame,
  // panels); optional.
  std::function<void(BarMenu&)> draw;
  int subject = 0;  // what the menu works on (a category), for its actions
  int current = 1;  // 1-based
  bool done = false;
  int result = 0;
};

// Opens the menu's modal screen, draws it, puts the bar on `current` and
// runs it until an entry (or Escape) sets `done`; the screen under it is
// put back; returns `result`.
int RunBarMenu(BarMenu& menu);

// The bar to `entry`, its status line shown (for actions that move it).
void MoveBar(BarMenu& menu, int entry);

// The lines of a menu box at (column, top): the top edge, one line an entry
// (" ║  " then its text, padded to the right edge "║ "), the bottom edge;
// `title` over the top edge at `titleColumn` in `titleForeground`.
void DrawMenuBox(const BarMenu& menu, int column, int top, int innerWidth, std::string_view title,
                 int titleColumn, std::uint8_t titleForeground);

}  // namespace zav::tui
