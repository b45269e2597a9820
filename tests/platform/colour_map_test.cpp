/*
 * Checks how a PC text attribute byte becomes the look of a terminal cell. One test pins the
 * change of colour numbers; the others run tables through LookOf at sixteen colours, eight colours
 * and none, where the same byte gives different results.
 */
#include "platform/colour_map.h"

#include <gtest/gtest.h>

namespace zav::platform {
namespace {

TEST(ColourMap, PcColoursSwapRedAndBlueForAnsi) {
  // The mapping swaps bits 0 and 2 and keeps bits 1 and 3: PC 1 becomes 4, PC 3 becomes 6, and
  // bright PC 9 becomes 12.
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(PcToAnsi(pc), ansi[pc]) << "PC colour " << pc;
}

// Colours here are in ANSI order, already swapped. In 0x1E the low four bits, 14, become
// foreground 11, and bits 4 to 6, 1, become background 4; bit 7 is blink.
struct Expected {
  std::uint8_t attribute;
  int foreground, background;
  bool bold, blink;
};

TEST(ColourMap, SixteenColoursShowBrightColoursDirectly) {
  const Expected cases[] = {
      {0x07, 7, 0, false, false},   // light grey on black
      {0x1E, 11, 4, false, false},  // yellow on blue
      {0x4F, 15, 1, false, false},  // white on red
      {0x9F, 15, 4, false, true},   // blinking white on blue: background stays 0-7
      {0xC1, 4, 1, false, true},    // blinking blue on red
      {0x08, 8, 0, false, false},   // dark grey
  };
  for (const Expected& e : cases) {
    CellLook look = LookOf(e.attribute, ColourDepth::kSixteen);
    // The cast to int makes the stream print a number; a std::uint8_t would come out as a
    // character.
    EXPECT_EQ(look.foreground, e.foreground) << std::hex << int(e.attribute);
    EXPECT_EQ(look.background, e.background) << std::hex << int(e.attribute);
    EXPECT_EQ(look.bold, e.bold) << std::hex << int(e.attribute);
    EXPECT_EQ(look.blink, e.blink) << std::hex << int(e.attribute);
    EXPECT_FALSE(look.reverse || look.underline || look.blank);
  }
}

TEST(ColourMap, EightColoursShowBrightForegroundsAsBold) {
  // With eight colours the bright bit moves into bold: 0x8C has foreground 12, which is 4 plus
  // bright, so it gives ANSI 1 with bold, and its top bit gives blink.
  const Expected cases[] = {
      {0x07, 7, 0, false, false},
      {0x1E, 3, 4, true, false},
      {0x8C, 1, 0, true, true},
      {0x71, 4, 7, false, false},
      {0xF8, 0, 7, true, true},
  };
  for (const Expected& e : cases) {
    CellLook look = LookOf(e.attribute, ColourDepth::kEight);
    EXPECT_EQ(look.foreground, e.foreground) << std::hex << int(e.attribute);
    EXPECT_EQ(look.background, e.background) << std::hex << int(e.attribute);
    EXPECT_EQ(look.bold, e.bold) << std::hex << int(e.attribute);
    EXPECT_EQ(look.blink, e.blink) << std::hex << int(e.attribute);
  }
}

TEST(ColourMap, WithoutColoursAttributesLookMonochrome) {
  struct Mono {
    std::uint8_t attribute;
    bool bold, blink, reverse, underline, blank;
  };
  // The background is decided first: a lit one gives reverse, and underline is then off, as 0x71
  // shows against 0x01. On black, foreground 0 is blank even with the bright bit, as in 0x08; the
  // same foreground in 0x78 gives plain reverse without bold.
  const Mono cases[] = {
      {0x07, false, false, false, false, false},
      {0x0F, true, false, false, false, false},
      {0x70, false, false, true, false, false},
      {0xF0, false, true, true, false, false},
      {0x30, false, false, true, false, false},  // dark on any lit background
      {0x01, false, false, false, true, false},
      {0x09, true, false, false, true, false},
      {0x71, false, false, true, false, false},  // underline only on black
      {0x7F, true, false, true, false, false},   // a box's selected text stays apart from 0x0F
      {0x00, false, false, false, false, true},
      {0x08, false, false, false, false, true},
      {0x87, false, true, false, false, false},
      {0x1F, true, false, true, false, false},
      {0x78, false, false, true, false, false},
  };
  for (const Mono& m : cases) {
    CellLook look = LookOf(m.attribute, ColourDepth::kNone);
    EXPECT_EQ(look.bold, m.bold) << std::hex << int(m.attribute);
    EXPECT_EQ(look.blink, m.blink) << std::hex << int(m.attribute);
    EXPECT_EQ(look.reverse, m.reverse) << std::hex << int(m.attribute);
    EXPECT_EQ(look.underline, m.underline) << std::hex << int(m.attribute);
    EXPECT_EQ(look.blank, m.blank) << std::hex << int(m.attribute);
  }
}

}  // namespace
}  // namespace zav::platform
