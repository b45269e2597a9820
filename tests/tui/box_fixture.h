// Shared by the message box and error box tests: a busy screen under the
// box, a caller with its own window, colours and cursor, the mouse in use
// and hidden as the boxes expect, and inputs scripted from a small table.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::tui::boxtest {

using zav::testing::Click;
using zav::testing::Extended;
using zav::testing::Input;
using zav::testing::kEnter;
using zav::testing::kEscape;
using zav::testing::Key;
using zav::testing::kTab;

struct AnswerCase {
  const char* what;
  std::vector<Input> inputs;  // the last one must close the box
  bool answer;
};

class BoxTest : public testing::ScreenTest {
 protected:
  void SetUp() override { UseScheme(true); }

  void UseScheme(bool colours) {
    ScreenTest::UseScheme(colours);
    PaintCaller();
  }

  // A screen whose every cell differs from its neighbours in character or
  // attribute, then a caller's window, blinking colour and cursor.
  void PaintCaller() {
    for (int row = 0; row < 25; ++row) {
      SetBackground(static_cast<std::uint8_t>(row % 8));
      SetForeground(static_cast<std::uint8_t>((row + 9) % 16));
      GoTo(0, row);
      std::string line;
      for (int column = 0; column < 80; ++column) line += static_cast<char>('a' + (row + column) % 26);
      WriteText(line);
    }
    SetWindow(5, 3, 70, 20);
    SetBackground(1);
    SetForeground(128 + 14);
    GoTo(4, 6);
    before_ = testing::FullDump();
    beforeState_ = ScreenState;
    beforeHideCount_ = platform::MouseDriver.hideCount;
  }

  // Every cell, the window, the colours, the cursor and the hidden mouse
  // are those of before the box; every scripted input was used.
  void ExpectRestored() {
    EXPECT_EQ(testing::FullDump(), before_);
    EXPECT_EQ(ScreenState.windowLeft, beforeState_.windowLeft);
    EXPECT_EQ(ScreenState.windowTop, beforeState_.windowTop);
    EXPECT_EQ(ScreenState.windowRight, beforeState_.windowRight);
    EXPECT_EQ(ScreenState.windowBottom, beforeState_.windowBottom);
    EXPECT_EQ(ScreenState.cursorColumn, beforeState_.cursorColumn);
    EXPECT_EQ(ScreenState.cursorRow, beforeState_.cursorRow);
    EXPECT_EQ(ScreenState.background, beforeState_.background);
    EXPECT_EQ(ScreenState.foreground, beforeState_.foreground);
    EXPECT_EQ(ScreenState.attribute, beforeState_.attribute);
    EXPECT_EQ(platform::MouseDriver.hideCount, beforeHideCount_);
    EXPECT_FALSE(platform::MouseDriverShowing());
    EXPECT_TRUE(script().ScriptEmpty()) << "the box closed before its last input";
  }

  // Each case's inputs answer `box` (called once a case) as the case says,
  // and the box leaves everything as it found it.
  template <typename Box>
  void ExpectAnswers(const std::vector<AnswerCase>& cases, Box box, const std::string& trace = "") {
    for (const AnswerCase& c : cases) {
      SCOPED_TRACE(trace + c.what);
      Script(c.inputs);
      EXPECT_EQ(box(), c.answer);
      ExpectRestored();
    }
  }

  std::string before_;
  ScreenStateRecord beforeState_;
  int beforeHideCount_ = 0;
};

}  // namespace zav::tui::boxtest
