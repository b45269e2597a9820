/*
 * Drives the creation of a match list with scripted input. A test queues keys and checks first,
 * then calls CreateMatchList or PairingScreen, which uses them up in that order; ScriptEmpty
 * afterwards shows that nothing was left over. The screen tests share category 5 and hold its
 * match list against its two counters, which must agree whether the pairing is completed,
 * abandoned or cut short by a lack of memory.
 */
#include "matches/pairing_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/match_creation.h"
#include "matches/match_list_creation.h"
#include "matches/short_name.h"
#include "platform/mouse_driver.h"
#include "players/player_fixture.h"
#include "settings/settings.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::matches {
namespace {

using players::testing::reportedErrors;
namespace key = players::testing::key;

class MatchCreationScreenTest : public players::testing::PlayerScreenTest {
 protected:
  // The check runs later, at its place in the script, so what it captures by reference must still
  // be alive during the call that plays the script.
  void Check(std::function<void()> check) { script().Then(std::move(check)); }
  void Enters(int n) {
    for (int i = 0; i < n; ++i) Enter();
  }

  // A round of `situation` with `count` players P01, P02, ... (first names
  // Jean, Luc, ...), all in the running.
  core::CategoryRecord& Round(core::Situation situation, int count) {
    // In a knockout round the situation is the number of matches, so count has to be twice that to
    // fill it: 4 goes with 8 players, 32 with 64.
    core::CategoryRecord& c = UseCategory(5, "CADETS", situation);
    const char* first[] = {"Jean", "Luc", "", "Marc"};
    // The first name follows i % 4: P01 is Luc, P02 has none, P03 is Marc and P04 is Jean. The
    // initials expected in the scrolling test come from this, as in P41 L. and a bare P42.
    for (int i = 1; i <= count; ++i)
      AddPlayer(c, std::string("P") + (i < 10 ? "0" : "") + std::to_string(i), first[i % 4]);
    return c;
  }

  // "A-B" for each match, after checking the counters against the list.
  std::vector<std::string> Pairs(const core::CategoryRecord& c) {
    std::vector<std::string> pairs;
    int unplayed = 0, all = 0;
    for (const core::MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) {
      ++all;
      if (!core::HasResult(*m)) ++unplayed;
      pairs.push_back(std::string(m->player1->lastName.view()) + "-" + std::string(m->player2->lastName.view()));
    }
    // These checks do not stop the test, so the pairs are still returned for the caller's own
    // comparison.
    EXPECT_EQ(c.matchCount, all);
    EXPECT_EQ(c.unplayedCount, unplayed);
    return pairs;
  }

