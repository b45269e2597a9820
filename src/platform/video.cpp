#include "platform/video.h"

#include <cstring>

namespace zav::platform {

std::uint8_t VideoBuffer[kVideoBufferSize];
BiosVideoState Bios;

namespace {

constexpr int kGlyphRows = 16;
std::uint8_t gGlyphs[256][kGlyphRows];
bool gGlyphLoaded[256];

struct ModeGeometry {
  int mode, columns, rows;
};
constexpr ModeGeometry kModes[] = {{0, 40, 25}, {1, 40, 25}, {2, 80, 25},  {3, 80, 25},  {7, 80, 25},
                                   {84, 132, 43}, {85, 132, 25}, {86, 132, 43}, {87, 132, 25}};

void BlankBuffer() {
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
  Bios.rowsMinusOne = static_cast<std::uint8_t>(rows > 0 ? rows - 1 : 0);
  BlankBuffer();
  ResetLoadedGlyphs();
}

void BiosSetMode(int mode) {
  Bios.mode = static_cast<std::uint8_t>(mode);
  for (const ModeGeometry& g : kModes) {
    if (g.mode == mode) {
      Bios.columns = static_cast<std::uint16_t>(g.columns);
      Bios.rowsMinusOne = static_cast<std::uint8_t>(g.rows - 1);
    }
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
    std::memset(glyph, 0, kGlyphRows);
    // A 14-line bitmap sits in the middle of a 16-line cell.
    int top = bytesPerGlyph < kGlyphRows ? (kGlyphRows - bytesPerGlyph) / 2 : 0;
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
  std::memset(gGlyphLoaded, 0, sizeof gGlyphLoaded);
}

}  // namespace zav::platform
