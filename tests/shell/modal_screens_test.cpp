// The contract every modal screen keeps: entered with the mouse cursor
// hidden, it shows the cursor exactly while it waits for input (fields
// excepted: they wait with it hidden), hides it for help and the debug box,
// and gives back the hide count and the screen it found, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "help/debug_box.h"
#include "help/help_viewer.h"
#include "matches/match_list_creation.h"
#include "matches/next_round.h"
#include "matches/ranking_screen.h"
#include "matches/results_list.h"
#include "options/options_dialog.h"
#include "platform/mouse_driver.h"
#include "players/player_dialog.h"
#include "players/player_picker.h"
#include "players/pool_division.h"
#include "print/preview.h"
#include "print/print_file.h"
#include "settings/settings.h"
#include "shell/category_chooser.h"
#include "shell/category_dialog.h"
#include "shell/main_menu.h"
#include "shell/management_menu.h"
#include "storage/file_slots.h"
#include "screens/index_boxes.h"
#include "storage/index_files.h"
#include "screens/save_restore.h"
#include "storage/save_all.h"
#include "support/printer_recorder.h"
#include "support/screen_fixture.h"
#include "tui/error_box.h"
#include "tui/input_loop.h"
#include "tui/message_box.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"

namespace zav::shell {
namespace {

using testing::Extended;
using testing::Input;
using testing::kEnter;
using testing::kEscape;
using testing::kTab;
using testing::Key;
using testing::kNo;
using testing::kYes;

const Input kF1 = Extended(tui::scan::kF1);
const Input kCtrlF4 = Extended(tui::scan::kCtrlF4);

// One input and how the screen waits for it: a screen's own wait shows the
// mouse cursor, a field's wait keeps it hidden.
struct Step {
  Input input;
  bool mouseShown;
};
Step Waiting(Input in) { return {in, true}; }
Step InField(Input in) { return {in, false}; }

struct HelpCall {
  int topic;  // -1 for the debug box
  bool mouseShown;
};
std::vector<HelpCall> helpCalls;
void RecordHelp(int topic) { helpCalls.push_back({topic, tui::MouseShowing()}); }
void RecordDebugBox() { helpCalls.push_back({-1, tui::MouseShowing()}); }

struct ModalCase {
  const char* name;
  std::vector<Step> steps;
  std::function<void()> run;
  std::vector<int> helpTopics;  // the F1 and Ctrl-F4 calls, in order
};

class ModalScreensTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    UseScheme(true);
    helpCalls.clear();
    tui::SetHelpHooks(RecordHelp, RecordDebugBox);
    core::CategoryRecord& c = core::Category(1);
    c.name.assign("SENIORS");
    c.situation = core::kPools;
    AddPlayer(c, "DUPONT", "Jean");
    AddPlayer(c, "MARTIN", "Paul");
  }
  void TearDown() override {
    tui::SetHelpHooks(nullptr, nullptr);
    storage::ResetLineTable();
    storage::ResetFileSlots();
    tui::CurrentFileName.clear();
    ScreenTest::TearDown();
  }

  // Thirty lines of help text, read from memory.
  static help::HelpText ShortHelpText() {
    help::HelpText t;
    t.count = 30;
    t.open = [] { return true; };
    t.close = [] {};
    t.read = [](int line, std::string& text) {
      text = "ligne " + std::to_string(line);
      return true;
    };
    return t;
  }

  void AddPlayer(core::CategoryRecord& c, const char* last, const char* first) {
    auto* p = core::NewRecord<core::PlayerRecord>();
    p->lastName.assign(last);
    p->firstName.assign(first);
    p->inRunning = 1;
    core::AppendPlayer(c, p);
    ++c.registeredCount;
    ++c.inRunningCount;
  }

  // Category 1's only match, DUPONT - MARTIN, played or not.
  static void OneMatch(bool played) {
    core::CategoryRecord& c = core::Category(1);
    core::FreeMatches(c);
    auto* m = core::NewRecord<core::MatchRecord>();
    m->player1 = c.firstPlayer;
    m->player2 = c.lastPlayer;
    if (played) {
      m->setScores[0] = {21, 5};
      m->setScores[1] = {21, 5};
    }
    core::AppendMatch(c, m);
    c.matchCount = 1;
    c.unplayedCount = played ? 0 : 1;
  }

