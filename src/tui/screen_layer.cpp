/*
 * Keeps a text window with its cursor and colours in the global ScreenState, and writes cells of
 * two bytes, character then attribute, into the video buffer. ScreenInit adopts the mode it finds,
 * while SetVideoMode sets one and turns attribute writing on. Callers give columns and rows
 * relative to the window; GoTo turns them into the buffer offset at which WriteText and
 * PaintAttribute store. Keys take a separate path, with an extended key split over two ReadKey
 * calls.
 */
#include "tui/screen_layer.h"

#include <cstring>
#include <string>

#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace zav::tui {

using platform::Bios;
using platform::VideoBuffer;

ScreenStateRecord ScreenState;

namespace {

using ModeEntry = platform::VideoMode;
using platform::FindVideoMode;

// Set between the two reads of an extended key, when its 0 has been returned and its scan code has
// not.
bool gScanPending = false;
std::uint8_t gPendingScan = 0;

ScreenStateRecord& S() { return ScreenState; }

// Takes screen coordinates, not window ones. With 80 columns, column 79 of row 24 is at (24 * 80 +
// 79) * 2 = 3998.
int CellOffset(int absColumn, int absRow) { return (absRow * S().columns + absColumn) * 2; }

// Leaves the window as it was; both callers follow with ResetWindow, which needs the new last
// column and row.
void SetGeometry(const ModeEntry& m) {
  S().bufferSegment = m.segment;
  S().columns = m.columns;
  S().rows = m.rows;
  S().lastCellOffset = m.lastCell;
  S().lastColumn = static_cast<std::uint16_t>(m.columns - 1);
  S().lastRow = static_cast<std::uint16_t>(m.rows - 1);
}

void StoreBlank(int offset) {
  VideoBuffer[offset] = ' ';
  // Without attribute writing, a blanked cell keeps the colours it has on screen.
  if (S().writeAttributes) VideoBuffer[offset + 1] = static_cast<std::uint8_t>(S().attribute);
}

void BlankWindowRow(int row) {
  int base = CellOffset(S().windowLeft, S().windowTop + row);
  for (int c = 0; c < S().windowWidth; ++c) StoreBlank(base + c * 2);
}

// Copies window row `from` onto window row `to`, characters and attributes.
void CopyWindowRow(int from, int to) {
  std::memmove(&VideoBuffer[CellOffset(S().windowLeft, S().windowTop + to)],
               &VideoBuffer[CellOffset(S().windowLeft, S().windowTop + from)], S().windowWidth * 2u);
}

void ScrollWindowUp() {
  // Goes from the top down so that each row is copied before it is overwritten.
  for (int r = 1; r < S().windowHeight; ++r) CopyWindowRow(r, r - 1);
  BlankWindowRow(S().windowHeight - 1);
}

// The wrapping walk shared by WriteText and PaintAttribute: `store` puts
// `n` cells from a buffer offset; the cursor wraps to the window's left
// edge and the window scrolls on its last row.
template <class Store>
void WalkCells(int n, Store store) {
  if (n == 0) return;
  int done = 0;
  while (true) {
    // With a window 10 wide, the cursor at column 8 and 5 cells to store, free is 2: two cells go
    // here, the cursor wraps, and the other three leave it at column 3 of the next row.
    int free = S().windowWidth - S().cursorColumn;
    int rest = n - done;
    // An exact fit ends here with the cursor one column past the right edge. The wrap, and a
    // scroll on the last row, wait for the next cell, which then finds free at 0.
    if (rest <= free) {
      store(S().cursorOffset, done, rest);
      S().cursorColumn = static_cast<std::uint16_t>(S().cursorColumn + rest);
      break;
    }
    if (free > 0) store(S().cursorOffset, done, free);
    done += free;
    S().cursorColumn = 0;
    if (S().cursorRow == S().windowHeight - 1)
      ScrollWindowUp();
    else
      ++S().cursorRow;
    // Brings cursorOffset up to date, which the next store relies on. After a scroll the row
    // number stays the same.
    GoTo(S().cursorColumn, S().cursorRow);
  }
  GoTo(S().cursorColumn, S().cursorRow);
}

}  // namespace

void ResetScreenLayer() {
  ScreenState = ScreenStateRecord{};
  gScanPending = false;
}

