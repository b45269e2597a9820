// The frame of a list window as the list screens draw it: 39 cells wide, a
// double line around 35 cells, and, when a pick list scrolls inside it,
// the shade as right border (the marks over it: DrawScrollMarks).
#pragma once
#include "tui/drawing.h"  // DrawScrollMarks, for the windows that scroll

namespace zav::tui {

inline constexpr int kListWindowWidth = 39;

// In the current colours: the top border on `top`, the sides on the rows
// between, the bottom border on `bottom`, from `column`.
void DrawListWindow(int column, int top, int bottom, bool scrollBar);

// Only the two borders, over whatever the rows between hold.
void DrawListWindowBorders(int column, int top, int bottom);

}  // namespace zav::tui
