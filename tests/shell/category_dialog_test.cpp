#include "shell/category_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "platform/mouse_driver.h"
#include "platform/text.h"
#include "platform/video.h"
#include "support/scratch_directory.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"

namespace zav::shell {
namespace {

using namespace platform::literals;

constexpr std::uint8_t kEnter = 13, kTab = 9, kEscape = 27;
// Extended scan codes.
constexpr std::uint8_t kShiftTab = 15, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                       kDown = 80, kPgDn = 81, kDel = 83, kCtrlPgUp = 132;

class CategoryDialogTest : public testing::ScreenTest {
 protected:
  testing::ScratchDirectory scratch_;  // the print files and histories land here
  void SetUp() override {
    ScreenTest::SetUp();
    tui::ColourScheme = tui::kColourScheme;
    core::ResetCategoryTable();
    tui::InitMouse();
  }

  platform::ScriptConsole& Ext(std::uint8_t scan) { return script().Key(0, scan); }
  platform::ScriptConsole& Enter() { return script().Key(kEnter, 28); }
  platform::ScriptConsole& Esc() { return script().Key(kEscape, 1); }
  platform::ScriptConsole& ClickOk() { return script().Click(28, 12); }
  platform::ScriptConsole& ClickCancel() { return script().Click(50, 12); }

  // The focused item of the dialog, by its bar (colour scheme: 6 / 15).
  int Focus() {
    const int cells[][2] = {{41, 10}, {41, 11}, {24, 12}, {45, 12}};
    for (int i = 0; i < 4; ++i)
      if (Attr(cells[i][0], cells[i][1]) == 0x6F) return i + 1;
    return 0;
  }