// Runs all its checks before changing the state, so a failure leaves ScreenState untouched. A
// status of 0 means success; each other value names the check that failed, such as 1 for a mode
// not in the table.
void ScreenInit(std::uint8_t& status) {
  if (Bios.activePage != 0) {
    status = 4;
    return;
  }
  const ModeEntry* m = FindVideoMode(Bios.mode);
  if (m == nullptr) {
    status = 1;
    return;
  }
  if (Bios.columns != m->columns) {
    status = 2;
    return;
  }
  if (Bios.rowsMinusOne + 1 != m->rows) {
    status = 3;
    return;
  }
  if (Bios.charHeight != 8 && Bios.charHeight != 14 && Bios.charHeight != 16) {
    status = 6;
    return;
  }
  if (Bios.cursorColumn >= m->columns || Bios.cursorRow >= m->rows) {
    status = 5;
    return;
  }
  SetGeometry(*m);
  S().requestedMode = Bios.mode;
  ResetWindow();
  S().foreground = 7;
  S().background = 0;
  S().attribute = 7;
  // Until SetVideoMode is called, text takes on the attributes already in the buffer.
  S().writeAttributes = false;
  S().startMode = Bios.mode;
  // The window is the full screen here, so the BIOS cursor position also serves as a window
  // position.
  GoTo(Bios.cursorColumn, Bios.cursorRow);
  status = 0;
}

void SetVideoMode(int mode) {
  platform::BiosSetMode(mode);
  platform::BiosSetPage(0);
  S().requestedMode = static_cast<std::uint16_t>(mode);
  S().displayPage = 0;
  // A mode missing from the table keeps the previous geometry, and the window below is reset to
  // that.
  if (const ModeEntry* m = FindVideoMode(mode)) SetGeometry(*m);
  S().foreground = 7;
  S().background = 0;
  S().attribute = 7;
  ResetWindow();
  S().writeAttributes = true;
  GoTo(0, 0);
}

void RestoreVideoMode() { SetVideoMode(S().startMode); }

// Does no range check. It adds the current window's origin, so it has to come after SetWindow, not
// before.
void GoTo(int column, int row) {
  S().cursorColumn = static_cast<std::uint16_t>(column);
  S().cursorRow = static_cast<std::uint16_t>(row);
  S().absoluteColumn = static_cast<std::uint16_t>(S().windowLeft + column);
  S().absoluteRow = static_cast<std::uint16_t>(S().windowTop + row);
  S().cursorOffset = static_cast<std::uint16_t>(CellOffset(S().absoluteColumn, S().absoluteRow));
  platform::BiosSetCursorPosition(S().absoluteColumn, S().absoluteRow);
}

// The edges are inclusive: 0 to 79 is 80 columns. The cursor fields keep their old values, so a
// GoTo must follow before text is written.
void SetWindow(int left, int top, int right, int bottom) {
  S().windowLeft = static_cast<std::uint16_t>(left);
  S().windowTop = static_cast<std::uint16_t>(top);
  S().windowRight = static_cast<std::uint16_t>(right);
  S().windowBottom = static_cast<std::uint16_t>(bottom);
  S().windowWidth = static_cast<std::uint16_t>(right - left + 1);
  S().windowHeight = static_cast<std::uint16_t>(bottom - top + 1);
  S().windowStartOffset = static_cast<std::uint16_t>(CellOffset(left, top));
  S().windowEndOffset = static_cast<std::uint16_t>(CellOffset(right, bottom));
}

void ResetWindow() { SetWindow(0, 0, S().lastColumn, S().lastRow); }

void WriteText(std::string_view s) {
  WalkCells(static_cast<int>(s.size()), [&](int offset, int from, int n) {
    for (int i = 0; i < n; ++i) {
      VideoBuffer[offset + i * 2] = static_cast<std::uint8_t>(s[from + i]);
      if (S().writeAttributes) VideoBuffer[offset + i * 2 + 1] = static_cast<std::uint8_t>(S().attribute);
    }
  });
}

// Recolours cells without touching their characters, whatever writeAttributes says. It moves the
// cursor, wraps and scrolls just as writing text of that length would.
void PaintAttribute(int count) {
  WalkCells(count, [](int offset, int, int n) {
    for (int i = 0; i < n; ++i) VideoBuffer[offset + i * 2 + 1] = static_cast<std::uint8_t>(S().attribute);
  });
}

// Aligns to the right: 42 in width 5 gets three blanks in front. A longer number keeps its first
// `width` characters, and width 0 writes it at its own length.
void WriteNumber(std::int32_t value, std::uint8_t width) {
  std::string text = std::to_string(value);
  if (width > 0 && width > text.size()) text.insert(0, width - text.size(), ' ');
  if (width > 0 && width < text.size()) text.resize(width);
  WriteText(text);
}

