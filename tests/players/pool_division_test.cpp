/*
 * Tests the division of a category into pools: the dialogs for the number of pools and for one
 * player's pool, the window that lists a pool, and DividePools, which joins them. DividePools asks
 * before it drops an earlier division and its matches, takes the pool count, resets the players
 * and then shows a distribution screen until those in the running are placed or the user gives up.
 * The calls block on input, so a test queues the whole conversation beforehand, with checks in
 * between. Categories live in a shared table, and several loops clear theirs before building it
 * anew.
 */
#include "players/pool_division.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ref_list.h"
#include "platform/mouse_driver.h"
#include "players/player_fixture.h"
#include "players/pool_contents.h"
#include "players/pool_count_dialog.h"
#include "players/pool_number_dialog.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"
#include "tui/title_numbers.h"

namespace zav::players {
namespace {

using namespace zav::platform::literals;
using testing::reportedErrors;
namespace key = testing::key;

using testing::C;
using testing::Input;
using testing::K;
using testing::kEnter;
using testing::kEsc;
using testing::kNo;
using testing::kTab;
using testing::kYes;
using testing::T;
using testing::X;

// Colour scheme attributes: the pool count dialog's focus bar (brown,
// white) and the pool number dialog's (green, white).
constexpr std::uint8_t kCountFocus = 0x6F, kNumberFocus = 0x2F;

// Adds a category that is already divided, and short forms for the scripts, to the player screen
// fixture.
class PoolDivisionTest : public testing::PlayerScreenTest {
 protected:
  // The check runs later, inside the dialog call, so locals it captures by reference must outlive
  // that call.
  void Check(std::function<void()> check) { script().Then(std::move(check)); }

  // Ten players in the running, A01 to A10, and two out of it, OUT1 and
  // OUT2, between them; a division of 4 pools with matches and results.
  core::CategoryRecord& Juniors() {
    core::CategoryRecord& c = UseCategory(3, "JUNIORS", core::kPools);
    for (int i = 1; i <= 10; ++i) {
      std::string name = std::string("A") + (i < 10 ? "0" : "") + std::to_string(i);
      AddPlayer(c, name, "Prenom" + std::to_string(i));
      // The players out of the running carry pools too, 2 and 4, so the tests can see that a
      // pool's list skips them and that a new division puts them back to 0.
      if (i == 3) AddPlayer(c, "OUT1", "Eric", false)->pool = 2;
      if (i == 7) AddPlayer(c, "OUT2", "Rene", false)->pool = 4;
    }
    c.poolCount = 4;
    int n = 0;
    // n counts the players in the running alone, so the pools go 1, 2, 3, 4, 1 and so on past OUT1
    // and OUT2: A01, A05 and A09 are in pool 1, A02, A06 and A10 in pool 2. The results are given
    // to both groups.
    for (core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) {
      if (p->inRunning) p->pool = static_cast<std::uint16_t>(1 + n++ % 4);
      p->played = 3;
      p->points = 2;
    }
    // One played and one unplayed match, so matchCount is 2 and unplayedCount 1.
    AddMatch(c, c.firstPlayer, c.firstPlayer->next, true);
    AddMatch(c, c.firstPlayer, c.lastPlayer, false);
    return c;
  }

  // One player placed from the distribution screen: Enter on the current
  // line, the pool typed, PgDn to OK, Enter.
  static std::vector<Input> Place(const char* pool) { return {kEnter, T(pool), X(key::kPgDn), kEnter}; }

