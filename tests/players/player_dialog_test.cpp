/*
 * Drives PlayerDialog, RegisterPlayer and DeletePlayer through a scripted console and checks both
 * the screen and the records they leave. A test queues keys, clicks and checks first and then
 * makes the call, which reads the queue; a check queued with Then runs at its place among the
 * keys, while the call waits for input. Input left over would reach the next call, so several
 * loops end with ScriptEmpty. The category table, the allocation budget and reportedErrors are
 * shared state: UseScheme resets the last two, and a test that changes them midway resets them by
 * hand.
 */
#include "players/player_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/player_fixture.h"
#include "tui/screen_layer.h"

namespace zav::players {
namespace {

using testing::Cp437;
using testing::reportedErrors;
namespace key = testing::key;

using testing::C;
using testing::Input;
using testing::K;
using testing::kBackspace;
using testing::kEnter;
using testing::kEsc;
using testing::kTab;
using testing::T;
using testing::X;

// Reads the dialog back from the screen and the player list from its links. Focus() knows the
// colour scheme's attribute alone, so it needs the scheme that SetUp selects.
class PlayerDialogTest : public testing::PlayerScreenTest {
 protected:
  // The item carrying the focus bar (colour scheme: brown, white), 0 when
  // none does.
  int Focus() {
    // One cell in each item, in focus order: last name, first name, age, club, OK, Annuler. The
    // index plus one is the item number, and 430 plus that number is the item's status text.
    const int cells[][2] = {{21, 10}, {50, 10}, {21, 11}, {45, 11}, {24, 12}, {45, 12}};
    int found = 0;
    // A second lit cell turns the result into -1, and it stays there: with items 2 and 5 lit,
    // found goes 0, 2, -1. A bar left behind on the old item therefore fails a test just as a
    // missing one does.
    for (int i = 0; i < 6; ++i)
      if (Attr(cells[i][0], cells[i][1]) == 0x6F) found = found == 0 ? i + 1 : -1;
    return found;
  }

  // Belongs to no category, so PlayerDialog can be tested apart from registration.
  core::PlayerRecord Durand() {
    core::PlayerRecord r;
    r.lastName.assign("DURAND");
    r.firstName.assign("Paul");
    r.age.assign("30");
    r.club.assign("Ciney");
    return r;
  }

