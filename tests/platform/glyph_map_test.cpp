#include "platform/glyph_map.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/video.h"

namespace zav::platform {
namespace {

// The key hints as the program loads them: 14-line bitmaps on EGA, the
// same with an empty row above and below on VGA.
constexpr std::uint8_t kHints14[6][14] = {
    {0x00, 0x00, 0x7E, 0x18, 0x3C, 0x7E, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x3C, 0x7E, 0x18, 0x18, 0x7E, 0x18, 0x7E, 0x18, 0x18, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x3C, 0x7E, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x7E, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x18, 0x7E, 0x18, 0x7E, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x00, 0x00},
};
// The bitmaps, these codes and the glyphs below pair by index and must stay in the same order:
// entry 2 is code 24 and the up arrow.
constexpr int kHintCodes[6] = {223, 30, 24, 220, 31, 25};
constexpr char32_t kHintGlyphs[6] = {U'⤒', U'⇞', U'↑', U'⤓', U'⇟', U'↓'};

TEST(GlyphMap, LoadedKeyHintsAreRecognisedAtBothHeights) {
  for (int height : {14, 16}) {
    ResetLoadedGlyphs();
    for (int k = 0; k < 6; ++k) {
      std::uint8_t bitmap[16] = {};
      // At height 16 the fourteen rows go to 1 through 14, leaving rows 0 and 15 empty; at height
      // 14 they start at row 0.
      int top = height == 16 ? 1 : 0;
      for (int r = 0; r < 14; ++r) bitmap[top + r] = kHints14[k][r];
      BiosLoadGlyphs(bitmap, kHintCodes[k], 1, height);
    }
    for (int k = 0; k < 6; ++k) {
      const std::uint8_t* loaded = LoadedGlyph(kHintCodes[k]);
      ASSERT_NE(loaded, nullptr);
      EXPECT_EQ(KeyHintGlyph(loaded), kHintGlyphs[k]) << "code " << kHintCodes[k] << ", height " << height;
    }
  }
  ResetLoadedGlyphs();
}

TEST(GlyphMap, OtherBitmapsAreNoHint) {
  std::uint8_t blank[16] = {};
  std::uint8_t shifted[16] = {};
  // These are the same bytes the 14-line round above hands to BiosLoadGlyphs, yet here they must
  // not match. KeyHintGlyph therefore knows a 14-line hint only in the form LoadedGlyph returns,
  // not as raw rows.
  for (int r = 0; r < 14; ++r) shifted[r] = kHints14[2][r];  // the up arrow one row too high
  EXPECT_EQ(KeyHintGlyph(blank), 0u);
  EXPECT_EQ(KeyHintGlyph(shifted), 0u);
}

TEST(GlyphMap, EveryCodeHasANarrowForm) {
  for (int b = 0; b < 256; ++b) {
    char32_t c = kCp437ToUnicode[b];
    NarrowGlyph n = NarrowFormOf(c);
    // The form must be printable ASCII, from the space up to '~', so no control character can
    // reach the screen.
    EXPECT_TRUE(n.ascii >= 0x20 && n.ascii < 0x7F) << "byte " << b;
    // '?' is the form of what the table lacks; only question marks may use it.
    if (c != U'?' && c != U'¿') {
      EXPECT_NE(n.ascii, '?') << "byte " << b << " has no narrow form";
    }
  }
}

TEST(GlyphMap, NarrowFormsKeepLettersAndLines) {
  // In acs, 0 means there is no line-drawing letter. Double and single corners share one: both ╔
  // and ┌ give 'l'.
  struct Form {
    char32_t c;
    char ascii, acs;
  };
  const Form forms[] = {
      {U'é', 'e', 0}, {U'è', 'e', 0}, {U'ê', 'e', 0}, {U'à', 'a', 0}, {U'ç', 'c', 0}, {U'ù', 'u', 0},
      {U'ô', 'o', 0}, {U'î', 'i', 0}, {U'É', 'E', 0}, {U'Ç', 'C', 0}, {U'╔', '+', 'l'}, {U'┌', '+', 'l'},
      {U'╝', '+', 'j'}, {U'═', '=', 'q'}, {U'│', '|', 'x'}, {U'▒', ':', 'a'}, {U'█', '#', '0'},
      {U'⤒', '-', 'o'}, {U'⤓', '_', 's'},
  };
  for (const Form& f : forms) {
    NarrowGlyph n = NarrowFormOf(f.c);
    EXPECT_EQ(n.ascii, f.ascii) << static_cast<std::uint32_t>(f.c);
    EXPECT_EQ(n.acs, f.acs) << static_cast<std::uint32_t>(f.c);
  }
}

}  // namespace
}  // namespace zav::platform
