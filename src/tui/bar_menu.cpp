/*
 * Runs a vertical menu: it waits for an event, turns it into a move of the bar or the choice of an
 * entry, and repeats until `done` is set. RunBarMenu owns the loop and Handle sorts the events;
 * choices by letter, Alt key or click pass through MoveAndRun, while Enter runs the current entry
 * directly. The entries' actions receive the BarMenu itself, and end the menu by setting its
 * `done` and `result`. Entry numbers start at 1, which leaves 0 to mean no entry.
 */
#include "tui/bar_menu.h"

#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::tui {

using namespace platform::literals;

namespace {

constexpr std::uint8_t kTab = 9, kEnter = 13, kEscape = 27;

int Count(const BarMenu& m) { return static_cast<int>(m.entries.size()); }
// No range check here: `entry` must be from 1 to Count(m).
const BarEntry& Entry(const BarMenu& m, int entry) { return m.entries[static_cast<std::size_t>(entry - 1)]; }

enum class Look { kPlain, kBar, kRunning };

void Paint(const BarMenu& m, int entry, Look look) {
  const BarColours& c = m.config.colours;
  if (look == Look::kBar) {
    SetColours(c.bar);
  } else {
    // Adding 128 sets the blink bit of the foreground: 7 becomes 135.
    const int foreground = look == Look::kRunning ? 128 + c.plain.foreground : c.plain.foreground;
    SetColours({c.plain.background, static_cast<std::uint8_t>(foreground)});
  }
  GoTo(m.config.barColumn, m.config.firstRow + entry - 1);
  PaintAttribute(m.config.barWidth);
}

void Run(BarMenu& m) {
  const int entry = m.current;
  // The blinking look goes on before the action and is replaced by the bar when it returns.
  if (m.config.blinkWhileRunning) Paint(m, entry, Look::kRunning);
  if (Entry(m, entry).run != nullptr) Entry(m, entry).run(m);
  Paint(m, entry, Look::kBar);
}

void MoveAndRun(BarMenu& m, int entry) {
  // Moved first, so the action finds its own entry in `current` and its status line is already
  // shown.
  MoveBar(m, entry);
  Run(m);
}

int Previous(const BarMenu& m) { return m.current == 1 ? Count(m) : m.current - 1; }
int Next(const BarMenu& m) { return m.current == Count(m) ? 1 : m.current + 1; }

// Where a navigation key sends the bar; 0 for the keys that do not move it.
int Target(const BarMenu& m, const InputEvent& e) {
  const unsigned keys = m.config.keys;
  // Without kBarTab, Tab gives 0 here and Handle goes on to try it as an entry's key.
  if (!e.extended) return e.code == kTab && (keys & kBarTab) != 0 ? Next(m) : 0;
  switch (e.code) {
    case scan::kUp: return Previous(m);
    case scan::kDown: return Next(m);
    case scan::kLeft: return (keys & kBarLeftRight) != 0 ? Previous(m) : 0;
    case scan::kRight: return (keys & kBarLeftRight) != 0 ? Next(m) : 0;
    case scan::kShiftTab: return (keys & kBarTab) != 0 ? Previous(m) : 0;
    case scan::kHome:
    case scan::kPgUp:
    case scan::kCtrlPgUp: return 1;
    case scan::kCtrlHome: return (keys & kBarCtrlHomeEnd) != 0 ? 1 : 0;
    case scan::kEnd:
    case scan::kPgDn:
    case scan::kCtrlPgDn: return Count(m);
    case scan::kCtrlEnd: return (keys & kBarCtrlHomeEnd) != 0 ? Count(m) : 0;
    default: return 0;
  }
}

// The entry of a letter (either case) or an Alt key, or 0.
int EntryOfKey(const BarMenu& m, const InputEvent& e) {
  for (int k = 1; k <= Count(m); ++k) {
    const BarEntry& entry = Entry(m, k);
    // Extended keys are compared with altScan only and plain ones with the letter only, so a scan
    // code equal to a character code chooses nothing by mistake. The tests for 0 keep out entries
    // that have no key. For 'Q' (81) the lower case is 81 - 65 + 97 = 113, 'q'. If two entries
    // share a key, the first one wins.
    if (e.extended ? entry.altScan != 0 && e.code == entry.altScan
                   : entry.letter != 0 && (e.code == static_cast<std::uint8_t>(entry.letter) ||
                                           e.code == static_cast<std::uint8_t>(entry.letter - 'A' + 'a')))
      return k;
  }
  return 0;
}

void Escape(BarMenu& m) {
  // With escapeEntry 5, Escape on entry 2 moves to 5 and runs it; on 5 it runs it again, unless
  // escapeIdleOnIt is set.
  const int entry = m.config.escapeEntry;
  if (entry == 0) {
    m.result = 0;
    m.done = true;
  } else if (m.current != entry || !m.config.escapeIdleOnIt) {
    MoveAndRun(m, entry);
  }
}

void Handle(BarMenu& m, const InputEvent& e) {
  if (e.kind == InputEvent::Kind::kClick) {
    // With firstRow 8, a click on row 10 gives entry 3. Rows above or below the menu give numbers
    // outside 1 to Count and are ignored.
    const int entry = e.row - m.config.firstRow + 1;
    if (e.column >= m.config.clickLeft && e.column <= m.config.clickRight && entry >= 1 && entry <= Count(m))
      MoveAndRun(m, entry);
  } else if (!e.extended && e.code == kEnter) {
    Run(m);
  } else if (!e.extended && e.code == kEscape) {
    Escape(m);
  } else if (const int to = Target(m, e); to != 0) {
    MoveBar(m, to);
  } else if (const int entry = EntryOfKey(m, e); entry != 0) {
    MoveAndRun(m, entry);
  }
}

}  // namespace

