/*
 * Moves a highlight bar over the category list, which it does not draw itself, and returns the
 * slot picked, or 0 on Escape. ChooseCategory turns each click or key into a new bar position,
 * with Target, Next and Previous working out where a key leads, and MoveBar repaints. The bar may
 * stand on any slot; Acceptable decides by mode whether that slot can end the loop.
 */
#include "shell/category_chooser.h"

#include <cstdint>

#include "core/category_table.h"
#include "shell/category_list.h"
#include "tui/help_topics.h"
#include "tui/input_loop.h"
#include "tui/modal_screen.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::shell {

using namespace tui;

namespace {

constexpr int kBarColumn = 47;
constexpr int kBarWidth = 29;
constexpr int kHelpTopic = tui::topic::kCategoryChooser;
constexpr std::uint8_t kEnter = 13, kEscape = 27, kTab = 9;

// A mode other than the two constants accepts no slot, so only Escape would end the choice.
bool Acceptable(int mode, int category) {
  const bool inUse = core::InUse(core::Category(category));
  return mode == kChooseUnused ? !inUse : mode == kChooseInUse && inUse;
}

void PaintBar(int category, bool on) {
  SetBackground(on ? Pick(kDialogFocus) : CategoryBoxBackground());
  SetForeground(on ? kFocusForeground : CategoryBoxForeground());
  GoTo(kBarColumn, CategoryRow(category));
  PaintAttribute(kBarWidth);
}

// The old row is restored first: when `to` equals `current`, the row still ends highlighted.
void MoveBar(int& current, int to) {
  PaintBar(current, false);
  current = to;
  PaintBar(current, true);
}

int Next(int c) { return c == core::kCategoryCount ? 1 : c + 1; }
int Previous(int c) { return c == 1 ? core::kCategoryCount : c - 1; }

// Where an extended key sends the bar; 0 for the keys that do not move it.
int Target(std::uint8_t scanCode, int current) {
  // Zero is free as the no-move answer because categories count from 1.
  switch (scanCode) {
    case scan::kDown: return Next(current);
    case scan::kShiftTab:
    case scan::kUp: return Previous(current);
    case scan::kHome:
    case scan::kPgUp:
    case scan::kCtrlHome:
    case scan::kCtrlPgUp: return 1;
    case scan::kEnd:
    case scan::kPgDn:
    case scan::kCtrlEnd:
    case scan::kCtrlPgDn: return core::kCategoryCount;
    default: return 0;
  }
}

}  // namespace

int ChooseCategory(int mode) {
  ModalScreen screen(kHelpTopic);
  ShowStatus(kCategoryChooserStatus);
  ShowTitle(kCategorySelectionTitle);
  int current = 1;
  PaintBar(current, true);

  int result = -1;
  while (result < 0) {
    const InputEvent e = screen.Wait();
    if (e.kind == InputEvent::Kind::kClick) {
      if (e.column >= 46 && e.column <= 76 && e.row >= CategoryRow(1) && e.row <= CategoryRow(core::kCategoryCount)) {
        // Row 3 is category 1, so a click on row 7 gives 7 - 3 + 1 = 5. The bar moves even to a
        // slot the mode refuses.
        MoveBar(current, e.row - CategoryRow(1) + 1);
        if (Acceptable(mode, current)) result = current;
      }
    } else if (!e.extended) {
      if (e.code == kTab) MoveBar(current, Next(current));
      else if (e.code == kEnter && Acceptable(mode, current)) result = current;
      else if (e.code == kEscape) result = 0;
    } else if (const int to = Target(e.code, current); to != 0) {
      MoveBar(current, to);
    }
  }
  return result;
}

}  // namespace zav::shell
