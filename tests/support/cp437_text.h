// UTF-8 written in a test as the code page 437 bytes the program holds.
#pragma once
#include <string>
#include <string_view>

#include "platform/text.h"

namespace zav::testing {

inline std::string Cp437(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();)
    out += static_cast<char>(platform::UnicodeToCp437(platform::DecodeUtf8(utf8.data(), utf8.size(), i)));
  return out;
}

}  // namespace zav::testing