  // A category in use with `players` players holding results and two
  // matches, one of them played.
  void FillCategory(int n, core::Situation situation, int players) {
    core::CategoryRecord& c = core::Category(n);
    c.name.assign("SENIORS");
    c.situation = situation;
    for (int i = 0; i < players; ++i) {
      auto* p = new core::PlayerRecord;
      p->lastName.assign("P" + std::to_string(i));
      p->inRunning = 1;
      p->played = 3;
      p->points = 2;
      p->sets = 4;
      p->score = 17;
      core::AppendPlayer(c, p);
    }
    c.registeredCount = c.inRunningCount = static_cast<std::uint16_t>(players);
    for (int i = 0; i < 2; ++i) {
      auto* m = new core::MatchRecord;
      m->player1 = c.firstPlayer;
      m->player2 = c.lastPlayer;
      m->setScores[0] = {static_cast<std::int16_t>(i == 0 ? 21 : 0), 0};
      core::AppendMatch(c, m);
    }
    c.matchCount = 2;
    c.unplayedCount = 1;
  }
};

// The dialog as it opens for creation, the name's editor waiting.
std::string OpenedCreationDialog(platform::ScriptConsole& script) {
  std::string dump;
  script.Then([&] { dump = testing::FullDump(); }).Key(kEscape, 1).Key(kEnter, 28);
  EXPECT_FALSE(CreateCategory(7));
  return dump;
}

TEST_F(CategoryDialogTest, CreationDialogInColour) {
  testing::ExpectGolden("category_dialog_colour.txt", OpenedCreationDialog(script()));
}

TEST_F(CategoryDialogTest, CreationDialogInMonochrome) {
  StartScreen(false);
  tui::ColourScheme = tui::kMonochromeScheme;
  tui::InitMouse();
  testing::ExpectGolden("category_dialog_mono.txt", OpenedCreationDialog(script()));
}

TEST_F(CategoryDialogTest, SituationPickerOverTheDialog) {
  std::string dump;
  script().Text("juniors");
  Enter();  // name done, focus on the Situation
  Enter();  // the picker
  script().Then([&] { dump = testing::FullDump(); });
  Esc();
  Esc();
  Enter();
  EXPECT_FALSE(CreateCategory(12));
  testing::ExpectGolden("situation_picker_colour.txt", dump);
}

// The shadows grey what lies under them and nothing around them.
TEST_F(CategoryDialogTest, ShadowsOfTheDialogAndThePicker) {
  tui::SetBackground(4);
  tui::SetForeground(14);
  for (int row = 0; row < 25; ++row) {
    tui::GoTo(0, row);
    tui::PaintAttribute(80);
  }
  struct Cell {
    int column, row;
    std::uint8_t attr;
  };
  const Cell dialogCells[] = {{65, 10, 0x07}, {66, 10, 0x07}, {65, 13, 0x07}, {66, 13, 0x07}, {16, 14, 0x07},
                              {66, 14, 0x07}, {66, 9, 0x4E},  {67, 11, 0x4E}, {15, 14, 0x4E}, {67, 14, 0x4E},
                              {16, 15, 0x4E}, {64, 11, 0x1E}};
  const Cell pickerCells[] = {{57, 13, 0x07}, {58, 13, 0x07}, {57, 21, 0x07}, {58, 21, 0x07},
                              {40, 22, 0x07}, {58, 22, 0x07}, {57, 12, 0x1E}, {59, 13, 0x1E},
                              {59, 21, 0x4E}, {39, 22, 0x4E}, {59, 22, 0x4E}, {40, 23, 0x4E}};
  script().Then([&] {
    for (const Cell& c : dialogCells) EXPECT_EQ(Attr(c.column, c.row), c.attr) << c.column << "," << c.row;
  });
  Esc();    // leaves the name, the focus on Annuler
  Ext(kUp);
  Ext(kUp);  // the Situation
  Enter();
  script().Then([&] {
    for (const Cell& c : pickerCells) EXPECT_EQ(Attr(c.column, c.row), c.attr) << c.column << "," << c.row;
  });
  Esc();
  Esc();
  Enter();
  EXPECT_FALSE(CreateCategory(5));
}

TEST_F(CategoryDialogTest, ChangeModeSaysActuelleAndShowsTheSlot) {
  FillCategory(3, 16, 4);
  script().Then([&] {
    EXPECT_EQ(Text(14, 11, 52), " ║  Situation actuelle  : <1/16 FINALE  >         ║ ");
    EXPECT_EQ(Text(41, 10, 20), "SENIORS             ");
    EXPECT_EQ(Text(32, 9, 17), " Catégorie n° 3 ═");
    EXPECT_EQ(Text(26, 0, 28), "MODIFICATION D'UNE CATEGORIE");
  });
  Esc();
  Enter();
  EXPECT_FALSE(ChangeCategory(3));
}

TEST_F(CategoryDialogTest, CreationStoresTheNameInCapitalsAndTheChosenStage) {
  const std::string before = testing::FullDump();
  const int hidden = platform::MouseDriver.hideCount;
  script().Text("juniors");
  Enter();
  Enter();  // picker on ELIMINATOIRES
  Enter();  // chosen: the focus goes to OK
  script().Then([&] {
    EXPECT_EQ(Text(41, 11, 13), "ELIMINATOIRES");
    EXPECT_EQ(Focus(), 3);
    EXPECT_EQ(Text(1, 24, 70).substr(0, 60), "Enregistrer les changements et retourner au menu principal  ");
  });
  Enter();
  testing::WriteBytes("CAT04.JSONL", "{}\n");  // left by a category deleted before
  EXPECT_TRUE(CreateCategory(4));
  EXPECT_EQ(core::Category(4).name.view(), "JUNIORS");
  EXPECT_TRUE(std::filesystem::exists("CAT04.PRN"));
  EXPECT_EQ(testing::ReadBytes("CAT04.JSONL"), "");  // the history starts again with the print file
  EXPECT_EQ(core::Category(4).situation, core::kPools);
  EXPECT_EQ(testing::FullDump(), before);
  EXPECT_EQ(platform::MouseDriver.hideCount, hidden);
  EXPECT_FALSE(platform::CursorVisible());
}

// What the name becomes after one edit of "ANCIEN" ended by `end`, then OK.
TEST_F(CategoryDialogTest, NameEditingRules) {
  struct Case {
    const char* typed;
    std::uint8_t endCharacter, endScan;
    int dels;
    std::string_view expected;
  };
  const Case cases[] = {
      {"juniors", kEnter, 28, 0, "JUNIORS"},
      {"hélène çà müller", kEnter, 28, 0, "HELENE CA MÜLLER"_cp},
      {"dames", kTab, 15, 0, "DAMES"},
      {" dames", kEnter, 28, 0, "ANCIEN"},     // begins with a blank
      {" ", kEnter, 28, 0, "ANCIEN"},          // empty once the blanks are cut
      {"", kEnter, 28, 6, "ANCIEN"},           // every character deleted
      {"dames", kEscape, 1, 0, "ANCIEN"},      // Escape keeps the old name
      {"abcdefghijklmnopqrstuvwxyz", kEnter, 28, 0, "ABCDEFGHIJKLMNOPQRSZ"},  // the last cell overwritten
  };
  for (const Case& c : cases) {
    core::Category(2).name.assign("ANCIEN");
    core::Category(2).situation = core::kPools;
    for (int i = 0; i < c.dels; ++i) Ext(kDel);
    script().Text(c.typed).Key(c.endCharacter, c.endScan);
    ClickOk();
    EXPECT_EQ(CategoryDialog(0, 2), 1) << c.typed;
    EXPECT_EQ(core::Category(2).name.view(), c.expected) << c.typed;
    EXPECT_TRUE(script().ScriptEmpty()) << c.typed;
  }
}

TEST_F(CategoryDialogTest, OkWithoutSituationWaitsAndCancelLeavesTheSlotUntouched) {
  const std::string before = testing::FullDump();
  script().Text("juniors");
  Enter();
  ClickOk();  // refused: no Situation yet, the focus stays on it
  script().Then([&] {
    EXPECT_EQ(Focus(), 2);
    EXPECT_EQ(Text(1, 24, 20), "Pressez ENTER pour c");
  });
  Ext(kEnd);  // to OK
  Enter();    // refused again
  script().Then([&] {
    EXPECT_EQ(Focus(), 3);
    EXPECT_EQ(Text(41, 10, 7), "JUNIORS");
  });
  Esc();  // to Annuler, the dialog stays
  script().Then([&] { EXPECT_EQ(Focus(), 4); });
  Enter();
  EXPECT_FALSE(CreateCategory(9));
  EXPECT_FALSE(core::InUse(core::Category(9)));
  EXPECT_TRUE(core::Category(9).name.empty());
  EXPECT_EQ(testing::FullDump(), before);

  FillCategory(9, 8, 3);
  script().Text("autre");
  Enter();
  Enter();  // box 301
  script().Key('o', 24);
  Ext(kEnd);
  Ext(kUp);
  Enter();  // 1/2 FINALE
  script().Then([&] { EXPECT_EQ(Text(41, 11, 13), "1/2 FINALE   "); });
  ClickCancel();
  EXPECT_FALSE(ChangeCategory(9));
  EXPECT_EQ(core::Category(9).name.view(), "SENIORS");
  EXPECT_EQ(core::Category(9).situation, 8);
  EXPECT_EQ(core::Category(9).matchCount, 2);
  EXPECT_NE(core::Category(9).firstMatch, nullptr);
}

TEST_F(CategoryDialogTest, ChangingTheSituationFreesTheMatchesAndClearsResults) {
  FillCategory(5, core::kPools, 20);
  Enter();  // the name is kept, focus on the Situation
  Enter();
  script().Then([&] { EXPECT_EQ(Text(16, 11, 46), "  Voulez-vous changer la situation de départ ?"); });
  script().Key('o', 24);
  for (int i = 0; i < 4; ++i) Ext(kDown);
  Enter();  // 1/8 FINALE: too small for 20 players
  script().Then([&] { EXPECT_EQ(Text(16, 10, 45), "  Votre choix est incompatible avec le nombre"); });
  Enter();  // the box closes, the picker stays
  script().Then([&] { EXPECT_EQ(Attr(40, 17), 0x0F); });  // the bar stays on 1/8
  Ext(kUp);
  Enter();  // 1/16 FINALE
  Enter();  // OK
  script().Then([&] { EXPECT_EQ(Text(16, 11, 44), "   catégorie à zéro. Désirez-vous le faire ?"); });
  script().Key('n', 49);
  testing::WriteBytes("CAT05.JSONL", "{}\n");
  EXPECT_TRUE(ChangeCategory(5));
  EXPECT_EQ(testing::ReadBytes("CAT05.JSONL"), "{}\n");  // history kept with the print file
  const core::CategoryRecord& c = core::Category(5);
  EXPECT_EQ(c.situation, 16);
  EXPECT_EQ(c.name.view(), "SENIORS");
  EXPECT_EQ(c.firstMatch, nullptr);
  EXPECT_EQ(c.lastMatch, nullptr);
  EXPECT_EQ(c.matchCount, 0);
  EXPECT_EQ(c.unplayedCount, 0);
  EXPECT_EQ(c.registeredCount, 20);
  int players = 0;
  for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next, ++players)
    EXPECT_TRUE(p->played == 0 && p->points == 0 && p->sets == 0 && p->score == 0);
  EXPECT_EQ(players, 20);
}

TEST_F(CategoryDialogTest, SituationKeptKeepsTheMatches) {
  FillCategory(5, core::kPools, 6);
  Enter();
  Enter();
  script().Key('n', 49);  // no change of stage: no picker
  script().Then([&] { EXPECT_EQ(Focus(), 2); });
  ClickOk();
  script().Key('o', 24);  // box 304: the print file starts again, and the history
  testing::WriteBytes("CAT05.JSONL", "{}\n");
  EXPECT_TRUE(ChangeCategory(5));
  EXPECT_EQ(testing::ReadBytes("CAT05.JSONL"), "");
  EXPECT_EQ(core::Category(5).matchCount, 2);
  EXPECT_EQ(core::Category(5).unplayedCount, 1);
  EXPECT_NE(core::Category(5).firstMatch, nullptr);
  EXPECT_EQ(core::Category(5).firstPlayer->points, 2);

  Enter();
  ClickOk();
  EXPECT_EQ(CategoryDialog(1, 5), 1);
}

TEST_F(CategoryDialogTest, PickerLimitsAndClicks) {
  struct Case {
    int registered;
    int row;  // clicked entry row
    core::Situation expected;  // 0: refused with box 303
  };
  const Case cases[] = {{0, 20, 1}, {2, 20, 1}, {3, 20, 0}, {3, 19, 2}, {128, 14, 64}, {129, 14, 0},
                        {500, 13, core::kPools}, {16, 17, 8}, {17, 17, 0}};
  for (const Case& c : cases) {
    core::Category(1).registeredCount = static_cast<std::uint16_t>(c.registered);
    bool boxShown = false;
    script().Click(47, c.row);
    if (c.expected == 0) {
      script().Then([&] { boxShown = Text(16, 11, 38) == "          de joueurs de la catégorie !"; });
      Enter();
      Esc();
    }
    EXPECT_EQ(PickSituation(1), c.expected) << c.registered << " row " << c.row;
    EXPECT_EQ(boxShown, c.expected == 0) << c.registered << " row " << c.row;
  }
  core::Category(1).registeredCount = 0;
}

TEST_F(CategoryDialogTest, PickerKeys) {
  struct Case {
    std::vector<std::uint8_t> scans;  // extended keys, 9 for Tab
    core::Situation expected;
  };
  const Case cases[] = {{{}, core::kPools},          {{kDown}, 64},       {{kUp}, 1},
                        {{kShiftTab}, 1},            {{9, 9, 9}, 16},     {{kEnd}, 1},
                        {{kPgDn, kDown}, core::kPools}, {{kEnd, kHome}, core::kPools}, {{kDown, kPgUp, kUp}, 1},
                        {{kDown, kDown, kDown, kDown, kDown, kDown}, 2}};
  for (const Case& c : cases) {
    for (std::uint8_t k : c.scans) k == 9 ? script().Key(kTab, 15) : Ext(k);
    script().Then([&] { EXPECT_EQ(Text(0, 24, 50), " Pressez ENTER pour choisir une situation ou ESCAP"); });
    Enter();
    EXPECT_EQ(PickSituation(1), c.expected) << c.scans.size();
  }
  Ext(kDown);
  Esc();
  EXPECT_EQ(PickSituation(1), core::kUnused);
}

TEST_F(CategoryDialogTest, DeletionEmptiesTheSlotOnlyOnYes) {
  for (bool yes : {false, true}) {
    core::ResetCategoryTable();
    FillCategory(6, 4, 5);
    script().Then([&] {
      EXPECT_EQ(Text(16, 11, 48), "Voulez-vous détruire la catégorie sélectionnée ?");
      EXPECT_EQ(Text(26, 0, 28), "DESTRUCTION D'UNE CATEGORIE ");
    });
    script().Key(yes ? 'o' : 'n', yes ? 24 : 49);
    EXPECT_EQ(DeleteCategory(6), yes);
    const core::CategoryRecord& c = core::Category(6);
    EXPECT_EQ(core::InUse(c), !yes);
    EXPECT_EQ(c.firstPlayer == nullptr, yes);
    EXPECT_EQ(c.firstMatch == nullptr, yes);
    EXPECT_EQ(c.registeredCount, yes ? 0 : 5);
    EXPECT_EQ(c.matchCount, yes ? 0 : 2);
    EXPECT_EQ(c.name.empty(), yes);
  }
}

// Each step: keys, then the focus that must follow and, for the name,
// whether its editor opened (a typed letter lands in the field).
TEST_F(CategoryDialogTest, FocusMovesByKeys) {
  core::Category(8).situation = core::kPools;
  core::Category(8).name.assign("A");
  struct Step {
    std::vector<std::uint8_t> scans;  // 9 Tab, 27 Escape, others extended
    int focus;
  };
  const Step steps[] = {
      {{9}, 2},           // the editor left by Tab
      {{kRight}, 3},      {{kDown}, 4},   {{9}, 1},        // onto the name: the editor opens
      {{kShiftTab}, 4},   // left by Shift-Tab
      {{kLeft}, 3},       {{kUp}, 2},     {{kShiftTab}, 1},
      {{kPgDn}, 3},       // left by PgDn
      {{kEnd}, 3},        {{kHome}, 1},   {{kUp}, 4},      // left by Up
      {{27}, 4},          {{kPgUp}, 1},   {{kCtrlPgUp}, 1},  // left by Ctrl-PgUp: the name keeps it
      {{kEnd}, 3},        {{kPgUp}, 1},   {{27}, 4},       // left by Escape
      {{kDown}, 1},       {{kPgUp}, 1},   // still in the name's editor: PgUp leaves, the focus stays
      {{kDown}, 2},       {{kEnd}, 3},
  };
  for (const Step& s : steps) {
    for (std::uint8_t k : s.scans) k == 9 ? script().Key(kTab, 15) : k == 27 ? Esc() : Ext(k);
    script().Then([&, focus = s.focus] {
      EXPECT_EQ(Focus(), focus);
      EXPECT_EQ(Text(1, 24, 20), focus == 1   ? "Nom de la catégorie "
                                 : focus == 2 ? "Pressez ENTER pour c"
                                 : focus == 3 ? "Enregistrer les chan"
                                              : "Retourner au menu pr");
    });
  }
  // The editor opened by a move onto the name takes typing at once.
  script().Key(kTab, 15).Key(kTab, 15).Text("b").Key(kTab, 15);
  script().Then([&] { EXPECT_EQ(Text(41, 10, 2), "B "); });
  ClickOk();
  EXPECT_EQ(CategoryDialog(0, 8), 1);
  EXPECT_EQ(core::Category(8).name.view(), "B");
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(CategoryDialogTest, FocusMovesByClicks) {
  core::Category(8).situation = core::kPools;
  core::Category(8).name.assign("A");
  Ext(kPgUp);  // leaves the editor, the name keeps the focus
  script().Click(41, 11);  // the Situation: its picker, not the name's editor
  script().Then([&] { EXPECT_EQ(Text(40, 13, 15), " ELIMINATOIRES "); });
  Esc();
  script().Then([&] { EXPECT_EQ(Focus(), 2); });
  script().Click(60, 10);  // the name: edited at once
  script().Text("zz");
  Esc();
  script().Then([&] {
    EXPECT_EQ(Focus(), 4);
    EXPECT_EQ(Text(41, 10, 2), "A ");  // Escape puts the old name back
  });
  script().Click(53, 11);
  Ext(kDown).Key(0, kDown).Key(kEnter, 28);  // picker: 1/32
  script().Then([&] {
    EXPECT_EQ(Focus(), 3);
    EXPECT_EQ(Text(41, 11, 13), "1/32 FINALE  ");
  });
  script().Click(40, 12).Click(23, 12).Click(56, 12).Click(61, 10);  // around the items: nothing
  script().Then([&] { EXPECT_EQ(Focus(), 3); });
  script().Click(33, 12);
  EXPECT_EQ(CategoryDialog(0, 8), 2);
  EXPECT_EQ(core::Category(8).situation, 32);

  Ext(kPgUp);
  script().Click(55, 12);
  EXPECT_EQ(CategoryDialog(0, 8), 0);
  EXPECT_EQ(core::Category(8).situation, 32);
}

}  // namespace
}  // namespace zav::shell
