#include "matches/next_round.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matches_fixture.h"
#include "storage/history_file.h"
#include "storage/system_calls.h"
#include "storage/history_file_lines.h"
#include "support/scratch_directory.h"

namespace zav::matches::testing {
namespace {

namespace key = tui::scan;

// The report writer's stand-in: records what it was given, succeeds or
// fails as the test says.
struct ReportCall {
  int category;
  std::vector<std::string> ranking;
};
std::vector<ReportCall> reports;
bool reportSucceeds = true;

bool RecordReport(int category, const core::PlayerRefNode* ranking) {
  ReportCall call{category, {}};
  for (const core::PlayerRefNode* n = ranking; n != nullptr; n = n->next)
    call.ranking.push_back(std::string(n->player->lastName.view()));
  reports.push_back(call);
  return reportSucceeds;
}

// Picker lines from ELIMINATOIRES (line 1) to FINIE (line 9).
constexpr int kPickerRow = 8;

// The rounds of the category's history file.
std::vector<storage::HistoryRound> History(int category) {
  std::string text;
  if (!storage::ReadHistoryFile(category, text).ok()) return {};
  storage::HistoryReading reading = storage::ReadHistory(text, category);
  EXPECT_EQ(reading.error, "");
  return reading.rounds;
}

class NextRoundTest : public MatchScreenTest {
 protected:
  zav::testing::ScratchDirectory scratch_;  // the round histories land here
  void SetUp() override {
    MatchScreenTest::SetUp();
    reports.clear();
    reportSucceeds = true;
    SetRoundReportWriter(RecordReport);
  }
  void TearDown() override {
    SetRoundReportWriter(nullptr);
    MatchScreenTest::TearDown();
  }
  // Two pools of four, every match played: in each pool the players won
  // 3, 2, 1 and 0 matches in list order.
  core::CategoryRecord& PlayedPools() {
    core::CategoryRecord& c = UseCategory(1, "JUNIORS", core::kPools);
    c.poolCount = 2;
    const char* names[] = {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4"};
    core::PlayerRecord* p[8];
    for (int i = 0; i < 8; ++i) {
      p[i] = AddPlayer(c, names[i], "");
      p[i]->pool = static_cast<std::uint16_t>(1 + i / 4);
    }
    for (int pool = 0; pool < 2; ++pool)
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) Match(c, p[4 * pool + i], p[4 * pool + j], {21, 10, 21, 10}, 1 + pool);
    return c;
  }
  void PickLine(int line) { script().Click(40, kPickerRow + line); }
  std::string Flags(const core::CategoryRecord& c) {
    std::string flags;
    for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) flags += p->inRunning ? '1' : '0';
    return flags;
  }
};

TEST_F(NextRoundTest, RefusedWhileAMatchHasNoResult) {
  core::CategoryRecord& c = PlayedPools();
  c.lastMatch->setScores[0] = {0, 0};
  c.unplayedCount = 0;  // the counter got it wrong: the matches decide
  script().Then([&] { EXPECT_TRUE(Shows(" joués : impossible de passer au tour suivant !")); });
  Enter();
  PassToNextRound(1);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(c.matchCount, 12);

  // Every match played, the counter still at 3: the picker opens.
  c.lastMatch->setScores[0] = {21, 3};
  c.unplayedCount = 3;
  script().Then([&] { EXPECT_EQ(StatusLine(), StatusOf(481)); });
  Esc();
  PassToNextRound(1);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(c.situation, core::kPools);
}

TEST_F(NextRoundTest, PickerRefusesARoundTooLargeForThePlayers) {
  core::CategoryRecord& c = PlayedPools();
  script().Then([&] {
    zav::testing::ExpectGolden("next_round_picker.txt", zav::testing::FullDump());
  });
  PickLine(5);  // 1/8 FINALE needs 16 players, 8 are in the running
  script().Then([&] { EXPECT_TRUE(Shows("   avec le nombre de joueurs encore en lice !")); });
  Enter();
  Esc();  // the refusal does not end the picker; Escape does
  PassToNextRound(1);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(c.matchCount, 12);
  EXPECT_EQ(c.situation, core::kPools);
}

TEST_F(NextRoundTest, PassageToTheSemiFinals) {
  core::CategoryRecord& c = PlayedPools();
  PickLine(7);              // 1/2 FINALE: four players to select
  script().Key('o', 0x18);  // box 440: pool by pool
  script().Then([&] { EXPECT_EQ(Text(21, 23, 34), " Joueurs sélectionnés :     0 / 4 "); });
  Enter();                  // A1
  Ext(key::kDown);
  Enter();                  // A2
  script().Click(10, 7);    // B1
  script().Click(10, 8);    // B2
  Esc();
  PassToNextRound(1);
  EXPECT_TRUE(script().ScriptEmpty());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].category, 1);
  EXPECT_EQ(reports[0].ranking, (std::vector<std::string>{"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4"}));
  EXPECT_EQ(Flags(c), "11001100");
  EXPECT_EQ(c.inRunningCount, 4);
  EXPECT_EQ(c.situation, 2);
  EXPECT_EQ(c.firstMatch, nullptr);
  EXPECT_EQ(c.matchCount, 0);
  EXPECT_EQ(c.unplayedCount, 0);
  EXPECT_EQ(c.firstPlayer->points, 3);  // the results stay as recomputed

  // The history has the round closed, after the report.
  const auto rounds = History(1);
  ASSERT_EQ(rounds.size(), 1u);
  const storage::HistoryRound& r = rounds[0];
  EXPECT_EQ(r.categoryName, "JUNIORS");
  EXPECT_EQ(r.closed, core::kPools);
  EXPECT_EQ(r.reached, 2);
  EXPECT_EQ(r.poolCount, 2);
  ASSERT_EQ(r.players.size(), 8u);
  EXPECT_EQ(r.matches.size(), 12u);
  std::string selected;
  for (const auto& p : r.players) selected += p.selected ? '1' : '0';
  EXPECT_EQ(selected, "11001100");
  EXPECT_EQ(r.ranking, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(r.players[4].pool, 2);
  EXPECT_EQ(r.players[0].points, 3);
  EXPECT_EQ(r.matches[0].sets[0], (std::array<int, 2>{21, 10}));
  EXPECT_FALSE(r.winner.has_value());
}

