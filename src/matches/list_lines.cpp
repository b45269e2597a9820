/*
 * Sets up and paints a full-width list: WideListConfig gives the pick list its rows, columns and
 * keys, and DrawListFrame paints the borders around it, both from the same constants so that they
 * stay aligned.
 */
#include "matches/list_lines.h"

#include <string>

#include "tui/drawing.h"
#include "tui/palette.h"

namespace zav::matches {

namespace {
constexpr int kScrollColumn = 77, kFirstListRow = 3, kLastListRow = 22;
constexpr int kCentreWidth = 5;
}  // namespace

tui::PickListConfig WideListConfig(int helpTopic, int statusLine, int title) {
  // Must equal kLastListRow - kFirstListRow + 1, here 22 - 3 + 1.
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
  tui::SetColours(colours.line);
  row(1, frame.top);
  row(2, frame.headings);
  for (int r = kFirstListRow; r <= kLastListRow; ++r) row(r, frame.line);
  row(kListBottomBorder, frame.bottom);
  tui::SetColours({colours.line.background, tui::kScrollMarks});
  // Drawn after the rows, whose 77th character lands in this same column.
  tui::DrawScrollMarks(kScrollColumn, kFirstListRow, kLastListRow);
}

void WriteCentred(int column, int row, int value) {
  const std::string text = std::to_string(value);
  const int length = static_cast<int>(text.size());
  // An odd spare cell goes to the right: 12 leaves three, one before it and two after.
  tui::WriteAt(column + (kCentreWidth - length) / 2, row, text);
}

}  // namespace zav::matches
