#include "tui/timers.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/input.h"
#include "platform/ticks.h"
#include "settings/settings.h"
#include "support/screen_fixture.h"
#include "tui/burst_console.h"
#include "tui/input_loop.h"
#include "tui/mouse.h"

namespace zav::tui {
namespace {

int gAutosaveRuns = 0;
void CountingAutosave() {
  ++gAutosaveRuns;
  AutosaveDone();
}

class TimersTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetTimers();
    ResetMouse();
    gAutosaveRuns = 0;
  }
  void Prepare(std::uint8_t autosaveDelay, std::uint8_t screenSaverDelay) {
    settings::Settings.autosaveDelay = autosaveDelay;
    settings::Settings.screenSaverDelay = screenSaverDelay;
    PrepareTimers();
  }
  // Runs the script's waits as an idle program would; returns how many.
  int Drain() {
    int waits = 0;
    while (!script().ScriptEmpty()) {
      platform::WaitForInput();
      ++waits;
    }
    return waits;
  }
};

TEST_F(TimersTest, EachDelayFallsDueAfterExactlyItsTicks) {
  struct Case {
    std::uint8_t delay;
    std::int32_t ticks;
  };
  for (Case c : {Case{3, 3240}, Case{15, 16200}, Case{60, 64800}, Case{99, 106920}}) {
    SCOPED_TRACE(c.delay);
    ResetTimers();
    Prepare(c.delay, c.delay);
    EXPECT_EQ(TimerState.ticksPerSecond, 18);
    EXPECT_EQ(TimerState.autosaveThreshold, c.ticks);
    EXPECT_EQ(TimerState.screenSaverThreshold, c.ticks);
    script().Pass(c.ticks - 1);
    Drain();
    EXPECT_FALSE(TimerState.autosaveDue);
    EXPECT_FALSE(TimerState.screenSaverDue);
    script().Pass(1);
    Drain();
    EXPECT_TRUE(TimerState.autosaveDue);
    EXPECT_TRUE(TimerState.screenSaverDue);
    EXPECT_EQ(TimerState.autosaveCounter, c.ticks);
    EXPECT_EQ(TimerState.idleCounter, c.ticks);
  }
}

TEST_F(TimersTest, IdleWaitSleepsUntilTheNextThreshold) {
  Prepare(15, 3);
  EXPECT_EQ(platform::IdleTimeoutTicks(), 3240);
  // Wakes at 3240 (saver due), at 16200 (autosave due), then once more for
  // the rest: never once a tick.
  script().Pass(20000);
  EXPECT_EQ(Drain(), 3);
  EXPECT_TRUE(TimerState.screenSaverDue);
  EXPECT_TRUE(TimerState.autosaveDue);

  // A delay that is off does not wake the wait.
  ResetTimers();
  Prepare(15, 0);
  EXPECT_EQ(platform::IdleTimeoutTicks(), 16200);
  script().Pass(100);
  Drain();
  EXPECT_EQ(platform::IdleTimeoutTicks(), 16100);
}

TEST_F(TimersTest, AutosaveRunsOnlyWhenItsDelayIsOnAndTheLoopPollsIt) {
  struct Case {
    std::uint8_t delay;
    unsigned flags;
    int runs;
  };
  for (Case c : {Case{1, kPollAll, 1}, Case{1, kPollScreenSaver | kPollAutosave, 1},
                 Case{1, kPollScreenSaver, 0}, Case{0, kPollAll, 0}}) {
    SCOPED_TRACE(::testing::Message() << int{c.delay} << " " << c.flags);
    ResetTimers();
    gAutosaveRuns = 0;
    SetAutosaveRoutine(CountingAutosave);
    Prepare(c.delay, 3);
    script().Pass(1080).Key('a', 0x1E);
    InputEvent ev = NextEvent(c.flags);
    EXPECT_EQ(ev.code, 'a');
    EXPECT_EQ(gAutosaveRuns, c.runs);
    // The flag rises whatever the delay; only a run lowers it.
    EXPECT_EQ(TimerState.autosaveDue, c.runs == 0);
  }
}

