// The picker of the next round's Situation, opened by the passage.
#include <cstdint>
#include <string>

#include "core/category_table.h"
#include "core/next_round.h"
#include "core/situation_text.h"
#include "matches/next_round.h"
#include "platform/text.h"
#include "tui/bar_menu.h"
#include "tui/drawing.h"
#include "tui/help_topics.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/palette.h"
#include "tui/status_numbers.h"

namespace zav::matches {
namespace {

using namespace zav::platform::literals;
using tui::WriteAt;

constexpr core::Situation kSituations[] = {core::kPools, 64, 32, 16, 8, 4, 2, core::kFinal, core::kFinished};
constexpr int kChoiceCount = 9;
constexpr int kBoxColumn = 19, kFirstRow = 9;  // row of line 1
// The left part of each choice line takes 12 cells, so a name starts at 19 + 12 = 31, and the bar
// covers the 17 cells up to the inner frame.
constexpr int kBarColumn = 31, kBarWidth = 17;

void Draw(const tui::BarMenu& menu) {
  tui::SetColours(menu.config.colours.plain);
  WriteAt(kBoxColumn, 5, " ╔═════════════════════════════════════╗ "_cp);
  WriteAt(kBoxColumn, 6, " ║ Situation actuelle :                ║ "_cp);
  WriteAt(kBoxColumn, 7, " ║      Situation du tour suivant :    ║ "_cp);
  WriteAt(kBoxColumn, 8, " ║         ┌─────────────────┐         ║ "_cp);
  // Each name is centred to the bar's full width, which keeps the right border in place whatever
  // the name's length.
  for (int i = 0; i < kChoiceCount; ++i)
    WriteAt(kBoxColumn, kFirstRow + i,
            std::string(" ║         │"_cp) + core::CentredSituationName(kSituations[i], kBarWidth) + std::string("│         ║ "_cp));
  WriteAt(kBoxColumn, 18, " ║         └─────────────────┘         ║ "_cp);
  WriteAt(kBoxColumn, 19, " ╚═════════════════════════════════════╝ "_cp);
  WriteAt(43, 6, core::SituationName(core::Category(menu.subject).situation));
  tui::SetColours({menu.config.colours.plain.background, tui::kBoxTitle});
  // Written after the top border because it replaces the middle of it.
  WriteAt(26, 5, " Situation du tour suivant "_cp);
  tui::PaintShadow(60, 6, 19, 21, 41);
}

// A knockout round needs twice its value of players in the running.
void Choose(tui::BarMenu& menu) {
  const core::Situation s = kSituations[menu.current - 1];
  // A refusal returns with `done` unset, so the menu stays open for another choice.
  if (!core::SituationFits(core::Category(menu.subject), s)) {
    tui::MessageBox(tui::kNextSituationIncompatibleBox);
    return;
  }
  // The Situation itself is the menu's result, not the line number.
  menu.result = s;
  menu.done = true;
}

// The lines are the Situations' names; no letters, one status line.
constexpr tui::BarEntry kEntries[kChoiceCount] = {
    {.run = Choose}, {.run = Choose}, {.run = Choose}, {.run = Choose}, {.run = Choose},
    {.run = Choose}, {.run = Choose}, {.run = Choose}, {.run = Choose},
};

}  // namespace

core::Situation NextRoundPicker(int category) {
  tui::BarMenu menu;
  menu.subject = category;  // the category that passes
  menu.config = {.firstRow = kFirstRow,
                 .barColumn = kBarColumn,
                 .barWidth = kBarWidth,
                 .clickLeft = kBarColumn,
                 .clickRight = kBarColumn + kBarWidth - 1,
                 .colours = {tui::Pick(tui::kDialogBackground), tui::Pick(tui::kBoxForeground), tui::Pick(tui::kDialogFocus),
                             tui::kFocusForeground},
                 .keys = tui::kBarTab | tui::kBarCtrlHomeEnd,
                 .helpTopic = tui::topic::kNextRoundPicker,
                 .ctrlF4Topic = tui::topic::kNextRound,
                 .status = tui::kNextRoundPickerStatus};
  menu.entries = kEntries;
  menu.draw = Draw;
  // None of the Situations offered is 0, which leaves 0 free to mean a cancelled menu.
  return static_cast<core::Situation>(tui::RunBarMenu(menu));
}

}  // namespace zav::matches
