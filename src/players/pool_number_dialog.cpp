#include "players/pool_number_dialog.h"

#include <string>

#include "core/category_table.h"
#include "platform/text.h"
#include "players/pool_contents.h"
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

constexpr int kStatusBase = 448;
constexpr int kHelpTopic = 1297;

// The focus values follow the status lines: 448 + item.
enum Focus { kField = 6, kShow, kOk, kCancel };
constexpr DialogItem kItems[] = {{28, 14, 5, true}, {10, 15, 19, false}, {6, 16, 10, false}, {22, 16, 11, false}};
// A click on "Voir poule actuelle" counts from its left bracket.
constexpr DialogItem kClickAreas[] = {{28, 14, 5, true}, {8, 15, 19, false}, {6, 16, 10, false}, {22, 16, 11, false}};

struct Palette {
  std::uint8_t frameBackground, frameForeground;
  std::uint8_t focusBackground, focusForeground;
  std::uint8_t valueBackground, valueForeground;
};

struct DialogState {
  int category = 1;
  std::uint16_t poolCount = 0;
  std::string text;
  int focus = kField;
  bool closed = false;
  std::uint16_t result = 0;
  Palette colours{};
};

DialogState dialog;

Palette ChoosePalette() {
  return {tui::Pick(7, 5), tui::Pick(0, 14), tui::Pick(0, 2), 15, tui::Pick(7, 5), 15};
}

const DialogItem& Item(int focus) { return kItems[focus - kField]; }

tui::NumberFieldEdit Field() {
  const Palette& p = dialog.colours;
  return {.item = Item(kField),
          .editBackground = p.focusBackground,
          .editForeground = p.focusForeground,
          .valueBackground = p.valueBackground,
          .valueForeground = p.valueForeground,
          .helpTopic = kHelpTopic,
          // The whole value against the whole pool count.
          .accept = [](std::uint32_t n) { return n >= 1 && n <= dialog.poolCount; },
          .emptyKeeps = true};
}

void WriteValue(int column, int row, int width, std::string_view text) {
  tui::WriteAt(column, row, std::string(width, ' '));
  tui::WriteAt(column, row, text);
}

void DrawDialog(const core::PlayerRecord& player) {
  const Palette& p = dialog.colours;
  tui::SetColours(p.frameBackground, p.frameForeground);
  tui::WriteAt(0, 7, " ╔═══════════════════════════════════╗ "_cp);
  tui::WriteAt(0, 8, " ║  Nom    : <               >       ║ "_cp);
  tui::WriteAt(0, 9, " ║  Prénom : <               >       ║ "_cp);
  tui::WriteAt(0, 10, " ║  Age    : <  >                    ║ "_cp);
  tui::WriteAt(0, 11, " ║  Club   : <                    >  ║ "_cp);
  tui::WriteAt(0, 12, " ║  Nb poules catégorie : <     >    ║ "_cp);
  tui::WriteAt(0, 13, " ╟───────────────────────────────────╢ "_cp);
  tui::WriteAt(0, 14, " ║   Nouveau n° de poule : <     >   ║ "_cp);
  tui::WriteAt(0, 15, " ║      <                     >      ║ "_cp);
  tui::WriteAt(0, 16, " ║   <          >    <           >   ║ "_cp);
  tui::WriteAt(0, 17, " ╚═══════════════════════════════════╝ "_cp);
  tui::PaintShadow(39, 8, 17, 2, 39);
  tui::SetColours(p.frameBackground, 15);
  tui::WriteAt(5, 7, " Attribution d'un n° de poule "_cp);
  tui::SetColours(p.valueBackground, p.valueForeground);
  tui::WriteAt(9, 15, " Voir poule actuelle "_cp);
  tui::WriteAt(6, 16, "    OK    ");
  tui::WriteAt(22, 16, "  Annuler  ");
  WriteValue(14, 8, 15, player.lastName.view());
  WriteValue(14, 9, 15, player.firstName.view());
  WriteValue(14, 10, 2, player.age.view());
  WriteValue(14, 11, 20, player.club.view());
  WriteValue(27, 12, 5, std::to_string(dialog.poolCount));
  tui::DrawNumberField(Field(), dialog.text);
}

void PaintFocus(int focus, bool on) {
  const Palette& p = dialog.colours;
  if (on) tui::PaintItem(Item(focus), p.focusBackground, p.focusForeground);
  else tui::PaintItem(Item(focus), p.valueBackground, p.valueForeground);
}

void MoveFocus(int focus, bool pushEnter = true) {
  PaintFocus(dialog.focus, false);
  dialog.focus = focus;
  PaintFocus(dialog.focus, true);
  if (pushEnter && focus == kField) tui::PushEnter();
  tui::ShowStatus(kStatusBase + focus);
}

void EditPool() {
  const std::uint16_t code = tui::EditNumberField(Field(), dialog.text);
  switch (tui::FocusMoveAfterEdit(code)) {
    case tui::FocusMove::kNext: MoveFocus(kShow); break;
    case tui::FocusMove::kToOk: MoveFocus(kOk); break;
    case tui::FocusMove::kPrevious:
    case tui::FocusMove::kToCancel: MoveFocus(kCancel); break;
    case tui::FocusMove::kFirst:
    case tui::FocusMove::kStay: MoveFocus(kField, false); break;
  }
}

std::uint16_t FieldValue() {
  std::uint32_t n = 0;
  return tui::ReadDecimal(dialog.text, UINT16_MAX, n) ? static_cast<std::uint16_t>(n) : 0;
}

void ShowPool() { ShowPoolContents(dialog.category, FieldValue()); }

void Close(bool ok) {
  const std::uint16_t pool = FieldValue();
  dialog.result = ok && pool <= dialog.poolCount ? pool : 0;
  dialog.closed = true;
}

void EnterKey() {
  switch (dialog.focus) {
    case kField: EditPool(); break;
    case kShow: ShowPool(); break;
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
  if (dialog.focus == kField || dialog.focus == kShow) MoveFocus(kOk);
}

struct ExtendedKey {
  std::uint8_t scan;
  void (*action)();
};

const ExtendedKey kExtendedKeys[] = {
    {tui::scan::kRight, Next},      {tui::scan::kDown, Next},         {tui::scan::kShiftTab, Previous},
    {tui::scan::kLeft, Previous},   {tui::scan::kUp, Previous},       {tui::scan::kHome, ToField},
    {tui::scan::kPgUp, ToField},    {tui::scan::kCtrlHome, ToField},  {tui::scan::kCtrlPgUp, ToField},
    {tui::scan::kEnd, ToOk},        {tui::scan::kPgDn, ToOk},         {tui::scan::kCtrlEnd, ToOk},
    {tui::scan::kCtrlPgDn, ToOk},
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
    case 27: MoveFocus(kCancel); break;
    default: break;
  }
}

void DispatchClick(int column, int row) {
  const int area = tui::ItemAt(kClickAreas, column, row);
  if (area == 0) return;
  const int item = kField + area - 1;
  MoveFocus(item, false);
  EnterKey();
}

}  // namespace

std::uint16_t PoolNumberDialog(const core::PlayerRecord& player, int category) {
  dialog = DialogState{};
  dialog.category = category;
  dialog.poolCount = core::Category(category).poolCount;
  dialog.colours = ChoosePalette();
  dialog.text = std::to_string(player.pool);
  tui::ModalScreen screen(kHelpTopic);
  DrawDialog(player);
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