  std::string Row(int column, int row, int length) { return Bytes(column, row, length); }
  std::string Screen() { return script().Dump(); }
};

TEST_F(MatchCreationScreenTest, ShortNames) {
  struct Case {
    const char* last;
    const char* first;
    const char* shown;
  };
  // The initial is added only if the result fits in 15 characters: 12 letters and the three of "
  // L." just do, 13 would make 16, so the last name then stands alone and uncut.
  const Case cases[] = {
      {"DUPONT", "Jean", "DUPONT J."},
      {"ABCDEFGHIJKL", "Luc", "ABCDEFGHIJKL L."},
      {"ABCDEFGHIJKLM", "Luc", "ABCDEFGHIJKLM"},
      {"OLLIVIER-DE-LAR", "Eve", "OLLIVIER-DE-LAR"},
      {"SANSPRENOM", "", "SANSPRENOM"},
  };
  EXPECT_EQ(ShortName(nullptr), "");
  for (const Case& k : cases) {
    core::PlayerRecord p;
    p.lastName.assign(k.last);
    p.firstName.assign(k.first);
    EXPECT_EQ(ShortName(&p), k.shown);
  }
}

TEST_F(MatchCreationScreenTest, PairingScreenHalfDone) {
  core::CategoryRecord& c = Round(4, 8);
  // P08 with P01, P03 with P02, then P07 waiting for an opponent.
  Ext(key::kEnd);
  // After a choice the cursor is back on the first player left. End and Enter take P08, the next
  // Enter P01; Down then moves from P02 to P03, and P02 becomes his opponent.
  Enter();
  Enter();
  Ext(key::kDown);
  Enter();
  Enter();
  Ext(key::kEnd);
  Enter();
  Check([&] {
    zav::testing::ExpectGolden("pairing_screen_colour.txt", zav::testing::FullDump());
    EXPECT_EQ(Title(), TitleOf(460));
    EXPECT_EQ(StatusLine(), StatusOf(460));
    EXPECT_EQ(Pairs(c), (std::vector<std::string>{"P08-P01", "P03-P02"}));
    EXPECT_TRUE(platform::MouseDriverShowing());
  });
  // P04, P05, P06 remain: P07 meets P04, then P05 meets P06.
  Enters(3);
  // Equal counts before and after the call mean that each hiding of the pointer was undone.
  const int hideCount = platform::MouseDriver.hideCount;
  EXPECT_TRUE(CreateMatchList(5));
  EXPECT_EQ(platform::MouseDriver.hideCount, hideCount);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(Pairs(c), (std::vector<std::string>{"P08-P01", "P03-P02", "P07-P04", "P05-P06"}));
  for (const core::MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) EXPECT_EQ(m->pool, 0);
}

TEST_F(MatchCreationScreenTest, PairingScreenInMonochrome) {
  UseScheme(false);
  Round(4, 8);
  Enters(3);
  Check([&] { zav::testing::ExpectGolden("pairing_screen_mono.txt", zav::testing::FullDump()); });
  Esc();
  // Escape only asks whether to abandon; o says yes, and the pairing already begun is given up.
  script().Key('o', 0x18);
  EXPECT_FALSE(CreateMatchList(5));
}

TEST_F(MatchCreationScreenTest, TheFinalClosesOnItsOnlyPair) {
  core::CategoryRecord& c = UseCategory(5, "CADETS", 1);
  AddPlayer(c, "DUPONT", "Jean");
  AddPlayer(c, "OLLIVIER-DE-LAR", "Eve");
  // Taken before the screen opens and compared at the end: the pairing must put back what it
  // covered.
  const std::string before = zav::testing::FullDump();
  Enter();
  Check([&] {
    // A match row is 33 cells wide from column 43: 16 for a name, the dash at 43 + 16 = 59, and 16
    // for the other name. A row without players has its dash too.
    EXPECT_EQ(Row(43, 2, 16), "DUPONT J.       ");
    EXPECT_EQ(Row(59, 2, 1), "-");
    EXPECT_EQ(Row(43, 3, 33), "                -                ");
    EXPECT_EQ(Row(4, 2, 15), "OLLIVIER-DE-LAR");
    EXPECT_EQ(c.matchCount, 0) << "the pending match is not in the list";
  });
  Enter();
  // Called directly, without the checks that CreateMatchList makes first. The result is 1 when all
  // players are paired and 0 when the pairing was abandoned or ran out of memory.
  EXPECT_EQ(PairingScreen(5), 1);
  EXPECT_EQ(Pairs(c), (std::vector<std::string>{"DUPONT-OLLIVIER-DE-LAR"}));
  EXPECT_EQ(zav::testing::FullDump(), before);
}

// However the pairing is stopped, the category keeps no match and both
// counters read 0.
TEST_F(MatchCreationScreenTest, EveryWayToAbandonThePairing) {
  struct Case {
    const char* what;
    int chosen;  // players chosen before Escape
    bool noFirst;
  };
  const Case cases[] = {{"at once", 0, false}, {"one pending", 1, false}, {"one match made", 2, true},
                        {"a match and one pending", 3, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The cases reuse the same category, so the players of the previous one must go before Round
    // adds its own.
    core::ClearCategory(core::Category(5));
    core::CategoryRecord& c = Round(2, 4);
    Enters(k.chosen);
    // Answering no closes just the question, so the pairing screen's status line is back and a
    // second Escape is needed to ask again.
    if (k.noFirst) {
      Esc();
      script().Key('n', 0x31);
      Check([&] { EXPECT_EQ(StatusLine(), StatusOf(460)) << "no goes on"; });
    }
    Esc();
    script().Key('o', 0x18);
    EXPECT_FALSE(CreateMatchList(5));
    EXPECT_TRUE(script().ScriptEmpty());
    EXPECT_TRUE(Pairs(c).empty());
    EXPECT_EQ(c.matchCount, 0);
  }
}

TEST_F(MatchCreationScreenTest, NoMemoryForAMatchFreesThemAll) {
  core::CategoryRecord& c = Round(2, 4);
  Enters(2);
  // The budget drops to 0 from within the script, once the screen is open and the first match is
  // made. The third Enter then starts a match that cannot be allocated, and the finished one has
  // to be freed with it.
  Check([] { core::SetAllocationBudget(0); });
  Enter();
  EXPECT_EQ(PairingScreen(5), 0);
  core::SetAllocationBudget(-1);
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{core::kOutOfMemory});
  EXPECT_TRUE(Pairs(c).empty());
}

// What an automatic save found in the category each time it ran.
std::vector<std::string> savedCounters;
// An entry reads matches in the list, matchCount, unplayedCount. With nothing played, a consistent
// category gives the same number three times.
void RecordCounters() {
  const core::CategoryRecord& c = core::Category(5);
  int inList = 0;
  for (const core::MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) ++inList;
  savedCounters.push_back(std::to_string(inList) + "/" + std::to_string(c.matchCount) + "/" +
                          std::to_string(c.unplayedCount));
  tui::AutosaveDone();
}

// An automatic save may run between any two choices: the counters it saves
// always describe the list, a pending match being in neither.
TEST_F(MatchCreationScreenTest, AnAutomaticSaveFindsTheCountersEqualToTheList) {
  savedCounters.clear();
  settings::Settings.autosaveDelay = 1;
  settings::Settings.screenSaverDelay = 0;
  tui::PrepareTimers();
  tui::SetAutosaveRoutine(RecordCounters);
  Round(2, 4);
  // 18 ticks a second for 60 seconds, 1080 in all, to go with the autosave delay of 1.
  const std::int64_t minute = 18 * 60;
  Enter();
  script().Pass(minute);
  Enter();
  script().Pass(minute);
  Enter();
  script().Pass(minute);
  Esc();
  script().Pass(minute);
  script().Key('o', 0x18);
  EXPECT_EQ(PairingScreen(5), 0);
  // The routine and the timers outlive the screen, so both are put back before the test ends.
  tui::SetAutosaveRoutine(nullptr);
  tui::ResetTimers();
  // The first choice is pending and counts nowhere, the second completes a match, the third is
  // pending again. Four minutes pass for three entries: the one spent in the question after Escape
  // brings no save.
  EXPECT_EQ(savedCounters, (std::vector<std::string>{"0/0/0", "1/1/1", "1/1/1"}));
}

TEST_F(MatchCreationScreenTest, NoMemoryForThePlayersToPair) {
  core::CategoryRecord& c = Round(2, 4);
  AddMatch(c, c.firstPlayer, c.lastPlayer, true);
  script().Key('o', 0x18);  // yes to recreating
  // Set before the call, because the memory has to run out while the four players are being
  // listed, before the screen opens. The old match is gone by then, as the yes to recreating has
  // cleared the list.
  core::SetAllocationBudget(2);
  EXPECT_FALSE(CreateMatchList(5));
  core::SetAllocationBudget(-1);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{core::kOutOfMemory});
  EXPECT_TRUE(Pairs(c).empty());
}