  void Check(const ModalCase& c) {
    SCOPED_TRACE(c.name);
    helpCalls.clear();
    PaintBusyScreen();
    const std::string before = testing::FullDump();
    const tui::ScreenStateRecord state = tui::ScreenState;
    const int hidden = platform::MouseDriver.hideCount;
    ASSERT_FALSE(tui::MouseShowing());

    int step = 0;
    for (const Step& s : c.steps) {
      script().Then([s, step] {
        EXPECT_EQ(tui::MouseShowing(), s.mouseShown) << "while waiting for input " << step;
      });
      Script(std::vector<Input>{s.input});
      ++step;
    }
    c.run();

    EXPECT_TRUE(script().ScriptEmpty()) << "the screen closed before its last input";
    EXPECT_EQ(platform::MouseDriver.hideCount, hidden);
    EXPECT_EQ(testing::FullDump(), before);
    EXPECT_EQ(tui::ScreenState.windowLeft, state.windowLeft);
    EXPECT_EQ(tui::ScreenState.windowTop, state.windowTop);
    EXPECT_EQ(tui::ScreenState.windowRight, state.windowRight);
    EXPECT_EQ(tui::ScreenState.windowBottom, state.windowBottom);
    EXPECT_EQ(tui::ScreenState.cursorColumn, state.cursorColumn);
    EXPECT_EQ(tui::ScreenState.cursorRow, state.cursorRow);
    EXPECT_EQ(tui::ScreenState.attribute, state.attribute);

    std::vector<int> topics;
    for (const HelpCall& h : helpCalls) {
      topics.push_back(h.topic);
      EXPECT_FALSE(h.mouseShown) << "help " << h.topic << " opened with the mouse cursor shown";
    }
    EXPECT_EQ(topics, c.helpTopics);
  }
};

