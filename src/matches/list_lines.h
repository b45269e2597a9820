// What the results list and the ranking screen share: a frame over the
// whole width, rows 1 to 23, whose list rows 3 to 22 end in the scroll bar,
// and numbers centred in their columns.
#pragma once
#include <string_view>

#include "tui/pick_list.h"

namespace zav::matches {

inline constexpr int kListBottomBorder = 23;

struct ListFrame {
  std::string_view top, headings, line, bottom;  // each 77 characters, from column 1
};

// The pick list of both screens: 20 lines on rows 3 to 22, the bar and
// the clicks over columns 2 to 76, the scroll bar in column 77, Tab and
// Shift-Tab as Down and Up, the standard colours.
tui::PickListConfig WideListConfig(int helpTopic, int statusLine, int title);

// The four kinds of rows in the line colours, each with a blank on either
// side, and the six scroll-bar marks in column 77 in foreground 15.
void DrawListFrame(const ListFrame& frame, const tui::PickColours& colours);

// The value's decimal text centred in the five columns from `column`.
void WriteCentred(int column, int row, int value);

}  // namespace zav::matches