// The 22nd match moves the first up out of the window.
TEST_F(MatchCreationScreenTest, TheMatchWindowScrolls) {
  core::CategoryRecord& c = Round(32, 64);
  Enters(44);
  // Rows 2 to 22 show 21 matches, so with 22 made the top row is the second match, P03 with P04.
  Check([&] {
    EXPECT_EQ(Row(43, 2, 33), "P03 M.          - P04 J.         ");
    EXPECT_EQ(Row(43, 21, 33), "P41 L.          - P42            ");
    EXPECT_EQ(Row(43, 22, 33), "P43 M.          - P44 J.         ");
    EXPECT_EQ(c.matchCount, 22);
  });
  // The 45th choice opens a 23rd match. Though still pending and uncounted, it takes the bottom
  // row and pushes P43 and P44 up by one.
  Enter();
  Check([&] {
    EXPECT_EQ(Row(43, 21, 33), "P43 M.          - P44 J.         ");
    EXPECT_EQ(Row(43, 22, 33), "P45 L.          -                ");
  });
  Esc();
  script().Key('o', 0x18);
  EXPECT_EQ(PairingScreen(5), 0);
}

// The players in the running, not inRunningCount, must fill the round.
TEST_F(MatchCreationScreenTest, APairingListThatCannotFillTheRoundIsRefused) {
  core::CategoryRecord& c = Round(4, 8);
  // Seven players are left for the 2 x 4 places of the quarter finals; a test of the counter alone
  // would let the pairing start.
  c.lastPlayer->inRunning = 0;  // the counter still says 8
  Check([&] { EXPECT_NE(Screen().find(" La catégorie étant au stade des 1/4 de finale,"), std::string::npos); });
  Enter();
  EXPECT_FALSE(CreateMatchList(5));
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_TRUE(Pairs(c).empty());
}

