/*
 * Draws the category list in two layers. DrawCategoryBox lays down the frame, the header and the
 * numbered rows of dots; DrawCategoryRow then rewrites one row's name and Situation from its slot.
 * The second leaves the frame and the number alone, so the box must be on screen first. Both take
 * their colours from the two CategoryBox functions.
 */
#include "shell/category_list.h"

#include <string>

#include "core/category_table.h"
#include "core/situation_text.h"
#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"

namespace zav::shell {

using namespace platform::literals;
using namespace tui;

namespace {

constexpr int kLeft = 44;        // the box spans columns 44 to 78
constexpr int kNameColumn = 51;
constexpr int kSituationColumn = 72;

// Twenty dots and five blanks cover columns 51 to 75, the name and the Situation together.
constexpr auto kUnusedRow = "....................     "_cp;
constexpr auto kBoxTitle = " Catégories "_cp;
constexpr auto kHeader = "N°                      Sit."_cp;
static_assert(kUnusedRow.size() == 25);
static_assert(kHeader.size() == 28);

std::string Edge(std::string_view left, std::string_view fill, std::string_view right) {
  return BoxLine(left, fill, 31, right);
}

void SetBoxColours() {
  SetBackground(CategoryBoxBackground());
  SetForeground(CategoryBoxForeground());
}

}  // namespace

std::uint8_t CategoryBoxBackground() { return Pick(kDialogBackground); }
std::uint8_t CategoryBoxForeground() { return Pick(kBoxForeground); }

void DrawCategoryBox() {
  SetBoxColours();
  WriteAt(kLeft, 1, Edge("╔"_cp, "═"_cp, "╗"_cp));
  const std::string inner = Edge("║"_cp, " ", "║"_cp);
  WriteAt(kLeft, 2, inner);
  constexpr auto kDotted = " ║     ....................      ║ "_cp;
  static_assert(kDotted.size() == 35);
  for (int n = 1; n <= core::kCategoryCount; ++n) {
    WriteAt(kLeft, CategoryRow(n), kDotted);
    GoTo(48, CategoryRow(n));
    WriteNumber(n, 2);
  }
  WriteAt(kLeft, 23, Edge("╚"_cp, "═"_cp, "╝"_cp));
  // The qualifier picks the colour in tui; plain kBoxTitle would be the title text above.
  SetForeground(tui::kBoxTitle);
  WriteAt(55, 1, kBoxTitle);
  WriteAt(48, 2, kHeader);
}

void DrawCategoryRow(int category) {
  const core::CategoryRecord& c = core::Category(category);
  const int row = CategoryRow(category);
  SetBoxColours();
  if (!core::InUse(c)) {
    WriteAt(kNameColumn, row, kUnusedRow);
    return;
  }
  // Blanks first, or the tail of a longer earlier name would stay.
  WriteAt(kNameColumn, row, std::string(25, ' '));
  WriteAt(kNameColumn, row, c.name.view());
  WriteAt(kSituationColumn, row, core::SituationShortText(c.situation));
}

}  // namespace zav::shell
