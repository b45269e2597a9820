/*
 * Draws a list window's frame in text cells, the borders first, then one side line, built once,
 * repeated on the rows between.
 */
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
  // With top 5 and bottom 8, rows 6 and 7 are written; adjacent borders leave none.
  for (int row = top + 1; row < bottom; ++row) WriteAt(column, row, side);
}

}  // namespace zav::tui
