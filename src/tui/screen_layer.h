// The only way the program draws and reads keys: characters and attributes
// poked into the video buffer inside an output window, with wrapping,
// scrolling, painting, saving and restoring, and the BIOS keyboard.
// Texts are code page 437 bytes.
#pragma once
#include <cstdint>
#include <string_view>

namespace zav::tui {

struct ScreenStateRecord {
  std::uint16_t requestedMode = 3;
  std::uint16_t displayPage = 0;
  std::uint16_t bufferSegment = 0xB800;
  std::uint16_t cursorOffset = 0;
  std::uint16_t lastCellOffset = 3998;
  std::uint16_t columns = 80, rows = 25;
  std::uint16_t absoluteColumn = 0, absoluteRow = 0;
  std::uint16_t lastColumn = 79, lastRow = 24;
  std::uint16_t windowStartOffset = 0, windowEndOffset = 3998;
  std::uint16_t windowWidth = 80, windowHeight = 25;
  std::uint16_t cursorColumn = 0, cursorRow = 0;  // relative to the window
  std::uint16_t windowLeft = 0, windowTop = 0, windowRight = 79, windowBottom = 24;
  std::uint16_t foreground = 7, background = 0;
  std::uint16_t attribute = 7;
  bool writeAttributes = false;
  std::uint16_t startMode = 3;  // used by RestoreVideoMode when ScreenInit failed too
};

extern ScreenStateRecord ScreenState;

inline constexpr int kScreenImageSize = 4000;

// Mode and state.
void ScreenInit(std::uint8_t& status);
void SetVideoMode(int mode);
void RestoreVideoMode();

// Cursor and window.
void GoTo(int column, int row);
void SetWindow(int left, int top, int right, int bottom);
void ResetWindow();

// Writing, at the cursor, in the current attribute.
void WriteText(std::string_view s);
void WriteNumber(std::int32_t value, std::uint8_t width);
void PaintAttribute(int count);
void ClearWindow();
void InsertLine(int row);
void DeleteLine(int row);

// Colours. A foreground of 128 + colour also sets the blink bit.
void SetForeground(std::uint8_t value);
void SetBackground(std::uint8_t value);

// Saving and restoring the window's cells (width x height x 2 bytes).
void SaveWindow(std::uint8_t* buffer);
void RestoreWindow(const std::uint8_t* buffer);

// Hardware cursor and glyphs.
void SetCursorShape(int startLine, int endLine);
void HideCursor();
void GetBiosCursorShape(int& startLine, int& endLine);
void LoadGlyphs(const std::uint8_t* bitmaps, int firstCode, int count, int bytesPerGlyph);

// Keyboard: an extended key reads as 0, then its scan code.
std::uint8_t ReadKey();
bool KeyWaiting();
void FlushKeys();
void PushKey(std::uint8_t character, std::uint8_t scan);

// What every modal screen keeps while it is open, so that closing it shows
// exactly what was under it with the caller's window, colours and cursor.
struct ScreenSnapshot {
  std::uint16_t left = 0, top = 0, right = 79, bottom = 24;
  std::uint16_t cursorColumn = 0, cursorRow = 0;
  std::uint16_t background = 0, foreground = 7;
  std::uint8_t image[kScreenImageSize] = {};
};

// Entry: records window, cursor and colours, ResetWindow, saves the screen.
void TakeSnapshot(ScreenSnapshot& snapshot);
// Exit: restores the screen, window, colours and cursor. The mouse cursor
// is drawn over the screen on output only, so neither needs it hidden.
void PutBackSnapshot(const ScreenSnapshot& snapshot);

// Back to the state before ScreenInit (tests).
void ResetScreenLayer();

}  // namespace zav::tui
