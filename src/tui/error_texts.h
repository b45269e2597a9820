// The error table: for each code its line 1 (the code and what it means)
// and line 2 (an explanation); codes without an entry get a generic pair.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zav::tui {

// Codes below 1000 are a file's (the box names the file), from 1000 the
// program's, from 2000 the printer's.
inline constexpr std::uint16_t kFirstProgramError = 1000, kFirstPrinterError = 2000;

struct ErrorLines {
  std::string line1;
  std::string_view line2;
};

ErrorLines ErrorText(std::uint16_t code);

}  // namespace zav::tui
