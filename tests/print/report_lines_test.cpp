/*
 * Pins the exact text of the printed round report, first line by line and then as a whole. The
 * formatters turn one record into one string, so their tests compare complete lines, blanks
 * included. The report tests build a category, hand over the ranked players as a separate list,
 * and collect what WriteRoundReport passes to its line callback. That callback also steers the
 * report: false from it makes the report fail. The category table and the allocation budget are
 * shared state, which the tests reset or put back where they change it.
 */
#include "print/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/ref_list.h"
#include "core/report.h"
#include "print_fixture.h"

namespace zav::print {
namespace {

using testing::AddMatch;
using testing::AddPlayer;
using testing::Cp;
using testing::MakeCategory;
using testing::MatchOf;
using testing::PlayerOf;

// The two names fill 31 columns, 15 + 1 + 15, so the longest pair leaves no padding and a missing
// first name leaves blanks. An age is set right in two columns. When the age is empty but a club
// is given, blanks hold the age's place so that the clubs stay lined up. With neither, the line
// ends after the names, trailing blanks kept.
TEST(ReportLinesTest, PlayerLines) {
  struct Case {
    const char* last;
    const char* first;
    const char* age;
    const char* club;
    std::string line;
  };
  const Case cases[] = {
      {"DUPONT", "JEAN", "9", "TC NORD", "DUPONT JEAN                     -  9 ans - Club : TC NORD"},
      {"DUPONT", "JEAN", "", "TC NORD", "DUPONT JEAN                              - Club : TC NORD"},
      {"DUPONT", "JEAN", "12", "", "DUPONT JEAN                     - 12 ans"},
      {"DUPONT", "JEAN", "", "", "DUPONT JEAN                    "},
      {"ABCDEFGHIJKLMNO", "PQRSTUVWXYZABCD", "", "", "ABCDEFGHIJKLMNO PQRSTUVWXYZABCD"},
      {"DUPONT", "", "", "", "DUPONT                         "},
  };
  for (const Case& c : cases) {
    core::PlayerRecord p = PlayerOf(c.last, c.first, c.age, c.club);
    EXPECT_EQ(PlayerLine(p), c.line) << c.last << " " << c.age << " " << c.club;
  }
}

// A name takes 18 columns, last name, blank, initial and dot, and a player without a first name
// gets neither initial nor dot. Each set takes five: the first score set right in two, a dash, the
// second set left in two. {6, 10} gives " 6-10" and {10, 8} gives "10-8 ". A set counts as not
// played when both scores are 0, so {11, 0} is printed.
TEST(ReportLinesTest, MatchLinesStopAtTheFirstSetNotPlayed) {
  core::PlayerRecord dupont = PlayerOf("DUPONT", "JEAN"), martin = PlayerOf("MARTIN", "LUC");
  core::PlayerRecord longName = PlayerOf("VANDERSTRAETEN", "MARIE"), noFirst = PlayerOf("LI");
  struct Case {
    core::PlayerRecord *a, *b;
    std::vector<std::pair<int, int>> sets;
    std::string line;
  };
  const Case cases[] = {
      {&dupont, &martin, {{21, 14}, {21, 9}}, Cp("DUPONT J.          - MARTIN L.          : 21-14│21-9 ")},
      {&dupont, &martin, {{10, 8}, {6, 10}, {11, 0}}, Cp("DUPONT J.          - MARTIN L.          : 10-8 │ 6-10│11-0 ")},
      {&dupont, &martin, {}, "DUPONT J.          - MARTIN L.          : "},
      // A set not played ends the line even when a later one has scores.
      {&dupont, &martin, {{21, 3}, {0, 0}, {21, 5}}, "DUPONT J.          - MARTIN L.          : 21-3 "},
      {&longName, &noFirst, {{5, 11}}, "VANDERSTRAETEN M.  - LI                 :  5-11"},
      // Scores of a damaged file keep each set in its five characters.
      {&dupont, &martin, {{100, 5}, {-3, -120}}, Cp("DUPONT J.          - MARTIN L.          : **-5 │-3-**")},
  };
  for (const Case& c : cases) {
    core::MatchRecord m = MatchOf(c.a, c.b, c.sets);
    EXPECT_EQ(MatchLine(m), c.line);
  }
  // Fifteen letters, a blank and "P." make exactly 18, so the name touches the column's end and
  // the dash still follows after one blank.
  core::PlayerRecord cut = PlayerOf("ABCDEFGHIJKLMNO", "PAUL");
  core::MatchRecord m = MatchOf(&cut, &cut, {});
  EXPECT_EQ(MatchLine(m), "ABCDEFGHIJKLMNO P. - ABCDEFGHIJKLMNO P. : ");
}

// A value is centred in eight columns, and when the blanks cannot be shared evenly the extra one
// goes to the right: "3" has three before and four after, "-12" two and three. The form with the
// pool column also has one more blank after the name, 32 columns instead of 31.
TEST(ReportLinesTest, RankingLinesCentreTheValuesUnderTheirHeadings) {
  core::PlayerRecord p = PlayerOf("DUPONT", "JEAN");
  p.pool = 3;
  p.points = 4;
  p.sets = -12;
  p.score = 135;
  EXPECT_EQ(RankingLine(p, true), Cp("DUPONT JEAN                     │   3    │   4    │  -12   │  135   "));
  EXPECT_EQ(RankingLine(p, false), Cp("DUPONT JEAN                    │   4    │  -12   │  135   "));
  p.score = -32768;
  // The score column starts at 49: 31 for the name, then 9 each for points and sets, a separator
  // and eight characters. The six characters of -32768 still leave one blank on either side.
  EXPECT_EQ(RankingLine(p, false).substr(49), Cp("│ -32768 "));
}

TEST(ReportLinesTest, HeadingAndSituations) {
  EXPECT_EQ(CreditLine().substr(0, 3), "ZAV");
  EXPECT_NE(CreditLine().find("1.20"), std::string::npos);
  // The fields are given as year, month and day, and printed the other way round with two digits
  // each. The fourth value leaves no trace in the line.
  EXPECT_EQ(DateLine({1996, 3, 7, 4}), "07-03-1996.");
  EXPECT_EQ(DateLine({2026, 12, 23, 3}), "23-12-2026.");
  core::CategoryRecord c;
  c.name.assign("JUNIORS");
  EXPECT_EQ(CategoryLine(c), Cp("--- Catégorie : JUNIORS."));
  // The situation number is the divisor of the round: 1 is the final, 2 gives 1/2, 64 gives 1/64.
  // 255 stands apart and means the pool stage, not a fraction.
  EXPECT_EQ(SituationLine(1), "--- Situation : FINALE.");
  EXPECT_EQ(SituationLine(2), "--- Situation : 1/2 FINALE.");
  EXPECT_EQ(SituationLine(64), "--- Situation : 1/64 FINALE.");
  EXPECT_EQ(SituationLine(255), "--- Situation : ELIMINATOIRES.");
}

class RoundReportTest : public testing::ReportTest {};

// Players are added in the order a, b, d, but d belongs to the first pool, so the listing has to
// regroup them. The ranking takes its order from the list handed to Report, here a, d, b.
TEST_F(RoundReportTest, PoolStageWithPoolsListsEachPoolAndRanksWithThePoolColumn) {
  core::CategoryRecord& c = MakeCategory(255, 2);
  core::PlayerRecord* a = AddPlayer(c, "DUPONT", "JEAN", 1, "9", "TC NORD");
  core::PlayerRecord* b = AddPlayer(c, "MARTIN", "LUC", 2);
  core::PlayerRecord* d = AddPlayer(c, "BERNARD", "ANNE", 1);
  AddMatch(c, a, d, {{21, 14}, {21, 9}});
  // A match without sets is still listed, its line ending after the colon and a blank.
  AddMatch(c, b, b, {});
  // These values agree with the match above, two sets and 7 + 12 = 19 of score difference, but are
  // written by hand. The report prints what the records hold: nothing is written on d, and its row
  // shows zeros although it lost.
  a->points = 1;
  a->sets = 2;
  a->score = 19;
  const std::vector<std::string> lines = Report(c, {a, d, b});
  const std::vector<std::string> expected = {
      "",
      std::string(73, '-'),
      "--- Situation : ELIMINATOIRES.",
      std::string(73, '-'),
      "",
      "--- Joueurs en lice :",
      Cp("- Poule n° 1 :"),
      "DUPONT JEAN                     -  9 ans - Club : TC NORD",
      "BERNARD ANNE                   ",
      Cp("- Poule n° 2 :"),
      "MARTIN LUC                     ",
      "",
      Cp("--- Résultats des matches :"),
      Cp("DUPONT J.          - BERNARD A.         : 21-14│21-9 "),
      "MARTIN L.          - MARTIN L.          : ",
      "",
      "--- Classement des joueurs :",
      "                                  Poule    Points    Sets    Score",
      Cp("DUPONT JEAN                     │   1    │   1    │   2    │   19   "),
      Cp("BERNARD ANNE                    │   1    │   0    │   0    │   0    "),
      Cp("MARTIN LUC                      │   2    │   0    │   0    │   0    "),
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(RoundReportTest, PoolStageWithoutPoolsListsThePlayersInTheRunning) {
  core::CategoryRecord& c = MakeCategory(255, 0);
  core::PlayerRecord* a = AddPlayer(c, "DUPONT", "JEAN");
  // The last argument 0 puts this player out of the running, so the name must appear neither among
  // the players nor in the ranking.
  AddPlayer(c, "OUT", "OF", 0, "", "", 0);
  const std::vector<std::string> lines = Report(c, {a});
  // Skips the six lines before the first player: blank, rule, situation, rule, blank and the
  // players' heading.
  const std::vector<std::string> tail(lines.begin() + 6, lines.end());
  const std::vector<std::string> expected = {
      "DUPONT JEAN                    ",
      "",
      Cp("--- Résultats des matches :"),
      "",
      "--- Classement des joueurs :",
      "                                 Points    Sets    Score",
      Cp("DUPONT JEAN                    │   0    │   0    │   0    "),
  };
  EXPECT_EQ(tail, expected);
}

TEST_F(RoundReportTest, AKnockoutRoundHasNoRanking) {
  core::CategoryRecord& c = MakeCategory(8, 0);
  core::PlayerRecord* a = AddPlayer(c, "DUPONT", "JEAN");
  core::PlayerRecord* b = AddPlayer(c, "MARTIN", "LUC");
  AddMatch(c, a, b, {{21, 14}, {19, 21}, {21, 0}});
  const std::vector<std::string> lines = Report(c, {a});
  // Six heading lines, two players, a blank, the results heading and one match make eleven; a
  // ranking would add more. Both players are listed although the list handed over names just one,
  // so this part follows the category and not the ranking list.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[2], "--- Situation : 1/8 FINALE.");
  EXPECT_EQ(lines[10], Cp("DUPONT J.          - MARTIN L.          : 21-14│19-21│21-0 "));
}

// One pass over the players grouped by pool lists them as a walk of the
// whole list once a pool does: every player of the pool, in or out of the
// running, in list order.
TEST_F(RoundReportTest, GroupingByPoolKeepsTheOrderOfAWalkPerPool) {
  // A fixed seed repeats the same draws from run to run, and the trace below names the failing
  // round.
  std::mt19937 rng(2311);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    // The rounds share one table, so the players of the round before must go first.
    core::ResetCategoryTable();
    core::CategoryRecord& c = MakeCategory(255, static_cast<std::uint16_t>(pick(1, 12)));
    // Zero players is a case too and leaves bare pool headings. Pools are drawn from 0 to
    // poolCount + 2, so some players belong to no listed pool and must be missing from both
    // results. About one in four is out of the running.
    for (int i = pick(0, 60); i > 0; --i)
      AddPlayer(c, "P" + std::to_string(i), "", static_cast<std::uint16_t>(pick(0, c.poolCount + 2)), "", "",
                static_cast<std::uint8_t>(pick(0, 3) != 0));
    std::vector<std::string> walk;
    for (std::uint32_t pool = 1; pool <= c.poolCount; ++pool) {
      walk.push_back(Cp("- Poule n° ") + std::to_string(pool) + " :");
      for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
        if (p->pool == pool) walk.push_back(PlayerLine(*p));
    }
    const std::vector<std::string> lines = Report(c, {});
    const auto first = lines.begin() + 6;
    // The pool listing runs from the seventh line to the first empty one. That end is certain
    // because a heading has text and a player line is padded to 31 columns, so neither can be
    // empty.
    const auto results = std::find(first, lines.end(), "");
    EXPECT_EQ(std::vector<std::string>(first, results), walk);
  }
}

TEST_F(RoundReportTest, The65535PoolsOfTheLargestDivisionAreListedOnceEach) {
  // The pool count dialog takes 65535: the pool counter must still end.
  core::CategoryRecord& c = MakeCategory(255, 65535);
  // One player sits in the last pool and one in the first, added in reverse order, so both ends of
  // the range are in use.
  AddPlayer(c, "DUPONT", "JEAN", 65535);
  AddPlayer(c, "MARTIN", "LUC", 1);
  std::size_t headings = 0;
  std::vector<std::string> lastPools;
  const bool ok = WriteRoundReport(c, nullptr, [&](std::string_view line) {
    if (line.starts_with(Cp("- Poule n° "))) {
      if (++headings > 65535) return false;  // a pool listed twice: the count went round
      // Keeps just headings 65534 and 65535 instead of all the lines; their text shows that the
      // numbers reach the end without wrapping.
      if (headings > 65533) lastPools.emplace_back(line);
    }
    return true;
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(headings, 65535u);
  const std::vector<std::string> expected = {Cp("- Poule n° 65534 :"), Cp("- Poule n° 65535 :")};
  EXPECT_EQ(lastPools, expected);
}

TEST_F(RoundReportTest, TheFirstFailedLineStopsTheReport) {
  core::CategoryRecord& c = MakeCategory(255, 1);
  AddPlayer(c, "DUPONT", "JEAN", 1);
  AddPlayer(c, "MARTIN", "LUC", 1);
  // Each number is how many lines are accepted before the callback refuses one. They fall on
  // different parts of the report: the opening blank, the second rule, the first player of the
  // pool and the ranking's heading.
  for (std::size_t failAt : {0u, 3u, 7u, 12u}) {
    std::vector<std::string> lines;
    const bool ok = WriteRoundReport(c, nullptr, [&](std::string_view line) {
      if (lines.size() == failAt) return false;
      lines.emplace_back(line);
      return true;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(lines.size(), failAt);
  }
}

TEST_F(RoundReportTest, PlayersThatCannotBeGroupedByPoolFailTheReportBeforeAnyLine) {
  core::CategoryRecord& c = MakeCategory(255, 1);
  AddPlayer(c, "DUPONT", "JEAN", 1);
  // The budget drops to 0 after the category and its player exist, so the allocation that fails is
  // the report's own. Grouping has to come before the first line, or a partial page would already
  // be out when memory fails.
  core::SetAllocationBudget(0);
  std::vector<std::string> lines;
  const bool ok = WriteRoundReport(c, nullptr, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  // Put back before the checks, since the budget outlives this test and would starve those that
  // follow.
  core::SetAllocationBudget(-1);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(reported(), std::vector<std::uint16_t>{core::kOutOfMemory});
}

}  // namespace
}  // namespace zav::print
