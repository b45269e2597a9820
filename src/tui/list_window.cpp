#include "tui/list_window.h"

#include <string>
#include <string_view>

#include "platform/text.h"
#include "tui/drawing.h"

namespace zav::tui {

using namespace zav::platform::literals;

namespace {
constexpr int kInside = kListWindowWidth - 4;
}

void DrawListWindowBorders(int column, int top, int bottom) {
  WriteAt(column, top, BoxLine("╔"_cp, "═"_cp, kInside, "╗"_cp));
  WriteAt(column, bottom, BoxLine("╚"_cp, "═"_cp, kInside, "╝"_cp));
}

void DrawListWindow(int column, int top, int bottom, bool scrollBar) {
  DrawListWindowBorders(column, top, bottom);
  const std::string side = BoxLine("║"_cp, " ", kInside, scrollBar ? "▒"_cp : "║"_cp);
  for (int row = top + 1; row < bottom; ++row) WriteAt(column, row, side);
}

void DrawScrollMarks(int column, int firstRow, int lastRow) {
  const char marks[] = {'\xDF', '\x1E', '\x18', '\x19', '\x1F', '\xDC'};
  const int rows[] = {firstRow, firstRow + 1, firstRow + 2, lastRow - 2, lastRow - 1, lastRow};
  for (int i = 0; i < 6; ++i) WriteAt(column, rows[i], std::string_view(&marks[i], 1));
}

}  // namespace zav::tui
