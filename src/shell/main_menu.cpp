#include "shell/main_menu.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "shell/category_list.h"
#include "shell/main_menu_commands.h"
#include "tui/drawing.h"
#include "tui/colour_scheme.h"
#include "tui/input_loop.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::shell {

using namespace platform::literals;
using namespace tui;

namespace {

// The entries are known by their screen rows.
constexpr int kFirstEntry = 7;
constexpr int kQuitEntry = 15;
constexpr int kBarColumn = 3;
constexpr int kBarWidth = 33;
constexpr int kHelpTopic = 503;
constexpr std::uint8_t kEnter = 13, kEscape = 27;

struct Command {
  std::string_view text;
  char letter;          // upper case; the lower case works too
  std::uint8_t altScan; // the Alt key of that letter
  int status;
  void (*action)();     // null for "Quitter", which ends the loop
};

constexpr Command kCommands[] = {
    {"(C)réation d'une catégorie"_cp, 'C', 0x2E, 1, CreationCommand},
    {"(D)estruction d'une catégorie"_cp, 'D', 0x20, 2, DestructionCommand},
    {"(P)aramètres d'une catégorie"_cp, 'P', 0x19, 3, ParametersCommand},
    {"(G)estion d'une catégorie"_cp, 'G', 0x22, 4, ManagementCommand},
    {"(I)mpression des résultats"_cp, 'I', 0x17, 5, PrintingCommand},
    {"(S)auvetage sur disque"_cp, 'S', 0x1F, 6, SaveCommand},
    {"(R)estauration depuis un disque"_cp, 'R', 0x13, 7, RestoreCommand},
    {"(O)ptions du programme"_cp, 'O', 0x18, 8, OptionsCommand},
    {"(Q)uitter le programme"_cp, 'Q', 0x10, 9, nullptr},
};
static_assert(std::size(kCommands) == kQuitEntry - kFirstEntry + 1);
// A command line is " ║  ", the text, blanks, "║ " in 39 columns.
static_assert([] {
  for (const Command& c : kCommands)
    if (c.text.size() > 33) return false;
  return true;
}());

const Command& CommandOf(int entry) { return kCommands[entry - kFirstEntry]; }

// Where the extended keys move the bar.
int Previous(int entry) { return entry == kFirstEntry ? kQuitEntry : entry - 1; }
int Next(int entry) { return entry == kQuitEntry ? kFirstEntry : entry + 1; }
int First(int) { return kFirstEntry; }
int Last(int) { return kQuitEntry; }

struct Move {
  std::uint8_t scan;
  int (*target)(int entry);
};

constexpr Move kMoves[] = {
    {scan::kUp, Previous},   {scan::kLeft, Previous}, {scan::kDown, Next},      {scan::kRight, Next},
    {scan::kHome, First},    {scan::kPgUp, First},    {scan::kCtrlPgUp, First}, {scan::kEnd, Last},
    {scan::kPgDn, Last},     {scan::kCtrlPgDn, Last},
};

struct MenuColours {
  std::uint8_t menuBackground, menuForeground;  // also the title bar and the status row
  std::uint8_t barBackground, barForeground;    // the bar's foreground is the titles' too
};

MenuColours Colours() {
  if (InColour()) return {3, 14, 4, 15};
  return {7, 0, 0, 15};
}

struct MenuState {
  int current = kFirstEntry;
  bool quit = false;
};

std::string MenuEdge(std::string_view left, std::string_view right) { return BoxLine(left, "═"_cp, 35, right); }

std::string CommandLine(std::string_view text) {
  std::string s(" ║  "_cp);
  s += text;
  s.append(37 - s.size(), ' ');
  s += "║ "_cp;
  return s;
}

void DrawMenu() {
  const MenuColours c = Colours();
  ResetWindow();
  SetBackground(0);
  SetForeground(7);
  ClearWindow();

  SetBackground(c.menuBackground);
  SetForeground(c.menuForeground);
  WriteAt(0, 0, std::string(79, ' '));
  WriteAt(1, 0, "ZAV Version 1.20"_cp);
  WriteAt(64, 0, "Vormo Software"_cp);
  WriteAt(0, 24, std::string(79, ' '));

  WriteAt(0, 6, MenuEdge("╔"_cp, "╗"_cp));
  for (int entry = kFirstEntry; entry <= kQuitEntry; ++entry) WriteAt(0, entry, CommandLine(CommandOf(entry).text));
  WriteAt(0, 16, MenuEdge("╚"_cp, "╝"_cp));

  SetForeground(c.barForeground);
  WriteAt(33, 0, "MENU PRINCIPAL"_cp);
  WriteAt(12, 6, " Menu principal "_cp);

  DrawCategoryBox();
}

// The three looks of an entry's row: highlighted, plain, and blinking while
// its command runs.
enum class Look { kBar, kPlain, kRunning };

void PaintEntry(int entry, Look look) {
  const MenuColours c = Colours();
  if (look == Look::kBar) {
    SetBackground(c.barBackground);
    SetForeground(c.barForeground);
  } else {
    SetBackground(c.menuBackground);
    SetForeground(look == Look::kRunning ? 128 + c.menuForeground : c.menuForeground);
  }
  GoTo(kBarColumn, entry);
  PaintAttribute(kBarWidth);
}

void MoveBar(MenuState& menu, int to) {
  PaintEntry(menu.current, Look::kPlain);
  menu.current = to;
  PaintEntry(menu.current, Look::kBar);
  ShowStatus(CommandOf(to).status);
}

void RunEntry(MenuState& menu) {
  PaintEntry(menu.current, Look::kRunning);
  const Command& command = CommandOf(menu.current);
  if (command.action != nullptr)
    command.action();
  else
    menu.quit = QuitCommand();
  PaintEntry(menu.current, Look::kBar);
}

void MoveAndRun(MenuState& menu, int entry) {
  MoveBar(menu, entry);
  RunEntry(menu);
}

// The entry of a letter or an Alt key, or 0.
int EntryOfLetter(std::uint8_t ch) {
  for (int entry = kFirstEntry; entry <= kQuitEntry; ++entry) {
    const char letter = CommandOf(entry).letter;
    if (ch == letter || ch == letter - 'A' + 'a') return entry;
  }
  return 0;
}

int EntryOfAltKey(std::uint8_t scanCode) {
  for (int entry = kFirstEntry; entry <= kQuitEntry; ++entry)
    if (CommandOf(entry).altScan == scanCode) return entry;
  return 0;
}

void HandleExtendedKey(MenuState& menu, std::uint8_t scanCode) {
  if (const int entry = EntryOfAltKey(scanCode); entry != 0) {
    MoveAndRun(menu, entry);
    return;
  }
  for (const Move& m : kMoves) {
    if (m.scan == scanCode) {
      MoveBar(menu, m.target(menu.current));
      return;
    }
  }
}

void HandleKey(MenuState& menu, std::uint8_t ch) {
  if (ch == kEnter) {
    RunEntry(menu);
  } else if (ch == kEscape) {
    if (menu.current != kQuitEntry) MoveAndRun(menu, kQuitEntry);
  } else if (const int entry = EntryOfLetter(ch); entry != 0) {
    MoveAndRun(menu, entry);
  }
}

void HandleClick(MenuState& menu, int column, int row) {
  if (column >= 2 && column <= 36 && row >= kFirstEntry && row <= kQuitEntry) MoveAndRun(menu, row);
}

}  // namespace

void RunMainMenu() {
  MenuState menu;
  ModalScreen screen(kHelpTopic);
  DrawMenu();
  PaintEntry(menu.current, Look::kBar);
  ShowStatus(CommandOf(menu.current).status);

  while (!menu.quit) {
    const InputEvent e = screen.Wait();
    if (e.kind == InputEvent::Kind::kClick)
      HandleClick(menu, e.column, e.row);
    else if (e.extended)
      HandleExtendedKey(menu, e.code);
    else
      HandleKey(menu, e.code);
  }
}

}  // namespace zav::shell
