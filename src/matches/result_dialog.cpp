#include "matches/result_dialog.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/category_table.h"
#include "core/score.h"
#include "platform/text.h"
#include "settings/settings.h"
#include "tui/decimal_reader.h"
#include "tui/drawing.h"
#include "tui/focus_dialog.h"
#include "tui/help_topics.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/palette.h"
#include "tui/status_numbers.h"

namespace zav::matches {
namespace {

using namespace zav::platform::literals;
using tui::FocusItem;
using tui::ItemKind;
using tui::WriteAt;

constexpr int kHelpTopic = tui::topic::kResultDialog;
// The box that explains a refused result, by the code of the check: the
// first impossible set (1 to 5), then the number of sets.
constexpr int kScoreBoxes[] = {tui::kImpossibleSet1Box, tui::kImpossibleSet2Box, tui::kImpossibleSet3Box,
                               tui::kImpossibleSet4Box, tui::kImpossibleSet5Box, tui::kImpossibleSetCountBox};
static_assert(std::size(kScoreBoxes) == core::kImpossibleSetCount);
constexpr int kMaxScore = 99;
constexpr int kScoreCount = 2 * core::kSetsPerMatch;
constexpr int kNameColumn = 24, kNameWidth = 31;
constexpr int kPoolColumn = 41, kPoolWidth = 5;

// The working copy: the match is written only when the result is accepted.
struct Working {
  const core::CategoryRecord* category = nullptr;
  core::MatchRecord* match = nullptr;
  core::SetScore scores[core::kSetsPerMatch] = {};
};

Working working;

std::int16_t& Score(int item) {
  core::SetScore& set = working.scores[(item - 1) / 2];
  return (item - 1) % 2 == 0 ? set.score1 : set.score2;
}

// A typed score is kept when it reads as a number; an erased field, or a
// text that does not read, keeps the former score.
tui::EditVerdict CheckScore(tui::FocusDialog&, int item, std::string& edited) {
  std::uint32_t value = 0;
  if (!tui::ReadDecimal(edited, kMaxScore, value)) return tui::EditVerdict::kRefuse;
  Score(item) = static_cast<std::int16_t>(value);
  edited = std::to_string(value);
  return tui::EditVerdict::kKeep;
}

constexpr FocusItem ScoreItem(int set, int player) {
  return {.kind = ItemKind::kField,
          .column = player == 1 ? 39 : 46,
          .row = 11 + set,
          .width = 2,
          .status = player == 1 ? tui::kPlayer1ScoresStatus : tui::kPlayer2ScoresStatus,
          .accepts = tui::Accepts::kDigits,
          .check = CheckScore};
}

// The ten scores as the focus runs (set 1 player 1, set 1 player 2, ...),
// then OK, whose bar is one cell wider than its label, and Annuler.
constexpr std::array<FocusItem, kScoreCount + 2> kItems = {
    ScoreItem(1, 1), ScoreItem(1, 2), ScoreItem(2, 1), ScoreItem(2, 2), ScoreItem(3, 1),
    ScoreItem(3, 2), ScoreItem(4, 1), ScoreItem(4, 2), ScoreItem(5, 1), ScoreItem(5, 2),
    {.kind = ItemKind::kOk, .column = 27, .row = 17, .width = 10, .status = tui::kResultOkStatus, .label = "    Ok   ",
     .clickColumn = 27, .clickWidth = 9},
    {.kind = ItemKind::kCancel, .column = 43, .row = 17, .width = 9, .status = tui::kResultCancelStatus, .label = " Annuler "},
};

struct Palette {
  std::uint8_t frameBackground, frameForeground;
  tui::FocusColours items;
};

Palette palette;

void WriteCentred(int column, int width, int row, const std::string& text) {
  const std::string shown = text.substr(0, static_cast<std::size_t>(width));
  WriteAt(column + (width - static_cast<int>(shown.size())) / 2, row, shown);
}

std::string FullName(const core::PlayerRecord* p) {
  if (p == nullptr) return {};
  std::string name(p->lastName.view());
  if (!p->firstName.empty()) name += " " + std::string(p->firstName.view());
  return name;
}

// The frame, the title, the shadow and the three texts that only show the
// match: its pool (at the pool stage of a divided category) and players.
void Draw(tui::FocusDialog&) {
  tui::SetColours({palette.frameBackground, palette.frameForeground});
  WriteAt(20, 6, " ╔═══════════════════════════════════╗ "_cp);
  WriteAt(20, 7, " ║          Poule : <     >          ║ "_cp);
  WriteAt(20, 8, " ║ <                               > ║ "_cp);
  WriteAt(20, 9, " ║               contre              ║ "_cp);
  WriteAt(20, 10, " ║ <                               > ║ "_cp);
  WriteAt(20, 11, " ╟───────────────────────────────────╢ "_cp);
  std::string setLine(" ║        Set 1 : <  > - <  >        ║ "_cp);
  for (int set = 1; set <= core::kSetsPerMatch; ++set) {
    setLine[setLine.find(':') - 2] = static_cast<char>('0' + set);
    WriteAt(20, 11 + set, setLine);
  }
  WriteAt(20, 17, " ║    <          >    <         >    ║ "_cp);
  WriteAt(20, 18, " ╚═══════════════════════════════════╝ "_cp);
  tui::PaintShadow(59, 7, 18, 22, 39);
  tui::SetColours({palette.frameBackground, tui::kBoxTitle});
  WriteAt(29, 6, " Résultat d'un match "_cp);
  tui::SetColours(palette.items.value);
  const core::MatchRecord& m = *working.match;
  if (working.category->situation == core::kPools && working.category->poolCount != 0)
    WriteCentred(kPoolColumn, kPoolWidth, 7, std::to_string(m.pool));
  WriteCentred(kNameColumn, kNameWidth, 8, FullName(m.player1));
  WriteCentred(kNameColumn, kNameWidth, 10, FullName(m.player2));
}

// OK: an impossible result is explained and the focus stays on OK.
bool Accept(tui::FocusDialog& dialog) {
  const int code = core::ValidateScore(working.scores, settings::Settings.rules);
  if (code != core::kScoreValid) {
    tui::MessageBox(kScoreBoxes[code - 1]);
    return false;
  }
  for (int k = 0; k < core::kSetsPerMatch; ++k) working.match->setScores[k] = working.scores[k];
  dialog.result = 1;
  return true;
}

}  // namespace

bool ResultDialog(int category, core::MatchRecord& match) {
  working = Working{&core::Category(category), &match, {}};
  for (int k = 0; k < core::kSetsPerMatch; ++k) working.scores[k] = match.setScores[k];
  const std::uint8_t background = tui::Pick(tui::kMessageBackground);
  palette = {background, tui::Pick(tui::kBoxForeground),
             {background, tui::kBoxValue, tui::Pick(tui::kMessageFocus), tui::kFocusForeground}};

  tui::FocusDialog dialog;
  dialog.config = {.colours = palette.items,
                   .helpTopic = kHelpTopic,
                   .leftRightHomeEnd = true,
                   // From Annuler the focus comes round to set 1 without
                   // opening its editor.
                   .wrapPushesEnter = false,
                   // and Home there opens it.
                   .firstReenters = true};
  dialog.items = kItems;
  dialog.values.resize(kItems.size());
  for (int item = 1; item <= kScoreCount; ++item) dialog.values[item - 1] = core::ScoreText(Score(item));
  dialog.draw = Draw;
  dialog.accept = Accept;
  return tui::RunFocusDialog(dialog) != 0;
}

}  // namespace zav::matches
