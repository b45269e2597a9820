// What the terminal shows for a code page 437 byte: the six key-hint
// bitmaps the program loads recognised by their shape, and a narrow form
// of every glyph for a locale that cannot show it.
#pragma once
#include <cstdint>

namespace zav::platform {

// The character a loaded 16-row bitmap shows (Home ⤒, PgUp ⇞, Up ↑,
// End ⤓, PgDn ⇟, Down ↓), or 0 when the shape is none of these.
char32_t KeyHintGlyph(const std::uint8_t* bitmap16);

// A stand-in from the VT100 line-drawing set (`acs` is its letter, as
// curses' acs_map takes it) or from ASCII.
struct NarrowGlyph {
  char ascii = '?';
  char acs = 0;  // 0: use `ascii`
};
NarrowGlyph NarrowFormOf(char32_t c);

}  // namespace zav::platform