TEST_F(ModalScreensTest, EveryScreenKeepsTheContract) {
  const ModalCase cases[] = {
      {"message box", {Waiting(kF1), Waiting(kNo)}, [] { tui::MessageBox(201); }, {}},
      {"error box", {Waiting(kEnter)}, [] { tui::ErrorBox(1001); }, {}},
      {"category chooser",
       {Waiting(kF1), Waiting(kCtrlF4), Waiting(kEscape)},
       [] { ChooseCategory(kChooseInUse); },
       {615, -1}},
      // Enter is pushed at opening: the name is edited at once.
      {"category dialog",
       {InField(kF1), InField(kEscape), Waiting(kF1), Waiting(kEnter)},
       [] { CategoryDialog(1, 1); },
       {700, 700}},
      {"category creation",
       {InField(kEscape), Waiting(kEnter)},
       [] { CreateCategory(2); },
       {}},
      {"category deletion", {Waiting(kNo)}, [] { DeleteCategory(1); }, {}},
      {"situation picker", {Waiting(kF1), Waiting(kEscape)}, [] { PickSituation(1); }, {681}},
      {"player dialog",
       {InField(kF1), InField(kEscape), Waiting(kF1), Waiting(kEnter)},
       [] {
         core::PlayerRecord record;
         players::PlayerDialog(record);
       },
       {1117, 1117}},
      {"player picker",
       {Waiting(kF1), Waiting(kEscape)},
       [] { players::PickPlayer(core::Category(1)); },
       {1091}},
      // Registration opens the player dialog; the menu waits again after it.
      {"management menu",
       {Waiting(kF1), Waiting(Key('i', 0x17)), InField(kEscape), Waiting(kEnter), Waiting(Key('m', 0x32)),
        Waiting(kEscape), Waiting(kEscape)},
       [] { ManagementMenu(1); },
       {958}},
      // One visit to the management menu, then the main menu waits again.
      {"main menu",
       {Waiting(kF1), Waiting(Key('g', 0x22)), Waiting(kEnter), Waiting(kEscape), Waiting(Key('q', 0x10)),
        Waiting(kNo), Waiting(kYes)},
       [] { RunMainMenu(); },
       {503}},
      // The pool count, the distribution, a pool number cancelled, the
      // distribution abandoned.
      {"division into pools",
       {InField(kF1), InField(kEnter), Waiting(kF1), Waiting(kEnter), Waiting(kF1), Waiting(kEnter), InField(kF1),
        InField(kEscape), Waiting(kF1), Waiting(kEnter), Waiting(kEscape), Waiting(kYes)},
       [] { players::DividePools(1); },
       {1262, 1262, 1281, 1297, 1297}},
      // The final's pairing: an Escape answered no, then its only pair.
      {"pairing",
       {Waiting(kF1), Waiting(kEnter), Waiting(kEscape), Waiting(kNo), Waiting(kEnter)},
       [] {
         core::Category(1).situation = 1;
         matches::CreateMatchList(1);
       },
       {1339}},
      // The results list, its result dialog opened on the match, its
      // editor at once, left by Escape to Annuler.
      {"results list",
       {Waiting(kF1), Waiting(kEnter), InField(kF1), InField(kEscape), Waiting(kF1), Waiting(kEnter),
        Waiting(kEscape)},
       [] {
         OneMatch(false);
         matches::ResultsList(1);
       },
       {1360, 1393, 1393}},
      {"ranking", {Waiting(kF1), Waiting(kEscape)}, [] { matches::ShowRanking(1); }, {1185}},
      // The next round's picker (its Ctrl-F4 is a help topic), the final
      // chosen, its selection abandoned.
      {"next round",
       {Waiting(kF1), Waiting(kCtrlF4), Waiting(Extended(tui::scan::kEnd)), Waiting(Extended(tui::scan::kUp)),
        Waiting(kEnter), Waiting(kF1), Waiting(kEscape), Waiting(kYes)},
       [] {
         OneMatch(true);
         matches::PassToNextRound(1);
       },
       {1442, 1415, 1502}},
      // A box waits with the mouse cursor, a delay's field without it;
      // Escape in the field goes to Annuler.
      {"options dialog",
       {Waiting(kF1), Waiting(kTab), Waiting(kTab), InField(kF1), InField(kEscape), Waiting(kF1), Waiting(kEnter)},
       [] { options::OptionsDialog(); },
       {859, 868, 826}},
      {"save", {Waiting(kF1), Waiting(kEnter)}, [] { screens::SaveAll(false); }, {791}},
      // The automatic save only shows its box while it writes.
      {"automatic save", {}, [] { screens::SaveAll(true); }, {}},
      {"restore",
       {Waiting(kEnter), Waiting(kF1), Waiting(kEnter)},
       [] {
         screens::SaveAll(false);
         screens::RestoreAll();
       },
       {805}},
      // The boxes that do not wait: the print file started, its index built.
      {"print file box", {}, [] { print::InitPrintFile(1); }, {}},
      {"index box",
       {},
       [] {
         print::InitPrintFile(1);
         screens::BuildIndex(storage::kPrintIndexKind, 1);
       },
       {}},
      {"printing box",
       {},
       [] {
         print::InitPrintFile(1);
         print::PrintFile(1);
       },
       {}},
      // The main menu's printing: the index built, the preview, a printing
      // asked for and done, the preview waiting again.
      {"preview",
       {Waiting(kF1), Waiting(kCtrlF4), Waiting(Key('i', 0x17)), Waiting(kYes), Waiting(kEscape)},
       [] {
         print::InitPrintFile(1);
         settings::Settings.printerType = settings::PrinterType::kUserDefined;
         print::PrintCategory(1);
         settings::Settings.printerType = settings::PrinterType::kNone;
       },
       {734, -1}},
      {"preview with no printer",
       {Waiting(Key('i', 0x17)), Waiting(kEnter), Waiting(kEscape)},
       [] {
         print::InitPrintFile(1);
         print::PrintCategory(1);
       },
       {}},
      // The viewer opens no help over itself; its table of contents is
      // left by Escape.
      {"help viewer and contents",
       {Waiting(kF1), Waiting(kCtrlF4), Waiting(Key('t', 0x14)), Waiting(kF1), Waiting(kEscape),
        Waiting(kEscape)},
       [] { help::RunViewer(1, ShortHelpText()); },
       {}},
      {"debug box", {Waiting(kF1), Waiting(kCtrlF4), Waiting(kEnter)}, [] { help::ShowDebugBox(); }, {2049}},
  };
  testing::PrinterRecorder printer;
  for (const ModalCase& c : cases) Check(c);
}

}  // namespace
}  // namespace zav::shell
