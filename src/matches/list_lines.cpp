#include "matches/list_lines.h"

#include <string>

#include "tui/drawing.h"

namespace zav::matches {

namespace {
constexpr int kScrollColumn = 77, kFirstListRow = 3, kLastListRow = 22;
constexpr int kCentreWidth = 5;
}  // namespace

tui::PickListConfig WideListConfig(int helpTopic, int statusLine, int title) {
  return {.visibleLines = 20,
          .topRow = kFirstListRow,
          .barColumn = 2,
          .barWidth = 75,
          .scrollBarColumn = kScrollColumn,
          .listLeft = 2,
          .listRight = 76,
          .tabMoves = true,
          .helpKeys = true,
          .helpTopic = helpTopic,
          .statusLine = statusLine,
          .title = title,
          .colours = tui::StandardPickColours()};
}

void DrawListFrame(const ListFrame& frame, const tui::PickColours& colours) {
  auto row = [](int r, std::string_view text) { tui::WriteAt(0, r, " " + std::string(text) + " "); };
  tui::SetColours(colours.lineBackground, colours.lineForeground);
  row(1, frame.top);
  row(2, frame.headings);
  for (int r = kFirstListRow; r <= kLastListRow; ++r) row(r, frame.line);
  row(kListBottomBorder, frame.bottom);
  tui::SetColours(colours.lineBackground, 15);
  // Home, PgUp, Up at the top of the scroll bar; Down, PgDn, End at its foot.
  const char marks[] = {'\xDF', '\x1E', '\x18', '\x19', '\x1F', '\xDC'};
  const int rows[] = {kFirstListRow, kFirstListRow + 1, kFirstListRow + 2, kLastListRow - 2, kLastListRow - 1, kLastListRow};
  for (int i = 0; i < 6; ++i) tui::WriteAt(kScrollColumn, rows[i], std::string_view(&marks[i], 1));
}

void WriteCentred(int column, int row, int value) {
  const std::string text = std::to_string(value);
  const int length = static_cast<int>(text.size());
  tui::WriteAt(column + (kCentreWidth - length) / 2, row, text);
}

}  // namespace zav::matches
