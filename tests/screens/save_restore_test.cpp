/*
 * Drives the save and restore boxes with scripted keys and clicks, while file operations are made
 * to fail or are watched by number. The fixture paints a known screen and records it with the
 * window, cursor, colours and mouse state; after a run the files, the progress marks and that
 * screen are compared. Scripted steps are used up in the order they were queued, so the answer to
 * an error box has to come before the one for the final OK. The later tests let timer ticks pass
 * to start the automatic save, and call the save made at the end of the program.
 */
#include "screens/save_restore.h"
#include "storage/save_all.h"

#include <errno.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/category_table.h"
#include "platform/mouse_driver.h"
#include "platform/text.h"
#include "settings/settings.h"
#include "shell/category_dialog.h"
#include "storage/directory.h"
#include "storage/save_files.h"
#include "storage/storage_fixture.h"
#include "storage/tournament_builder.h"
#include "tui/drawing.h"
#include "tui/input_loop.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::storage {
namespace {

using namespace platform::literals;
using testing::AddCategory;
using testing::AddPlayer;
using testing::kAsk;
using testing::kGiveUp;
using testing::StorageTest;
using zav::testing::Click;
using zav::testing::Extended;
using zav::testing::FullDump;
using zav::testing::Input;
using zav::testing::kEnter;
using zav::testing::kEscape;
using zav::testing::Key;

// The operation of a save that creates the players' temporary file: after
// the three removals of old temporary files and the categories' open,
// write, sync and close.
constexpr long kPlayersOpen = 8;

class SaveAllTest : public StorageTest {
 protected:
  // The painting comes after the base set-up, so that what is recorded is the state the box will
  // really find.
  void SetUp() override {
    StorageTest::SetUp();
    PaintCaller();
  }
  // A screen under the box, and a caller's window, colours and cursor.
  void PaintCaller() {
    // Each row has its own letter, "a" to "y", and a colour that changes from row to row, so text
    // put back one row off shows in the comparison.
    for (int row = 0; row < 25; ++row) {
      tui::SetColours({static_cast<std::uint8_t>(row % 8), 7});
      tui::GoTo(0, row);
      tui::WriteText(std::string(80, static_cast<char>('a' + row)));
    }
    // Values unlike a full-screen window with the cursor at its origin, so code that resets the
    // screen instead of restoring the caller's state is caught.
    tui::SetWindow(2, 2, 60, 20);
    tui::SetBackground(1);
    tui::SetForeground(14);
    tui::GoTo(3, 4);
    // Recorded last, once painting and cursor moves are over; anything drawn later would count as
    // a difference.
    before_ = FullDump();
    beforeState_ = tui::ScreenState;
    hideCount_ = platform::MouseDriver.hideCount;
  }
  void ExpectScreenBack(const std::string& what) {
    EXPECT_EQ(FullDump(), before_) << what;
    EXPECT_EQ(tui::ScreenState.windowLeft, beforeState_.windowLeft) << what;
    EXPECT_EQ(tui::ScreenState.cursorColumn, beforeState_.cursorColumn) << what;
    EXPECT_EQ(tui::ScreenState.background, beforeState_.background) << what;
    EXPECT_EQ(tui::ScreenState.foreground, beforeState_.foreground) << what;
    // The count must be even again: a hide without its show would leave the mouse invisible for
    // the caller, one show too many would break the caller's own hiding.
    EXPECT_EQ(platform::MouseDriver.hideCount, hideCount_) << what;
  }
  // Runs `check` when the box waits, then answers with `inputs`.
  void AtWait(std::function<void()> check, std::vector<Input> inputs) {
    script().Then(std::move(check));
    Script(inputs);
  }
  // Reads the three progress marks from top to bottom, one per file: "√" done, "►" the step under
  // way, "." not begun. The column is a parameter because the save box has them in 12 and the
  // restore box in 11.
  std::string Marks(int column) {
    return Text(column, 10, 1) + Text(column, 11, 1) + Text(column, 12, 1);
  }
  std::string before_;
  tui::ScreenStateRecord beforeState_;
  int hideCount_ = 0;
};

TEST_F(SaveAllTest, ManualSaveBoxAsDrawnAndItsOkWait) {
  for (bool colours : {true, false}) {
    UseScheme(colours);
    // The scheme changes the colours, so the picture recorded during set-up no longer fits and is
    // taken again.
    PaintCaller();
    AddCategory(1, "Cadets", 255);
    bool shownWhileWaiting = false;
    AtWait([&] {
      zav::testing::ExpectGolden(colours ? "save_box_colour.txt" : "save_box_mono.txt", FullDump());
      shownWhileWaiting = tui::MouseShowing();
    }, {kEnter});
    EXPECT_TRUE(screens::SaveAll(false));
    EXPECT_TRUE(shownWhileWaiting);
    ExpectScreenBack(colours ? "colour" : "mono");
    // A name is stored with its length in front, 6 for "Cadets". The literal is split because "C"
    // is a hexadecimal digit and would be taken into the escape.
    EXPECT_EQ(ReadBytes("CATEGORI.ZAV").substr(0, 7), "\x06" "Cadets");
  }
}

TEST_F(SaveAllTest, OnlyTheOkKeysAndClicksEndTheWait) {
  struct Case {
    const char* what;
    std::vector<Input> inputs;  // the last one ends the wait
  };
  const std::vector<Case> cases = {
      {"Enter", {kEnter}},
      {"O", {Key('O', 0x18)}},
      {"o", {Key('o', 0x18)}},
      {"Alt-O", {Extended(24)}},
      {"a click on the first cell of the button", {Click(34, 13)}},
      {"a click on its last cell", {Click(45, 13)}},
      {"Escape, other keys and clicks beside the button do nothing",
       {kEscape, Key('x', 0x2D), Extended(0x52), Click(33, 13), Click(46, 13), Click(40, 12), kEnter}},
  };
  for (const Case& c : cases) {
    Script(c.inputs);
    screens::SaveAll(false);
    // Had an earlier input closed the box, the ones after it would still be in the script. An
    // empty script therefore shows that the last input ended the wait and the others did not.
    EXPECT_TRUE(script().ScriptEmpty()) << c.what;
    ExpectScreenBack(c.what);
  }
}

TEST_F(SaveAllTest, AStepGivenUpStopsTheSaveAndStillWaitsForOk) {
  AddCategory(1, "Cadets", 255);
  AddPlayer(1, {"ANCIEN", "Joueur", "", ""});
  // A good save first, so there is an old players file that the failing save could damage. The
  // player added afterwards makes the new contents differ from it.
  ASSERT_TRUE(SaveFiles(kAsk));
  const std::string old = ReadBytes("JOUEURS.ZAV");
  ASSERT_EQ(old.size(), 70u);
  AddPlayer(1, {"NOUVEAU", "Joueur", "", ""});
  FaultPlan plan;
  plan.failAt = kPlayersOpen;
  plan.error = EACCES;
  SetFaultPlan(plan);
  std::string marks, status;
  // The first answer goes to the error box, the Enter after the check to the OK wait. Giving up a
  // step does not close the save box.
  Script(std::vector{kGiveUp});
  AtWait([&] {
    marks = Marks(12);
    status = Text(0, 24, 60);
  }, {kEnter});
  EXPECT_FALSE(screens::SaveAll(false));
  // Categories written, players stopped, matches not begun. The real players file is unchanged
  // because the new contents go to a temporary file first.
  EXPECT_EQ(marks, "√►.");
  EXPECT_EQ(status.substr(0, 30), " Pressez ENTER ou cliquez sur ");
  EXPECT_EQ(ReadBytes("JOUEURS.ZAV"), old);
  ExpectScreenBack("after a failed save");
}

TEST_F(SaveAllTest, FilesThatCannotBePutInPlaceGetNoTick) {
  // Starts from an unchanged state, so that the change still pending at the end comes from the
  // category added next.
  MarkTournamentUnchanged();
  AddCategory(1, "Cadets", 255);
  // The category file cannot be kept as a backup nor replaced.
  std::filesystem::create_directories("CATEGORI.ZAV/x");
  std::string marks, line1;
  script().Then([&] { line1 = Text(16, 10, 48); });
  Script(std::vector{kGiveUp});
  AtWait([&] { marks = Marks(12); }, {kEnter});
  EXPECT_FALSE(screens::SaveAll(false));
  EXPECT_NE(line1.find("5 : Accès au fichier interdit."), std::string::npos) << line1;
  // All three temporary files could be written; the failure comes when they are put in place,
  // which belongs to the last step. Its mark therefore stays at "►" and the user is not told that
  // the save is complete.
  EXPECT_EQ(marks, "√√►");
  EXPECT_FALSE(FileExists(kSaveTempNames[0]) || FileExists(kSaveTempNames[2]));
  // A failed save must leave the tournament marked as changed, or the later saves that look at
  // this would skip it.
  EXPECT_TRUE(TournamentChanged());
}

TEST_F(SaveAllTest, RestoreBoxAndAFailedRestoreKeepsTheTournament) {
  AddCategory(4, "Dames", 8);
  AddPlayer(4, {"A", "B", "", ""});
  Script(std::vector{kEnter});
  ASSERT_TRUE(screens::SaveAll(false));
  core::ResetCategoryTable();
  // A different category in another place: the restore has to bring back number 4 and also remove
  // number 2, so merging the two would fail.
  AddCategory(2, "Autre", 16);
  AtWait([&] { zav::testing::ExpectGolden("restore_box_colour.txt", FullDump()); }, {kEnter});
  EXPECT_TRUE(screens::RestoreAll());
  EXPECT_EQ(core::Category(4).name.view(), "Dames");
  EXPECT_FALSE(core::InUse(core::Category(2)));
  ExpectScreenBack("after a restore");

  RemoveFile("MATCHES.ZAV");
  // Makes the table differ from the files, so it can be seen whether the failed restore copied
  // anything over it.
  core::Category(4).name.assign("Changée"_cp);
  std::string marks;
  Script(std::vector{kGiveUp});
  AtWait([&] { marks = Marks(11); }, {kEnter});
  EXPECT_FALSE(screens::RestoreAll());
  // Categories and players were read before the missing matches file stopped the restore. The
  // table still holds the changed name and its one player, so what was read must not reach it
  // until the whole set is there.
  EXPECT_EQ(marks, "√√►");
  EXPECT_EQ(core::Category(4).name.view(), "Changée"_cp);
  EXPECT_EQ(core::Category(4).registeredCount, 1);
}

// Every error box names the file the failing step was about: a temporary
// file the save could not write, a backup it could not replace, a file the
// restore could not read.
TEST_F(SaveAllTest, EachErrorBoxNamesTheFileItIsAbout) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::function<bool()> run;
    std::string title;
  };
  const auto save = [] { return screens::SaveAll(false); };
  const std::vector<Case> cases = {
      {"a temporary file that cannot be written", [] { std::filesystem::create_directories("JOUEURS.ZA$/x"); }, save,
       "Fichier JOUEURS.ZA$ : Erreur"},
      {"a backup that cannot be replaced", [] {
         std::filesystem::remove("MATCHES.ZA~");
         std::filesystem::create_directories("MATCHES.ZA~/x");
       }, save,
       "Fichier MATCHES.ZA~ : Erreur"},
      {"a save file that cannot be read", [] { std::filesystem::remove("MATCHES.ZAV"); }, [] { return screens::RestoreAll(); },
       "Fichier MATCHES.ZAV : Erreur"},
  };
  for (const Case& c : cases) {
    // Removes the directories left by the case before, which would make the save below fail.
    // Nothing happens where the names do not exist.
    std::filesystem::remove_all("JOUEURS.ZA$");
    std::filesystem::remove_all("MATCHES.ZA~");
    AddCategory(1, "Cadets", 255);
    // Gives each case a complete set of files, so that what fails next is just the file spoiled by
    // the case.
    ASSERT_TRUE(storage::SaveFiles(kAsk)) << c.what;
    c.spoil();
    std::string screen;
    AtWait([&] {
      // Takes the whole screen, so the test does not depend on where the error box is drawn.
      for (int row = 0; row < 25; ++row) screen += Text(0, row, 80) + "\n";
    }, {kGiveUp});
    // After the error box is given up the box still waits for OK; this step checks nothing and
    // Enter ends that wait.
    script().Then([] {});
    Script(std::vector<Input>{kEnter});
    EXPECT_FALSE(c.run()) << c.what;
    EXPECT_NE(screen.find(c.title), std::string::npos) << c.what << "\n" << screen;
  }
}

