#include "shell/category_dialog.h"

#include <string>
#include <string_view>

#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "platform/text.h"
#include "print/print_file.h"
#include "tui/drawing.h"
#include "tui/colour_scheme.h"
#include "tui/dialog_focus.h"
#include "tui/edit_field.h"
#include "tui/input_loop.h"
#include "tui/message_box.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::shell {

using namespace platform::literals;

namespace {

using tui::SetColours;
using tui::WriteAt;

enum Focus { kNameFocus = 1, kSituationFocus = 2, kOkFocus = 3, kCancelFocus = 4 };

constexpr int kNameLength = 20;
constexpr int kSituationTextWidth = 13;

// The Situation as the field shows it, padded to the field's width.
std::string SituationFieldText(core::Situation s) {
  std::string text;
  if (s == core::kPools)
    text = "ELIMINATOIRES";
  else if (s == 1)
    text = "FINALE";
  else if (s == core::kFinished)
    text = "FINIE";  // a finished category is no "1/254 FINALE"
  else if (s != core::kUnused)
    text = "1/" + std::to_string(s) + " FINALE";
  text.resize(kSituationTextWidth, ' ');
  return text;
}

// The two fields and the two button labels, in focus order; a click on
// their cells acts on them.
constexpr tui::DialogItem kItems[] = {
    {41, 10, kNameLength, true}, {41, 11, kSituationTextWidth, false}, {24, 12, 10, false}, {45, 12, 11, false}};

struct Colours {
  std::uint8_t boxBackground, boxForeground, titleForeground, barBackground, barForeground, valueForeground;
};

Colours DialogColours() {
  return {tui::Pick(7, 1), tui::Pick(0, 14), 15, tui::Pick(0, 6), 15, 15};
}

struct Dialog {
  int mode = 0;
  int category = 1;
  std::string name;  // code page 437
  core::Situation situation = core::kUnused;
  core::Situation openingSituation = core::kUnused;
  int focus = kNameFocus;
  int result = -1;  // set when the dialog ends
  Colours colours{};
  int helpTopic = 0;
};

void DrawFrame(const Dialog& d) {
  const Colours& c = d.colours;
  SetColours(c.boxBackground, c.boxForeground);
  WriteAt(14, 9, " ╔════════════════════════════════════════════════╗ "_cp);
  WriteAt(14, 10, " ║  Nom de la catégorie : <                    >  ║ "_cp);
  WriteAt(14, 11, " ║  Situation de départ : <             >         ║ "_cp);
  if (d.mode == 1) WriteAt(28, 11, "actuelle "_cp);
  WriteAt(14, 12, " ║       <          >         <           >       ║ "_cp);
  WriteAt(14, 13, " ╚════════════════════════════════════════════════╝ "_cp);

  tui::PaintShadow(65, 10, 13, 16, 51);

  SetColours(c.boxBackground, c.titleForeground);
  WriteAt(32, 9, " Catégorie n° "_cp);
  tui::WriteNumber(d.category, 0);
  tui::WriteText(" ");

  SetColours(c.boxBackground, c.valueForeground);
  WriteAt(24, 12, "    OK    "_cp);
  WriteAt(45, 12, "  Annuler  "_cp);
}

void DrawName(const Dialog& d) {
  SetColours(d.colours.boxBackground, d.colours.valueForeground);
  std::string padded = d.name;
  padded.resize(kNameLength, ' ');
  WriteAt(41, 10, padded);
}

void DrawSituation(const Dialog& d) {
  SetColours(d.colours.boxBackground, d.colours.valueForeground);
  WriteAt(41, 11, SituationFieldText(d.situation));
}

void PaintFocus(const Dialog& d, bool on) {
  const tui::DialogItem& item = kItems[d.focus - 1];
  if (on)
    tui::PaintItem(item, d.colours.barBackground, d.colours.barForeground);
  else
    tui::PaintItem(item, d.colours.boxBackground, d.colours.valueForeground);
}

// Moves the focus bar and the status line; a move onto the name opens its
// editor at once when `startEditor` (clicks edit it themselves).
void MoveFocus(Dialog& d, int focus, bool startEditor = true) {
  if (focus == d.focus) return;
  PaintFocus(d, false);
  d.focus = focus;
  PaintFocus(d, true);
  tui::ShowStatus(300 + d.focus);
  if (d.focus == kNameFocus && startEditor) tui::PushEnter();
}

// A name is kept only when it is not empty and does not begin with a blank.
bool AcceptableName(std::string_view name) { return !name.empty() && name.front() != ' '; }

void EditName(Dialog& d) {
  std::string edited;
  std::uint16_t code = tui::EditFieldAt(kItems[kNameFocus - 1], d.colours.barBackground, d.colours.barForeground,
                                        d.name, edited, kNameLength, tui::kUpperCaseFieldExitMask, d.helpTopic,
                                        tui::AllCharacters());
  if (code != tui::exit_key::kEscape && AcceptableName(edited)) d.name = edited;
  DrawName(d);
  PaintFocus(d, true);
  switch (tui::FocusMoveAfterEdit(code)) {
    case tui::FocusMove::kNext: MoveFocus(d, kSituationFocus); break;
    case tui::FocusMove::kToOk: MoveFocus(d, kOkFocus); break;
    case tui::FocusMove::kPrevious:
    case tui::FocusMove::kToCancel: MoveFocus(d, kCancelFocus); break;
    case tui::FocusMove::kFirst:
    case tui::FocusMove::kStay: break;
  }
}

void ChooseSituation(Dialog& d) {
  if (d.mode == 1 && !tui::MessageBox(301)) return;
  core::Situation chosen = PickSituation(d.category);
  if (chosen == core::kUnused) return;
  d.situation = chosen;
  DrawSituation(d);
  PaintFocus(d, true);
  MoveFocus(d, kOkFocus);
}

void Accept(Dialog& d) {
  if (d.name.empty() || d.situation == core::kUnused) return;
  d.result = d.situation == d.openingSituation ? 1 : 2;
}

void Activate(Dialog& d) {
  switch (d.focus) {
    case kNameFocus: EditName(d); break;
    case kSituationFocus: ChooseSituation(d); break;
    case kOkFocus: Accept(d); break;
    default: d.result = 0; break;
  }
}

int Next(int focus) { return focus == kCancelFocus ? kNameFocus : focus + 1; }
int Previous(int focus) { return focus == kNameFocus ? kCancelFocus : focus - 1; }

void HandleExtendedKey(Dialog& d, std::uint8_t scanCode) {
  namespace scan = tui::scan;
  switch (scanCode) {
    case scan::kRight:
    case scan::kDown: MoveFocus(d, Next(d.focus)); break;
    case scan::kShiftTab:
    case scan::kUp:
    case scan::kLeft: MoveFocus(d, Previous(d.focus)); break;
    case scan::kHome:
    case scan::kPgUp:
    case scan::kCtrlHome:
    case scan::kCtrlPgUp: MoveFocus(d, kNameFocus); break;
    case scan::kEnd:
    case scan::kPgDn:
    case scan::kCtrlEnd:
    case scan::kCtrlPgDn:
      if (d.focus == kNameFocus || d.focus == kSituationFocus) MoveFocus(d, kOkFocus);
      break;
    default: break;
  }
}

void HandleKey(Dialog& d, std::uint8_t character) {
  switch (character) {
    case 9: MoveFocus(d, Next(d.focus)); break;
    case 13: Activate(d); break;
    case 27: MoveFocus(d, kCancelFocus); break;
    default: break;
  }
}

void HandleClick(Dialog& d, int column, int row) {
  int item = tui::ItemAt(kItems, column, row);
  if (item == 0) return;
  if (item == kCancelFocus) {
    d.result = 0;
    return;
  }
  // OK acts as Enter on it: a refusal leaves the focus where it was.
  if (item == kOkFocus) {
    Accept(d);
    return;
  }
  MoveFocus(d, item, false);
  Activate(d);
}

}  // namespace

