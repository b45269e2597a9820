// Reading the number a digit field holds, checked against the whole value
// typed: a five-digit field can hold 99999, which must not wrap into a
// 16-bit count.
#pragma once
#include <cstdint>
#include <string_view>

namespace zav::tui {

// Reads `text` as a decimal number: blanks before it are allowed, then one
// digit at least and nothing else. False, `value` untouched, for any other
// text or for a number above `max`.
bool ReadDecimal(std::string_view text, std::uint32_t max, std::uint32_t& value);

}  // namespace zav::tui
