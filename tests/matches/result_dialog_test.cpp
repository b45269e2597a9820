#include "matches/result_dialog.h"

#include <gtest/gtest.h>

#include "matches_fixture.h"
#include "settings/settings.h"

namespace zav::matches::testing {
namespace {

namespace key = tui::scan;

class ResultDialogTest : public MatchScreenTest {
 protected:
  core::MatchRecord& PoolMatch(std::initializer_list<int> scores = {}) {
    core::CategoryRecord& c = UseCategory(3, "CADETS", core::kPools);
    c.poolCount = 2;
    core::PlayerRecord* a = AddPlayer(c, "DUPONT", "Jean");
    core::PlayerRecord* b = AddPlayer(c, "MARTIN", "");
    return *Match(c, a, b, scores, 2);
  }
  // The focused field by its bar (colour scheme: 2 / 15).
  bool Focused(int column, int row) { return Attr(column, row) == 0x2F; }
};

TEST_F(ResultDialogTest, LayoutInBothSchemes) {
  for (bool colours : {true, false}) {
    UseScheme(colours);
    core::MatchRecord& m = PoolMatch({21, 15, 8, 21});
    const std::string before = zav::testing::FullDump();
    script().Then([&] {
      zav::testing::ExpectGolden(colours ? "result_dialog_colour.txt" : "result_dialog_mono.txt",
                                 zav::testing::FullDump());
    });
    Esc();    // leaves the editor of set 1: the focus goes to Annuler
    Enter();  // and closes
    EXPECT_FALSE(ResultDialog(3, m));
    EXPECT_EQ(zav::testing::FullDump(), before);
    core::ClearCategory(core::Category(3));
  }
}

TEST_F(ResultDialogTest, AcceptedResultIsStored) {
  core::MatchRecord& m = PoolMatch();
  TypeResult({"21", "15", "19", "21", "21", "17"});
  EXPECT_TRUE(ResultDialog(3, m));
  EXPECT_EQ(Scores(m), "21-15 19-21 21-17 0-0 0-0 ");
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(ResultDialogTest, ImpossibleResultsAreExplainedAndNothingIsStored) {
  struct Case {
    std::initializer_list<std::string_view> scores;
    const char* message;
  } cases[] = {
      {{"21", "20"}, "    Le résultat du 1er set est impossible."},
      {{"21", "10", "12", "0"}, "    Le résultat du 2ème set est impossible."},
      {{"21", "10"}, "   Le nombre de sets encodés est impossible."},
      // A set after the first 0-0 set would count for nothing.
      {{"21", "10", "21", "10", "0", "0", "21", "3"}, "   Le nombre de sets encodés est impossible."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    core::ClearCategory(core::Category(3));
    core::MatchRecord& m = PoolMatch();
    TypeResult(c.scores);
    script().Then([&] { EXPECT_TRUE(Shows(c.message)); });
    Enter();  // OK in the box: the dialog again, its focus on OK
    script().Then([&] {
      EXPECT_EQ(StatusLine(), StatusOf(473));
      EXPECT_TRUE(Focused(27, 17) && Focused(36, 17));
    });
    Esc();
    Enter();
    EXPECT_FALSE(ResultDialog(3, m));
    EXPECT_FALSE(core::HasResult(m));
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

// The dialog checks by the rules in force when OK is pressed.
TEST_F(ResultDialogTest, TheRulesInForceCheckTheResult) {
  struct Case {
    core::Rules rules;
    std::initializer_list<std::string_view> scores;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {core::Rules::kCurrent, {"11", "7", "9", "11", "13", "11"}, nullptr},
      {core::Rules::kClassic, {"11", "7", "9", "11", "13", "11"}, "    Le résultat du 1er set est impossible."},
      {core::Rules::kCurrent, {"11", "7", "13", "10"}, "    Le résultat du 2ème set est impossible."},
      {core::Rules::kCurrent, {"11", "7", "7", "11", "21", "15"}, "    Le résultat du 3ème set est impossible."},
      {core::Rules::kClassic, {"21", "7", "21", "15"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.rules == core::Rules::kCurrent ? "current " : "classic ")
                                      << (c.message != nullptr ? c.message : "accepted"));
    settings::Settings.rules = c.rules;
    core::ClearCategory(core::Category(3));
    core::MatchRecord& m = PoolMatch();
    TypeResult(c.scores);
    if (c.message != nullptr) {
      script().Then([&] { EXPECT_TRUE(Shows(c.message)); });
      Enter();
      Esc();
      Enter();
    }
    EXPECT_EQ(ResultDialog(3, m), c.message == nullptr);
    EXPECT_EQ(core::HasResult(m), c.message == nullptr);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

TEST_F(ResultDialogTest, ErasedOrEscapedScoresKeepTheirValue) {
  core::MatchRecord& m = PoolMatch({21, 5, 21, 5});
  Ext(key::kDel);  // erases "21": the score stays 21
  Ext(key::kDel);
  Enter();
  Type("7");       // set 1, player 2 becomes 7
  Enter();
  Type("9");       // set 2, player 1: typed, then Escape keeps 21
  Esc();
  script().Then([&] { EXPECT_EQ(StatusLine(), StatusOf(474)); });
  Ext(key::kPgUp);  // back to set 1, editor open: leave it for OK
  Ext(key::kPgDn);
  Enter();
  EXPECT_TRUE(ResultDialog(3, m));
  EXPECT_EQ(Scores(m), "21-7 21-5 0-0 0-0 0-0 ");
}

TEST_F(ResultDialogTest, TheKeysToSetOneOpenItsEditorWhenTheFocusIsAlreadyThere) {
  for (std::uint8_t scan : {key::kHome, key::kPgUp, key::kCtrlHome, key::kCtrlPgUp}) {
    SCOPED_TRACE(scan);
    core::ClearCategory(core::Category(3));
    core::MatchRecord& m = PoolMatch({21, 5, 21, 5});
    Esc();                  // from the editor of set 1 to Annuler
    script().Key(zav::testing::kTab);  // Tab: round to set 1, its editor closed
    Ext(scan);              // opens it
    Type("11");
    Enter();
    Type("0");
    Enter();
    Ext(key::kPgDn);
    Enter();
    EXPECT_TRUE(ResultDialog(3, m));
    EXPECT_EQ(Scores(m), "11-0 21-5 0-0 0-0 0-0 ");
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

TEST_F(ResultDialogTest, AClickWhileAScoreIsTypedIsDropped) {
  // A field reacts to the keyboard only: OK clicked during an edit must not
  // accept the result later, when Escape has sent the focus to Annuler.
  core::MatchRecord& m = PoolMatch();
  for (std::string_view s : {"21", "10", "21"}) {
    Type(s);
    Enter();
  }
  Type("10");
  script().Click(30, 17);
  Esc();    // the score keeps its 0, the focus goes to Annuler
  Enter();  // and cancels
  EXPECT_FALSE(ResultDialog(3, m));
  EXPECT_FALSE(core::HasResult(m));
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(ResultDialogTest, ScoresOfADamagedFileStayInTheirFields) {
  // Any 16-bit value may come from a file: one that does not fit its two
  // cells shows "**", is kept when its field is left unchanged, and is an
  // impossible set.
  core::MatchRecord& m = PoolMatch({100, 5, -12, 21, -3, 21});
  script().Then([&] {
    EXPECT_EQ(Text(38, 12, 10), "<**> - <5 ");
    EXPECT_EQ(Text(38, 13, 10), "<**> - <21");
    EXPECT_EQ(Text(38, 14, 4), "<-3>");
  });
  Enter();  // set 1, player 1 left as it was
  Ext(key::kPgDn);
  Enter();
  script().Then([&] { EXPECT_TRUE(Shows("    Le résultat du 1er set est impossible.")); });
  Enter();
  Esc();
  Enter();
  EXPECT_FALSE(ResultDialog(3, m));
  EXPECT_EQ(m.setScores[0].score1, 100);
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(ResultDialogTest, FocusMovesAndClicks) {
  core::MatchRecord& m = PoolMatch({21, 5, 21, 5});
  Ext(key::kPgDn);  // the editor of set 1 left for OK
  script().Then([&] { EXPECT_EQ(StatusLine(), StatusOf(473)); });
  Ext(key::kEnd);   // already on a button: nothing
  Ext(key::kLeft);  // back from OK opens the editor of set 5, player 2
  script().Then([&] {
    EXPECT_EQ(StatusLine(), StatusOf(472));
    EXPECT_TRUE(Focused(46, 16));
  });
  Type("3");
  Esc();                   // to Annuler
  script().Key(zav::testing::kTab);   // Tab from Annuler: set 1 without its editor
  script().Then([&] {
    EXPECT_EQ(StatusLine(), StatusOf(471));
    EXPECT_TRUE(Focused(39, 12));
  });
  script().Click(47, 13);  // set 2, player 2: its editor at once
  Type("19");
  Enter();                 // to set 3, player 1, editor open
  Esc();
  script().Click(30, 17);  // OK
  EXPECT_TRUE(ResultDialog(3, m));
  EXPECT_EQ(Scores(m), "21-5 21-19 0-0 0-0 0-0 ");
}

}  // namespace
}  // namespace zav::matches::testing