int CategoryDialog(int mode, int category) {
  const core::CategoryRecord& slot = core::Category(category);
  Dialog d;
  d.mode = mode;
  d.category = category;
  d.name = std::string(slot.name.view());
  d.situation = d.openingSituation = slot.situation;
  d.colours = DialogColours();
  d.helpTopic = mode == 0 ? 649 : 700;

  {
    tui::ModalScreen screen(d.helpTopic);
    DrawFrame(d);
    DrawName(d);
    DrawSituation(d);
    PaintFocus(d, true);
    tui::ShowStatus(300 + d.focus);
    tui::PushEnter();

    // Everything the dialog opens is entered with the mouse hidden.
    while (d.result < 0) {
      const tui::InputEvent ev = screen.Wait();
      if (ev.kind == tui::InputEvent::Kind::kClick)
        HandleClick(d, ev.column, ev.row);
      else if (ev.extended)
        HandleExtendedKey(d, ev.code);
      else
        HandleKey(d, ev.code);
    }
  }

  if (d.result != 0) {
    core::CategoryRecord& target = core::Category(category);
    target.name.assign(d.name);
    target.situation = d.situation;
  }
  return d.result;
}

bool CreateCategory(int category) {
  tui::ModalScreen screen;  // puts the title back
  tui::ShowTitle(1);
  bool accepted = CategoryDialog(0, category) != 0;
  if (accepted) print::InitPrintFile(category);
  return accepted;
}

bool DeleteCategory(int category) {
  tui::ModalScreen screen;
  tui::ShowTitle(2);
  bool confirmed = tui::MessageBox(201);
  if (confirmed) core::ClearCategory(core::Category(category));
  return confirmed;
}

bool ChangeCategory(int category) {
  tui::ModalScreen screen;
  tui::ShowTitle(3);
  int result = CategoryDialog(1, category);
  core::CategoryRecord& slot = core::Category(category);
  if (result == 2) {
    core::FreeMatches(slot);
    slot.matchCount = 0;
    slot.unplayedCount = 0;
    if (slot.firstPlayer != nullptr) core::ClearResults(slot);
  }
  if (result != 0 && tui::MessageBox(304)) print::InitPrintFile(category);
  return result != 0;
}

}  // namespace zav::shell
