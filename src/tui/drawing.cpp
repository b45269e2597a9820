/*
 * Combines the screen layer's colour, position and write calls into the steps for box lines,
 * shadows and scroll marks.
 */
#include "tui/drawing.h"

#include "tui/palette.h"
#include "tui/screen_layer.h"

namespace zav::tui {

void SetColours(ColourPair colours) {
  SetBackground(colours.background);
  SetForeground(colours.foreground);
}

void WriteAt(int column, int row, std::string_view text) {
  GoTo(column, row);
  WriteText(text);
}

std::string BoxLine(std::string_view left, std::string_view fill, int count, std::string_view right) {
  std::string s(" ");
  s += left;
  for (int i = 0; i < count; ++i) s += fill;
  s += right;
  s += " ";
  return s;
}

void PaintShadow(int rightColumn, int firstRow, int lastRow, int bottomColumn, int bottomWidth) {
  // These colours are not put back afterwards, so a caller sets its own before it writes again.
  SetColours({kShadowBackground, kShadowForeground});
  for (int row = firstRow; row <= lastRow; ++row) {
    GoTo(rightColumn, row);
    PaintAttribute(2);
  }
  GoTo(bottomColumn, lastRow + 1);
  PaintAttribute(bottomWidth);
}

void DrawScrollMarks(int column, int topRow, int bottomRow) {
  const char marks[] = {'\xDF', '\x1E', '\x18', '\x19', '\x1F', '\xDC'};
  // Rows 5 to 15 give 5, 6, 7, 13, 14 and 15. With fewer than six rows the two groups overlap and
  // the later mark overwrites the earlier.
  const int rows[] = {topRow, topRow + 1, topRow + 2, bottomRow - 2, bottomRow - 1, bottomRow};
  for (int i = 0; i < 6; ++i) WriteAt(column, rows[i], std::string_view(&marks[i], 1));
}

}  // namespace zav::tui