void MoveBar(BarMenu& menu, int entry) {
  // The old row must go back to plain while `current` still names it. The status line is shown
  // even when the bar does not move.
  if (entry != menu.current) {
    Paint(menu, menu.current, Look::kPlain);
    menu.current = entry;
    Paint(menu, menu.current, Look::kBar);
  }
  if (Entry(menu, entry).status >= 0) ShowStatus(Entry(menu, entry).status);
}

int RunBarMenu(BarMenu& menu) {
  ModalScreen screen(menu.config.helpTopic, menu.config.poll);
  screen.SetCtrlF4Topic(menu.config.ctrlF4Topic);
  // Reset at each opening so that the same BarMenu can be run again; `current` is kept, and the
  // bar opens on it.
  menu.done = false;
  menu.result = 0;
  if (menu.draw) menu.draw(menu);
  Paint(menu, menu.current, Look::kBar);
  const int status = Entry(menu, menu.current).status;
  if (status >= 0) ShowStatus(status);
  else if (menu.config.status >= 0) ShowStatus(menu.config.status);
  while (!menu.done) Handle(menu, screen.Wait());
  return menu.result;
}

void DrawMenuBox(const BarMenu& menu, int column, int top, int innerWidth, std::string_view title,
                 int titleColumn, std::uint8_t titleForeground) {
  const BarColours& c = menu.config.colours;
  SetColours(c.plain);
  WriteAt(column, top, BoxLine("╔"_cp, "═"_cp, innerWidth, "╗"_cp));
  // The two blanks after the left edge take part of the inner width: with innerWidth 30, texts are
  // padded to 28. No text may be longer than that, since the padding is an unsigned difference.
  const int textWidth = innerWidth - 2;
  for (int k = 1; k <= Count(menu); ++k) {
    std::string line(" ║  "_cp);
    line += Entry(menu, k).text;
    line.append(static_cast<std::size_t>(textWidth) - Entry(menu, k).text.size(), ' ');
    line += "║ "_cp;
    WriteAt(column, top + k, line);
  }
  WriteAt(column, top + Count(menu) + 1, BoxLine("╚"_cp, "═"_cp, innerWidth, "╝"_cp));
  // Written last because it covers part of the top edge.
  SetColours({c.plain.background, titleForeground});
  WriteAt(titleColumn, top, title);
}

}  // namespace zav::tui
