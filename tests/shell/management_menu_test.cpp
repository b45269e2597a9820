/*
 * Runs the management menu of a single category on scripted input and checks the screen, the
 * category record or both. Feed and Check fill one queue, which ManagementMenu works through when
 * it is called, so the order of queuing is the order of events and the last input must leave the
 * menu. Entry k stands on row 10 + k and has status text 400 + k. The panels beside the menu show
 * the category's figures and its first 21 players.
 */
#include "shell/management_menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "players/player_fixture.h"
#include "shell/main_menu_commands.h"

namespace zav::shell {
namespace {

namespace key = players::testing::key;

// One scripted input: a key (extended when character is 0) or a click.
struct Input {
  // A click uses only column and row, a key only character and scan.
  bool click = false;
  std::uint8_t character = 0, scan = 0;
  int column = 0, row = 0;
};
// The scan code may stay 0 for letters, which the menu recognises by their character.
Input K(std::uint8_t character, std::uint8_t scan = 0) { return {false, character, scan, 0, 0}; }
// Character 0 marks an extended key, such as an arrow or an Alt combination, told apart by its
// scan code.
Input X(std::uint8_t scan) { return {false, 0, scan, 0, 0}; }
Input C(int column, int row) { return {true, 0, 0, column, row}; }
const Input kEnter = K(13, 0x1C), kEsc = K(27, 1);

// Colour scheme attributes of the menu: entries, bar, running entry.
constexpr std::uint8_t kMenuAttr = 0x3E, kBarAttr = 0x4F, kRunningAttr = 0xBE;

class ManagementMenuTest : public players::testing::PlayerScreenTest {
 protected:
  // Only queues the inputs; they take effect when the menu under test asks for them.
  void Feed(const std::vector<Input>& inputs) {
    for (const Input& in : inputs) {
      if (in.click)
        script().Click(in.column, in.row);
      else
        script().Key(in.character, in.scan);
    }
  }
  // The check runs when the inputs queued before it have been used. Whatever it captures by
  // reference must live until the menu returns.
  void Check(std::function<void()> check) { script().Then(std::move(check)); }

  // The entry under the bar (colour scheme), 0 when none or several.
  int BarEntry() {
    int found = 0;
    for (int k = 1; k <= 9; ++k) {
      // Both ends of the row must agree, so a bar drawn too short counts neither as bar nor as
      // plain.
      const bool bar = Attr(3, 10 + k) == kBarAttr && Attr(30, 10 + k) == kBarAttr;
      const bool plain = Attr(3, 10 + k) == kMenuAttr && Attr(30, 10 + k) == kMenuAttr;
      // A second bar turns the result into -1, and it stays so because found is no longer 0.
      if (bar) found = found == 0 ? k : -1;
      // An entry in the running attribute also ends here, so a positive result means that no
      // command is marked as running.
      if (!bar && !plain) return -1;
    }
    return found;
  }

  // Thirty players in name order, the last two out of the running.
  core::CategoryRecord& ThirtyPlayers() {
    // The two-digit numbers make the order of adding the same as the name order. First names
    // repeat every five players: player 21 gets first[1], Jean-Pierre, and player 30 gets
    // first[0], Paul.
    core::CategoryRecord& c = UseCategory(7, "JUNIORS", core::kPools);
    const char* first[] = {"Paul", "Jean-Pierre", "Luc", "Marie", "Anne"};
    for (int i = 1; i <= 30; ++i) {
      char last[16];
      std::snprintf(last, sizeof last, "JOUEUR %02d", i);
      AddPlayer(c, last, first[i % 5], i <= 28);
    }
    // These counts are set by hand, with no match records behind them, to give the information
    // panel something to show.
    c.poolCount = 4;
    c.matchCount = 12;
    c.unplayedCount = 5;
    return c;
  }