TEST_F(NextRoundTest, AHistoryThatCannotBeWrittenIsReportedAndThePassageGoesOn) {
  core::CategoryRecord& c = PlayedPools();
  PickLine(7);
  script().Key('n', 0x31);  // the whole category
  for (int i = 0; i < 4; ++i) {
    Enter();
    Ext(key::kDown);
  }
  Esc();
  storage::FaultPlan plan;
  plan.failAt = 1;  // the history's open
  plan.error = EACCES;
  storage::SetFaultPlan(plan);
  std::string title;
  script().Then([&] { title = Text(15, 9, 50); }).Key('a', 0x1E);  // Abandonner
  PassToNextRound(1);
  storage::ResetFaults();
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_NE(title.find("CAT01.JSONL"), std::string::npos) << title;
  EXPECT_EQ(c.situation, 2);  // the passage went through without its line
  EXPECT_EQ(c.inRunningCount, 4);
  EXPECT_TRUE(History(1).empty());

  // Recommencer writes the line once the file can be opened.
  core::CategoryRecord& d = UseCategory(2, "DAMES", 1);
  Match(d, AddPlayer(d, "A", ""), AddPlayer(d, "B", ""), {21, 3, 21, 3});
  PickLine(9);
  storage::SetFaultPlan(plan);
  script().Key('r', 0x13);
  PassToNextRound(2);
  storage::ResetFaults();
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(d.situation, core::kFinished);
  EXPECT_EQ(History(2).size(), 1u);
}

TEST_F(NextRoundTest, FailedReportOrAbandonedSelectionLeaveTheCategoryAlone) {
  core::CategoryRecord& c = PlayedPools();
  reportSucceeds = false;
  PickLine(8);              // FINALE: two players
  script().Key('n', 0x31);  // the whole category
  Enter();
  Ext(key::kDown);
  Enter();
  Esc();
  PassToNextRound(1);
  ASSERT_EQ(reports.size(), 1u);

  PickLine(8);
  script().Key('n', 0x31);
  Enter();
  Esc();                    // one of two: box 480
  script().Key('o', 0x18);  // abandoned
  PassToNextRound(1);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(Flags(c), "11111111");
  EXPECT_EQ(c.inRunningCount, 8);
  EXPECT_EQ(c.situation, core::kPools);
  EXPECT_EQ(c.matchCount, 12);
  EXPECT_EQ(c.unplayedCount, 0);
  EXPECT_NE(c.firstMatch, nullptr);
  EXPECT_TRUE(History(1).empty());  // no round closed, no history line
}

TEST_F(NextRoundTest, FinishedCategoryHandsOverItsStandings) {
  // From the pool stage the final standings go to the report, ranked as
  // the ranking screen ranks them, without a selection screen.
  core::CategoryRecord& c = PlayedPools();
  PickLine(9);
  script().Key('n', 0x31);  // the whole category
  PassToNextRound(1);
  EXPECT_TRUE(script().ScriptEmpty());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].ranking, (std::vector<std::string>{"A1", "B1", "A2", "B2", "A3", "B3", "A4", "B4"}));
  EXPECT_EQ(Flags(c), "00000000");
  EXPECT_EQ(c.inRunningCount, 0);
  EXPECT_EQ(c.situation, core::kFinished);
  EXPECT_EQ(c.matchCount, 0);

  // Standings that cannot be listed stop the passage before the report.
  core::ClearCategory(c);
  core::CategoryRecord& p = PlayedPools();
  core::SetAllocationBudget(2);
  PickLine(9);
  script().Key('n', 0x31);
  PassToNextRound(1);
  core::SetAllocationBudget(-1);
  EXPECT_EQ(players::testing::reportedErrors, (std::vector<std::uint16_t>{1001}));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(p.situation, core::kPools);
  EXPECT_EQ(Flags(p), "11111111");

  // From the final: no ranking in the report.
  core::ClearCategory(c);
  core::CategoryRecord& f = UseCategory(1, "JUNIORS", 1);
  Match(f, AddPlayer(f, "A", ""), AddPlayer(f, "B", ""), {21, 3, 21, 3});
  PickLine(9);
  PassToNextRound(1);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[1].ranking.empty());
  EXPECT_EQ(f.situation, core::kFinished);
  EXPECT_EQ(f.inRunningCount, 0);

  // The history: the pools closed into FINIE (no winner), then the final
  // closed with its winner.
  const auto rounds = History(1);
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[0].closed, core::kPools);
  EXPECT_EQ(rounds[0].reached, core::kFinished);
  EXPECT_FALSE(rounds[0].winner.has_value());
  EXPECT_EQ(rounds[0].ranking.size(), 8u);
  EXPECT_EQ(rounds[1].closed, 1);
  ASSERT_TRUE(rounds[1].winner.has_value());
  const storage::HistoryPlayer& winner = rounds[1].players[*rounds[1].winner];
  EXPECT_EQ(winner.lastName, "A");
  EXPECT_EQ(winner.points, 1);  // counted though no ranking was shown
  EXPECT_EQ(winner.score, 36);
}

}  // namespace
}  // namespace zav::matches::testing
