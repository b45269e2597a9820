#include "matches/results_list.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "matches_fixture.h"

namespace zav::matches::testing {
namespace {

namespace key = tui::scan;

class ResultsListTest : public MatchScreenTest {
 protected:
  // Pool 1: four players, six matches, the first two played.
  core::CategoryRecord& PoolStage() {
    core::CategoryRecord& c = UseCategory(4, "MINIMES", core::kPools);
    c.poolCount = 1;
    core::PlayerRecord* p[4] = {AddPlayer(c, "DUPONT", "Jean"), AddPlayer(c, "LEFEBVRE-DUVAL", "Anne"),
                                AddPlayer(c, "MARTIN", ""), AddPlayer(c, "PETIT", "Luc")};
    Match(c, p[0], p[1], {21, 15, 21, 10}, 1);
    Match(c, p[0], p[2], {5, 21, 21, 19, 25, 23}, 1);
    Match(c, p[0], p[3], {}, 1);
    Match(c, p[1], p[2], {}, 1);
    Match(c, p[1], p[3], {}, 1);
    Match(c, p[2], p[3], {}, 1);
    return c;
  }
  int BarRow() {
    int found = -1;
    for (int row = 3; row <= 22; ++row) {
      if (Attr(2, row) == 0x6F && Attr(76, row) == 0x6F) found = found == -1 ? row : -2;
    }
    return found;
  }
};

TEST_F(ResultsListTest, LayoutOfTheMatchLines) {
  PoolStage();
  script().Then([&] {
    zav::testing::ExpectGolden("results_list.txt", zav::testing::FullDump());
    // Player 1's score right-aligned in two columns, the "-", player 2's.
    EXPECT_EQ(Text(46, 3, 12), " 21-15 21-10");
    EXPECT_EQ(Text(46, 4, 18), "  5-21 21-19 25-23");
    EXPECT_EQ(Text(3, 3, 34), "DUPONT J.       - LEFEBVRE-DUVAL  ");  // 14 letters: no initial
    EXPECT_EQ(Text(21, 4, 7), "MARTIN ");                               // no first name
    EXPECT_EQ(Text(39, 3, 5), "  1  ");
  });
  Esc();
  ResultsList(4);
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(ResultsListTest, ScoresOfADamagedFileStayInTheirColumns) {
  // Any 16-bit value may come from a file; one that does not fit its two
  // cells shows "**" and leaves the "-" and the next set in place.
  core::CategoryRecord& c = UseCategory(4, "MINIMES", core::kPools);
  core::PlayerRecord* a = AddPlayer(c, "DUPONT", "Jean");
  core::PlayerRecord* b = AddPlayer(c, "MARTIN", "Luc");
  Match(c, a, b, {100, 5, 7, -10, -3, 21, 32767, -32768, 21, 999});
  script().Then([&] { EXPECT_EQ(Text(46, 3, 31), " **-5   7-** -3-21 **-** 21-** "); });
  Esc();
  ResultsList(4);
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(ResultsListTest, UnplayedCountFollowsFirstResultsOnly) {
  core::CategoryRecord& c = PoolStage();
  ASSERT_EQ(c.unplayedCount, 4);
  struct Case {
    const char* what;
    int row;
    bool accept;
    int unplayed;
  } cases[] = {
      {"a played match encoded again", 3, true, 4},
      {"an unplayed match, cancelled", 5, false, 4},
      {"an unplayed match encoded", 5, true, 3},
      {"the same match again", 5, true, 3},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    script().Click(10, tc.row);
    if (tc.accept) {
      TypeResult({"21", "3", "21", "4"});
    } else {
      Type("21");
      Esc();
      Enter();
    }
    script().Then([&] {
      EXPECT_EQ(BarRow(), tc.row);  // the line redrawn, the bar kept on it
      if (tc.accept) {
        EXPECT_EQ(Text(46, tc.row, 12), " 21-3  21-4 ");
      }
    });
    Esc();
    ResultsList(4);
    EXPECT_EQ(c.unplayedCount, tc.unplayed);
  }
}

TEST_F(ResultsListTest, ListCountsTheMatchesItShows) {
  // A restore that stopped before the matches: the counter says 25, the
  // list holds 6; End puts the bar on the last match, not below it.
  core::CategoryRecord& c = PoolStage();
  c.matchCount = 25;
  c.unplayedCount = 25;
  Ext(key::kEnd);
  script().Then([&] { EXPECT_EQ(BarRow(), 8); });
  Ext(key::kPgDn);
  script().Click(10, 12);  // a line without a match: nothing
  script().Then([&] {
    EXPECT_EQ(BarRow(), 8);
    EXPECT_EQ(Text(3, 9, 15), std::string(15, ' '));
  });
  Esc();
  ResultsList(4);
  EXPECT_TRUE(script().ScriptEmpty());

  // No match at all: the list does not open.
  core::FreeMatches(c);
  ResultsList(4);
}

TEST_F(ResultsListTest, TwentyFiveMatchesScrollFromTheBack) {
  core::CategoryRecord& c = UseCategory(5, "VETERANS", 8);
  for (int i = 1; i <= 26; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "JOUEUR %02d", i);
    AddPlayer(c, name, "");
  }
  core::PlayerRecord* first = c.firstPlayer;
  for (core::PlayerRecord* p = first->next; p != nullptr && c.matchCount < 25; p = p->next) Match(c, first, p, {});
  Ext(key::kPgDn);
  script().Then([&] {
    EXPECT_EQ(Text(21, 3, 9), "JOUEUR 07");  // matches 6 to 25
    EXPECT_EQ(Text(21, 22, 9), "JOUEUR 26");
    EXPECT_EQ(BarRow(), 3);
    EXPECT_EQ(Text(39, 3, 5), "     ");  // a knockout match shows no pool
  });
  Esc();
  ResultsList(5);
}

}  // namespace
}  // namespace zav::matches::testing
