#include "tui/mouse.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input.h"
#include "platform/mouse_driver.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "support/screen_fixture.h"
#include "tui/burst_console.h"
#include "tui/detection.h"
#include "tui/input_loop.h"
#include "tui/timers.h"

namespace zav::tui {
namespace {

using namespace zav::platform::literals;

class MouseTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetTimers();
    ResetMouse();
    Detected = {};
  }
};

TEST_F(MouseTest, InUseOnlyWhenTheTerminalReportsTheMouse) {
  platform::ResetMouseDriver(false);
  EXPECT_FALSE(InitMouse());
  EXPECT_FALSE(MouseInfo.inUse);
  EXPECT_FALSE(script().MouseReported());
  EXPECT_EQ(platform::MouseDriver.handler, nullptr);
  ShowMouse();
  EXPECT_EQ(platform::MouseDriver.hideCount, 1);

  platform::ResetMouseDriver(true);
  EXPECT_TRUE(InitMouse());
  EXPECT_TRUE(MouseInfo.inUse);
  EXPECT_TRUE(MouseInfo.infoRead);
  EXPECT_EQ(platform::MouseDriver.eventMask, platform::kMouseMoved | platform::kMouseLeftPressed);
  EXPECT_NE(platform::MouseDriver.handler, nullptr);
  // No driver type or version exists here: shown as not detected.
  EXPECT_EQ(Detected.mouseType, std::string("(Erreur de détection)"_cp));
  EXPECT_EQ(Detected.mouseVersion, "0.0");
}

TEST_F(MouseTest, HandlerRecordsPressesOnCellsAndMovesClearThem) {
  ASSERT_TRUE(InitMouse());
  struct Step {
    std::uint16_t mask, x, y;
    bool pending;
    std::uint16_t column, row;
  };
  const Step steps[] = {
      {platform::kMouseLeftPressed, 47, 23, true, 5, 2},   // pixels into cells
      {platform::kMouseMoved, 400, 96, false, 5, 2},       // a move keeps the cell
      {platform::kMouseMoved | platform::kMouseLeftPressed, 8, 199, true, 1, 24},
      {platform::kMouseLeftPressed, 639, 0, true, 79, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.mask << " " << s.x << "," << s.y);
    TimerState.idleCounter = 500;
    platform::MouseDriver.handler(s.mask, 1, s.x, s.y);
    EXPECT_EQ(MouseEvents.clickPending, s.pending);
    EXPECT_EQ(MouseEvents.clickColumn, s.column);
    EXPECT_EQ(MouseEvents.clickRow, s.row);
    EXPECT_EQ(TimerState.idleCounter, 0);
  }
}

TEST_F(MouseTest, LoopsTakePendingClicksOnlyWhenTheyPollThem) {
  ASSERT_TRUE(InitMouse());
  // A click the screen takes, and clears.
  script().Click(5, 7);
  InputEvent ev = NextEvent(kPollAll);
  EXPECT_EQ(ev.kind, InputEvent::Kind::kClick);
  EXPECT_EQ(ev.column, 5);
  EXPECT_EQ(ev.row, 7);
  EXPECT_FALSE(MouseEvents.clickPending);

  // A click followed by a move before the screen looks at it is lost.
  script()
      .Then([] {
        platform::MouseDriverEvent(platform::kMouseLeftPressed, 1, 5, 7);
        platform::MouseDriverEvent(platform::kMouseMoved, 0, 6, 7);
      })
      .Key('q', 0x10);
  ev = NextEvent(kPollAll);
  EXPECT_EQ(ev.kind, InputEvent::Kind::kKey);
  EXPECT_EQ(ev.code, 'q');

  // A loop without clicks leaves it pending for the next one.
  script().Click(9, 3).Key(zav::testing::kF1);
  ev = NextEvent(kPollScreenSaver);
  EXPECT_TRUE(ev.extended);
  EXPECT_EQ(ev.code, 0x3B);
  EXPECT_TRUE(MouseEvents.clickPending);
}

TEST_F(MouseTest, NestedHandlerCallsAreIgnored) {
  // Ticks handed out while the handler runs call it again with a move.
  testing::BurstConsole burst;
  platform::InstallConsole(&burst);
  ASSERT_TRUE(InitMouse());
  platform::SetTickHandler([] { platform::MouseDriver.handler(platform::kMouseMoved, 0, 0, 0); });
  burst.bursts.push_back({10, testing::BurstConsole::Kind::kClick, 0, 3, 4});
  platform::WaitForInput();
  EXPECT_TRUE(MouseEvents.clickPending);
  EXPECT_EQ(MouseEvents.clickColumn, 3);
  EXPECT_EQ(MouseEvents.clickRow, 4);
  platform::SetTickHandler(nullptr);
  platform::InstallConsole(&script());
}

TEST_F(MouseTest, ReleaseGivesTheDriverItsStateBack) {
  ASSERT_TRUE(InitMouse());
  EXPECT_TRUE(script().MouseReported());
  ShowMouse();
  EXPECT_TRUE(platform::MouseDriverShowing());
  ReleaseMouse();
  EXPECT_FALSE(script().MouseReported());  // the terminal has its mouse back
  EXPECT_FALSE(MouseInfo.inUse);
  EXPECT_FALSE(platform::MouseDriverShowing());
  EXPECT_EQ(platform::MouseDriver.handler, nullptr);
  EXPECT_EQ(platform::MouseDriver.eventMask, 0);
  ShowMouse();  // out of use: the driver is not touched
  EXPECT_FALSE(platform::MouseDriverShowing());
}

}  // namespace
}  // namespace zav::tui
