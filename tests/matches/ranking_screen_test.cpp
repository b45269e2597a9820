#include "matches/ranking_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ref_list.h"
#include "settings/settings.h"
#include "matches_fixture.h"

namespace zav::matches::testing {
namespace {

namespace key = tui::scan;

class RankingScreenTest : public MatchScreenTest {
 protected:
  // Two pools of three: in pool 1 BRUN beats ADAM and CARON, ADAM beats
  // CARON; pool 2 has one match played.
  core::CategoryRecord& TwoPools() {
    core::CategoryRecord& c = UseCategory(2, "JUNIORS", core::kPools);
    c.poolCount = 2;
    core::PlayerRecord* p[6] = {AddPlayer(c, "ADAM", "Luc"),   AddPlayer(c, "BRUN", "Marc"),
                                AddPlayer(c, "CARON", "Paul"), AddPlayer(c, "DENIS", "Eve"),
                                AddPlayer(c, "EMERY", "Zoe"),  AddPlayer(c, "FABRE", "Ines")};
    const std::uint16_t pools[] = {1, 1, 1, 2, 2, 2};
    for (int i = 0; i < 6; ++i) p[i]->pool = pools[i];
    Match(c, p[0], p[1], {15, 21, 18, 21}, 1);
    Match(c, p[0], p[2], {21, 10, 19, 21, 21, 9}, 1);
    Match(c, p[1], p[2], {21, 5, 21, 5}, 1);
    Match(c, p[3], p[4], {}, 2);
    Match(c, p[3], p[5], {8, 21, 9, 21}, 2);
    Match(c, p[4], p[5], {}, 2);
    return c;
  }
  // `n` players in the running with no matches, for the selection.
  core::CategoryRecord& Players(int n) {
    core::CategoryRecord& c = UseCategory(9, "SENIORS", 8);
    for (int i = 1; i <= n; ++i) {
      AddPlayer(c, "JOUEUR " + std::string(i < 10 ? "0" : "") + std::to_string(i), "");
    }
    return c;
  }
  std::string Selected() { return Text(45, 23, 5); }
  bool Marked(int row) { return Text(3, row, 1) == "√"; }
};

TEST_F(RankingScreenTest, RankingByPoolShowsEachPoolRanked) {
  TwoPools();
  script().Key('o', 0x18);  // box 440: pool by pool
  script().Then([&] {
    zav::testing::ExpectGolden("ranking_by_pool.txt", zav::testing::FullDump());
    EXPECT_EQ(Text(8, 3, 4), "BRUN");
    EXPECT_EQ(Text(43, 3, 34), "  1   │  2   │  2   │  4   │ 41   ");
    EXPECT_EQ(Text(8, 5, 5), "CARON");
    EXPECT_EQ(Text(43, 5, 34), "  1   │  2   │  0   │ -3   │ -53  ");
    EXPECT_EQ(Text(8, 6, 5), "FABRE");  // pool 2 after pool 1
    EXPECT_EQ(Text(8, 7, 5), "EMERY");  // nothing played: above DENIS who lost
    EXPECT_EQ(Text(43, 7, 34), "  2   │  0   │  0   │  0   │  0   ");
    EXPECT_EQ(Title(), TitleOf(440));
    EXPECT_EQ(StatusLine(), StatusOf(440));
  });
  Esc();
  ShowRanking(2);
  EXPECT_TRUE(script().ScriptEmpty());
}

// ADAM and BRUN have two points each: ADAM won their match, BRUN has the
// better set difference. CARON and DENIS have one each: DENIS won theirs.
TEST_F(RankingScreenTest, TheRulesDecideThePoolTiesOnly) {
  core::CategoryRecord& c = UseCategory(2, "JUNIORS", core::kPools);
  c.poolCount = 1;
  core::PlayerRecord* p[4] = {AddPlayer(c, "ADAM", "Luc"), AddPlayer(c, "BRUN", "Marc"),
                              AddPlayer(c, "CARON", "Paul"), AddPlayer(c, "DENIS", "Eve")};
  for (core::PlayerRecord* player : p) player->pool = 1;
  Match(c, p[0], p[1], {11, 9, 9, 11, 11, 9}, 1);
  Match(c, p[0], p[2], {3, 11, 5, 11}, 1);
  Match(c, p[0], p[3], {11, 5, 5, 11, 11, 7}, 1);
  Match(c, p[1], p[2], {11, 4, 11, 4}, 1);
  Match(c, p[1], p[3], {11, 3, 11, 3}, 1);
  Match(c, p[2], p[3], {11, 8, 8, 11, 9, 11}, 1);
  struct Case {
    core::Rules rules;
    bool byPool;
    const char* order[4];
  };
  const Case cases[] = {
      {core::Rules::kClassic, true, {"BRUN", "ADAM", "CARON", "DENIS"}},
      {core::Rules::kCurrent, true, {"ADAM", "BRUN", "DENIS", "CARON"}},
      {core::Rules::kClassic, false, {"BRUN", "ADAM", "CARON", "DENIS"}},
      {core::Rules::kCurrent, false, {"BRUN", "ADAM", "CARON", "DENIS"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << (k.rules == core::Rules::kCurrent ? "current" : "classic")
                                      << (k.byPool ? ", by pool" : ", whole category"));
    settings::Settings.rules = k.rules;
    if (k.byPool) {
      script().Key('o', 0x18);
    } else {
      script().Key('n', 0x31);
    }
    script().Then([&] {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(8, 3 + i, 5).substr(0, std::string(k.order[i]).size()), k.order[i]);
      // The columns are the described ones, whatever the order.
      EXPECT_EQ(Text(43, 3 + (k.order[0][0] == 'A' ? 0 : 1), 34), "  1   │  3   │  2   │  0   │ -8   ");
    });
    Esc();
    ShowRanking(2);
  }
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(RankingScreenTest, WholeCategoryRanking) {
  core::CategoryRecord& c = TwoPools();
  script().Key('n', 0x31);  // box 440: the whole category
  script().Then([&] {
    const char* order[] = {"BRUN", "FABRE", "ADAM", "EMERY", "DENIS", "CARON"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(8, 3 + i, 5).substr(0, std::string(order[i]).size()), order[i]);
  });
  Esc();
  ShowRanking(2);

  // At a knockout round there is no question and no pool shown.
  c.situation = 4;
  script().Then([&] { EXPECT_EQ(Text(43, 3, 6), "      "); });
  Esc();
  ShowRanking(2);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(c.registeredCount, 6);

  // Nobody in the running: nothing at all.
  for (core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) p->inRunning = 0;
  c.inRunningCount = 0;
  ShowRanking(2);
}

TEST_F(RankingScreenTest, NoScreenForARankingCutShortByMemory) {
  TwoPools();
  core::SetAllocationBudget(3);  // three of six nodes: the partial list is freed
  script().Key('n', 0x31);
  ShowRanking(2);
  core::SetAllocationBudget(-1);
  EXPECT_EQ(players::testing::reportedErrors, (std::vector<std::uint16_t>{1001}));
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(RankingScreenTest, SelectionOfAFixedNumber) {
  core::CategoryRecord& c = Players(9);
  core::PlayerRefList list;
  const std::uint16_t count = core::BuildRefList(6, 0, c, list.head, list.tail);
  for (int i = 0; i < 8; ++i) {
    Enter();
    Ext(key::kDown);
  }
  script().Then([&] {
    zav::testing::ExpectGolden("ranking_selection.txt", zav::testing::FullDump());
    EXPECT_EQ(Selected(), "    8");
    EXPECT_TRUE(Marked(10));
    EXPECT_EQ(Text(21, 23, 34), " Joueurs sélectionnés :     8 / 8 ");
    EXPECT_EQ(Title(), TitleOf(480));
    EXPECT_EQ(StatusLine(), StatusOf(480));
  });
  Enter();  // the ninth: box 481
  script().Then([&] { EXPECT_TRUE(Shows("est déjà atteint !")); });
  Enter();
  script().Then([&] { EXPECT_FALSE(Marked(11)); });
  script().Click(20, 4);  // unmarks the second
  script().Then([&] {
    EXPECT_FALSE(Marked(4));
    EXPECT_EQ(Selected(), "    7");
  });
  Esc();                    // 7 of 8: box 480
  script().Key('n', 0x31);  // no: the list stays, marks kept
  script().Then([&] { EXPECT_TRUE(Marked(3) && !Marked(4)); });
  script().Key(zav::testing::kSpace);
  Esc();  // complete: leaves at once
  EXPECT_TRUE(RankingScreen(9, count, 8, list));
  int marked = 0;
  for (core::PlayerRefNode* n = list.head; n != nullptr; n = n->next) marked += n->mark;
  EXPECT_EQ(marked, 8);
  EXPECT_EQ(list.head->next->next->next->next->next->next->next->next->mark, 0);  // JOUEUR 09, left alone
  core::FreeRefList(list.head);
}

TEST_F(RankingScreenTest, SelectionAbandonedOrOfAnyNumber) {
  core::CategoryRecord& c = Players(3);
  core::PlayerRefList list;
  const std::uint16_t count = core::BuildRefList(6, 0, c, list.head, list.tail);
  Enter();
  Esc();
  script().Key('o', 0x18);  // box 480, yes: abandoned
  EXPECT_FALSE(RankingScreen(9, count, 4, list));

  // The mark left by the abandoned selection is counted at opening.
  script().Then([&] { EXPECT_EQ(Text(21, 23, 34), " Joueurs sélectionnés :     1 / ? "); });
  Ext(key::kDown);
  Enter();
  Ext(key::kDown);
  Enter();
  Esc();  // any number: leaves at once
  EXPECT_TRUE(RankingScreen(9, count, kAnyNumber, list));
  EXPECT_EQ(list.head->mark + list.head->next->mark + list.tail->mark, 3);

  // Without selection Enter, Space and clicks mark nobody.
  Enter();
  script().Key(zav::testing::kSpace);
  script().Click(10, 4);
  script().Then([&] {
    EXPECT_EQ(Text(21, 23, 10), "══════════");
  });
  Esc();
  EXPECT_TRUE(RankingScreen(9, count, kNoSelection, list));
  core::FreeRefList(list.head);
  EXPECT_TRUE(script().ScriptEmpty());
}

}  // namespace
}  // namespace zav::matches::testing
