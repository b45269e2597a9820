#include "tui/screen_saver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "settings/settings.h"
#include "support/screen_fixture.h"
#include "tui/burst_console.h"
#include "tui/input_loop.h"
#include "tui/message_box.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::tui {
namespace {

int gAutosaveRuns = 0;
void CountingAutosave() {
  ++gAutosaveRuns;
  AutosaveDone();
}

class ScreenSaverTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetTimers();
    ResetMouse();
    gAutosaveRuns = 0;
    ASSERT_TRUE(InitMouse());
    // A screen with something on it, a window, colours and a cursor of its
    // own, the mouse shown as while a screen waits.
    SetBackground(1);
    SetForeground(14);
    GoTo(2, 3);
    WriteText("Tableau des poules");
    SetWindow(10, 5, 60, 20);
    SetBackground(4);
    SetForeground(15);
    ClearWindow();
    GoTo(3, 4);
    WriteText("Joueur");
    ShowMouse();
    before_ = testing::FullDump();
  }
  void Prepare(std::uint8_t autosaveDelay, std::uint8_t screenSaverDelay) {
    settings::Settings.autosaveDelay = autosaveDelay;
    settings::Settings.screenSaverDelay = screenSaverDelay;
    PrepareTimers();
  }
  bool Black() {
    for (int row = 0; row < 25; ++row)
      for (int column = 0; column < 80; ++column)
        if (script().CharAt(column, row) != ' ' || Attr(column, row) != 0) return false;
    return true;
  }
  // The screen and the caller's window, colours and cursor as before.
  void ExpectRestored() {
    EXPECT_EQ(testing::FullDump(), before_);
    EXPECT_EQ(ScreenState.windowLeft, 10);
    EXPECT_EQ(ScreenState.windowTop, 5);
    EXPECT_EQ(ScreenState.windowRight, 60);
    EXPECT_EQ(ScreenState.windowBottom, 20);
    EXPECT_EQ(ScreenState.background, 4);
    EXPECT_EQ(ScreenState.foreground, 15);
    EXPECT_EQ(ScreenState.cursorColumn, 9);
    EXPECT_EQ(ScreenState.cursorRow, 4);
    EXPECT_TRUE(platform::MouseDriverShowing());
  }
  std::string before_;
};