void ClearWindow() {
  for (int r = 0; r < S().windowHeight; ++r) BlankWindowRow(r);
}

void InsertLine(int row) {
  // Goes from the bottom up, so no row is overwritten before it is copied; the window's last row
  // is lost. The cursor does not move.
  for (int r = S().windowHeight - 2; r >= row; --r) CopyWindowRow(r, r + 1);
  BlankWindowRow(row);
}

void DeleteLine(int row) {
  for (int r = row + 1; r < S().windowHeight; ++r) CopyWindowRow(r, r - 1);
  BlankWindowRow(S().windowHeight - 1);
}

void SetForeground(std::uint8_t value) {
  S().foreground = value;
  // The high four bits are kept, so a blink bit set by an earlier foreground stays until
  // SetBackground replaces them.
  S().attribute = static_cast<std::uint16_t>((S().attribute & 0xF0) | value);
}

void SetBackground(std::uint8_t value) {
  S().background = value;
  S().attribute = static_cast<std::uint16_t>((S().attribute & 0x0F) | ((value * 16) & 0xFF));
}

// Packs the rows without gaps, so RestoreWindow needs a window of the same size to read them back
// in place.
void SaveWindow(std::uint8_t* buffer) {
  for (int r = 0; r < S().windowHeight; ++r)
    std::memcpy(buffer + r * S().windowWidth * 2, &VideoBuffer[CellOffset(S().windowLeft, S().windowTop + r)],
                S().windowWidth * 2u);
}

void RestoreWindow(const std::uint8_t* buffer) {
  for (int r = 0; r < S().windowHeight; ++r)
    std::memcpy(&VideoBuffer[CellOffset(S().windowLeft, S().windowTop + r)], buffer + r * S().windowWidth * 2,
                S().windowWidth * 2u);
}

void SetCursorShape(int startLine, int endLine) { platform::BiosSetCursorShape(startLine, endLine); }

void HideCursor() { SetCursorShape(32, 33); }

void GetBiosCursorShape(int& startLine, int& endLine) {
  startLine = Bios.cursorStart;
  endLine = Bios.cursorEnd;
}

void LoadGlyphs(const std::uint8_t* bitmaps, int firstCode, int count, int bytesPerGlyph) {
  platform::BiosLoadGlyphs(bitmaps, firstCode, count, bytesPerGlyph);
}

// Waits for a key. The Up arrow comes back as 0 from one call and 72 from the next.
std::uint8_t ReadKey() {
  if (gScanPending) {
    gScanPending = false;
    return gPendingScan;
  }
  while (platform::KeyBufferEmpty()) platform::WaitForInput();
  platform::KeyWord k = platform::TakeKeyWord();
  if (k.character == 0) {
    gScanPending = true;
    gPendingScan = k.scan;
  }
  return k.character;
}

bool KeyWaiting() {
  // The second half of an extended key counts as waiting, so a caller that stopped after the 0
  // still gets the scan code.
  if (gScanPending) return true;
  platform::PollInput();
  return !platform::KeyBufferEmpty();
}

void FlushKeys() {
  while (KeyWaiting())
    if (ReadKey() == 0) ReadKey();
}

void PushKey(std::uint8_t character, std::uint8_t scan) { platform::PushKeyWord({character, scan}); }

void TakeSnapshot(ScreenSnapshot& snapshot) {
  snapshot.left = S().windowLeft;
  snapshot.top = S().windowTop;
  snapshot.right = S().windowRight;
  snapshot.bottom = S().windowBottom;
  snapshot.cursorColumn = S().cursorColumn;
  snapshot.cursorRow = S().cursorRow;
  snapshot.background = S().background;
  snapshot.foreground = S().foreground;
  // Must follow the lines above, since it overwrites the window they record. The image then takes
  // the full screen, 80 x 25 x 2 = 4000 bytes, and the caller is left with the full-screen window.
  ResetWindow();
  SaveWindow(snapshot.image);
}

void PutBackSnapshot(const ScreenSnapshot& snapshot) {
  ResetWindow();
  RestoreWindow(snapshot.image);
  SetWindow(snapshot.left, snapshot.top, snapshot.right, snapshot.bottom);
  // Background before foreground: SetBackground rewrites the high four bits and would clear a
  // blink bit that SetForeground had put back. GoTo comes last because it needs the restored
  // window.
  SetBackground(static_cast<std::uint8_t>(snapshot.background));
  SetForeground(static_cast<std::uint8_t>(snapshot.foreground));
  GoTo(snapshot.cursorColumn, snapshot.cursorRow);
}

}  // namespace zav::tui
