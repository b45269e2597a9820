#include "tui/drawing.h"

#include "tui/mouse.h"
#include "tui/screen_layer.h"

namespace zav::tui {

void SetColours(std::uint8_t background, std::uint8_t foreground) {
  SetBackground(background);
  SetForeground(foreground);
}

void WriteAt(int column, int row, std::string_view text) {
  GoTo(column, row);
  WriteText(text);
}

void PaintShadow(int rightColumn, int firstRow, int lastRow, int bottomColumn, int bottomWidth) {
  SetColours(0, 7);
  for (int row = firstRow; row <= lastRow; ++row) {
    GoTo(rightColumn, row);
    PaintAttribute(2);
  }
  GoTo(bottomColumn, lastRow + 1);
  PaintAttribute(bottomWidth);
}

void WithMouseHidden(void (*action)()) {
  HideMouse();
  action();
  ShowMouse();
}

}  // namespace zav::tui
