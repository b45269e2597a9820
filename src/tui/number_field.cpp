/*
 * Reopens the digit editor until the typed text is accepted or given up; the caller's text is
 * written only on acceptance, and both exits redraw the field.
 */
#include "tui/number_field.h"

#include "tui/decimal_reader.h"
#include "tui/drawing.h"

namespace zav::tui {

void DrawNumberField(const NumberFieldEdit& field, const std::string& text) {
  SetColours(field.valueBackground, field.valueForeground);
  // Blanks first: 7 drawn straight over 120 would read 720.
  WriteAt(field.item.column, field.item.row, std::string(field.item.width, ' '));
  WriteAt(field.item.column, field.item.row, text);
}

std::uint16_t EditNumberField(const NumberFieldEdit& field, std::string& text) {
  const auto width = static_cast<std::uint8_t>(field.item.width);
  for (;;) {
    std::string typed;
    const std::uint16_t code = EditFieldAt(field.item, field.editBackground, field.editForeground, text, typed,
                                           width, kFieldExitMask, field.helpTopic, DigitCharacters());
    std::uint32_t value = 0;
    if (code == exit_key::kEscape || (typed.empty() && field.emptyKeeps)) {
      DrawNumberField(field, text);
      return code;
    }
    // accept runs only once ReadDecimal has succeeded, so it is not asked about the 0 value starts
    // with.
    if (ReadDecimal(typed, UINT16_MAX, value) && field.accept(value)) {
      text = std::to_string(value);
      DrawNumberField(field, text);
      return code;
    }
  }
}

}  // namespace zav::tui
