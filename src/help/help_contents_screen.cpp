// The table of contents (" Table des matières "): the help-contents
// instance of the pick list over the 53 headings.
#include <string>

#include "help/help_contents.h"
#include "help/help_viewer.h"
#include "tui/drawing.h"
#include "tui/palette.h"
#include "tui/pick_list.h"
#include "tui/screen_layer.h"
#include "tui/status_numbers.h"

namespace zav::help {

namespace {

// Rows 2 and 22 hold the borders, which leaves rows 3 to 21 for headings: 22 - 2 - 1 = 19, the
// figure given as visibleLines in HelpContents. Change them together.
constexpr int kBoxColumn = 19, kTopRow = 2, kBottomRow = 22;
constexpr int kHeadingColumn = 23;

using ContentsList = tui::PickList<const ContentsEntry>;

// The enter, click and escape handlers end the list through here; a null item means that nothing
// was chosen.
void Choose(ContentsList& list, const ContentsEntry* item) {
  list.result = item;
  list.done = true;
}

// Draws from back to front: the title goes over the top border already written, and the headings
// come last, inside the finished frame.
void DrawFrame(ContentsList& list) {
  const tui::PickColours& c = list.config.colours;
  tui::SetColours(c.line);
  tui::WriteAt(kBoxColumn, kTopRow, tui::BoxLine("╔"_cp, "═"_cp, 38, "╗"_cp));
  const std::string side = tui::BoxLine("║"_cp, " ", 38, "▒"_cp);
  for (int row = kTopRow + 1; row < kBottomRow; ++row) tui::WriteAt(kBoxColumn, row, side);
  tui::WriteAt(kBoxColumn, kBottomRow, tui::BoxLine("╚"_cp, "═"_cp, 38, "╝"_cp));
  // Keeps the box's background and changes just the foreground for the title; the line colours are
  // set again before the headings are drawn.
  tui::SetColours({c.line.background, tui::kBoxTitle});
  tui::WriteAt(30, kTopRow, " Table des matières "_cp);
  tui::DrawScrollMarks(list.config.scrollBarColumn, kTopRow + 1, kBottomRow - 1);
  tui::PaintShadow(61, kTopRow + 1, kBottomRow, 21, 42);
  tui::SetColours(c.line);
  tui::RedrawPickLines(list);
}

}  // namespace

int HelpContents() {
  ContentsList list;
  // The bar starts at column 21 and is 38 wide, so it ends at 21 + 38 - 1 = 58, the same as
  // listRight, just left of the scroll bar at 59.
  list.config = {.visibleLines = 19,
                 .topRow = kTopRow + 1,
                 .barColumn = 21,
                 .barWidth = 38,
                 .scrollBarColumn = 59,
                 .listLeft = 21,
                 .listRight = 58,
                 .tabMoves = true,
                 .helpKeys = false,
                 .helpTopic = 0,
                 .statusLine = tui::kHelpContentsStatus,
                 .colours = {tui::Pick(tui::kMessageBackground), tui::Pick(tui::kBoxForeground),
                             tui::Pick(tui::kMessageFocus), tui::kFocusForeground}};
  list.on.first = []() -> const ContentsEntry* { return &kContents.front(); };
  list.on.last = []() -> const ContentsEntry* { return &kContents.back(); };
  // Steps by pointer through the contiguous kContents; null marks the end, so the pointer does not
  // run past the last entry.
  list.on.next = [](const ContentsEntry* item) -> const ContentsEntry* {
    return item == &kContents.back() ? nullptr : item + 1;
  };
  list.on.previous = [](const ContentsEntry* item) -> const ContentsEntry* {
    return item == &kContents.front() ? nullptr : item - 1;
  };
  list.on.drawLine = [](int row, const ContentsEntry* item) {
    std::string heading(item->heading);
    // Pads a short heading with spaces, so that it wipes a longer one left on the row by
    // scrolling, and cuts one that is too long.
    heading.resize(kHeadingWidth, ' ');
    tui::WriteAt(kHeadingColumn, row, heading);
  };
  list.on.enter = [](ContentsList& l) { Choose(l, tui::CurrentItem(l)); };
  list.on.click = [](ContentsList& l, int row) { Choose(l, tui::LineItem(l, row)); };
  list.on.escape = [](ContentsList& l) { Choose(l, nullptr); };
  list.on.drawFrame = DrawFrame;
  const ContentsEntry* chosen = tui::RunPickList(list, kContentsCount);
  // 0 stands for no choice, so no heading may have 0 as its line.
  return chosen == nullptr ? 0 : chosen->line;
}

}  // namespace zav::help