class AutosaveTest : public SaveAllTest {
 protected:
  void SetUp() override {
    SaveAllTest::SetUp();
    // The save falls due after one minute, and the screen saver is switched off so that it cannot
    // come up in the same time.
    settings::Settings.autosaveDelay = 1;
    settings::Settings.screenSaverDelay = 0;
    tui::PrepareTimers();
    screens::PrepareSaving();
  }
  void TearDown() override {
    // The settings are global, so the defaults are put back for the tests that follow.
    settings::Settings = settings::SettingsRecord{};
    SaveAllTest::TearDown();
  }
  // A minute at 18 timer ticks a second, 1080 ticks.
  static constexpr int kMinute = 18 * 60;
};

TEST_F(AutosaveTest, RunsOnlyForAChangedTournamentAndLeavesADialogAsItWas) {
  // Nothing changed since start-up: yesterday's files stay.
  WriteBytes("CATEGORI.ZAV", "yesterday");
  script().Pass(kMinute);
  // The event wait needs something to return with; the key is queued after the minute, so the
  // timers have run by then.
  script().Key(zav::testing::kEscape);
  tui::NextEvent(tui::kPollAll);
  EXPECT_EQ(ReadBytes("CATEGORI.ZAV"), "yesterday");
  // The due save is settled even though nothing was written: the count starts again from 0 instead
  // of coming due at every tick.
  EXPECT_EQ(tui::TimerState.autosaveCounter, 0);
  EXPECT_FALSE(tui::TimerState.autosaveDue);

  // A category changed, then the save falls due while a name is typed in a dialog.
  AddCategory(1, "Cadets", 255);
  std::string inDialog, afterSave, boxTitle;
  // The minute passes between "JUN" and "IORS". The screen must match the one before the save, and
  // the rest of the name must land in the same field, so the finished name shows that the cursor
  // and the input survived.
  script().Text("JUN").Then([&] { inDialog = FullDump(); }).Pass(kMinute).Then([&] {
    afterSave = FullDump();
  });
  script().Text("IORS");
  script().Key(zav::testing::kEnter).Key(zav::testing::kEnter).Key(zav::testing::kEnter).Key(zav::testing::kEnter);  // the name, ELIMINATOIRES, OK
  ASSERT_TRUE(shell::CreateCategory(2));
  EXPECT_EQ(afterSave, inDialog);
  EXPECT_EQ(core::Category(2).name.view(), "JUNIORS");
  const std::string saved = ReadBytes("CATEGORI.ZAV");
  ASSERT_EQ(saved.size(), 640u);
  EXPECT_EQ(saved.substr(0, 7), "\x06" "Cadets");
  // Records are 32 bytes long, so category 2 starts at byte 32. It was still being typed when the
  // save ran, and must not be saved half made.
  EXPECT_EQ(saved[32 + 21], 0) << "the dialog's unsaved category is not in the file";
  // The dialog was confirmed after the save, so its category is a new change that the next save
  // has to pick up.
  EXPECT_FALSE(TournamentChanged() == false);
}

