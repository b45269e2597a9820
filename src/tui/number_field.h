// A number typed in a dialog's digit field: edited until it reads as a
// value the dialog takes, or given up with Escape.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "tui/dialog_focus.h"

namespace zav::tui {

struct NumberFieldEdit {
  DialogItem item;  // the field's cells; its width is the number of digits
  std::uint8_t editBackground = 0, editForeground = 0;
  std::uint8_t valueBackground = 0, valueForeground = 0;
  int helpTopic = 0;
  // Whether the whole value read is taken.
  std::function<bool(std::uint32_t)> accept;
  // An empty text leaves the field as it was instead of reopening it.
  bool emptyKeeps = false;
};

// Runs the editor on `text` until Escape, an empty text when that keeps,
// or a text that reads as a number `accept` takes; anything else reopens
// it at once. `text` changes only to a number taken. The field is then
// drawn again over blanks, so nothing of an abandoned text stays. Returns
// the code of the key that left.
std::uint16_t EditNumberField(const NumberFieldEdit& field, std::string& text);

// The field's text over blanks of its width, in its value colours.
void DrawNumberField(const NumberFieldEdit& field, const std::string& text);

}  // namespace zav::tui
