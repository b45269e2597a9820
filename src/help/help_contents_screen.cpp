// The table of contents (" Table des matières "): the help-contents
// instance of the pick list over the 52 headings.
#include <string>

#include "help/help_contents.h"
#include "help/help_viewer.h"
#include "tui/colour_scheme.h"
#include "tui/drawing.h"
#include "tui/pick_list.h"
#include "tui/screen_layer.h"

namespace zav::help {

namespace {

constexpr int kBoxColumn = 19, kTopRow = 2, kBottomRow = 22;
constexpr int kHeadingColumn = 23;
constexpr int kStatus = 802;

const ContentsEntry* AsEntry(tui::PickItem item) { return static_cast<const ContentsEntry*>(item); }

void Choose(tui::PickList& list, tui::PickItem item) {
  list.result = item;
  list.done = true;
}

void DrawFrame(tui::PickList& list) {
  const tui::PickColours& c = list.config.colours;
  tui::SetColours(c.line);
  tui::WriteAt(kBoxColumn, kTopRow, tui::BoxLine("╔"_cp, "═"_cp, 38, "╗"_cp));
  const std::string side = tui::BoxLine("║"_cp, " ", 38, "▒"_cp);
  for (int row = kTopRow + 1; row < kBottomRow; ++row) tui::WriteAt(kBoxColumn, row, side);
  tui::WriteAt(kBoxColumn, kBottomRow, tui::BoxLine("╚"_cp, "═"_cp, 38, "╝"_cp));
  tui::SetColours({c.line.background, 15});
  tui::WriteAt(30, kTopRow, " Table des matières "_cp);
  tui::DrawScrollMarks(list.config.scrollBarColumn, kTopRow + 1, kBottomRow - 1);
  tui::PaintShadow(61, kTopRow + 1, kBottomRow, 21, 42);
  tui::SetColours(c.line);
  tui::RedrawPickLines(list);
}

}  // namespace

int HelpContents() {
  tui::PickList list;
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
                 .statusLine = kStatus,
                 .title = -1,
                 .colours = {tui::Pick(7, 5), tui::Pick(0, 14), tui::Pick(0, 2), 15}};
  list.on.first = []() -> tui::PickItem { return &kContents.front(); };
  list.on.last = []() -> tui::PickItem { return &kContents.back(); };
  list.on.next = [](tui::PickItem item) -> tui::PickItem {
    return AsEntry(item) == &kContents.back() ? nullptr : AsEntry(item) + 1;
  };
  list.on.previous = [](tui::PickItem item) -> tui::PickItem {
    return AsEntry(item) == &kContents.front() ? nullptr : AsEntry(item) - 1;
  };
  list.on.drawLine = [](int row, tui::PickItem item) {
    std::string heading(AsEntry(item)->heading);
    heading.resize(kHeadingWidth, ' ');
    tui::WriteAt(kHeadingColumn, row, heading);
  };
  list.on.enter = [](tui::PickList& l) { Choose(l, tui::CurrentItem(l)); };
  list.on.click = [](tui::PickList& l, int row) { Choose(l, tui::LineItem(l, row)); };
  list.on.escape = [](tui::PickList& l) { Choose(l, nullptr); };
  list.on.drawFrame = DrawFrame;
  const tui::PickItem chosen = tui::RunPickList(list, kContentsCount);
  return chosen == nullptr ? 0 : AsEntry(chosen)->line;
}

}  // namespace zav::help
