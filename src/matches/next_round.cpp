#include "matches/next_round.h"

#include <cstdint>

#include "core/category_table.h"
#include "core/next_round.h"
#include "core/ref_list.h"
#include "matches/ranking_screen.h"
#include "print/round_history.h"
#include "print/round_report.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"

namespace zav::matches {
namespace {


RoundReportWriter reportWriter = print::AppendRoundReport;

// The players who go through, marked on the ranking; false when there is
// nobody to rank or the organizer gave up.
bool Select(int category, core::Situation next, core::PlayerRefList& list) {
  bool failed = false;
  const std::uint16_t count = BuildRanking(category, list, failed);
  if (count == 0) return false;
  return RankingScreen(category, count, core::SelectionTarget(next), list);
}

// A pool stage declared finished hands its final standings to the report,
// ranked as the ranking screen ranks them; a knockout round has none. False
// when they could not be listed (error 1001 already shown).
bool FinalStandings(int category, core::PlayerRefList& list) {
  if (core::Category(category).situation != core::kPools) return true;
  bool failed = false;
  BuildRanking(category, list, failed);
  return !failed;
}

}  // namespace

void SetRoundReportWriter(RoundReportWriter writer) {
  reportWriter = writer != nullptr ? writer : print::AppendRoundReport;
}

void PassToNextRound(int category) {
  core::CategoryRecord& c = core::Category(category);
  // The matches decide: a counter a damaged file got wrong neither lets an
  // unfinished round through nor blocks a finished one.
  if (core::HasUnplayedMatch(c)) {
    tui::MessageBox(tui::kRoundNotOverBox);
    return;
  }
  const core::Situation next = NextRoundPicker(category);
  if (next == 0) return;

  core::PlayerRefList list;
  const bool chosen = next == core::kFinished ? FinalStandings(category, list) : Select(category, next, list);
  if (chosen && reportWriter(category, list.head)) {
    print::AppendRoundHistory(category, list.head, next);
    core::ApplyPassage(c, next, list.head);
  }
  if (list.head != nullptr) core::FreeRefList(list.head);
}

}  // namespace zav::matches