TEST_F(TimersTest, DefaultAutosaveRoutineOnlyStartsTheDelayAgain) {
  Prepare(1, 3);
  // Runs at 1080, so the counter holds the 20 ticks since.
  script().Pass(1100).Key('a', 0x1E);
  NextEvent(kPollAll);
  EXPECT_FALSE(TimerState.autosaveDue);
  EXPECT_EQ(TimerState.autosaveCounter, 20);
}

TEST_F(TimersTest, TicksBeforeAnEventDoNotCountAfterIt) {
  // The terminal wakes from a long sleep with the input and the ticks of the
  // sleep together: the idle delay must start again at the input.
  for (auto kind : {testing::BurstConsole::Kind::kKey, testing::BurstConsole::Kind::kClick}) {
    ResetTimers();
    ResetMouse();
    testing::BurstConsole burst;
    platform::InstallConsole(&burst);
    ASSERT_TRUE(InitMouse());
    Prepare(15, 3);
    burst.bursts.push_back({3000, kind, 'a', 4, 5});
    InputEvent ev = NextEvent(kPollAll);
    EXPECT_EQ(ev.kind, kind == testing::BurstConsole::Kind::kKey ? InputEvent::Kind::kKey : InputEvent::Kind::kClick);
    EXPECT_EQ(TimerState.idleCounter, 0);
    EXPECT_EQ(TimerState.autosaveCounter, 3000);
    platform::InstallConsole(&script());
  }
}

TEST_F(TimersTest, PreparingAgainStartsBothDelaysAfresh) {
  // A delay of 0 has a threshold of 0, so its flag rises at every tick; once
  // the delay is set again it must still take a whole delay to fall due.
  struct Case {
    std::uint8_t autosaveBefore, screenSaverBefore;
  };
  for (Case c : {Case{0, 3}, Case{15, 0}}) {
    SCOPED_TRACE(::testing::Message() << int{c.autosaveBefore} << " " << int{c.screenSaverBefore});
    ResetTimers();
    gAutosaveRuns = 0;
    SetAutosaveRoutine(CountingAutosave);
    Prepare(c.autosaveBefore, c.screenSaverBefore);
    script().Pass(10);
    Drain();
    ASSERT_TRUE(c.autosaveBefore == 0 ? TimerState.autosaveDue : TimerState.screenSaverDue);
    Prepare(15, 3);
    EXPECT_FALSE(TimerState.autosaveDue);
    EXPECT_FALSE(TimerState.screenSaverDue);
    script().Pass(100).Key('a', 0x1E);
    EXPECT_EQ(NextEvent(kPollAll).code, 'a');
    EXPECT_EQ(gAutosaveRuns, 0);
    EXPECT_EQ(TimerState.autosaveCounter, 100);
  }
}

TEST_F(TimersTest, CountersStopAtTheirMaximum) {
  Prepare(15, 3);
  TimerState.autosaveCounter = INT32_MAX - 1;
  TimerState.idleCounter = INT32_MAX - 1;
  script().Pass(3);
  Drain();
  EXPECT_EQ(TimerState.autosaveCounter, INT32_MAX);
  EXPECT_EQ(TimerState.idleCounter, INT32_MAX);
  EXPECT_TRUE(TimerState.autosaveDue);
  EXPECT_TRUE(TimerState.screenSaverDue);
}

TEST_F(TimersTest, ReleasedTimersCountNothing) {
  Prepare(1, 1);
  ReleaseTimers();
  EXPECT_EQ(platform::IdleTimeoutTicks(), -1);
  script().Pass(5000);
  Drain();
  EXPECT_EQ(TimerState.autosaveCounter, 0);
  EXPECT_FALSE(TimerState.autosaveDue);
  EXPECT_FALSE(TimerState.screenSaverDue);
}

}  // namespace
}  // namespace zav::tui