TEST_F(ScreenSaverTest, BlanksAfterTheDelayInEveryLoopThatPollsIt) {
  // Menus and lists, the field editor, and the message and error boxes.
  for (unsigned flags : {unsigned{kPollAll}, kPollScreenSaver | kPollAutosave, unsigned{kPollScreenSaver}}) {
    SCOPED_TRACE(flags);
    ResetTimers();
    Prepare(15, 3);
    script()
        .Pass(3239)
        .Then([&] { EXPECT_FALSE(Black()); })
        .Pass(1)
        .Then([&] {
          EXPECT_TRUE(Black());
          EXPECT_FALSE(platform::MouseDriverShowing());
        })
        .Key('x', 0x2D);
    InputEvent ev = NextEvent(flags);
    // The key that ended it reaches the screen.
    EXPECT_EQ(ev.kind, InputEvent::Kind::kKey);
    EXPECT_EQ(ev.code, 'x');
    ExpectRestored();
    EXPECT_FALSE(TimerState.screenSaverDue);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

TEST_F(ScreenSaverTest, BlanksWhileAMessageBoxWaitsAndTheKeyAnswersIt) {
  Prepare(15, 3);
  std::string withBox;
  script()
      .Pass(3239)
      .Then([&] {
        EXPECT_FALSE(Black());
        withBox = testing::FullDump();
      })
      .Pass(1)
      .Then([&] { EXPECT_TRUE(Black()); })
      .Then([&] {})  // a wait that is not activity leaves it black
      .Then([&] { EXPECT_TRUE(Black()); })
      .Key('O', 0x18);
  EXPECT_TRUE(MessageBox(201));
  EXPECT_NE(withBox, before_);
  EXPECT_EQ(testing::FullDump(), before_);
}

TEST_F(ScreenSaverTest, NotPolledOrOffItNeverBlanks) {
  struct Case {
    std::uint8_t delay;
    unsigned flags;
  };
  for (Case c : {Case{3, kPollAutosave | kPollClicks}, Case{0, kPollAll}}) {
    ResetTimers();
    Prepare(15, c.delay);
    script().Pass(4000).Then([&] { EXPECT_FALSE(Black()); }).Key('x', 0x2D);
    EXPECT_EQ(NextEvent(c.flags).code, 'x');
    EXPECT_TRUE(TimerState.screenSaverDue);
  }
}

TEST_F(ScreenSaverTest, MouseEndsItAndAClickStaysForTheScreen) {
  Prepare(15, 3);
  script().Pass(3240).Then([&] { EXPECT_TRUE(Black()); }).Move(30, 12).Then([&] { ExpectRestored(); }).Key('y', 0x15);
  EXPECT_EQ(NextEvent(kPollAll).code, 'y');

  script().Pass(3240).Then([&] { EXPECT_TRUE(Black()); }).Click(7, 8);
  InputEvent ev = NextEvent(kPollAll);
  EXPECT_EQ(ev.kind, InputEvent::Kind::kClick);
  EXPECT_EQ(ev.column, 7);
  EXPECT_EQ(ev.row, 8);
  ExpectRestored();
}

TEST_F(ScreenSaverTest, AutosaveDueWhileBlackIsDroppedAndTheNextComesAWholeDelayLater) {
  SetAutosaveRoutine(CountingAutosave);
  Prepare(2, 1);  // saves every 2160 ticks, blanks after 1080
  script()
      .Pass(1080)
      .Pass(1200)
      .Then([&] {
        EXPECT_TRUE(Black());
        EXPECT_TRUE(TimerState.autosaveDue);
      })
      .Key('k', 0)
      // Keys keep the saver away while the next delay runs.
      .Pass(1000)
      .Key('l', 0)
      .Pass(1000)
      .Key('m', 0)
      .Pass(159)
      .Key('n', 0)
      .Pass(1)
      .Key('o', 0);
  std::vector<int> runs;
  for (int i = 0; i < 5; ++i) {
    NextEvent(kPollAll);
    runs.push_back(gAutosaveRuns);
  }
  EXPECT_EQ(runs, (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(ScreenSaverTest, AutosaveDueInTheSameWakeRunsBeforeTheScreenGoesBlack) {
  // One long sleep (a machine waking from suspend) brings both delays at
  // once: the save that is due is not dropped by the saver.
  SetAutosaveRoutine(CountingAutosave);
  testing::BurstConsole burst;
  platform::InstallConsole(&burst);
  Prepare(2, 1);  // saves every 2160 ticks, blanks after 1080
  burst.bursts.push_back({2200, testing::BurstConsole::Kind::kKey, 'a'});
  EXPECT_EQ(NextEvent(kPollAll).code, 'a');
  EXPECT_EQ(gAutosaveRuns, 1);
  EXPECT_FALSE(TimerState.screenSaverDue);
  platform::InstallConsole(&script());
  ExpectRestored();
}

TEST_F(ScreenSaverTest, KeyInTheWakeThatMadeItDueEndsItAtOnce) {
  // The sleep reaches the threshold and a key arrives in the same wake.
  testing::BurstConsole burst;
  platform::InstallConsole(&burst);
  Prepare(15, 3);
  burst.bursts.push_back({3300, testing::BurstConsole::Kind::kKey, 'a'});
  EXPECT_EQ(NextEvent(kPollAll).code, 'a');
  EXPECT_FALSE(TimerState.screenSaverDue);
  platform::InstallConsole(&script());
  ExpectRestored();
}

TEST_F(ScreenSaverTest, WaitSleepsUntilActivity) {
  Prepare(15, 3);
  script().Pass(3240).Then([&] { EXPECT_TRUE(Black()); });
  int presents = 0;
  script().Then([&] { presents = script().Presents(); }).Pass(100000).Key('z', 0x2C);
  EXPECT_EQ(NextEvent(kPollAll).code, 'z');
  // Woken for the autosave threshold and a few far horizons, not each tick.
  EXPECT_LT(script().Presents() - presents, 20);
  // The autosave that fell due in the dark did not run.
  EXPECT_EQ(TimerState.autosaveCounter, 0);
}

}  // namespace
}  // namespace zav::tui
