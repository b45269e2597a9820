// A text field of fixed maximum length in code page 437, stored as the
// save files store it: a length byte followed by the characters.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zav::core {

template <std::size_t Max>
struct BoundedString {
  static constexpr std::size_t kMax = Max;
  std::uint8_t length = 0;
  char chars[Max] = {};

  BoundedString() = default;
  BoundedString(std::string_view s) { assign(s); }

  // Longer text is cut at Max characters, as a Pascal string assignment does.
  void assign(std::string_view s) {
    length = static_cast<std::uint8_t>(std::min(s.size(), Max));
    std::memcpy(chars, s.data(), length);
    std::memset(chars + length, 0, Max - length);
  }
  // Never past the field, whatever the length byte holds.
  std::string_view view() const { return {chars, std::min<std::size_t>(length, Max)}; }
  operator std::string_view() const { return view(); }
  bool empty() const { return length == 0; }
  void clear() { assign({}); }
  friend bool operator==(const BoundedString& a, const BoundedString& b) { return a.view() == b.view(); }
};

}  // namespace zav::core
