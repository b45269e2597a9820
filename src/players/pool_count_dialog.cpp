#include "players/pool_count_dialog.h"

#include <string>

#include "core/category_table.h"
#include "platform/text.h"
#include "tui/colour_scheme.h"
#include "tui/decimal_reader.h"
#include "tui/dialog_focus.h"
#include "tui/drawing.h"
#include "tui/modal_screen.h"
#include "tui/number_field.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::players {
namespace {

using namespace zav::platform::literals;
using tui::DialogItem;
using tui::InputEvent;

constexpr int kTitle = 450;
constexpr int kStatusBase = 450;
constexpr int kHelpTopic = 1262;

enum Focus { kField = 1, kOk, kCancel };
constexpr DialogItem kItems[] = {{51, 11, 5, true}, {27, 12, 10, false}, {42, 12, 11, false}};

struct Palette {
  std::uint8_t frameBackground, frameForeground;
  std::uint8_t focusBackground, focusForeground;
  std::uint8_t valueBackground, valueForeground;
};

struct DialogState {
  std::string text;
  int focus = kField;
  bool closed = false;
  std::uint16_t result = 0;
  Palette colours{};
};

DialogState dialog;

Palette ChoosePalette() {
  return {tui::Pick(7, 1), tui::Pick(0, 14), tui::Pick(0, 6), 15, tui::Pick(7, 1), 15};
}

const DialogItem& Item(int focus) { return kItems[focus - 1]; }

tui::NumberFieldEdit Field() {
  const Palette& p = dialog.colours;
  return {.item = Item(kField),
          .editBackground = p.focusBackground,
          .editForeground = p.focusForeground,
          .valueBackground = p.valueBackground,
          .valueForeground = p.valueForeground,
          .helpTopic = kHelpTopic,
          .accept = [](std::uint32_t n) { return n >= 2; },
          .emptyKeeps = false};
}

void DrawDialog() {
  const Palette& p = dialog.colours;
  tui::SetColours(p.frameBackground, p.frameForeground);
  tui::WriteAt(19, 10, " ╔══════════════════════════════════════╗ "_cp);
  tui::WriteAt(19, 11, " ║  Nombre de poules à créer : <     >  ║ "_cp);
  tui::WriteAt(19, 12, " ║     <    Ok    >   <  Annuler  >     ║ "_cp);
  tui::WriteAt(19, 13, " ╚══════════════════════════════════════╝ "_cp);
  tui::PaintShadow(61, 11, 13, 21, 42);
  tui::SetColours(p.frameBackground, 15);
  tui::WriteAt(30, 10, " Division en poules "_cp);
  tui::SetColours(p.valueBackground, p.valueForeground);
  tui::WriteAt(Item(kOk).column, Item(kOk).row, "    Ok    ");
  tui::WriteAt(Item(kCancel).column, Item(kCancel).row, "  Annuler  ");
  tui::DrawNumberField(Field(), dialog.text);
}

void PaintFocus(int focus, bool on) {
  const Palette& p = dialog.colours;
  if (on) tui::PaintItem(Item(focus), p.focusBackground, p.focusForeground);
  else tui::PaintItem(Item(focus), p.valueBackground, p.valueForeground);
}

// Moves the bar; the field reached gets an Enter so that its editor starts.
void MoveFocus(int focus, bool pushEnter = true) {
  PaintFocus(dialog.focus, false);
  dialog.focus = focus;
  PaintFocus(dialog.focus, true);
  if (pushEnter && focus == kField) tui::PushEnter();
  tui::ShowStatus(kStatusBase + focus);
}

void EditCount() {
  const std::uint16_t code = tui::EditNumberField(Field(), dialog.text);
  const bool back = code == tui::exit_key::kEscape || code == tui::exit_key::kUp || code == tui::exit_key::kShiftTab;
  MoveFocus(back ? kCancel : kOk);
}

// The field only ever holds a number it took, or the one it started with.
void Close(bool ok) {
  std::uint32_t n = 0;
  dialog.result = ok && tui::ReadDecimal(dialog.text, UINT16_MAX, n) ? static_cast<std::uint16_t>(n) : 0;
  dialog.closed = true;
}

void EnterKey() {
  switch (dialog.focus) {
    case kField: EditCount(); break;
    case kOk: Close(true); break;
    default: Close(false); break;
  }
}

void Next() { MoveFocus(dialog.focus == kCancel ? kField : dialog.focus + 1); }
void Previous() { MoveFocus(dialog.focus == kField ? kCancel : dialog.focus - 1); }
void ToField() {
  if (dialog.focus != kField) MoveFocus(kField);
}
void ToOk() {
  if (dialog.focus == kField) MoveFocus(kOk);
}

struct ExtendedKey {
  std::uint8_t scan;
  void (*action)();
};

const ExtendedKey kExtendedKeys[] = {
    {tui::scan::kDown, Next},        {tui::scan::kShiftTab, Previous}, {tui::scan::kUp, Previous},
    {tui::scan::kPgUp, ToField},     {tui::scan::kCtrlHome, ToField},  {tui::scan::kCtrlPgUp, ToField},
    {tui::scan::kPgDn, ToOk},        {tui::scan::kCtrlEnd, ToOk},      {tui::scan::kCtrlPgDn, ToOk},
};

void DispatchKey(const InputEvent& ev) {
  if (ev.extended) {
    for (const ExtendedKey& key : kExtendedKeys) {
      if (key.scan == ev.code) {
        key.action();
        return;
      }
    }
    return;
  }
  switch (ev.code) {
    case 13: EnterKey(); break;
    case 9: Next(); break;
    case 27:
      if (dialog.focus != kCancel) MoveFocus(kCancel);
      break;
    default: break;
  }
}

void DispatchClick(int column, int row) {
  switch (tui::ItemAt(kItems, column, row)) {
    case kField:
      MoveFocus(kField, false);
      EditCount();
      break;
    case kOk: Close(true); break;
    case kCancel: Close(false); break;
    default: break;
  }
}

}  // namespace

std::uint16_t PoolCountDialog(int category) {
  const std::uint16_t pools = core::Category(category).poolCount;
  dialog = DialogState{};
  dialog.colours = ChoosePalette();
  // What Ok returns is what the field shows: 2 for a category without pools.
  dialog.text = std::to_string(pools >= 2 ? pools : 2);
  tui::ModalScreen screen(kHelpTopic);
  tui::ShowTitle(kTitle);
  DrawDialog();
  dialog.focus = kField;
  PaintFocus(kField, true);
  tui::ShowStatus(kStatusBase + kField);
  tui::PushEnter();
  while (!dialog.closed) {
    const tui::InputEvent ev = screen.Wait();
    if (ev.kind == tui::InputEvent::Kind::kClick) DispatchClick(ev.column, ev.row);
    else DispatchKey(ev);
  }
  return dialog.result;
}

}  // namespace zav::players
