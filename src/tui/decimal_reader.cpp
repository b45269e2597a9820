/*
 * Converts a field's text to a bounded number.
 */
#include "tui/decimal_reader.h"

namespace zav::tui {

bool ReadDecimal(std::string_view text, std::uint32_t max, std::uint32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return false;
  std::uint64_t v = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    // Tested after each digit, so `v` cannot overflow however long the text: with max 65535, 99999
    // fails at its fifth digit.
    if (v > max) return false;
  }
  value = static_cast<std::uint32_t>(v);
  return true;
}

}  // namespace zav::tui
