// The table of numbered message boxes: title and its column, two lines
// written from column 16, and the kind of buttons.
#pragma once
#include <string>
#include <string_view>

namespace zav::tui {

enum class MessageButtons { kYesNo, kOk };

struct MessageEntry {
  int number;
  std::string_view title;
  int titleColumn;
  std::string_view line1, line2;
  MessageButtons buttons;
  // For a box that shows a moment: line 2 when the moment is not known.
  std::string_view line2WithoutMoment = {};
};

// A date and time written into a box's lines when it opens: the table
// holds "JJ/MM/AAAA" or "JJ/MM" and "HH:MM" in their place, as wide as
// what replaces them.
struct MessageMoment {
  int day, month, year, hour, minute;
};

// `line` with its moment filled in.
std::string WithMoment(std::string_view line, const MessageMoment& moment);

// The entry for number, or the " Avertissement " box (no lines, OK) when
// the number has none.
const MessageEntry& FindMessage(int number);

}  // namespace zav::tui
