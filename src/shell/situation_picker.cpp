// The picker of the eight starting stages, opened from the category dialog.
#include <cstdint>
#include <string_view>

#include "core/category_table.h"
#include "core/situation_text.h"
#include "platform/text.h"
#include "shell/category_dialog.h"
#include "tui/drawing.h"
#include "tui/help_topics.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/palette.h"
#include "tui/status_numbers.h"
#include "tui/bar_menu.h"

namespace zav::shell {

using namespace platform::literals;

namespace {

struct Stage {
  core::Situation situation;
  int maxPlayers;  // 0: no limit
};

constexpr Stage kStages[] = {{core::kPools, 0}, {64, 128}, {32, 64}, {16, 32}, {8, 16}, {4, 8}, {2, 4}, {core::kFinal, 2}};
constexpr int kStageCount = 8;
constexpr int kFirstRow = 13;  // row of entry 1
constexpr int kBarColumn = 40, kBarWidth = 15;

void Draw(const tui::BarMenu& menu) {
  tui::SetColours(menu.config.colours.plain);
  tui::WriteAt(38, 12, " ╔═══════════════╗ "_cp);
  for (int i = 0; i < kStageCount; ++i)
    tui::WriteAt(38, kFirstRow + i,
                 std::string(" ║"_cp) + core::CentredSituationName(kStages[i].situation, kBarWidth) + std::string("║ "_cp));
  tui::WriteAt(38, 21, " ╚═══════════════╝ "_cp);
  tui::PaintShadow(57, 13, 21, 40, 19);
}

// A knockout stage takes no more players than its round holds.
void Choose(tui::BarMenu& menu) {
  const Stage& stage = kStages[menu.current - 1];
  if (stage.maxPlayers != 0 && core::Category(menu.subject).registeredCount > stage.maxPlayers) {
    tui::MessageBox(tui::kSituationIncompatibleBox);
    return;
  }
  menu.result = stage.situation;
  menu.done = true;
}

// The lines are the stages' names; no letters, one status line.
constexpr tui::BarEntry kEntries[kStageCount] = {
    {.run = Choose}, {.run = Choose}, {.run = Choose}, {.run = Choose},
    {.run = Choose}, {.run = Choose}, {.run = Choose}, {.run = Choose},
};

}  // namespace

core::Situation PickSituation(int category) {
  tui::BarMenu menu;
  menu.subject = category;  // the category whose stage is picked
  menu.config = {.firstRow = kFirstRow,
                 .barColumn = kBarColumn,
                 .barWidth = kBarWidth,
                 .clickLeft = kBarColumn,
                 .clickRight = kBarColumn + kBarWidth - 1,
                 .colours = {tui::kPickerBackground, tui::Pick(tui::kBoxForeground), tui::kPickerBar, tui::kFocusForeground},
                 .keys = tui::kBarTab | tui::kBarCtrlHomeEnd,
                 .helpTopic = tui::topic::kSituationPicker,
                 .status = tui::kSituationPickerStatus};
  menu.entries = kEntries;
  menu.draw = Draw;
  return static_cast<core::Situation>(tui::RunBarMenu(menu));
}

}  // namespace zav::shell