TEST_F(AutosaveTest, ItsBoxHasItsOwnTitleAndNoWait) {
  AddCategory(1, "Cadets", 255);
  // What the screen shows while the players' file is written.
  std::string box, status;
  FaultPlan plan;
  plan.observe = [&](long) {
    // The hook runs at every file operation. The mark beside the players' line picks out the right
    // moment, and the test for an empty box keeps the first picture only.
    if (Text(12, 11, 1) == "►" && box.empty()) {
      for (int row = 9; row <= 15; ++row) box += Text(0, row, 80) + "\n";
      status = Text(0, 24, 80);
    }
  };
  SetFaultPlan(plan);
  script().Pass(kMinute).Key(zav::testing::kEscape);
  tui::NextEvent(tui::kPollAll);
  // The hook refers to variables of this test, so it is taken out as soon as the save is over.
  ResetFaults();
  EXPECT_EQ(box,
            "jjjjjjjjj ╔════════════ Sauvetage automatique sur disque ════════════╗ jjjjjjjjj\n"
            "kkkkkkkkk ║ √ Sauvetage des catégories dans le fichier CATEGORI.ZAV  ║ kkkkkkkkk\n"
            "lllllllll ║ ► Sauvetage des joueurs dans le fichier JOUEURS.ZAV      ║ lllllllll\n"
            "mmmmmmmmm ║ . Sauvetage des matches dans le fichier MATCHES.ZAV      ║ mmmmmmmmm\n"
            "nnnnnnnnn ║                      <    (O)k    >                      ║ nnnnnnnnn\n"
            "ooooooooo ╚══════════════════════════════════════════════════════════╝ ooooooooo\n"
            "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp\n");
  // Row 24 was painted with "y"; the manual save writes its request for Enter there, the automatic
  // one leaves it alone.
  EXPECT_EQ(status, std::string(80, 'y')) << "no status line of its own";
  EXPECT_EQ(ReadBytes("CATEGORI.ZAV").substr(0, 7), "\x06" "Cadets");
  // The one key in the script was Escape, which does not close an OK wait. That the script is used
  // up and the call returned shows that the box closed by itself.
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(tui::TimerState.autosaveCounter, 0);
  ExpectScreenBack("after the automatic save");
}

}  // namespace
}  // namespace zav::storage

