/*
 * Keeps an emulated text screen in plain memory: the cell buffer, the BIOS record and a table of
 * redefined glyphs. The functions here only change or read that shared state; none of them draws.
 * Start-up and every mode set both blank the buffer and forget the loaded glyphs, so glyphs have
 * to be loaded after the mode is set.
 */
#include "platform/video.h"

#include <cstring>

namespace zav::platform {

std::uint8_t VideoBuffer[kVideoBufferSize];
BiosVideoState Bios;

namespace {

constexpr int kGlyphRows = 16;
std::uint8_t gGlyphs[256][kGlyphRows];
bool gGlyphLoaded[256];

// The last field is columns * rows * 2 - 2, the offset of the bottom-right character: 80 * 25 * 2
// - 2 = 3998. The 132 x 43 entries fill VideoBuffer exactly.
constexpr VideoMode kModes[] = {
    {0, 0xB800, 40, 25, 1998},   {1, 0xB800, 40, 25, 1998},   {2, 0xB800, 80, 25, 3998},
    {3, 0xB800, 80, 25, 3998},   {7, 0xB000, 80, 25, 3998},   {84, 0xB800, 132, 43, 11350},
    {85, 0xB800, 132, 25, 6598}, {86, 0xB000, 132, 43, 11350}, {87, 0xB000, 132, 25, 6598},
};

void BlankBuffer() {
  // Clears the full buffer, not just the current mode's cells, so a later, larger mode finds no
  // leftovers.
  for (int i = 0; i < kVideoBufferSize; i += 2) {
    VideoBuffer[i] = ' ';
    VideoBuffer[i + 1] = 7;
  }
}

}  // namespace

void ResetBiosVideo(int displayColumns, int displayRows, bool colours) {
  Bios = BiosVideoState{};
  Bios.mode = colours ? 3 : 7;
  Bios.columns = static_cast<std::uint16_t>(displayColumns < 80 ? displayColumns : 80);
  int rows = displayRows < 25 ? displayRows : 25;
  // A 60 x 20 display gives 60 columns and 19 here; 100 x 50 gives 80 and 24. Zero or negative
  // rows give 0 instead of wrapping in the byte.
  Bios.rowsMinusOne = static_cast<std::uint8_t>(rows > 0 ? rows - 1 : 0);
  BlankBuffer();
  ResetLoadedGlyphs();
}

const VideoMode* FindVideoMode(int mode) {
  for (const VideoMode& m : kModes)
    if (m.mode == mode) return &m;
  return nullptr;
}

void BiosSetMode(int mode) {
  Bios.mode = static_cast<std::uint8_t>(mode);
  // An unlisted mode is still recorded and blanks the screen, but keeps the previous columns and
  // rows. The cursor's shape is left alone too, so a hidden cursor stays hidden.
  if (const VideoMode* m = FindVideoMode(mode)) {
    Bios.columns = m->columns;
    Bios.rowsMinusOne = static_cast<std::uint8_t>(m->rows - 1);
  }
  Bios.activePage = 0;
  Bios.cursorColumn = 0;
  Bios.cursorRow = 0;
  BlankBuffer();
  ResetLoadedGlyphs();  // a mode set reloads the adapter's own font
}

void BiosSetPage(int page) { Bios.activePage = static_cast<std::uint8_t>(page); }

void BiosSetCursorPosition(int column, int row) {
  Bios.cursorColumn = static_cast<std::uint8_t>(column);
  Bios.cursorRow = static_cast<std::uint8_t>(row);
}

void BiosSetCursorShape(int start, int end) {
  Bios.cursorStart = static_cast<std::uint8_t>(start);
  Bios.cursorEnd = static_cast<std::uint8_t>(end);
}

bool CursorVisible() { return (Bios.cursorStart & 0x20) == 0; }

void BiosLoadGlyphs(const std::uint8_t* bitmaps, int firstCode, int count, int bytesPerGlyph) {
  for (int k = 0; k < count && firstCode + k < 256; ++k) {
    int code = firstCode + k;
    std::uint8_t* glyph = gGlyphs[code];
    // Clears all 16 rows, since a shorter bitmap would otherwise keep rows of the one loaded
    // before.
    std::memset(glyph, 0, kGlyphRows);
    // A 14-line bitmap sits in the middle of a 16-line cell.
    int top = bytesPerGlyph < kGlyphRows ? (kGlyphRows - bytesPerGlyph) / 2 : 0;
    // A 14-line bitmap gets top = 1 and fills rows 1 to 14; an 8-line one fills rows 4 to 11.
    // Lines past the sixteenth are dropped, while the source still advances by bytesPerGlyph.
    for (int r = 0; r < bytesPerGlyph && top + r < kGlyphRows; ++r)
      glyph[top + r] = bitmaps[k * bytesPerGlyph + r];
    gGlyphLoaded[code] = true;
  }
}

const std::uint8_t* LoadedGlyph(int code) {
  if (code < 0 || code > 255 || !gGlyphLoaded[code]) return nullptr;
  return gGlyphs[code];
}

void ResetLoadedGlyphs() {
  // Clearing the flags is enough: LoadedGlyph checks them before it hands out a bitmap.
  std::memset(gGlyphLoaded, 0, sizeof gGlyphLoaded);
}

}  // namespace zav::platform
