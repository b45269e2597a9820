/*
 * Drives the main menu with scripted keys and clicks and inspects the screen between them. Script
 * queues inputs and script().Then queues a check at that point of the queue; nothing happens until
 * RunMainMenu reads the queue, so a test first writes down the whole session, including the way
 * out. Entries are numbered 7 to 15 after the screen row they stand on, and the same number serves
 * for the bar, the status line and the expected command.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "support/scratch_directory.h"
#include "tui/input_loop.h"

namespace zav::shell {
namespace {

using namespace menutest;
namespace scan = tui::scan;

// Leaves the menu from anywhere but a running command.
const std::vector<Input> kLeave = {Key('q', 0x10), kNo, kYes};

// The beginning of each entry's status line, entry 7 first.
const char* const kStatusStarts[9] = {
    " Création d'une nouvelle catégorie",  " Destruction d'une catégorie existante",
    " Modification du nom de la catégorie", " Inscriptions de joueurs",
    " Impression des résultats partiels",  " Sauvetage de la situation sur disque",
    " Récupération de la situation sauvée", " Options du programme (sauvetage",
    " Quitter définitivement le programme",
};

class MainMenuTest : public MenuTest {
 protected:
  // Attributes of a plain entry, of the entry under the bar, and of the entry whose command is
  // running.
  struct Attrs {
    std::uint8_t menu, bar, running;
  };
  // The running attribute is the plain one with the top bit set, not the bar's: 0x3E becomes 0xBE
  // in colour and 0x70 becomes 0xF0 in monochrome.
  Attrs Expected() const { return tui::InColour() ? Attrs{0x3E, 0x4F, 0xBE} : Attrs{0x70, 0x0F, 0xF0}; }

  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  bool StatusStartsWith(const std::string& start) { return Text(0, 24, 79).rfind(start, 0) == 0; }

  // The bar lies on `entry` alone, over columns 3 to 35; `look` is its
  // attribute there. A message box covers rows 9 to 14 from column 13.
  // An open box covers columns 35 and 36 from row 9 to `lastBoxRow`.
  void ExpectBarOn(int entry, std::uint8_t look, const char* what, bool boxOpen = false, int lastBoxRow = 14) {
    // Read here rather than stored, because the expected values follow the scheme in use when the
    // check runs.
    const Attrs a = Expected();
    for (int row = 7; row <= 15; ++row) {
      const std::uint8_t want = row == entry ? look : a.menu;
      EXPECT_EQ(Attr(2, row), a.menu) << what << " row " << row;
      EXPECT_EQ(Attr(3, row), want) << what << " row " << row;
      // The box hides the right end of these rows, so only columns 2 and 3 can be checked there.
      if (boxOpen && row >= 9 && row <= lastBoxRow) continue;
      EXPECT_EQ(Attr(35, row), want) << what << " row " << row;
      EXPECT_EQ(Attr(36, row), a.menu) << what << " row " << row;
    }
  }

  // Adds the way out after whatever the test has queued, so it must be the last step. An empty
  // script shows that the menu ended on exactly the last input, and an unchanged hideCount that
  // each hiding of the mouse pointer was matched by a showing.
  void Run() {
    Script(kLeave);
    const int hidden = platform::MouseDriver.hideCount;
    RunMainMenu();
    EXPECT_TRUE(script().ScriptEmpty());
    EXPECT_EQ(platform::MouseDriver.hideCount, hidden);
  }

  // The dump is queued ahead of the leaving keys that Run adds, so it shows the menu before any
  // input has changed it.
  std::string ShownMenu() {
    std::string dump;
    script().Then([&] { dump = testing::FullDump(); });
    Run();
    return dump;
  }
};

TEST_F(MainMenuTest, ColourScheme) { testing::ExpectGolden("main_menu_colour.txt", ShownMenu()); }

TEST_F(MainMenuTest, MonochromeScheme) {
  UseScheme(false);
  testing::ExpectGolden("main_menu_mono.txt", ShownMenu());
}

// What the last input of a case opens: a command that waits for input.
enum Opens { kNothing, kChooser, kBox, kDialog, kSaveBox };

// The entry is where the bar must rest at the end of the case, and also the one that must look
// running while its command is open.
struct KeyCase {
  const char* what;
  std::vector<Input> inputs;
  Opens opens;
  int entry;
};

// Closes what the command of `entry` opened: the chooser by Escape, the
// restore question and both quit questions by "Non", the save box by OK.
std::vector<Input> Closing(Opens opens, int entry) {
  if (opens == kChooser) return {kEscape};
  if (opens == kDialog) return {kEscape, kEnter};  // to Annuler, then Annuler
  if (opens == kSaveBox) return {kEnter};
  // Quitting asks about saving first and then about leaving. With a single "Non" the second
  // question would swallow the first key of kLeave.
  if (entry == 15) return {kNo, kNo};
  return {kNo};
}

// Each case starts a new menu with the bar on entry 7, so cases that go up or home press End first
// to have somewhere to come from. For example, Down, Down, Enter goes 7, 8, 9 and opens the
// chooser; after Escape the bar must still be on 9.
TEST_F(MainMenuTest, KeysAndClicksReachTheirEntry) {
  const KeyCase cases[] = {
      {"Down", {Extended(scan::kDown)}, kNothing, 8},
      {"Right", {Extended(scan::kRight)}, kNothing, 8},
      {"Up wraps", {Extended(scan::kUp)}, kNothing, 15},
      {"Left wraps", {Extended(scan::kLeft)}, kNothing, 15},
      {"Down wraps", {Extended(scan::kEnd), Extended(scan::kDown)}, kNothing, 7},
      {"End", {Extended(scan::kEnd)}, kNothing, 15},
      {"PgDn", {Extended(scan::kPgDn)}, kNothing, 15},
      {"Ctrl-PgDn", {Extended(scan::kCtrlPgDn)}, kNothing, 15},
      {"Home", {Extended(scan::kEnd), Extended(scan::kHome)}, kNothing, 7},
      {"PgUp", {Extended(scan::kEnd), Extended(scan::kPgUp)}, kNothing, 7},
      {"Ctrl-PgUp", {Extended(scan::kEnd), Extended(scan::kCtrlPgUp)}, kNothing, 7},
      {"Ctrl-Home is no move", {Extended(scan::kEnd), Extended(scan::kCtrlHome)}, kNothing, 15},
      {"Ctrl-End is no move", {Extended(scan::kCtrlEnd)}, kNothing, 7},
      {"C", {Key('C', 0x2E)}, kChooser, 7},
      {"d", {Key('d', 0x20)}, kChooser, 8},
      {"P", {Key('P', 0x19)}, kChooser, 9},
      {"g", {Key('g', 0x22)}, kChooser, 10},
      {"I", {Key('I', 0x17)}, kChooser, 11},
      {"s", {Key('s', 0x1F)}, kSaveBox, 12},
      {"R", {Key('R', 0x13)}, kBox, 13},
      {"o", {Key('o', 0x18)}, kDialog, 14},
      {"Q", {Key('Q', 0x10)}, kBox, 15},
      {"Alt-C", {Extended(scan::kDown), Extended(0x2E)}, kChooser, 7},
      {"Alt-D", {Extended(0x20)}, kChooser, 8},
      {"Alt-P", {Extended(0x19)}, kChooser, 9},
      {"Alt-G", {Extended(0x22)}, kChooser, 10},
      {"Alt-I", {Extended(0x17)}, kChooser, 11},
      {"Alt-S", {Extended(0x1F)}, kSaveBox, 12},
      {"Alt-R", {Extended(0x13)}, kBox, 13},
      {"Alt-O", {Extended(0x18)}, kDialog, 14},
      {"Alt-Q", {Extended(0x10)}, kBox, 15},
      {"Enter", {Extended(scan::kDown), Extended(scan::kDown), kEnter}, kChooser, 9},
      {"other letter", {Key('x', 0x2D)}, kNothing, 7},
      {"Tab", {kTab}, kNothing, 7},
      {"F1", {Extended(scan::kF1)}, kNothing, 7},
      {"Ctrl-F4", {Extended(scan::kCtrlF4)}, kNothing, 7},
      {"Ins", {Extended(scan::kIns)}, kNothing, 7},
      {"click left edge", {Click(2, 7)}, kChooser, 7},
      {"click right edge", {Click(36, 15)}, kBox, 15},
      {"click text", {Click(20, 10)}, kChooser, 10},
      {"click on frame", {Click(1, 10)}, kNothing, 7},
      {"click past text", {Click(37, 10)}, kNothing, 7},
      {"click on top edge", {Click(20, 6)}, kNothing, 7},
      {"click on bottom edge", {Click(20, 16)}, kNothing, 7},
      {"click in list", {Click(60, 10)}, kNothing, 7},
  };
  for (const KeyCase& c : cases) {
    Script(c.inputs);
    if (c.opens != kNothing) {
      // Runs while the command waits for input. The chooser leaves columns 35 and 36 free, so the
      // bar is checked at full width there; the save box reaches down to row 15, the other boxes
      // to row 14.
      script().Then([&] {
        // The options dialog covers the whole menu.
        if (c.opens == kDialog)
          EXPECT_EQ(Text(35, 1, 9), " Options ") << c.what;
        else
          ExpectBarOn(c.entry, Expected().running, c.what, c.opens == kBox || c.opens == kSaveBox,
                      c.opens == kSaveBox ? 15 : 14);
        EXPECT_TRUE(platform::MouseDriverShowing()) << c.what;  // the command waits with it
      });
      Script(Closing(c.opens, c.entry));
    }
    // Queued after the closing keys, so it sees the menu again: the running look must have given
    // way to the bar.
    script().Then([&] {
      ExpectBarOn(c.entry, Expected().bar, c.what);
      EXPECT_TRUE(StatusStartsWith(kStatusStarts[c.entry - 7])) << c.what << ": " << Text(0, 24, 79);
      EXPECT_TRUE(platform::MouseDriverShowing()) << c.what;
    });
    Run();
  }
}

// Down and then G show that a letter moves the bar from wherever it is: from 8 to 10.
TEST_F(MainMenuTest, BarInMonochrome) {
  UseScheme(false);
  Script(std::vector<Input>{Extended(scan::kDown), Key('g', 0x22)});
  script().Then([&] { ExpectBarOn(10, 0xF0, "running"); });
  Script(std::vector<Input>{kEscape});
  script().Then([&] { ExpectBarOn(10, 0x0F, "after"); });
  Run();
}

// Escape on another entry moves the bar to 15 and acts like "Quitter". Two refusals lead back to
// the menu with the bar left there, which is the state the second Escape is tried in.
TEST_F(MainMenuTest, EscapeAsksBothQuestionsAndNoStaysOnQuitter) {
  std::string afterNo;
  Script(std::vector<Input>{kEscape});
  script().Then([&] {
    EXPECT_NE(ScreenTextDump().find("voulez-vous sauver la situation sur disque ?"), std::string::npos);
    ExpectBarOn(15, Expected().running, "first question", true);
  });
  Script(std::vector<Input>{kNo});
  script().Then([&] {
    EXPECT_NE(ScreenTextDump().find("Désirez-vous quitter ce magnifique programme ?"), std::string::npos);
  });
  Script(std::vector<Input>{kNo});
  script().Then([&] {
    ExpectBarOn(15, Expected().bar, "after no");
    EXPECT_TRUE(StatusStartsWith(kStatusStarts[8]));
    EXPECT_EQ(ScreenTextDump().find("Vous partez"), std::string::npos);
    afterNo = testing::FullDump();
  });
  // On "Quitter" Escape does nothing.
  Script(std::vector<Input>{kEscape});
  // Comparing the full dump catches even a box or status line that Escape would have changed.
  script().Then([&] { EXPECT_EQ(testing::FullDump(), afterNo); });
  // Saving first (OK after the save), then leaving.
  Script(std::vector<Input>{Key('q', 0x10), kYes, kEnter, kYes});
  // Run is not used here because the script already ends by leaving; the keys of kLeave would stay
  // unread and ScriptEmpty would fail.
  const int hidden = platform::MouseDriver.hideCount;
  RunMainMenu();
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(platform::MouseDriver.hideCount, hidden);
}

// Slots 3 and 20 appear on rows 5 and 22, while row 4 stands for a slot that stays empty. The
// table is reset for each answer so that the list starts out dotted both times.
TEST_F(MainMenuTest, RestoreRedrawsEveryRowWhateverTheAnswer) {
  for (const Input& answer : {kYes, kNo}) {
    core::ResetCategoryTable();
    script().Then([&] {
      // The table changes under the menu; only a redraw shows it.
      UseSlot(3, "SENIORS", core::kPools);
      UseSlot(20, "DAMES", 1);
      // Proves the screen is still out of date before R is pressed; otherwise the later check
      // would pass without a redraw.
      EXPECT_EQ(Text(51, 5, 7), ".......");
    });
    Script(std::vector<Input>{Key('r', 0x13)});
    script().Then([&] { EXPECT_NE(ScreenTextDump().find("Confirmez-vous cette commande ?"), std::string::npos); });
    Script(std::vector<Input>{answer});
    // With no save files the restore is given up and leaves the table as it is.
    if (answer.character == kYes.character) Script(std::vector<Input>{Key('a', 0x1E), kEnter});
    script().Then([&] {
      EXPECT_EQ(Text(51, 5, 25), "SENIORS              Elim");
      EXPECT_EQ(Text(51, 22, 25), "DAMES                 1/1");
      EXPECT_EQ(Text(51, 4, 25), "....................     ");
      ExpectBarOn(13, Expected().bar, "restore");
    });
    Run();
  }
}

// The warning needs all three together: situation 1, one match, and none unplayed, which is a
// final that has been played without the category being marked finished. Each other row breaks at
// least one of these conditions.
TEST_F(MainMenuTest, PrintingWarnsForAPlayedFinalOnly) {
  struct Case {
    core::Situation situation;
    std::uint16_t matches, unplayed;
    bool warns;
  };
  const Case cases[] = {
      {1, 1, 0, true}, {1, 1, 1, false}, {2, 2, 0, false}, {core::kFinished, 0, 0, false}, {core::kPools, 3, 0, false},
  };
  zav::testing::ScratchDirectory scratch;  // no print file: its error box shows the printing goes on
  for (const Case& c : cases) {
    core::ResetCategoryTable();
    UseSlot(1, "JUNIORS", c.situation);
    core::Category(1).matchCount = c.matches;
    core::Category(1).unplayedCount = c.unplayed;
    // Enter takes category 1, on which the chooser's bar starts.
    Script(std::vector<Input>{Key('i', 0x17), kEnter});
    if (c.warns) {
      script().Then([&] {
        EXPECT_NE(ScreenTextDump().find("Pas de statut \"Finie\""), std::string::npos);
        ExpectBarOn(11, Expected().running, "warning", true);
      });
      Script(std::vector<Input>{kNo});
    } else {
      // Reaching the file error for category 1 shows that printing went past the point where the
      // warning would have appeared.
      script().Then([&] { EXPECT_NE(ScreenTextDump().find("Fichier CAT01.PRN : Erreur"), std::string::npos); });
      Script(std::vector<Input>{Key('a', 0x1E)});
    }
    script().Then([&] {
      EXPECT_EQ(ScreenTextDump().find("Pas de statut"), std::string::npos) << int(c.situation);
      ExpectBarOn(11, Expected().bar, "printing");
    });
    Run();
  }
}

}  // namespace
}  // namespace zav::shell
