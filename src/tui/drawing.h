// Small drawing steps that every screen repeats.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zav::tui {

// A background and a foreground, in that order everywhere.
struct ColourPair {
  std::uint8_t background = 0, foreground = 0;
};

// Both colours for what is written or painted next.
void SetColours(ColourPair colours);
void WriteAt(int column, int row, std::string_view text);

// One line of a box as the screens draw it: a blank, `left`, `count`
// times `fill`, `right`, a blank.
std::string BoxLine(std::string_view left, std::string_view fill, int count, std::string_view right);

// A box's shadow, greyed (0 / 7) over the characters already there: two
// cells from `rightColumn` on rows `firstRow` to `lastRow`, and
// `bottomWidth` cells from `bottomColumn` on the row below them.
void PaintShadow(int rightColumn, int firstRow, int lastRow, int bottomColumn, int bottomWidth);

// The six scroll-bar marks of a list in `column`, in the current colours:
// Home, PgUp, Up on its three top rows, Down, PgDn, End on its three last.
void DrawScrollMarks(int column, int topRow, int bottomRow);

}  // namespace zav::tui
