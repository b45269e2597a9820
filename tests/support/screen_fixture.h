// A screen test: a scripted console installed, the platform and the screen
// layer set up as start-up leaves them (80 x 25, mode 3 or 7).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/scratch_directory.h"
#include "support/script_console.h"

namespace zav::testing {

// One scripted input: a key (character, scan code) or a left click. A key
// also goes straight into a script: script().Key(kEnter).
struct Input {
  bool click = false;
  std::uint8_t character = 0, scan = 0;
  int column = 0, row = 0;
  operator platform::KeyWord() const { return {character, scan}; }
};
inline Input Key(std::uint8_t character, std::uint8_t scan) { return {false, character, scan, 0, 0}; }
inline Input Extended(std::uint8_t scan) { return {false, 0, scan, 0, 0}; }
inline Input Click(int column, int row) { return {true, 0, 0, column, row}; }
inline const Input kEnter = Key(13, 0x1C);
inline const Input kEscape = Key(27, 0x01);
inline const Input kTab = Key(9, 0x0F);
inline const Input kYes = Key('o', 0x18);
inline const Input kNo = Key('n', 0x31);
inline const Input kSpace = Key(' ', 0x39);
inline const Input kF1 = Extended(0x3B);
inline const Input kDown = Extended(0x50);
inline const Input kPgDn = Extended(0x51);

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Re-creates the console and screen for a display with or without colours.
  void StartScreen(bool colours);
  // StartScreen, then the matching scheme, fresh timers, the mouse in use
  // (hidden, as a screen is entered) and an empty tournament.
  void UseScheme(bool colours);
  template <typename Inputs>
  void Script(const Inputs& inputs) {
    for (const Input& in : inputs) {
      if (in.click)
        console_->Click(in.column, in.row);
      else
        console_->Key(in.character, in.scan);
    }
  }

  // A screen whose every cell differs from its neighbours, and a caller's
  // own window (5, 3)-(70, 20), blinking colour and cursor: what a modal
  // screen must give back.
  void PaintBusyScreen();

  platform::ScriptConsole& script() { return *console_; }
  std::string Text(int column, int row, int length) { return console_->TextAt(column, row, length); }
  std::uint8_t Attr(int column, int row) { return console_->AttrAt(column, row); }

 private:
  // Screens may write the program's files (a new category's print file,
  // the options, the save files): each test keeps them in its own folder.
  ScratchDirectory directory_;
  std::unique_ptr<platform::ScriptConsole> console_;
};

// Compares text with the checked-in file tests/golden/<name>; with
// ZAV_UPDATE_GOLDEN=1 in the environment it writes the file instead.
void ExpectGolden(const std::string& name, const std::string& actual);

// The whole screen, text then attributes, as the golden files hold it.
std::string FullDump();

}  // namespace zav::testing