  // Last name in 15 columns, a blank, first name in 15 columns. Player n of the list stands on row
  // n + 1 as long as the panel is not scrolled.
  std::string PanelName(int row) { return Text(44, row, 31); }
};

TEST_F(ManagementMenuTest, LayoutWithThirtyPlayersInBothSchemes) {
  for (bool colours : {false, true}) {
    UseScheme(colours);
    ThirtyPlayers();
    // Taken after the scheme is set and before the menu opens, so it is the picture that Escape
    // must bring back.
    const std::string before = zav::testing::FullDump();
    Check([&] {
      zav::testing::ExpectGolden(colours ? "management_menu_colour.txt" : "management_menu_mono.txt",
                                 zav::testing::FullDump());
      EXPECT_EQ(PanelName(22), "JOUEUR 21       Jean-Pierre    ");
      EXPECT_EQ(Title(), TitleOf(4));
      EXPECT_EQ(StatusLine(), StatusOf(401));
    });
    Feed({kEsc});
    ManagementMenu(7);
    EXPECT_EQ(zav::testing::FullDump(), before) << "closing puts back what was under the menu";
  }
}

TEST_F(ManagementMenuTest, InformationPanelTexts) {
  struct Case {
    core::Situation situation;
    const char* text;
    const char* pools;
  };
  const Case cases[] = {
      {1, "FINALE       ", "-    "},      {2, "1/2 FINALE   ", "-    "}, {16, "1/16 FINALE  ", "-    "},
      {64, "1/64 FINALE  ", "-    "},    {core::kFinished, "FINIE        ", "-    "},
      {core::kPools, "ELIMINATOIRES", "12   "},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.text);
    core::CategoryRecord& c = UseCategory(20, "DAMES VETERANES", tc.situation);
    // Set for every situation, so the dash in the other rows proves that the number of pools is
    // shown only during the pools.
    c.poolCount = 12;
    // Five digits fill the field completely; the shorter numbers below must be padded with blanks
    // to the same width.
    c.registeredCount = 65535;
    c.inRunningCount = 7;
    c.matchCount = 100;
    c.unplayedCount = 0;
    Check([&] {
      EXPECT_EQ(Text(12, 2, 20), "DAMES VETERANES     ");
      EXPECT_EQ(Text(21, 3, 13), tc.text);
      EXPECT_EQ(Text(21, 4, 5), tc.pools);
      EXPECT_EQ(Text(29, 5, 5), "65535");
      EXPECT_EQ(Text(29, 6, 5), "7    ");
      EXPECT_EQ(Text(29, 7, 5), "100  ");
      EXPECT_EQ(Text(29, 8, 5), "0    ");
      EXPECT_EQ(Attr(12, 2), 0x8F) << "the name blinks";
      EXPECT_EQ(Attr(21, 3), 0x0B);
      EXPECT_EQ(Attr(0, 3), 0x07);
    });
    Feed({kEsc});
    ManagementMenu(20);
  }
}

// Each entry is tried by Enter, both letter cases, Alt key and click. The bar may move to it, but
// its command must not run.
TEST_F(ManagementMenuTest, EntriesWhosePreconditionFailsDoNothing) {
  struct Case {
    const char* what;
    int players, matches;
    core::Situation situation;
    std::vector<int> entries;
  };
  const Case cases[] = {
      {"no players", 0, 0, core::kPools, {2, 3, 4, 5, 6, 7, 8}},
      {"no matches yet", 3, 0, core::kPools, {7, 8}},
      {"finished", 3, 0, core::kFinished, {5, 6, 8}},
      {"finished with matches", 3, 2, core::kFinished, {5, 6, 8}},
  };
  // The blank at index 0 lets entry k use letters[k]; alts has an unused first element for the
  // same reason.
  const char letters[] = " ISMADCEPR";
  const std::uint8_t alts[] = {0, 0x17, 0x1F, 0x32, 0x1E, 0x20, 0x2E, 0x12, 0x19, 0x13};
  for (const Case& tc : cases) {
    for (int k : tc.entries) {
      SCOPED_TRACE(std::string(tc.what) + " entry " + std::to_string(k));
      // The slot is used again for each entry, so the players, matches and raised count of the
      // previous round must go first.
      core::ClearCategory(core::Category(9));
      core::CategoryRecord& c = UseCategory(9, "MINIMES", tc.situation);
      for (int i = 0; i < tc.players; ++i) AddPlayer(c, "JOUEUR", "X");
      for (int i = 0; i < tc.matches; ++i) AddMatch(c, c.firstPlayer, c.lastPlayer, i == 0);
      std::string moved;
      // The bar starts on entry 1, so k - 1 steps down bring it to entry k.
      for (int i = 1; i < k; ++i) Feed({X(key::kDown)});
      Check([&] {
        moved = zav::testing::FullDump();
        EXPECT_EQ(BarEntry(), k);
        EXPECT_EQ(StatusLine(), StatusOf(400 + k));
        // Not on the screen yet: an entry that runs and repaints the panel
        // shows it, even when the screen it opens has nothing to do.
        c.unplayedCount += 40;
      });
      Feed({kEnter});
      Check([&] { EXPECT_EQ(zav::testing::FullDump(), moved) << "Enter"; });
      // Home puts the bar back on entry 1, so the screen can equal the saved one only if the
      // letter itself moves the bar to k. Adding 32 turns an ASCII capital into its small letter.
      Feed({X(key::kHome), K(static_cast<std::uint8_t>(letters[k] + 32))});
      Check([&] { EXPECT_EQ(zav::testing::FullDump(), moved) << "lower-case letter"; });
      Feed({X(key::kHome), K(static_cast<std::uint8_t>(letters[k]))});
      Check([&] { EXPECT_EQ(zav::testing::FullDump(), moved) << "letter"; });
      Feed({X(key::kHome), X(alts[k])});
      Check([&] { EXPECT_EQ(zav::testing::FullDump(), moved) << "Alt key"; });
      Feed({X(key::kHome), C(15, 10 + k)});
      Check([&] { EXPECT_EQ(zav::testing::FullDump(), moved) << "click"; });
      Feed({kEsc});
      ManagementMenu(9);
      EXPECT_TRUE(script().ScriptEmpty());
    }
  }
}

// Which fields of the information panel an entry repaints once it has run:
// every field is changed behind the screen's back first, so a field shows
// the record's value afterwards only when it was repainted. The round's
// screens still to come need no keys; the creation stops at its first box.
TEST_F(ManagementMenuTest, EntriesRepaintTheirFieldsOnly) {
  struct Case {
    const char* what;
    char letter;
    std::vector<Input> keys;
    std::uint8_t fields;
  };
  // The last number is the sum of the bits of the fields that must be repainted, as given in the
  // panel table. Registration expects 12 = 4 + 8, the registered players and those in the running;
  // the next round expects 122 = 2 + 8 + 16 + 32 + 64.
  const Case cases[] = {
      {"registration", 'I', {K('x'), kEnter, X(key::kPgDn), kEnter}, 12},
      {"deletion", 'S', {kEnter, kEnter}, 60},
      {"modification", 'M', {kEnter, K('z'), kEnter, X(key::kPgDn), kEnter}, 0},
      {"division", 'D', {}, 112},
      {"creation refused at the round's box", 'C', {K('n')}, 48},
      {"results", 'E', {kEsc}, 32},
      {"next round", 'P', {kEnter}, 122},  // box 482: a match is unplayed
  };
  struct Field {
    std::uint8_t bit;
    int column, row, width;
  };
  // The position and width of each field must match what the information panel draws, or the
  // comparison would read the wrong cells.
  const Field panel[] = {
      {1, 12, 2, 20}, {2, 21, 3, 13}, {64, 21, 4, 5}, {4, 29, 5, 5}, {8, 29, 6, 5}, {16, 29, 7, 5}, {32, 29, 8, 5},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    core::ClearCategory(core::Category(6));
    core::CategoryRecord& c = UseCategory(6, "SENIORS", core::kPools);
    core::PlayerRecord* adam = AddPlayer(c, "ADAM", "Luc");
    core::PlayerRecord* bert = AddPlayer(c, "BERT", "Max");
    AddPlayer(c, "COLIN", "Paul");
    AddMatch(c, adam, bert, false);
    AddMatch(c, bert, adam, true);
    c.poolCount = 2;
    // Runs when the menu has already drawn the panel, so the screen keeps the old values. The pool
    // count needs no change of its own: leaving the pools for situation 64 turns that field from 2
    // into a dash.
    Check([&] {
      c.name.assign("AUTRE NOM");
      c.situation = 64;
      c.registeredCount += 10;
      c.inRunningCount += 10;
      c.matchCount += 10;
      c.unplayedCount += 10;
    });
    Feed({K(static_cast<std::uint8_t>(tc.letter))});
    Feed(tc.keys);
    // Keeps what the entry left on the screen, then has every field painted from the record. A
    // field that already matched had been repainted by the entry. The comparison works both ways,
    // so one repaint too many fails just like a missing one.
    Check([&] {
      std::vector<std::string> shown;
      for (const Field& f : panel) shown.push_back(Text(f.column, f.row, f.width));
      ShowCategoryInfo(6, kInfoAll);
      for (std::size_t i = 0; i < std::size(panel); ++i) {
        const Field& f = panel[i];
        EXPECT_EQ(shown[i] == Text(f.column, f.row, f.width), (tc.fields & f.bit) != 0) << "field " << int(f.bit);
      }
    });
    Feed({kEsc});
    ManagementMenu(6);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

// Unlike in the main menu, Ctrl-Home and Ctrl-End move the bar here. Clicks count from column 2 to
// column 30 on the rows of the entries.
TEST_F(ManagementMenuTest, BarMovesByKeysAndClicks) {
  struct Case {
    const char* what;
    std::vector<Input> keys;
    int entry;
  };
  const Case cases[] = {
      {"Up wraps", {X(key::kUp)}, 9},
      {"Up twice", {X(key::kUp), X(key::kUp)}, 8},
      {"Down", {X(key::kDown)}, 2},
      {"Down wraps", {X(key::kEnd), X(key::kDown)}, 1},
      {"End", {X(key::kEnd)}, 9},
      {"PgDn", {X(key::kPgDn)}, 9},
      {"Ctrl-End", {X(key::kCtrlEnd)}, 9},
      {"Ctrl-PgDn", {X(key::kCtrlPgDn)}, 9},
      {"Home", {X(key::kEnd), X(key::kHome)}, 1},
      {"PgUp", {X(key::kEnd), X(key::kPgUp)}, 1},
      {"Ctrl-Home", {X(key::kEnd), X(key::kCtrlHome)}, 1},
      {"Ctrl-PgUp", {X(key::kEnd), X(key::kCtrlPgUp)}, 1},
      {"letter a", {K('a')}, 4},
      {"Alt-D", {X(0x20)}, 5},
      {"letter C", {K('C')}, 6},
      {"Alt-E", {X(0x12)}, 7},
      {"letter p", {K('p')}, 8},
      {"click on the left end", {C(2, 13)}, 3},
      {"click on the right end", {C(30, 17)}, 7},
      {"click past the entries", {C(31, 15)}, 1},
      {"click on the frame", {C(15, 10)}, 1},
      {"click on the panel", {C(50, 5)}, 1},
      {"other keys", {K('x'), K(' '), X(key::kLeft)}, 1},
  };
  // The category has no players, so entries 2 to 8 cannot run: their letters, Alt keys and clicks
  // only move the bar, and the single Escape below is enough to leave.
  UseCategory(3, "CADETS", core::kPools);
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    Feed(tc.keys);
    Check([&] {
      EXPECT_EQ(BarEntry(), tc.entry);
      EXPECT_EQ(StatusLine(), StatusOf(400 + tc.entry));
    });
    Feed({kEsc});
    ManagementMenu(3);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

// Leaving works by letter, Alt key, click, Enter on the last entry, and Escape from an entry in
// the middle. None of them asks a question, since a further input would be missing from the
// script.
TEST_F(ManagementMenuTest, EveryWayOutLeavesAtOnce) {
  const std::vector<Input> ways[] = {
      {K('r')}, {K('R')}, {X(0x13)}, {C(10, 19)}, {X(key::kEnd), kEnter}, {X(key::kDown), X(key::kDown), kEsc},
  };
  UseCategory(3, "CADETS", core::kPools);
  const std::string before = zav::testing::FullDump();
  for (const auto& keys : ways) {
    Feed(keys);
    ManagementMenu(3);
    EXPECT_TRUE(script().ScriptEmpty());
    EXPECT_EQ(zav::testing::FullDump(), before);
  }
}

// Zola is entered first but must appear second, so the list is sorted on registration. The names
// are typed in small letters: the last name comes out in capitals, where é and è lose their
// accents and ü stays, and the first name gets its capitals even after the hyphen.
TEST_F(ManagementMenuTest, RegistrationShowsThePlayersInNameOrder) {
  core::CategoryRecord& c = UseCategory(1, "JUNIORS", core::kPools);
  Feed({K('i')});
  Check([&] {
    EXPECT_EQ(Attr(3, 11), kRunningAttr) << "the entry blinks while it runs";
    EXPECT_EQ(Title(), TitleOf(410));
  });
  script().Text("zola");
  Feed({kEnter});
  script().Text("emile");
  Feed({kEnter, X(key::kPgDn), kEnter, K('I')});
  script().Text("hélène müller");
  Feed({kEnter});
  script().Text("jean-pierre");
  Feed({kEnter, X(key::kPgDn), kEnter});
  Check([&] {
    EXPECT_EQ(PanelName(2), "HELENE MÜLLER   Jean-Pierre    ");
    EXPECT_EQ(PanelName(3), "ZOLA            Emile          ");
    EXPECT_EQ(PanelName(4), "............... ...............");
    EXPECT_EQ(Text(29, 5, 5), "2    ");
    EXPECT_EQ(Text(29, 6, 5), "2    ");
    EXPECT_EQ(Title(), TitleOf(4));
    EXPECT_EQ(BarEntry(), 1);
    EXPECT_EQ(StatusLine(), StatusOf(401));
  });
  Feed({kEsc});
  ManagementMenu(1);
  EXPECT_EQ(c.registeredCount, 2);
}

}  // namespace
}  // namespace zav::shell

namespace zav::shell {
namespace {

TEST_F(ManagementMenuTest, DeletionPicksAPlayerBeyondThePanel) {
  core::CategoryRecord& c = ThirtyPlayers();
  // Kept only to be compared after the deletion; it must not be followed then, since the player is
  // gone from the list.
  core::PlayerRecord* thirtieth = c.lastPlayer;
  // Escape in the picker chooses nobody.
  Feed({K('s')});
  // While the picker is open it has a title and a status line of its own; both must go back to the
  // menu's when it closes.
  Check([&] {
    EXPECT_EQ(Title(), TitleOf(400));
    EXPECT_EQ(StatusLine(), StatusOf(400));
  });
  Feed({kEsc});
  Check([&] {
    EXPECT_EQ(Title(), TitleOf(4));
    EXPECT_EQ(StatusLine(), StatusOf(402));
    EXPECT_EQ(BarEntry(), 2);
  });
  // The last player is reached by End, which scrolls the picker.
  Feed({K('S'), X(key::kEnd)});
  Check([&] { EXPECT_EQ(PanelName(22), "JOUEUR 30       Paul           "); });
  // The first Enter chooses the player under the picker's bar, the second confirms the deletion.
  Feed({kEnter, kEnter});
  Check([&] {
    EXPECT_EQ(PanelName(2), "JOUEUR 01       Jean-Pierre    ") << "the panel shows the first players again";
    EXPECT_EQ(PanelName(22), "JOUEUR 21       Jean-Pierre    ");
    EXPECT_EQ(Text(29, 5, 5), "29   ");
    EXPECT_EQ(Text(29, 6, 5), "28   ") << "the thirtieth was out of the running";
  });
  Feed({kEsc});
  ManagementMenu(7);
  // The record must agree with the panel: the count is down by one and player 29 has become the
  // end of the list.
  EXPECT_EQ(c.registeredCount, 29);
  EXPECT_NE(c.lastPlayer, thirtieth);
  EXPECT_EQ(c.lastPlayer->lastName.view(), "JOUEUR 29");
}

TEST_F(ManagementMenuTest, ModificationMovesARenamedPlayerOnly) {
  core::CategoryRecord& c = UseCategory(2, "SENIORS", core::kPools);
  AddPlayer(c, "ZOLA", "Emile");  // out of name order on purpose
  AddPlayer(c, "ADAM", "Luc");
  // The club only: the list is not sorted and the screen does not change.
  std::string before;
  // The bar is put on entry 3 before the screen is saved; otherwise the move caused by the letter
  // M would already make the two pictures differ.
  Feed({X(key::kDown), X(key::kDown)});
  Check([&] { before = zav::testing::FullDump(); });
  // The first Enter picks ZOLA, the top player; the others pass through the form until the typed
  // text lands in the club.
  Feed({K('m'), kEnter, kEnter, kEnter, kEnter});
  script().Text("ciney");
  Feed({kEnter, kEnter});
  Check([&] {
    // ZOLA still stands before ADAM, which shows that a change of club does not sort the list.
    EXPECT_EQ(PanelName(2), "ZOLA            Emile          ");
    EXPECT_EQ(zav::testing::FullDump(), before);
  });
  // A new last name: the list is sorted and the panel redrawn.
  Feed({K('M'), X(key::kDown), kEnter});
  script().Text("bert");
  Feed({kEnter, X(key::kPgDn), kEnter});
  Check([&] {
    EXPECT_EQ(PanelName(2), "BERT            Luc            ");
    EXPECT_EQ(PanelName(3), "ZOLA            Emile          ");
  });
  Feed({kEsc});
  ManagementMenu(2);
  // ZOLA has become the last player through the sort and still carries the club entered earlier,
  // now with a capital.
  EXPECT_EQ(c.lastPlayer->club.view(), "Ciney");
  EXPECT_EQ(c.firstPlayer->lastName.view(), "BERT");
}

// Goes through ManagementCommand, which shows the category chooser first and then opens the menu
// for the chosen slot. The one Escape closes the menu, and the command ends without coming back to
// the chooser.
TEST_F(ManagementMenuTest, GestionOpensTheChosenCategory) {
  UseCategory(2, "CADETS", core::kPools);
  Feed({X(key::kDown), kEnter});  // the chooser's bar from category 1 to 2
  Check([&] {
    EXPECT_EQ(Title(), TitleOf(4));
    EXPECT_EQ(Text(12, 2, 6), "CADETS");
  });
  Feed({kEsc});
  ManagementCommand();
  EXPECT_TRUE(script().ScriptEmpty());
}

}  // namespace
}  // namespace zav::shell
