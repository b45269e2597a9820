// What a terminal shows for a PC attribute byte: low nibble foreground,
// bits 4-6 background, bit 7 blink.
#pragma once
#include <cstdint>

namespace zav::platform {

enum class ColourDepth : std::uint8_t {
  kNone,     // no colours: shown the way a monochrome adapter shows them
  kEight,    // ANSI 0-7; a bright foreground becomes bold
  kSixteen,  // ANSI 0-15
};

struct CellLook {
  int foreground = 7;  // ANSI colour number (ignored without colours)
  int background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool blank = false;  // the character is not shown
};

// PC colours are numbered blue 1, red 4; ANSI red 1, blue 4.
constexpr int PcToAnsi(int colour) { return (colour & 0x0A) | (colour & 1) << 2 | (colour & 4) >> 2; }

CellLook LookOf(std::uint8_t attribute, ColourDepth depth);

}  // namespace zav::platform
