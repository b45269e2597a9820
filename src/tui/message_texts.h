// The table of numbered message boxes: title and its column, two lines
// written from column 16, and the kind of buttons.
#pragma once
#include <string_view>

namespace zav::tui {

enum class MessageButtons { kYesNo, kOk };

struct MessageEntry {
  int number;
  std::string_view title;
  int titleColumn;
  std::string_view line1, line2;
  MessageButtons buttons;
};

// The entry for number, or the " Avertissement " box (no lines, OK) when
// the number has none.
const MessageEntry& FindMessage(int number);

}  // namespace zav::tui