// ---- the creation's checks -------------------------------------------------------

TEST_F(MatchCreationScreenTest, PoolsGetTheirRoundRobins) {
  core::CategoryRecord& c = Round(core::kPools, 8);
  c.poolCount = 2;
  int n = 0;
  for (core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) p->pool = n++ < 4 ? 1 : 2;
  AddPlayer(c, "OUT", "Max", false)->pool = 2;
  EXPECT_TRUE(CreateMatchList(5));
  // A pool of four gives 4 x 3 / 2 = 6 matches, two pools 12. OUT is not in the running; counted
  // in, he would make pool 2 a pool of five with 10 matches.
  EXPECT_EQ(Pairs(c).size(), 12u);
  EXPECT_EQ(c.unplayedCount, 12);
  EXPECT_TRUE(reportedErrors.empty());

  // No memory for the round robin: nothing kept, both counters 0.
  Enter();  // yes to recreating
  // Too little for twelve matches, so the creation fails partway and must free those it has
  // already made.
  core::SetAllocationBudget(5);
  EXPECT_FALSE(CreateMatchList(5));
  core::SetAllocationBudget(-1);
  EXPECT_TRUE(Pairs(c).empty());
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{core::kOutOfMemory});
}

TEST_F(MatchCreationScreenTest, TheChecksBeforeCreating) {
  struct Case {
    const char* what;
    core::Situation situation;
    int players;
    std::uint16_t badPool;  // given to the second player; 0: none
    std::vector<char> answers;
    bool matchesKept;
    const char* box;  // a line of the box shown last
  };
  const Case cases[] = {
      {"no to recreating", 8, 16, 0, {'n'}, true, "   Voulez-vous recréer la liste des matches ?"},
      {"a 1/8 final with 15 players", 8, 15, 0, {'o', 13}, false, " La catégorie étant au stade des 1/8 de finale,"},
      {"a pool number 0", core::kPools, 6, 0, {'o', 13}, false, "  Certains numéros de poules sont incorrects."},
      {"a pool number above the count", core::kPools, 6, 4, {'o', 13}, false,
       "  Certains numéros de poules sont incorrects."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    core::ClearCategory(core::Category(5));
    reportedErrors.clear();
    core::CategoryRecord& c = Round(k.situation, k.players);
    // In the pool cases badPool is stored even when it is 0, since 0 is then the wrong number
    // under test. The knockout cases do not use it.
    if (k.situation == core::kPools) {
      c.poolCount = 3;
      for (core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) p->pool = 1;
      c.firstPlayer->next->pool = k.badPool;
    }
    // Two existing matches bring up the question about recreating, and the points set below make
    // it visible whether the players' results were reset.
    AddMatch(c, c.firstPlayer, c.lastPlayer, true);
    AddMatch(c, c.lastPlayer, c.firstPlayer, false);
    for (core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) p->points = 1;
    for (std::size_t i = 0; i < k.answers.size(); ++i) {
      // The check is queued just before the last key, while the box that this key answers is still
      // on the screen.
      if (i + 1 == k.answers.size())
        Check([&] { EXPECT_NE(Screen().find(k.box), std::string::npos); });
      script().Key(static_cast<std::uint8_t>(k.answers[i]), k.answers[i] == 13 ? 0x1C : 0);
    }
    EXPECT_FALSE(CreateMatchList(5));
    EXPECT_TRUE(script().ScriptEmpty());
    // A yes clears the matches and points before the round is checked, so a refusal afterwards
    // leaves neither. A no leaves both matches and the points as they were.
    EXPECT_EQ(Pairs(c).size(), k.matchesKept ? 2u : 0u);
    EXPECT_EQ(c.firstPlayer->points, k.matchesKept ? 1 : 0);
  }
}

}  // namespace
}  // namespace zav::matches
