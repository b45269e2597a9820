// What every dialog built around EditField shares: its items (fields and
// buttons) as cells on the screen, the focus bar, and where the key that
// ended an edit sends the focus.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tui/edit_field.h"

namespace zav::tui {

// A field or a button label: `width` cells from (column, row).
struct DialogItem {
  int column = 0, row = 0, width = 0;
  bool field = false;
};

// 1-based index of the item whose cells hold the cell, 0 when none does.
int ItemAt(std::span<const DialogItem> items, int column, int row);

// Paints the item's cells in the colours given (the focus bar, or the
// plain colours to take the bar off); the text stays as written.
void PaintItem(const DialogItem& item, std::uint8_t background, std::uint8_t foreground);

enum class FocusMove { kNext, kPrevious, kFirst, kToOk, kToCancel, kStay };

// Enter, Down, Tab: next; Up, Shift-Tab: previous; PgUp, Ctrl-Home,
// Ctrl-PgUp: first item; PgDn, Ctrl-End, Ctrl-PgDn: the OK button; Escape:
// the cancel button; any other code leaves the focus where it is.
FocusMove FocusMoveAfterEdit(std::uint16_t exitCode);

// EditField on a field: the cursor placed on its first cell, the colours
// set, the text cursor shown with the start-up shape and hidden after.
std::uint16_t EditFieldAt(const DialogItem& item, std::uint8_t background, std::uint8_t foreground,
                          std::string_view value, std::string& result, std::uint8_t maxLength,
                          std::uint16_t exitMask, int helpTopic, const CharacterSet& accepted);

}  // namespace zav::tui
