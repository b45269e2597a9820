/*
 * Ties a dialog's items to the screen: it finds the item under a cell, recolours an item for the
 * focus bar and opens EditField on a field, whose exit code FocusMoveAfterEdit then turns into a
 * focus move.
 */
#include "tui/dialog_focus.h"

#include "tui/cursor_shape.h"
#include "tui/screen_layer.h"

namespace zav::tui {

int ItemAt(std::span<const DialogItem> items, int column, int row) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DialogItem& it = items[i];
    // The right edge is exclusive: column 10 with width 5 takes columns 10 to 14. Where items
    // overlap, the earlier one wins.
    if (row == it.row && column >= it.column && column < it.column + it.width) return static_cast<int>(i) + 1;
  }
  return 0;
}

void PaintItem(const DialogItem& item, std::uint8_t background, std::uint8_t foreground) {
  SetBackground(background);
  SetForeground(foreground);
  GoTo(item.column, item.row);
  PaintAttribute(item.width);
}

FocusMove FocusMoveAfterEdit(std::uint16_t exitCode) {
  switch (exitCode) {
    case exit_key::kEnter:
    case exit_key::kDown:
    case exit_key::kTab: return FocusMove::kNext;
    case exit_key::kUp:
    case exit_key::kShiftTab: return FocusMove::kPrevious;
    case exit_key::kPgUp:
    case exit_key::kCtrlHome:
    case exit_key::kCtrlPgUp: return FocusMove::kFirst;
    case exit_key::kPgDn:
    case exit_key::kCtrlEnd:
    case exit_key::kCtrlPgDn: return FocusMove::kToOk;
    case exit_key::kEscape: return FocusMove::kToCancel;
    default: return FocusMove::kStay;
  }
}

std::uint16_t EditFieldAt(const DialogItem& item, std::uint8_t background, std::uint8_t foreground,
                          std::string_view value, std::string& result, std::uint8_t maxLength,
                          std::uint16_t exitMask, int helpTopic, const CharacterSet& accepted) {
  SetBackground(background);
  SetForeground(foreground);
  // EditField takes the field's first cell from the current cursor position, so this has to come
  // before it.
  GoTo(item.column, item.row);
  ShowFieldCursor();
  std::uint16_t code = EditField(value, result, maxLength, exitMask, helpTopic, accepted);
  // Enter, Escape and the mask keys all return through here, so one call covers them.
  HideFieldCursor();
  return code;
}

}  // namespace zav::tui