  // Follows next from firstPlayer, so it shows the order of the list; lastPlayer and the counters
  // need checks of their own.
  std::vector<std::string> Names(const core::CategoryRecord& c) {
    std::vector<std::string> names;
    for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
      names.push_back(std::string(p->lastName.view()) + "/" + std::string(p->firstName.view()));
    return names;
  }
};

TEST_F(PlayerDialogTest, LayoutInBothSchemes) {
  for (bool colours : {false, true}) {
    UseScheme(colours);
    UseCategory(1, "JUNIORS", core::kPools);
    // Taken before the call, so that the dialog can be shown to put back what it covered.
    const std::string before = zav::testing::FullDump();
    // Name and first name typed; the dump is taken while the age is edited.
    Feed({T("dupont"), kEnter, T("jean"), kEnter});
    // Two Enters have led from the last name over the first name to the age, item 3, hence status
    // text 433.
    script().Then([&] {
      zav::testing::ExpectGolden(colours ? "player_dialog_colour.txt" : "player_dialog_mono.txt", zav::testing::FullDump());
      EXPECT_EQ(Title(), TitleOf(410));
      EXPECT_EQ(StatusLine(), StatusOf(433));
    });
    // Escape ends the age's edit and puts the focus on Annuler, and Enter presses it. The names
    // already typed must not register anybody.
    Feed({kEsc, kEnter});
    EXPECT_FALSE(RegisterPlayer(1));
    EXPECT_EQ(zav::testing::FullDump(), before) << "the screen and its title row come back";
    EXPECT_EQ(core::Category(1).registeredCount, 0);
  }
}

TEST_F(PlayerDialogTest, RegistrationTypedFieldByFieldGoesInNameOrder) {
  core::CategoryRecord& c = UseCategory(3, "SENIORS", core::kPools);
  AddPlayer(c, "DUPONT", "Paul");
  // ZOLA is out of the running, so the counters start at 2 registered and 1 in the running and
  // must end at 3 and 2.
  AddPlayer(c, "ZOLA", "Emile", false);
  // The dialog alters what is typed: é and è lose their accents in the last name while ü becomes
  // Ü, the x in 4x2 is dropped to give 42, and the club gets a capital first letter only.
  Feed({T("hélène müller"), kEnter, T("jean-pierre"), kEnter, T("4x2"), kEnter, T("ttc ciney"), kEnter});
  script().Then([&] { EXPECT_EQ(Focus(), 5) << "the club's Enter leaves the focus on OK"; });
  Feed({kEnter});
  ASSERT_TRUE(RegisterPlayer(3));
  // HELENE comes after DUPONT and before ZOLA, so the new record is linked in between two others
  // and is the one that firstPlayer->next reaches below.
  EXPECT_EQ(Names(c), (std::vector<std::string>{"DUPONT/Paul", Cp437("HELENE MÜLLER/Jean-Pierre"), "ZOLA/Emile"}));
  const core::PlayerRecord* p = c.firstPlayer->next;
  EXPECT_EQ(p->age.view(), "42");
  EXPECT_EQ(p->club.view(), "Ttc ciney");
  EXPECT_EQ(p->inRunning, 1);
  EXPECT_EQ(p->pool, 0);
  EXPECT_EQ(p->number, 0);
  EXPECT_EQ(c.registeredCount, 3);
  EXPECT_EQ(c.inRunningCount, 2);
  EXPECT_TRUE(reportedErrors.empty());
}

// One run of PlayerDialog on Durand's record: the input, then the four texts and the result it
// must leave.
struct EditCase {
  const char* what;
  std::vector<Input> keys;  // from the start of the last name's edit to the accept
  const char* lastName;
  const char* firstName;
  const char* age;
  const char* club;
  // 0 after Annuler, 1 after OK with both names as they were, 2 after OK when either name changed.
  // A new age or club alone gives 1, as the case that turns 30 into 7 shows.
  int result;
};

// Each reaches its field by Enter, types, ends with Enter, then PgDn (when
// a field is still being edited) and Enter on OK.
const EditCase kEditCases[] = {
    {"last name folded as typed", {T("hélène müller"), kEnter, X(key::kPgDn), kEnter}, "HELENE MÜLLER", "Paul",
     "30", "Ciney", 2},
    {"first name after hyphens", {kEnter, T("jean-pierre"), kEnter, X(key::kPgDn), kEnter}, "DURAND",
     "Jean-Pierre", "30", "Ciney", 2},
    {"first name ending with a hyphen", {kEnter, T("marie-"), kEnter, X(key::kPgDn), kEnter}, "DURAND", "Marie-",
     "30", "Ciney", 2},
    {"only a to z capitalised", {kEnter, T("éric-émile"), kEnter, X(key::kPgDn), kEnter}, "DURAND", "éric-émile",
     "30", "Ciney", 2},
    {"blank-led first name kept", {kEnter, T(" jean"), kEnter, X(key::kPgDn), kEnter}, "DURAND", "Paul", "30",
     "Ciney", 1},
    {"emptied last name kept", {T("x"), kBackspace, kEnter, X(key::kPgDn), kEnter}, "DURAND", "Paul", "30",
     "Ciney", 1},
    {"age digits only", {kEnter, kEnter, T("7x"), kEnter, X(key::kPgDn), kEnter}, "DURAND", "Paul", "7", "Ciney",
     1},
    {"emptied age kept", {kEnter, kEnter, T("5"), kBackspace, kEnter, X(key::kPgDn), kEnter}, "DURAND", "Paul",
     "30", "Ciney", 1},
    {"club's first letter only", {kEnter, kEnter, kEnter, T("ttc a-b"), kEnter, kEnter}, "DURAND", "Paul", "30",
     "Ttc a-b", 1},
    {"Escape in a field keeps it, then OK", {kEnter, T("zz"), kEsc, X(key::kLeft), kEnter}, "DURAND", "Paul", "30",
     "Ciney", 1},
    {"Annuler drops every edit", {T("martin"), kEnter, T("luc"), kEsc, kEnter}, "DURAND", "Paul", "30", "Ciney",
     0},
    {"clicks on a field, outside, on OK",
     {kEsc, C(55, 10), T("luc"), kEnter, X(key::kPgDn), C(5, 5), C(28, 12)}, "DURAND", "Luc", "30", "Ciney", 2},
    {"click on Annuler", {kEsc, C(60, 11), T("x"), kEnter, C(50, 12)}, "DURAND", "Paul", "30", "Ciney", 0},
};

// Annuler must also undo edits that were already ended: in the case that types martin, Enter, luc,
// Escape, the record still reads DURAND although Enter had closed the last name's edit.
TEST_F(PlayerDialogTest, EditsCapitalsAndKeptTexts) {
  for (const EditCase& tc : kEditCases) {
    SCOPED_TRACE(tc.what);
    // A new record for each round, since an accepted edit changes it in place.
    core::PlayerRecord r = Durand();
    Feed(tc.keys);
    EXPECT_EQ(PlayerDialog(r), tc.result);
    // The names in the table may have accents and are converted to code page 437, as the record
    // holds them; the ages and clubs here are plain ASCII and need no conversion.
    EXPECT_EQ(r.lastName.view(), Cp437(tc.lastName));
    EXPECT_EQ(r.firstName.view(), Cp437(tc.firstName));
    EXPECT_EQ(r.age.view(), tc.age);
    EXPECT_EQ(r.club.view(), tc.club);
    // Keys left over would mean that the dialog closed early, and the next case would read them.
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

TEST_F(PlayerDialogTest, EscapeInAFieldRestoresItAndGoesToAnnuler) {
  core::PlayerRecord r = Durand();
  Feed({kEnter, T("zz")});
  // Typing replaces the old text instead of adding to it: of Paul's four cells two hold zz and two
  // are blank.
  script().Then([&] { EXPECT_EQ(Text(50, 10, 4), "zz  "); });
  Feed({kEsc});
  script().Then([&] {
    EXPECT_EQ(Focus(), 6);
    EXPECT_EQ(StatusLine(), StatusOf(436));
    EXPECT_EQ(Text(50, 10, 6), "Paul  ");
  });
  Feed({kEsc, kEnter});  // Escape outside a field stays on Annuler
  EXPECT_EQ(PlayerDialog(r), 0);
}

// An empty last name blocks OK by key and by click alike: the dialog stays open with the focus on
// OK, and the script has to leave by Annuler.
TEST_F(PlayerDialogTest, OkWithoutLastNameDoesNothing) {
  core::PlayerRecord r;
  // The first Enter ends the empty last name and opens the first name; PgDn goes from there to OK,
  // which the second Enter presses.
  Feed({kEnter, X(key::kPgDn), kEnter});
  script().Then([&] {
    EXPECT_EQ(Focus(), 5);
    EXPECT_EQ(StatusLine(), StatusOf(435));
  });
  Feed({C(28, 12)});
  script().Then([&] { EXPECT_EQ(Focus(), 5); });
  Feed({X(key::kRight), kEnter});
  EXPECT_EQ(PlayerDialog(r), 0);
}

// The keys sent from the start of the last name's edit, and the item, numbered as Focus() returns
// it, that they must reach.
struct MoveCase {
  const char* what;
  std::vector<Input> keys;
  int focus;
};

// The six items form a ring: Down or Tab on Annuler gives 1, and Up in the last name gives 6.
// Enter in a field goes one item on, so four Enters pass the four fields and reach OK, 5.
const MoveCase kMoveCases[] = {
    // Outside an edit, from OK (reached by PgDn in the last name).
    {"OK Tab", {X(key::kPgDn), kTab}, 6},
    {"OK Right", {X(key::kPgDn), X(key::kRight)}, 6},
    {"OK Down", {X(key::kPgDn), X(key::kDown)}, 6},
    {"OK Shift-Tab", {X(key::kPgDn), X(key::kShiftTab)}, 4},
    {"OK Left", {X(key::kPgDn), X(key::kLeft)}, 4},
    {"OK Up", {X(key::kPgDn), X(key::kUp)}, 4},
    {"OK Home", {X(key::kPgDn), X(key::kHome)}, 1},
    {"OK PgUp", {X(key::kPgDn), X(key::kPgUp)}, 1},
    {"OK Ctrl-Home", {X(key::kPgDn), X(key::kCtrlHome)}, 1},
    {"OK Ctrl-PgUp", {X(key::kPgDn), X(key::kCtrlPgUp)}, 1},
    {"OK End", {X(key::kPgDn), X(key::kEnd)}, 5},
    {"OK Ctrl-PgDn", {X(key::kPgDn), X(key::kCtrlPgDn)}, 5},
    {"OK Escape", {X(key::kPgDn), kEsc}, 6},
    // From Annuler (reached by Escape in the last name).
    {"Annuler Tab", {kEsc, kTab}, 1},
    {"Annuler Down", {kEsc, X(key::kDown)}, 1},
    {"Annuler Up", {kEsc, X(key::kUp)}, 5},
    {"Annuler Home", {kEsc, X(key::kHome)}, 1},
    {"Annuler End does nothing", {kEsc, X(key::kEnd)}, 6},
    // The key that ends an edit of the first name.
    {"edit Up", {kEnter, X(key::kUp)}, 1},
    {"edit Shift-Tab", {kEnter, X(key::kShiftTab)}, 1},
    {"edit Down", {kEnter, X(key::kDown)}, 3},
    {"edit Tab", {kEnter, kTab}, 3},
    {"edit PgUp", {kEnter, X(key::kPgUp)}, 1},
    {"edit Ctrl-Home", {kEnter, X(key::kCtrlHome)}, 1},
    {"edit PgDn", {kEnter, X(key::kPgDn)}, 5},
    {"edit Ctrl-End", {kEnter, X(key::kCtrlEnd)}, 5},
    {"edit Ctrl-PgDn", {kEnter, X(key::kCtrlPgDn)}, 5},
    {"club edit Enter", {kEnter, kEnter, kEnter, kEnter}, 5},
    {"last name edit Up", {X(key::kUp)}, 6},
};

TEST_F(PlayerDialogTest, FocusMovesWithStatusLinesAndEditsStartOnFields) {
  for (const MoveCase& tc : kMoveCases) {
    SCOPED_TRACE(tc.what);
    core::PlayerRecord r = Durand();
    Feed(tc.keys);
    script().Then([&] {
      EXPECT_EQ(Focus(), tc.focus);
      EXPECT_EQ(StatusLine(), StatusOf(430 + tc.focus));
    });
    // Items 1 to 4 are the text fields, whose edit starts when the focus arrives; OK and Annuler
    // take no text.
    if (tc.focus <= 4) {
      // The field reached is being edited: typed text lands in it.
      Feed({T("7")});
      script().Then([&] {
        const int columns[] = {21, 50, 21, 45};
        const int rows[] = {10, 10, 11, 11};
        EXPECT_EQ(Text(columns[tc.focus - 1], rows[tc.focus - 1], 1), "7");
      });
    }
    // Escape goes to Annuler from a field and from OK, and stays there on Annuler, so this pair
    // closes the dialog from whichever item the case reached.
    Feed({kEsc, kEnter});
    EXPECT_EQ(PlayerDialog(r), 0);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

// A knockout situation is the number under the fraction of its round, and the round has room for
// twice as many players: 64 is 1/64 de finale with 128 players, 1 is the final with 2.
struct RoundCase {
  core::Situation situation;
  const char* firstLine;
};

// The blanks in front of the shorter texts are part of the search, so a line drawn with fewer of
// them fails.
const RoundCase kFullRounds[] = {
    {64, "La catégorie étant au stade des 1/64 de finale,"},
    {32, "La catégorie étant au stade des 1/32 de finale,"},
    {16, "La catégorie étant au stade des 1/16 de finale,"},
    {8, " La catégorie étant au stade des 1/8 de finale,"},
    {4, " La catégorie étant au stade des 1/4 de finale,"},
    {2, "  La catégorie étant au stade des 1/2 finales,"},
    {1, "   La catégorie étant au stade de la finale,"},
};

TEST_F(PlayerDialogTest, FullKnockoutRoundRefusesBeforeTheDialog) {
  for (const RoundCase& tc : kFullRounds) {
    SCOPED_TRACE(tc.situation);
    core::CategoryRecord& c = UseCategory(2, "CADETS", tc.situation);
    // The counters are set to the exact limit without adding player records, so the refusal has to
    // come from the count and not from the list.
    c.registeredCount = c.inRunningCount = static_cast<std::uint16_t>(2 * tc.situation);
    script().Then([&] {
      EXPECT_NE(script().Dump().find(tc.firstLine), std::string::npos);
      EXPECT_EQ(script().Dump().find("Données du joueur"), std::string::npos);
      EXPECT_NE(Title(), TitleOf(410));
    });
    Feed({kEnter});
    EXPECT_FALSE(RegisterPlayer(2));
    EXPECT_EQ(c.registeredCount, 2 * tc.situation);
  }
}

TEST_F(PlayerDialogTest, DialogOpensBelowTheRoundsLimitAndWithoutLimitOtherwise) {
  // The knockout cases are one player short of their limits of 2, 16 and 128. The 1000 players in
  // the pools and in a finished category show that no such limit applies there.
  const std::pair<core::Situation, std::uint16_t> cases[] = {
      {1, 1}, {8, 15}, {64, 127}, {core::kPools, 1000}, {core::kFinished, 1000}};
  for (auto [situation, registered] : cases) {
    SCOPED_TRACE(situation);
    core::CategoryRecord& c = UseCategory(2, "CADETS", situation);
    c.registeredCount = registered;
    script().Then([&] {
      EXPECT_EQ(Title(), TitleOf(410));
      EXPECT_NE(script().Dump().find(" Données du joueur "), std::string::npos);
    });
    Feed({kEsc, kEnter});
    EXPECT_FALSE(RegisterPlayer(2));
  }
}

TEST_F(PlayerDialogTest, RegistrationRefusedAsMemoryExhaustion) {
  // The heap is spent.
  core::CategoryRecord& c = UseCategory(4, "DAMES", core::kPools);
  AddPlayer(c, "DUPONT", "Paul");
  // Set after AddPlayer, which needs memory for its own record.
  core::SetAllocationBudget(0);
  Feed({T("martin"), kEnter, X(key::kPgDn), kEnter});
  EXPECT_FALSE(RegisterPlayer(4));
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{1001});
  EXPECT_EQ(Names(c), std::vector<std::string>{"DUPONT/Paul"});
  EXPECT_EQ(c.registeredCount, 1);
  EXPECT_EQ(c.inRunningCount, 1);

  // 65535 players: the counters would wrap.
  core::SetAllocationBudget(-1);
  // The first half left its report in the list; without this the comparison below would find two.
  reportedErrors.clear();
  core::ClearCategory(c);
  UseCategory(4, "DAMES", core::kPools);
  // AppendPlayer is called directly, without the counting that AddPlayer does. Both counters are
  // then set to the largest 16-bit value, where one more would give 0.
  for (int i = 0; i < 65535; ++i) core::AppendPlayer(c, core::NewRecord<core::PlayerRecord>());
  c.registeredCount = c.inRunningCount = 65535;
  // In name order MARTIN belongs after these nameless records, so an insertion would change
  // lastPlayer.
  const core::PlayerRecord* last = c.lastPlayer;
  Feed({T("martin"), kEnter, X(key::kPgDn), kEnter});
  EXPECT_FALSE(RegisterPlayer(4));
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{1001});
  EXPECT_EQ(c.registeredCount, 65535);
  EXPECT_EQ(c.inRunningCount, 65535);
  EXPECT_EQ(c.lastPlayer, last);
  EXPECT_EQ(c.firstPlayer->lastName.view(), "");
}

TEST_F(PlayerDialogTest, DeletionRemovesThePlayersMatchesAndKeepsTheCounters) {
  core::CategoryRecord& c = UseCategory(5, "VETERANS", core::kPools);
  core::PlayerRecord* a = AddPlayer(c, "ADAM", "Luc");
  core::PlayerRecord* b = AddPlayer(c, "BERT", "Max");
  core::PlayerRecord* cc = AddPlayer(c, "COLIN", "Paul");
  core::PlayerRecord* d = AddPlayer(c, "DENIS", "Jean", false);
  // Adam plays in four of the six matches, as first and as second player, and among them are the
  // first and the last of the list. Deleting him has to move firstMatch and lastMatch and also
  // close the gap between the two matches that stay.
  AddMatch(c, a, b, false);
  core::MatchRecord* bc = AddMatch(c, b, cc, false);
  AddMatch(c, cc, a, false);
  AddMatch(c, b, a, true);
  core::MatchRecord* cd = AddMatch(c, cc, d, true);
  AddMatch(c, a, d, false);
  ASSERT_EQ(c.matchCount, 6);
  ASSERT_EQ(c.unplayedCount, 4);

  // Refused: nothing changes.
  script().Then([&] {
    EXPECT_NE(script().Dump().find("Tout ce qui se rapporte à ce joueur sera perdu !"), std::string::npos);
  });
  script().Key('n', 0x31);
  EXPECT_FALSE(DeletePlayer(5, a));
  EXPECT_EQ(c.matchCount, 6);
  EXPECT_EQ(c.registeredCount, 4);

  // Confirmed: three unplayed and one played match go with him.
  Feed({kEnter});
  // Enter accepts the question as it opens. Four of the 6 matches go and leave 2; three of the 4
  // unplayed ones go and leave Bert against Colin.
  EXPECT_TRUE(DeletePlayer(5, a));
  EXPECT_EQ(Names(c), (std::vector<std::string>{"BERT/Max", "COLIN/Paul", "DENIS/Jean"}));
  EXPECT_EQ(c.matchCount, 2);
  EXPECT_EQ(c.unplayedCount, 1);
  EXPECT_EQ(c.registeredCount, 3);
  EXPECT_EQ(c.inRunningCount, 2);
  EXPECT_EQ(c.firstMatch, bc);
  EXPECT_EQ(c.lastMatch, cd);
  EXPECT_EQ(bc->next, cd);

  // A player out of the running leaves inRunningCount alone.
  Feed({kEnter});
  // Denis has one match left, a played one: registeredCount goes from 3 to 2 and matchCount from 2
  // to 1, while unplayedCount stays 1. With a single match remaining, both ends of the list point
  // to it.
  EXPECT_TRUE(DeletePlayer(5, d));
  EXPECT_EQ(c.inRunningCount, 2);
  EXPECT_EQ(c.registeredCount, 2);
  EXPECT_EQ(c.matchCount, 1);
  EXPECT_EQ(c.unplayedCount, 1);
  EXPECT_EQ(c.firstMatch, bc);
  EXPECT_EQ(c.lastMatch, bc);
}

}  // namespace
}  // namespace zav::players