namespace zav::storage {
namespace {

TEST_F(SaveAllTest, TheSaveAtTheEndWritesOnlyAChangedTournamentAndAsksNothing) {
  screens::PrepareSaving();
  WriteBytes("CATEGORI.ZAV", "yesterday");
  SaveBeforeEnd();
  EXPECT_EQ(ReadBytes("CATEGORI.ZAV"), "yesterday");
  testing::AddCategory(3, "Seniors", 8);
  FaultPlan plan;
  // The categories have gone to their temporary file when the players' one fails to open, so the
  // real categories file must still hold yesterday's bytes.
  plan.failAt = kPlayersOpen;
  plan.error = EACCES;
  SetFaultPlan(plan);
  SaveBeforeEnd();  // an empty script: any box would wait and throw
  ResetFaults();
  EXPECT_EQ(ReadBytes("CATEGORI.ZAV"), "yesterday");
  // The failure left the tournament marked as changed, so a second call tries again and, without
  // the fault, writes it.
  SaveBeforeEnd();
  // Category 3 starts at byte 64, after two records of 32; the name follows its length, 7.
  EXPECT_EQ(ReadBytes("CATEGORI.ZAV").substr(64, 8), "\x07Seniors");
  EXPECT_FALSE(TournamentChanged());
  ExpectScreenBack("nothing drawn");
}

}  // namespace
}  // namespace zav::storage
