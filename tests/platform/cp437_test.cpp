/*
 * Checks that the code page 437 table and its reverse lookup agree, and that typed UTF-8 text
 * reaches the same bytes through KeyDecoder. Letters with a byte must give one key event; those
 * without one must give no event at all.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/key_decoder.h"
#include "platform/text.h"

namespace zav::platform {
namespace {

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  // Byte 0 shows as a blank, which reads back as the space.
  EXPECT_EQ(UnicodeToCp437(kCp437ToUnicode[0]), 32);
  // Two bytes sharing one Unicode character would fail here, since the reverse lookup can return
  // only one of them.
  for (int b = 1; b < 256; ++b) EXPECT_EQ(UnicodeToCp437(kCp437ToUnicode[b]), b) << "byte " << b;
}

TEST(Cp437, ControlCharactersHaveNoByteButThePcGlyphsDo) {
  // The result -1 means that no byte exists. A raw tab must not turn into byte 9, which stands for
  // a drawn glyph in the table.
  for (char32_t c : {U'\0', U'\t', U'\n', U'\r', U'\x1b', U'\x7f', U'\u0085'}) EXPECT_EQ(UnicodeToCp437(c), -1);
  EXPECT_EQ(UnicodeToCp437(U'\u263A'), 1);   // ☺
  EXPECT_EQ(UnicodeToCp437(U'\u2191'), 24);  // ↑
  EXPECT_EQ(UnicodeToCp437(U'\u2302'), 127); // ⌂
}

// The letters a French organizer types: each shows as itself and is typed
// through the decoder as its code page 437 byte.
TEST(Cp437, FrenchLettersAreTypedAndShown) {
  struct Letter {
    const char* utf8;
    int byte;
  };
  const Letter letters[] = {
      {"é", 130}, {"è", 138}, {"ê", 136}, {"ë", 137}, {"à", 133}, {"â", 131}, {"ä", 132},
      {"ç", 135}, {"ù", 151}, {"û", 150}, {"ü", 129}, {"ô", 147}, {"ö", 148}, {"î", 140},
      {"ï", 139}, {"ÿ", 152}, {"É", 144}, {"Ç", 128}, {"Ü", 154}, {"Ö", 153}, {"æ", 145},
      {"Æ", 146}, {"«", 174}, {"»", 175}, {"°", 248},
  };
  for (const Letter& l : letters) {
    std::string s = l.utf8;
    std::size_t i = 0;
    char32_t c = DecodeUtf8(s.data(), s.size(), i);
    EXPECT_EQ(kCp437ToUnicode[l.byte], c) << l.utf8;
    KeyDecoder d;
    d.Feed(s);
    DecodedEvent e;
    ASSERT_TRUE(d.Take(e)) << l.utf8;
    EXPECT_EQ(e.key.character, l.byte) << l.utf8;
    // Accented letters carry scan code 0, so only the character identifies them.
    EXPECT_EQ(e.key.scan, 0) << l.utf8;
    EXPECT_FALSE(d.Take(e)) << l.utf8;
  }
}

TEST(Cp437, CapitalsWithoutAByteAreNotTyped) {
  for (const char* s : {"È", "Ê", "Ë", "À", "Â", "Î", "Ï", "Ô", "Ù", "Û", "Œ", "œ", "€"}) {
    KeyDecoder d;
    d.Feed(s);
    // Expire releases whatever the decoder still holds, so an event that comes late would be
    // caught too.
    d.Expire();
    DecodedEvent e;
    EXPECT_FALSE(d.Take(e)) << s;
  }
}

}  // namespace
}  // namespace zav::platform
