// The PC's text-mode video: a buffer of cells (character, attribute) and the
// BIOS's own record of mode, geometry, cursor and loaded glyphs.
#pragma once
#include <cstdint>

namespace zav::platform {

// Large enough for the biggest text mode (132 x 43).
inline constexpr int kVideoBufferSize = 132 * 43 * 2;

extern std::uint8_t VideoBuffer[kVideoBufferSize];

struct BiosVideoState {
  std::uint8_t mode = 3;
  std::uint8_t activePage = 0;
  std::uint16_t columns = 80;
  std::uint8_t rowsMinusOne = 24;
  std::uint8_t charHeight = 16;
  std::uint8_t cursorColumn = 0;
  std::uint8_t cursorRow = 0;
  std::uint8_t cursorStart = 14;  // shape of the text cursor, in scan lines
  std::uint8_t cursorEnd = 15;
};

extern BiosVideoState Bios;

// The text modes: buffer segment, size and the offset of the last cell.
struct VideoMode {
  int mode;
  std::uint16_t segment, columns, rows, lastCell;
};
// The entry of a text mode, or nullptr for another mode.
const VideoMode* FindVideoMode(int mode);

// The BIOS state a display of this size and kind reports at start: mode 3
// in colour, 7 without colours; a display smaller than 80 x 25 reports its
// own (too small) size, a larger one the mode's 80 x 25.
void ResetBiosVideo(int displayColumns, int displayRows, bool colours);

// BIOS set-mode: blanks the buffer (character 32, attribute 7) and puts the
// cursor at the top-left cell. Columns and rows follow the mode.
void BiosSetMode(int mode);
void BiosSetPage(int page);
void BiosSetCursorPosition(int column, int row);
void BiosSetCursorShape(int start, int end);
// A start line with bit 5 set hides the cursor.
bool CursorVisible();

// Glyph redefinition. The terminal cannot load bitmaps, so each loaded
// bitmap is kept by code; the backend shows a loaded code by its shape.
void BiosLoadGlyphs(const std::uint8_t* bitmaps, int firstCode, int count, int bytesPerGlyph);
// The bitmap loaded for a code (16 rows, padded), or nullptr if none.
const std::uint8_t* LoadedGlyph(int code);
void ResetLoadedGlyphs();

}  // namespace zav::platform
