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

using zav::testing::Click;
using zav::testing::Extended;
using zav::testing::Input;
using zav::testing::kEnter;
using zav::testing::kEscape;
using zav::testing::Key;
using zav::testing::kNo;
using zav::testing::kTab;
using zav::testing::kYes;

class MenuTest : public testing::ScreenTest {
 protected:
  // The screen test's own scratch directory is the current one: the save
  // and restore commands use it.
  void SetUp() override {
    ScreenTest::SetUp();
    UseScheme(true);
  }
  void UseSlot(int category, const char* name, core::Situation situation) {
    core::Category(category).name.assign(name);
    core::Category(category).situation = situation;
  }
  // The whole screen's text, to find a box by its texts.
  std::string ScreenTextDump() { return script().Dump(); }
};

}  // namespace zav::shell::menutest
