/*
 * Shows the main menu and runs the chosen commands until the user confirms quitting. RunMainMenu
 * only fills in a BarMenu and hands it to RunBarMenu: kCommands gives the entries and their
 * actions, DrawMenu the screen. Each action receives the menu, but only the quit entry uses it,
 * storing QuitCommand's answer in done. DrawMenu leaves every slot of the category box dotted, so
 * the slots' contents have to be written after it.
 */
#include "shell/main_menu.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "shell/category_list.h"
#include "shell/main_menu_commands.h"
#include "tui/drawing.h"
#include "tui/bar_menu.h"
#include "tui/help_topics.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/status_numbers.h"

namespace zav::shell {

using namespace platform::literals;
using namespace tui;

namespace {

constexpr int kHelpTopic = tui::topic::kMainMenu;

struct MenuColours {
  std::uint8_t menuBackground, menuForeground;  // also the title bar and the status row
  std::uint8_t barBackground, barForeground;    // the bar's foreground is the titles' too
};

MenuColours Colours() {
  return {Pick(kMenuBackground), Pick(kBoxForeground), Pick(kMenuBar), kFocusForeground};
}

// The nine commands on rows 7 to 15; "Quitter" ends the menu when the user
// confirms it.
constexpr BarEntry kCommands[] = {
    {"(C)réation d'une catégorie"_cp, 'C', 0x2E, kCreateCategoryStatus, [](BarMenu&) { CreationCommand(); }},
    {"(D)estruction d'une catégorie"_cp, 'D', 0x20, kDestroyCategoryStatus, [](BarMenu&) { DestructionCommand(); }},
    {"(P)aramètres d'une catégorie"_cp, 'P', 0x19, kCategoryParametersStatus, [](BarMenu&) { ParametersCommand(); }},
    {"(G)estion d'une catégorie"_cp, 'G', 0x22, kManageCategoryStatus, [](BarMenu&) { ManagementCommand(); }},
    {"(I)mpression des résultats"_cp, 'I', 0x17, kPrintResultsStatus, [](BarMenu&) { PrintingCommand(); }},
    {"(S)auvetage sur disque"_cp, 'S', 0x1F, kSaveStatus, [](BarMenu&) { SaveCommand(); }},
    {"(R)estauration depuis un disque"_cp, 'R', 0x13, kRestoreStatus, [](BarMenu&) { RestoreCommand(); }},
    {"(O)ptions du programme"_cp, 'O', 0x18, kOptionsStatus, [](BarMenu&) { OptionsCommand(); }},
    {"(Q)uitter le programme"_cp, 'Q', 0x10, kQuitStatus, [](BarMenu& m) { m.done = QuitCommand(); }},
};
// Counted from 1, so it must follow "Quitter" if an entry is added or moved; Escape uses it.
constexpr int kQuitEntry = 9;
// A command line is " ║  ", the text, blanks, "║ " in 39 columns.
static_assert([] {
  // One byte is one column in these texts: 4 + 33 + 2 = 39.
  for (const BarEntry& c : kCommands)
    if (c.text.size() > 33) return false;
  return true;
}());

void DrawMenu(const BarMenu& menu) {
  const MenuColours c = Colours();
  ResetWindow();
  SetBackground(kScreenBackground);
  SetForeground(kScreenForeground);
  ClearWindow();

  SetBackground(c.menuBackground);
  SetForeground(c.menuForeground);
  // Blanks first, to lay the bar's colour over columns 0 to 78 before the texts go on it.
  WriteAt(0, 0, std::string(79, ' '));
  WriteAt(1, 0, "ZAV Version 1.20"_cp);
  WriteAt(64, 0, "Vormo Software"_cp);
  WriteAt(0, 24, std::string(79, ' '));
  SetForeground(c.barForeground);
  WriteAt(33, 0, "MENU PRINCIPAL"_cp);

  // The box starts on row 6, so its first command falls on row 7, the firstRow of the config.
  DrawMenuBox(menu, 0, 6, 35, " Menu principal "_cp, 12, c.barForeground);
  DrawCategoryBox();
}

}  // namespace

void RunMainMenu(void (*whenOpen)()) {
  const MenuColours c = Colours();
  BarMenu menu;
  // Clicks count on columns 2 to 36, one column more on each side than the bar's 3 to 35.
  menu.config = {.firstRow = 7,
                 .barColumn = 3,
                 .barWidth = 33,
                 .clickLeft = 2,
                 .clickRight = 36,
                 .colours = {c.menuBackground, c.menuForeground, c.barBackground, c.barForeground},
                 .keys = kBarLeftRight,
                 .blinkWhileRunning = true,
                 .escapeEntry = kQuitEntry,
                 .escapeIdleOnIt = true,
                 .helpTopic = kHelpTopic};
  menu.entries = kCommands;
  // whenOpen runs after the drawing, so what it writes is not painted over; null means there is
  // nothing to add.
  menu.draw = [whenOpen](BarMenu& m) {
    DrawMenu(m);
    if (whenOpen != nullptr) whenOpen();
  };
  RunBarMenu(menu);
}

}  // namespace zav::shell
