// Shared by the main menu and category chooser tests: an empty tournament,
// the mouse in use and hidden as a screen is entered, the scheme chosen,
// and the keys the scripts use.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/category_table.h"
#include "platform/mouse_driver.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/mouse.h"
#include "tui/timers.h"

namespace zav::shell::menutest {

struct Input {
  bool click = false;
  std::uint8_t character = 0, scan = 0;
  int column = 0, row = 0;
};
inline Input Key(std::uint8_t character, std::uint8_t scan) { return {false, character, scan, 0, 0}; }
inline Input Extended(std::uint8_t scan) { return {false, 0, scan, 0, 0}; }
inline Input Click(int column, int row) { return {true, 0, 0, column, row}; }
inline const Input kEnter = Key(13, 0x1C);
inline const Input kEscape = Key(27, 0x01);
inline const Input kTab = Key(9, 0x0F);
inline const Input kYes = Key('o', 0x18);
inline const Input kNo = Key('n', 0x31);

class MenuTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseScheme(true);
  }
  void TearDown() override {
    tui::ColourScheme = tui::kColourScheme;
    tui::ResetTimers();
    tui::ResetMouse();
    core::ResetCategoryTable();
    ScreenTest::TearDown();
  }
  void UseScheme(bool colours) {
    StartScreen(colours);
    tui::ColourScheme = colours ? tui::kColourScheme : tui::kMonochromeScheme;
    tui::ResetTimers();
    tui::ResetMouse();
    ASSERT_TRUE(tui::InitMouse());
    core::ResetCategoryTable();
  }
  template <typename Inputs>
  void Script(const Inputs& inputs) {
    for (const Input& in : inputs) {
      if (in.click)
        script().Click(in.column, in.row);
      else
        script().Key(in.character, in.scan);
    }
  }
  void UseSlot(int category, const char* name, core::Situation situation) {
    core::Category(category).name.assign(name);
    core::Category(category).situation = situation;
  }
  // The whole screen's text, to find a box by its texts.
  std::string ScreenTextDump() { return script().Dump(); }
};

}  // namespace zav::shell::menutest