  std::string Row(int column, int row, int length) { return Bytes(column, row, length); }
};

// ---- the pool count ----------------------------------------------------------

TEST_F(PoolDivisionTest, PoolCountDialogLayoutAndTheTwoItShows) {
  for (bool colours : {false, true}) {
    SCOPED_TRACE(colours ? "colour" : "monochrome");
    UseScheme(colours);
    core::CategoryRecord& c = UseCategory(3, "JUNIORS", core::kPools);
    AddPlayer(c, "A", "B");
    // Opened from the management menu, the box leaves that screen's title.
    tui::ShowTitle(tui::kCategoryManagementTitle);
    const std::string before = zav::testing::FullDump();
    Check([&] {
      zav::testing::ExpectGolden(colours ? "pool_count_dialog_colour.txt" : "pool_count_dialog_mono.txt",
                                 zav::testing::FullDump());
      EXPECT_EQ(StatusLine(), StatusOf(451));
      EXPECT_EQ(Title(), TitleOf(tui::kCategoryManagementTitle));
      EXPECT_EQ(Attr(51, 11), colours ? kCountFocus : 0x0F);
    });
    // Accepted unedited, the 2 shown is the number returned.
    Feed({kEnter});
    // The first Enter ends the edit and moves the focus from the field to Ok; the dialog is still
    // open and needs the second one.
    Check([&] {
      EXPECT_EQ(Attr(27, 12), colours ? kCountFocus : 0x0F);
      EXPECT_EQ(StatusLine(), StatusOf(452));
    });
    Feed({kEnter});
    EXPECT_EQ(PoolCountDialog(3), 2);
    EXPECT_EQ(zav::testing::FullDump(), before);
  }
}

TEST_F(PoolDivisionTest, PoolCountDialogTakesWholeNumbersFromTwo) {
  struct Case {
    const char* what;
    // 0 for a category not divided yet, for which the dialog offers 2.
    std::uint16_t poolCount;
    std::vector<Input> keys;
    std::uint16_t result;
  };
  // Numbers below 2 or above 65535 reopen the editor. Cut to 16 bits, 65538 would be 2, an
  // accepted value, so the range has to be checked before the number is narrowed. The focus goes
  // round field, Ok, Annuler, hence two Tabs from Ok back to the field and Shift-Tab from Annuler
  // to Ok.
  const Case cases[] = {
      {"1 reopens the editor", 0, {T("1"), kEnter, T("3"), kEnter, kEnter}, 3},
      {"an empty field reopens it", 0, {X(key::kDel), kEnter, T("4"), kEnter, kEnter}, 4},
      {"65538 is not 2", 0, {T("65538"), kEnter, T("65535"), kEnter, kEnter}, 65535},
      {"the former count", 5, {kEnter, kEnter}, 5},
      {"Escape keeps the former count and goes to Annuler", 5, {T("9"), kEsc, kEnter}, 0},
      {"Up ends on Annuler", 0, {T("3"), X(key::kUp), kEnter}, 0},
      {"Annuler by a click", 0, {T("7"), kEnter, C(45, 12)}, 0},
      {"Ok by a click", 0, {T("7"), kEnter, C(30, 12)}, 7},
      {"Tab round to the field, then PgDn to Ok", 0, {T("6"), kEnter, kTab, kTab, T("8"), X(key::kPgDn), kEnter}, 8},
      {"Escape outside the field, then Ok", 0, {T("3"), kEnter, kEsc, X(key::kShiftTab), kEnter}, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // AddPlayer appends, so without this the players of earlier rounds would pile up.
    core::ClearCategory(core::Category(3));
    core::CategoryRecord& c = UseCategory(3, "JUNIORS", core::kPools);
    AddPlayer(c, "A", "B");
    c.poolCount = k.poolCount;
    Feed(k.keys);
    EXPECT_EQ(PoolCountDialog(3), k.result);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

TEST_F(PoolDivisionTest, AnAbandonedEditLeavesNoDigitBehind) {
  core::CategoryRecord& c = UseCategory(3, "JUNIORS", core::kPools);
  AddPlayer(c, "A", "B");
  // Escape restores the 2 and moves to Annuler. The five cells compared have room for the longest
  // number, 65535, so a 7 left behind the 2 would show.
  Feed({T("7777"), kEsc});
  Check([&] { EXPECT_EQ(Row(51, 11, 5), "2    "); });
  Feed({kEnter});
  EXPECT_EQ(PoolCountDialog(3), 0);
}

// ---- the pool number -----------------------------------------------------------

// Opened from the distribution screen, beside its pool window.
TEST_F(PoolDivisionTest, PoolNumberDialogLayout) {
  for (bool colours : {false, true}) {
    SCOPED_TRACE(colours ? "colour" : "monochrome");
    UseScheme(colours);
    core::CategoryRecord& c = Juniors();
    c.firstPlayer->age.assign("14");
    c.firstPlayer->club.assign("TTC Ciney");
    // Two yeses for the earlier division and its matches, 3 pools, Ok, and then Enter on the first
    // line of the distribution screen, which opens the dialog.
    Feed({kYes, kYes, T("3"), kEnter, kEnter, kEnter});
    // DividePools must bring the hide count back to this value even when the division is
    // abandoned.
    const int hideCount = platform::MouseDriver.hideCount;
    Check([&] {
      zav::testing::ExpectGolden(colours ? "pool_number_dialog_colour.txt" : "pool_number_dialog_mono.txt",
                                 zav::testing::FullDump());
      EXPECT_EQ(StatusLine(), StatusOf(454));
      EXPECT_EQ(Attr(28, 14), colours ? kNumberFocus : 0x0F);
    });
    // The way out goes in steps: Escape to Annuler, Enter to close the dialog, Escape on the
    // distribution screen to bring up the question, and yes to give up, hence the false below.
    Feed({kEsc});
    Check([] { EXPECT_TRUE(platform::MouseDriverShowing()) << "shown while the dialog waits"; });
    Feed({kEnter, kEsc});
    Check([] { EXPECT_TRUE(platform::MouseDriverShowing()) << "shown while the box waits"; });
    Feed({kYes});
    EXPECT_FALSE(DividePools(3));
    EXPECT_EQ(platform::MouseDriver.hideCount, hideCount);
  }
}

TEST_F(PoolDivisionTest, PoolNumberDialogTakesOneToThePoolCount) {
  struct Case {
    const char* what;
    std::vector<Input> keys;
    std::uint16_t result;
  };
  // A typed number must lie between 1 and the pool count, here 3; cut to 16 bits, 65537 would pass
  // as 1. An untouched 0 is accepted by OK, so 0 comes back for a player left unplaced as well as
  // for Annuler. The focus order is field, Voir, OK, Annuler: Enter in the field goes to Voir, and
  // Tab from there to OK.
  const Case cases[] = {
      {"4 of 3 reopens, 3 taken", {T("4"), kEnter, T("3"), X(key::kPgDn), kEnter}, 3},
      {"0 reopens", {T("0"), kEnter, T("1"), kEnter, X(key::kEnd), kEnter}, 1},
      {"99999 does not wrap", {T("65537"), kEnter, T("2"), kEnter, kTab, kEnter}, 2},
      {"OK at once leaves the player unplaced", {kEsc, X(key::kLeft), kEnter}, 0},
      {"an empty text keeps the 0", {X(key::kDel), kEnter, kTab, kEnter}, 0},
      {"Escape after typing, then OK", {T("2"), kEsc, X(key::kShiftTab), kEnter}, 0},
      {"Up in the field ends on Annuler", {T("2"), X(key::kUp), kEnter}, 0},
      {"Up from Voir goes back to the field", {T("2"), kEnter, X(key::kUp), T("3"), X(key::kPgDn), kEnter}, 3},
      {"OK by a click", {T("2"), kEnter, C(8, 16)}, 2},
      {"Annuler by a click", {T("2"), kEnter, C(30, 16)}, 0},
      {"the field by a click", {T("2"), kEnter, C(30, 14), T("3"), X(key::kPgDn), kEnter}, 3},
      {"Home back to the field", {T("2"), X(key::kPgDn), X(key::kHome), T("1"), X(key::kPgDn), kEnter}, 1},
      {"PgUp stays in the field", {T("2"), X(key::kPgUp), kEnter, T("3"), X(key::kCtrlEnd), kEnter}, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    core::ClearCategory(core::Category(3));
    core::CategoryRecord& c = Juniors();
    // Juniors() makes 4 pools and puts A01 in the first; here the limit is 3 and he is unplaced,
    // so the field starts at 0.
    c.poolCount = 3;
    c.firstPlayer->pool = 0;
    Feed(k.keys);
    EXPECT_EQ(PoolNumberDialog(*c.firstPlayer, 3), k.result);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

TEST_F(PoolDivisionTest, SeeingAPoolListsItsPlayersInTheRunning) {
  core::CategoryRecord& c = Juniors();  // pools 1 to 4 in turn; OUT1 in 2
  c.firstPlayer->pool = 0;
  Feed({T("2"), kEnter, kEnter});
  Check([&] {
    // OUT1 has pool 2 as well but is neither listed nor counted. That leaves A02, A06 and A10, and
    // the fourth line stays blank.
    EXPECT_EQ(Row(40, 1, 39), std::string(" ╔════ Contenu de la poule n° 2 ═════╗ "_cp));
    EXPECT_EQ(Row(44, 2, 16), "A02             ");
    EXPECT_EQ(Row(44, 3, 3), "A06");
    EXPECT_EQ(Row(44, 4, 3), "A10");
    EXPECT_EQ(Row(44, 5, 3), "   ");
    EXPECT_EQ(Row(40, 23, 39), std::string(" ╚══════ Nombre de joueurs : 3 ══════╝ "_cp));
    EXPECT_EQ(Attr(61, 23), 0x5F);
    EXPECT_EQ(Attr(44, 2), 0x5E);
  });
  // The players not placed yet: A01 only, OUT1 and OUT2 being out.
  Feed({X(key::kHome), T("0")});
  Feed({kEsc, X(key::kDown), kEnter});
  Check([&] {
    EXPECT_EQ(Row(40, 1, 39), std::string(" ╔════ Contenu de la poule n° 2 ═════╗ "_cp)) << "Escape kept the 2";
  });
  Feed({kEsc, kEnter});
  EXPECT_EQ(PoolNumberDialog(*c.firstPlayer, 3), 0);
}

TEST_F(PoolDivisionTest, TwentyFivePlayersShowTwentyOneAndTheirCount) {
  core::CategoryRecord& c = UseCategory(3, "JUNIORS", core::kPools);
  for (int i = 1; i <= 25; ++i) AddPlayer(c, "P" + std::to_string(i), "")->pool = 1;
  // Called directly and without a script, as it draws the window and returns. Rows 2 to 22 have
  // room for 21 names, while the number in the lower frame includes the four that do not fit.
  ShowPoolContents(3, 1);
  EXPECT_EQ(Row(44, 22, 3), "P21");
  EXPECT_EQ(Row(40, 23, 39), std::string(" ╚═════ Nombre de joueurs : 25 ══════╝ "_cp));
}

// ---- the whole division ------------------------------------------------------

TEST_F(PoolDivisionTest, DivisionPlacesEveryPlayerInTheRunning) {
  core::CategoryRecord& c = Juniors();
  Feed({kYes, kYes});                     // already divided; matches erased
  Feed({T("2"), kEnter, kEnter});         // two pools
  // A placed player leaves the list and the bar is on the next one, so the same keys three times
  // place A01, A02 and A03.
  for (int i = 0; i < 3; ++i) Feed(Place("1"));
  // The old matches are gone by now, with seven players still to place.
  Check([&] {
    zav::testing::ExpectGolden("distribution_screen_colour.txt", zav::testing::FullDump());
    EXPECT_EQ(Title(), TitleOf(451));
    EXPECT_EQ(StatusLine(), StatusOf(450));
    EXPECT_EQ(c.matchCount, 0);
    EXPECT_EQ(c.unplayedCount, 0);
  });
  // A click on the third line places A06.
  Feed({C(10, 4), T("2"), X(key::kPgDn), kEnter});
  // A04 and A05 stand above A06; when he leaves the list, A07 moves up into row 4.
  Check([&] { EXPECT_EQ(Row(4, 4, 3), "A07"); });
  // Six remain: A04, A05 and A07 to A10. With them 3 + 1 + 6 = 10 players are placed, and the
  // screen closes without a further key.
  for (int i = 0; i < 6; ++i) Feed(Place("2"));
  EXPECT_TRUE(DividePools(3));
  EXPECT_TRUE(script().ScriptEmpty());

  std::vector<std::string> pools;
  for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
    pools.push_back(std::string(p->lastName.view()) + ":" + std::to_string(p->pool));
  // OUT1 and OUT2 had pools 2 and 4 and now have 0: the reset covers the players out of the
  // running, the placing does not.
  EXPECT_EQ(pools, (std::vector<std::string>{"A01:1", "A02:1", "A03:1", "OUT1:0", "A04:2", "A05:2", "A06:2",
                                             "A07:2", "OUT2:0", "A08:2", "A09:2", "A10:2"}));
  EXPECT_EQ(c.poolCount, 2);
  EXPECT_EQ(c.firstMatch, nullptr);
  EXPECT_EQ(c.matchCount, 0);
  EXPECT_EQ(c.unplayedCount, 0);
  // The results are cleared for both groups as well, since the matches they came from no longer
  // exist.
  for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) {
    EXPECT_EQ(p->played, 0);
    EXPECT_EQ(p->points, 0);
  }
  EXPECT_EQ(c.inRunningCount, 10);
}

TEST_F(PoolDivisionTest, DistributionScreenInMonochrome) {
  UseScheme(false);
  Juniors();
  Feed({kYes, kYes, T("2"), kEnter, kEnter});
  for (int i = 0; i < 3; ++i) Feed(Place("1"));
  Check([&] { zav::testing::ExpectGolden("distribution_screen_mono.txt", zav::testing::FullDump()); });
  // Escape and yes give up with seven players unplaced, so the result is false.
  Feed({kEsc, kYes});
  EXPECT_FALSE(DividePools(3));
}

TEST_F(PoolDivisionTest, TheLastPlayerPlacedClosesTheScreenOnHisPool) {
  core::CategoryRecord& c = UseCategory(3, "JUNIORS", core::kPools);
  AddPlayer(c, "SEUL", "Jean");
  const std::string before = zav::testing::FullDump();
  // This category has no pools and no matches yet, so neither question comes up, and the two
  // Enters accept the 2 offered.
  Feed({kEnter, kEnter});
  Feed(Place("2"));
  EXPECT_TRUE(DividePools(3));
  EXPECT_EQ(c.firstPlayer->pool, 2);
  EXPECT_EQ(zav::testing::FullDump(), before);
}

// Refused at a question, the category stays as it was; abandoned later,
// it keeps the new pools, and the players not placed have pool 0.
TEST_F(PoolDivisionTest, EveryWayToStopShort) {
  struct Case {
    const char* what;
    std::vector<Input> keys;
    bool reset;              // the former division is gone
    std::uint16_t firstPool; // of A01 afterwards
  };
  // Ok in the pool count dialog is the turning point: stopping before it keeps the old division,
  // and giving up after it does not bring that division back. A01 was in pool 1, so afterwards 1
  // means untouched, 0 reset and 2 placed anew.
  const Case cases[] = {
      {"no to the redivision", {kNo}, false, 1},
      {"no to erasing the matches", {kYes, kNo}, false, 1},
      {"the pool count cancelled", {kYes, kYes, kEsc, kEnter}, false, 1},
      {"Escape then no, then yes", {kYes, kYes, T("2"), kEnter, kEnter, kEsc, kNo, kEsc, kYes}, true, 0},
      {"placed one, then abandoned", {kYes, kYes, T("2"), kEnter, kEnter, kEnter, T("2"), X(key::kPgDn), kEnter, kEsc, kYes},
       true, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    core::ClearCategory(core::Category(3));
    core::CategoryRecord& c = Juniors();
    Feed(k.keys);
    EXPECT_FALSE(DividePools(3));
    EXPECT_TRUE(script().ScriptEmpty());
    EXPECT_EQ(c.poolCount, k.reset ? 2 : 4);
    EXPECT_EQ(c.matchCount, k.reset ? 0 : 2);
    EXPECT_EQ(c.unplayedCount, k.reset ? 0 : 1);
    EXPECT_EQ(c.firstMatch == nullptr, k.reset);
    EXPECT_EQ(c.firstPlayer->pool, k.firstPool);
    // A02 is not placed in any of the cases, so he shows the reset by itself: pool 2 before, 0
    // after.
    EXPECT_EQ(c.firstPlayer->next->pool, k.reset ? 0 : 2);
    EXPECT_EQ(c.firstPlayer->played, k.reset ? 0 : 3);
  }
}

TEST_F(PoolDivisionTest, NoMemoryForThePlayersToPlace) {
  // With nothing left or with a small budget, the outcome must be the same: a single report and
  // the same state of the category.
  for (long budget : {0, 4}) {
    SCOPED_TRACE(::testing::Message() << "budget " << budget);
    core::ClearCategory(core::Category(3));
    core::CategoryRecord& c = Juniors();
    reportedErrors.clear();
    Feed({kYes, kYes, T("3"), kEnter, kEnter});
    // Set after Juniors(), whose records need memory too, and lifted again before the next round
    // builds its own.
    core::SetAllocationBudget(budget);  // the questions and the dialog allocate nothing
    EXPECT_FALSE(DividePools(3));
    core::SetAllocationBudget(-1);
    EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{core::kOutOfMemory});
    // The failure comes after the reset: the new count of 3 stays, the matches are gone and the
    // players are in no pool.
    EXPECT_EQ(c.poolCount, 3);
    EXPECT_EQ(c.matchCount, 0);
    EXPECT_EQ(c.firstMatch, nullptr);
    for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) EXPECT_EQ(p->pool, 0);
  }
}

TEST_F(PoolDivisionTest, NothingOutsideThePoolStageOrWithoutPlayers) {
  core::CategoryRecord& c = UseCategory(3, "JUNIORS", core::kPools);
  // Nothing is queued for the first two calls: without players, or in a knockout round,
  // DividePools has to return before it asks anything.
  EXPECT_FALSE(DividePools(3));
  AddPlayer(c, "A", "B");
  c.situation = 8;
  EXPECT_FALSE(DividePools(3));
  c.situation = core::kPools;
  // Nobody in the running: the pools are made, nobody is to place.
  c.firstPlayer->inRunning = 0;
  // AddPlayer had counted this player, so the counter is brought in step with the flag by hand.
  c.inRunningCount = 0;
  Feed({kEnter, kEnter});
  // The two Enters accept the 2 offered. The result is false although the pools were made, because
  // there was nobody to place in them.
  EXPECT_FALSE(DividePools(3));
  EXPECT_EQ(c.poolCount, 2);
  EXPECT_TRUE(script().ScriptEmpty());
}

}  // namespace
}  // namespace zav::players
