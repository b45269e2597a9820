// A screen test: a scripted console installed, the platform and the screen
// layer set up as start-up leaves them (80 x 25, mode 3 or 7).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/script_console.h"

namespace zav::testing {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Re-creates the console and screen for the given scheme (0 or 2).
  void StartScreen(bool colours);

  platform::ScriptConsole& script() { return *console_; }
  std::string Text(int column, int row, int length) { return console_->TextAt(column, row, length); }
  std::uint8_t Attr(int column, int row) { return console_->AttrAt(column, row); }

 private:
  std::unique_ptr<platform::ScriptConsole> console_;
};

// Compares text with the checked-in file tests/golden/<name>; with
// ZAV_UPDATE_GOLDEN=1 in the environment it writes the file instead.
void ExpectGolden(const std::string& name, const std::string& actual);

// The whole screen, text then attributes, as the golden files hold it.
std::string FullDump();

}  // namespace zav::testing
