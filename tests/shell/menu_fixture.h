// Shared by the main menu and category chooser tests: an empty tournament,
// the mouse in use and hidden as a screen is entered, the scheme chosen,
// and the keys the scripts use.
#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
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
  // In a scratch directory: the save and restore commands use the current one.
  void SetUp() override {
    UseScheme(true);
    char pattern[] = "/tmp/zav-menu-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(scratch_);
    ScreenTest::TearDown();
  }
  std::filesystem::path scratch_, home_;
  void UseSlot(int category, const char* name, core::Situation situation) {
    core::Category(category).name.assign(name);
    core::Category(category).situation = situation;
  }
  // The whole screen's text, to find a box by its texts.
  std::string ScreenTextDump() { return script().Dump(); }
};

}  // namespace zav::shell::menutest
