/*
 * Shows the matches of one category in a pick list and lets their scores be entered from it.
 * ResultsList counts the matches, gives a PickList its callbacks and runs it; these supply the
 * neighbouring matches, draw the rows and answer keys and clicks. Enter and a click both end in
 * Encode, which passes the current match to ResultDialog and redraws its row. The list works on
 * the match records themselves, so no scores have to be copied back.
 */
#include "matches/results_list.h"

#include <cstdint>
#include <string>

#include "core/category_table.h"
#include "core/next_round.h"
#include "core/score.h"
#include "matches/list_lines.h"
#include "matches/result_dialog.h"
#include "matches/short_name.h"
#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/help_topics.h"
#include "tui/palette.h"
#include "tui/pick_list.h"
#include "tui/screen_layer.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::matches {
namespace {

using namespace zav::platform::literals;
using PickList = tui::PickList<core::MatchRecord>;  // the category's matches: the list changes their scores
using tui::WriteAt;

// These columns must agree with the ruled row in DrawLine and the frame in DrawFrame. Set k starts
// at 47 + 6 * k, so the fifth one starts at 71.
constexpr int kPlayer1Column = 3, kPlayer2Column = 21, kPoolColumn = 39;
constexpr int kFirstSetColumn = 47, kSetStep = 6;

// The ruled row is written first and wipes what stood there; a null match leaves just that empty
// row.
void DrawLine(int row, const core::MatchRecord* m) {
  WriteAt(2, row, "                 -                 │       │   -     -     -     -     -   "_cp);
  if (m == nullptr) return;
  WriteAt(kPlayer1Column, row, ShortName(m->player1));
  WriteAt(kPlayer2Column, row, ShortName(m->player2));
  if (m->pool != 0) WriteCentred(kPoolColumn, row, m->pool);
  for (int k = 0; k < core::kSetsPerMatch; ++k) {
    const core::SetScore& set = m->setScores[k];
    // A set at 0-0 counts as not played, and its place stays blank.
    if (set.score1 == 0 && set.score2 == 0) continue;
    const int column = kFirstSetColumn + kSetStep * k;
    const std::string first = core::ScoreText(set.score1);
    // The hyphen stands at column + 2 and the first score ends against it. In the second set
    // (column 53) a two-character score starts at 53, a single character at 54, and the second
    // score at 56.
    WriteAt(column + 2 - static_cast<int>(first.size()), row, first);
    WriteAt(column + 3, row, core::ScoreText(set.score2));
  }
}

void DrawFrame(PickList& list) {
  const tui::PickColours& colours = list.config.colours;
  DrawListFrame({"╔═══════════════════════════════════╤═══════╤═══════════════════════════════╗"_cp,
                 "║                                   │       │                               ║"_cp,
                 "║                 -                 │       │   -     -     -     -     -   ▒"_cp,
                 "╚═══════════════════════════════════╧═══════╧═══════════════════════════════╝"_cp},
                colours);
  WriteAt(17, 2, "Match");
  WriteAt(39, 2, "Poule");
  // The numbers stand above the hyphens, at 49, 55, 61, 67 and 73.
  for (int k = 0; k < core::kSetsPerMatch; ++k) WriteAt(49 + kSetStep * k, 2, std::string(1, static_cast<char>('1' + k)));
  tui::SetColours({colours.line.background, tui::kBoxTitle});
  WriteAt(28, 1, " Encodage des résultats "_cp);
  tui::SetColours(colours.line);
  tui::RedrawPickLines(list);
}

void Encode(int category, PickList& list) {
  core::MatchRecord* match = tui::CurrentItem(list);
  if (match == nullptr) return;
  // This has to be read before the dialog, which overwrites the scores: afterwards a first result
  // could not be told from a correction, and a correction must not be counted again.
  const bool unplayed = !core::HasResult(*match);
  if (!ResultDialog(category, *match)) return;
  tui::RedrawPickLine(list, list.currentRow);
  if (unplayed) core::CountFirstResult(core::Category(category));
}

}  // namespace

void ResultsList(int category) {
  core::CategoryRecord& c = core::Category(category);
  // The list counts what it shows: a restore cut short may leave matchCount
  // above the matches that are there.
  std::uint16_t count = 0;
  // The limit of 65535 keeps the 16-bit count from wrapping round to 0 on a very long list.
  for (const core::MatchRecord* m = c.firstMatch; m != nullptr && count < UINT16_MAX; m = m->next) ++count;
  if (count == 0) return;

  PickList list;
  list.config = WideListConfig(tui::topic::kResultsList, tui::kResultsListStatus, tui::kResultsTitle);
  list.on.first = [&c] { return c.firstMatch; };
  list.on.last = [&c] { return c.lastMatch; };
  list.on.next = [](core::MatchRecord* match) { return match->next; };
  list.on.previous = [](core::MatchRecord* match) { return match->prev; };
  list.on.drawLine = [](int row, core::MatchRecord* match) { DrawLine(row, match); };
  list.on.drawFrame = DrawFrame;
  list.on.enter = [category](PickList& l) { Encode(category, l); };
  list.on.click = [category](PickList& l, int row) {
    // Encode works on the list's current item, so the clicked row must become current first.
    tui::SelectPickRow(l, row);
    Encode(category, l);
  };
  list.on.escape = [](PickList& l) { l.done = true; };
  tui::RunPickList(list, count);
}

}  // namespace zav::matches
