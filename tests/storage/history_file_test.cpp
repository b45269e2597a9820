#include "storage/history_file.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/history_file_lines.h"
#include "storage_fixture.h"

namespace zav::storage::testing {
namespace {

// A round of `players` (names "P0", "P1", ...) closed at `closed`.
HistoryRound Round(int category, int closed, int reached, int players, const std::string& prefix = "P") {
  HistoryRound r;
  r.category = category;
  r.categoryName = "JUNIORS é";
  r.closed = closed;
  r.reached = reached;
  for (int i = 0; i < players; ++i) {
    HistoryPlayer p;
    p.lastName = prefix + std::to_string(i);
    p.firstName = "Zoé";
    p.age = "12";
    p.club = "TT \"Nord\", <&>";
    p.pool = 1;
    p.points = i;
    p.sets = -i;
    p.selected = i % 2 == 0;
    r.players.push_back(p);
    r.ranking.push_back(static_cast<std::size_t>(players - 1 - i));
  }
  if (players >= 2) r.matches.push_back({1, 0, 1, {{{21, 15}, {19, 21}, {21, 17}, {0, 0}, {0, 0}}}});
  return r;
}

std::string Line(const HistoryRound& r) { return HistoryLine(r); }

using HistoryLinesTest = ::testing::Test;

TEST(HistoryLinesTest, ALineReadsBackAsWritten) {
  HistoryRound final = Round(3, 1, 254, 2);
  final.winner = 1;
  const HistoryRound pools = Round(3, 255, 1, 4);
  const std::string text = Line(pools) + Line(final);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  const HistoryReading reading = ReadHistory(text, 3);
  ASSERT_EQ(reading.error, "");
  ASSERT_EQ(reading.rounds.size(), 2u);
  const HistoryRound& a = reading.rounds[0];
  EXPECT_EQ(a.categoryName, "JUNIORS é");
  EXPECT_EQ(a.closed, 255);
  EXPECT_EQ(a.reached, 1);
  ASSERT_EQ(a.players.size(), 4u);
  EXPECT_EQ(a.players[2].club, "TT \"Nord\", <&>");
  EXPECT_EQ(a.players[3].sets, -3);
  EXPECT_TRUE(a.players[2].selected);
  EXPECT_FALSE(a.players[3].selected);
  EXPECT_EQ(a.ranking, (std::vector<std::size_t>{3, 2, 1, 0}));
  ASSERT_EQ(a.matches.size(), 1u);
  EXPECT_EQ(a.matches[0].sets[1], (std::array<int, 2>{19, 21}));
  EXPECT_FALSE(a.winner.has_value());
  EXPECT_EQ(reading.rounds[1].winner, std::optional<std::size_t>(1));
}

TEST(HistoryLinesTest, ATornLastLineIsIgnored) {
  const std::string good = Line(Round(1, 255, 4, 8));
  const std::string torn = Line(Round(1, 4, 2, 8)).substr(0, 40);
  const HistoryReading reading = ReadHistory(good + torn, 1);
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(reading.rounds.size(), 1u);
  EXPECT_EQ(reading.goodLength, good.size());
  EXPECT_TRUE(ReadHistory("", 1).rounds.empty());
  EXPECT_EQ(ReadHistory("{\"categ", 1).error, "");
}

TEST(HistoryLinesTest, ARoundPlayedAgainReplacesTheLinesFromItsFirstPlay) {
  // Pools, quarter finals, semi finals; a restore of the set saved after
  // the pools; the quarter finals played again with the same eight.
  const std::string text = Line(Round(2, 255, 4, 16)) + Line(Round(2, 4, 2, 8)) + Line(Round(2, 2, 1, 4)) +
                           Line(Round(2, 4, 2, 8));
  HistoryReading reading = ReadHistory(text, 2);
  ASSERT_EQ(reading.error, "");
  ASSERT_EQ(reading.rounds.size(), 2u);
  EXPECT_EQ(reading.rounds[0].closed, 255);
  EXPECT_EQ(reading.rounds[1].closed, 4);

  // A second pool stage among other players is a round of its own.
  reading = ReadHistory(Line(Round(2, 255, 255, 16)) + Line(Round(2, 255, 4, 8)), 2);
  EXPECT_EQ(reading.rounds.size(), 2u);
  // The same situation with other players (names differ) too.
  reading = ReadHistory(Line(Round(2, 4, 2, 8, "A")) + Line(Round(2, 4, 2, 8, "B")), 2);
  EXPECT_EQ(reading.rounds.size(), 2u);
}

TEST(HistoryLinesTest, LinesThatAreNoHistoryLinesAreErrors) {
  const std::string good = Line(Round(4, 255, 2, 4));
  auto with = [&](const std::string& from, const std::string& to) {
    std::string line = good;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  struct Case {
    std::string text;
    std::size_t line;
  } cases[] = {
      {good + "not json\n", 2},
      {"\n" + good, 1},
      {"[1,2]\n", 1},
      {Line(Round(5, 255, 2, 4)), 1},            // another category's line
      {with("\"closed\":255", "\"closed\":254"), 1},  // FINIE is never a round played
      {with("\"reached\":2", "\"reached\":3"), 1},
      {with("\"ranking\":[3", "\"ranking\":[9"), 1},  // a player who is not there
      {with("\"player2\":1", "\"player2\":-1"), 1},
      {with("[19,21]", "[19,70000]"), 1},
      {with("[19,21]", "[19]"), 1},
      {with("\"age\":\"12\"", "\"age\":12"), 1},
      {with("\"winner\":null", "\"winner\":0"), 1},  // a winner of pools
      {with(",\"winner\":null", ""), 1},
      {good + good.substr(0, 20) + "\n", 2},
  };
  for (const Case& c : cases) {
    const HistoryReading reading = ReadHistory(c.text, 4);
    EXPECT_NE(reading.error, "") << c.text;
    EXPECT_EQ(reading.errorLine, c.line) << c.text;
    EXPECT_TRUE(reading.rounds.empty());
  }
}

class HistoryFileTest : public StorageTest {};

TEST_F(HistoryFileTest, StartEmptiesAndAppendAddsWholeLines) {
  EXPECT_EQ(HistoryFileName(3), "CAT03.JSONL");
  EXPECT_EQ(HistoryFileName(20), "CAT20.JSONL");
  WriteBytes("CAT03.JSONL", "old\n");
  ASSERT_TRUE(StartHistoryFile(3).ok());
  EXPECT_EQ(ReadBytes("CAT03.JSONL"), "");
  const std::string a = Line(Round(3, 255, 2, 4)), b = Line(Round(3, 2, 1, 4));
  ASSERT_TRUE(AppendHistoryLine(3, a).ok());
  ASSERT_TRUE(AppendHistoryLine(3, b).ok());
  std::string text;
  ASSERT_TRUE(ReadHistoryFile(3, text).ok());
  EXPECT_EQ(text, a + b);
  // A category older than its history gets one at its first round.
  ASSERT_TRUE(AppendHistoryLine(7, a).ok());
  EXPECT_EQ(ReadBytes("CAT07.JSONL"), a);
  EXPECT_EQ(ReadHistoryFile(8, text).code, 2);
}

TEST_F(HistoryFileTest, AnAppendCutsATornLastLineFirst) {
  const std::string a = Line(Round(1, 255, 2, 4)), b = Line(Round(1, 2, 1, 4));
  // A long first line, so the search for its end crosses read blocks.
  const std::string big = Line(Round(1, 255, 255, 300));
  WriteBytes("CAT01.JSONL", big + a + b.substr(0, 30));
  ASSERT_TRUE(AppendHistoryLine(1, b).ok());
  EXPECT_EQ(ReadBytes("CAT01.JSONL"), big + a + b);
  WriteBytes("CAT01.JSONL", "{\"torn");  // no line end at all
  ASSERT_TRUE(AppendHistoryLine(1, a).ok());
  EXPECT_EQ(ReadBytes("CAT01.JSONL"), a);
}

TEST_F(HistoryFileTest, FailuresNameTheFileAndTheErrorBoxCode) {
  const std::string a = Line(Round(2, 255, 2, 4)), b = Line(Round(2, 2, 1, 4));
  ASSERT_TRUE(AppendHistoryLine(2, a).ok());
  struct Case {
    long failAt;
    int error;
    std::uint16_t code;
  } cases[] = {
      {1, EACCES, 5},   // the open
      {4, ENOSPC, 101},  // the write (open, size, the read of the last block)
      {5, EIO, 160},     // the sync
  };
  for (const Case& c : cases) {
    FaultPlan plan;
    plan.failAt = c.failAt;
    plan.error = c.error;
    SetFaultPlan(plan);
    const FileResult result = AppendHistoryLine(2, b);
    ResetFaults();
    EXPECT_EQ(result.file, "CAT02.JSONL");
    EXPECT_EQ(result.code, c.code) << c.failAt;
  }
  // Whatever the failures left, the readers see the first line and the
  // next append makes a good file of it.
  std::string text;
  ASSERT_TRUE(ReadHistoryFile(2, text).ok());
  EXPECT_GE(ReadHistory(text, 2).rounds.size(), 1u);
  // Short writes still make one whole line.
  FaultPlan plan;
  plan.maxTransfer = 7;
  SetFaultPlan(plan);
  ASSERT_TRUE(AppendHistoryLine(2, b).ok());
  ResetFaults();
  ASSERT_TRUE(ReadHistoryFile(2, text).ok());
  const HistoryReading reading = ReadHistory(text, 2);
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(reading.rounds.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - b.size()), b);
}

}  // namespace
}  // namespace zav::storage::testing
