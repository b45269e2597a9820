// Shared by the message box and error box tests: a busy screen under the
// box, a caller with its own window, colours and cursor, the mouse in use
// and hidden as the boxes expect, and inputs scripted from a small table.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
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

// The four colours of a box in one scheme.
struct SchemeColours {
  bool colours;
  std::uint8_t frame, title, button, selected;
};

// What a cell of a box shows: the frame, the title, a button (selected or
// not), the shadow (grey on black) or the status line of the scheme.
enum class Role { kFrame, kTitle, kButton, kSelected, kShadow, kStatusLine };
struct RoleCell {
  int column, row;
  Role role;
};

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
    PaintBusyScreen();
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

  // Every cell has the attribute of its role in scheme `s`.
  void ExpectRoles(const SchemeColours& s, std::initializer_list<RoleCell> cells) {
    for (const RoleCell& c : cells) {
      std::uint8_t expected = 0;
      switch (c.role) {
        case Role::kFrame: expected = s.frame; break;
        case Role::kTitle: expected = s.title; break;
        case Role::kButton: expected = s.button; break;
        case Role::kSelected: expected = s.selected; break;
        case Role::kShadow: expected = 0x07; break;
        case Role::kStatusLine: expected = s.colours ? 0x3E : 0x70; break;
      }
      EXPECT_EQ(Attr(c.column, c.row), expected) << "cell " << c.column << "," << c.row;
    }
  }

  std::string before_;
  ScreenStateRecord beforeState_;
  int beforeHideCount_ = 0;
};

}  // namespace zav::tui::boxtest
