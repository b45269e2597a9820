#include "platform/colour_map.h"

namespace zav::platform {

CellLook LookOf(std::uint8_t attribute, ColourDepth depth) {
  CellLook look;
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  look.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::kSixteen:
      look.foreground = PcToAnsi(foreground);
      look.background = PcToAnsi(background);
      break;
    case ColourDepth::kEight:
      look.foreground = PcToAnsi(foreground & 7);
      look.background = PcToAnsi(background);
      look.bold = (foreground & 8) != 0;
      break;
    case ColourDepth::kNone: {
      // A monochrome look: black on black hides the character, any lit
      // background is reverse video (so a grey box and the white-on-black
      // bar over it stay apart), foreground 1 on black is underlined, bit 3
      // is intensity.
      const int dim = foreground & 7;
      if (dim == 0 && background == 0) {
        look.blank = true;
        break;
      }
      look.reverse = background != 0;
      look.bold = dim != 0 && (foreground & 8) != 0;
      look.underline = dim == 1 && background == 0;
      break;
    }
  }
  return look;
}

}  // namespace zav::platform
