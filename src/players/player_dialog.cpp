#include "players/player_dialog.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/report.h"
#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/colour_scheme.h"
#include "tui/dialog_focus.h"
#include "tui/edit_field.h"
#include "tui/input_loop.h"
#include "tui/message_box.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::players {
namespace {

using tui::SetColours;
using tui::WriteAt;

using namespace zav::platform::literals;
using tui::DialogItem;
using tui::InputEvent;

constexpr int kHelpTopic = 1117;
constexpr int kStatusBase = 430;
constexpr int kRegistrationTitle = 410;
constexpr int kDeletionBox = 420;

// Focus values: the four fields, then the two buttons.
enum Focus { kLastName = 1, kFirstName, kAge, kClub, kOk, kCancel };
constexpr int kFieldCount = 4, kItemCount = 6;

constexpr DialogItem kItems[kItemCount] = {
    {21, 10, 15, true}, {50, 10, 15, true}, {21, 11, 2, true},
    {45, 11, 20, true}, {24, 12, 10, false}, {45, 12, 11, false},
};

struct Palette {
  std::uint8_t frameBackground, frameForeground;
  std::uint8_t focusBackground, focusForeground;
  std::uint8_t valueBackground, valueForeground;
};

struct DialogState {
  std::string copies[kFieldCount];  // last name, first name, age, club
  int focus = kLastName;
  bool accepted = false;
  bool cancelled = false;
  Palette colours{};
};

DialogState dialog;

Palette ChoosePalette() {
  return {tui::Pick(7, 1), tui::Pick(0, 14), tui::Pick(0, 6), 15, tui::Pick(7, 1), 15};
}

const DialogItem& Item(int focus) { return kItems[focus - 1]; }
bool IsField(int focus) { return focus <= kFieldCount; }

// ---- drawing -----------------------------------------------------------------

void DrawFrame() {
  const Palette& p = dialog.colours;
  SetColours(p.frameBackground, p.frameForeground);
  WriteAt(10, 9, " ╔════════════════════════════════════════════════════════╗ "_cp);
  WriteAt(10, 10, " ║  Nom : <               >   Prénom : <               >  ║ "_cp);
  WriteAt(10, 11, " ║  Age : <  >             Club : <                    >  ║ "_cp);
  WriteAt(10, 12, " ║           <          >         <           >           ║ "_cp);
  WriteAt(10, 13, " ╚════════════════════════════════════════════════════════╝ "_cp);
  tui::PaintShadow(70, 10, 13, 12, 60);
  SetColours(p.frameBackground, 15);
  WriteAt(30, 9, " Données du joueur "_cp);
  SetColours(p.valueBackground, p.valueForeground);
  WriteAt(Item(kOk).column, Item(kOk).row, "    OK    ");
  WriteAt(Item(kCancel).column, Item(kCancel).row, "  Annuler  ");
}

void DrawValue(int field) {
  const DialogItem& item = Item(field);
  SetColours(dialog.colours.valueBackground, dialog.colours.valueForeground);
  WriteAt(item.column, item.row, std::string(item.width, ' '));
  WriteAt(item.column, item.row, dialog.copies[field - 1]);
}

void PaintFocus(int focus, bool on) {
  const Palette& p = dialog.colours;
  if (on)
    tui::PaintItem(Item(focus), p.focusBackground, p.focusForeground);
  else
    tui::PaintItem(Item(focus), p.valueBackground, p.valueForeground);
}

// Moves the bar; a field reached gets an Enter so that its editor starts.
void MoveFocus(int focus, bool pushEnter = true) {
  PaintFocus(dialog.focus, false);
  dialog.focus = focus;
  PaintFocus(dialog.focus, true);
  if (pushEnter && IsField(focus)) tui::PushEnter();
  tui::ShowStatus(kStatusBase + focus);
}

// ---- editing -----------------------------------------------------------------

std::uint8_t Capital(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  return b >= 'a' && b <= 'z' ? static_cast<std::uint8_t>(b - 'a' + 'A') : b;
}

// The first name's first letter and each letter after a hyphen; the club's
// first letter. Only a to z change.
void CapitaliseAfterEdit(int field, std::string& text) {
  if (text.empty() || (field != kFirstName && field != kClub)) return;
  text[0] = static_cast<char>(Capital(text[0]));
  if (field != kFirstName) return;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i - 1] == '-') text[i] = static_cast<char>(Capital(text[i]));
}

int FocusAfterEdit(int field, std::uint16_t exitCode) {
  switch (tui::FocusMoveAfterEdit(exitCode)) {
    case tui::FocusMove::kNext: return field + 1;
    case tui::FocusMove::kPrevious: return field == kLastName ? kCancel : field - 1;
    case tui::FocusMove::kFirst: return kLastName;
    case tui::FocusMove::kToOk: return kOk;
    case tui::FocusMove::kToCancel: return kCancel;
    case tui::FocusMove::kStay: break;
  }
  return field;
}

void EditCurrentField() {
  const int field = dialog.focus;
  const DialogItem& item = Item(field);
  const std::uint16_t mask = field == kLastName ? tui::kUpperCaseFieldExitMask : tui::kFieldExitMask;
  const tui::CharacterSet accepted = field == kAge ? tui::DigitCharacters() : tui::AllCharacters();
  std::string& copy = dialog.copies[field - 1];
  std::string result;
  const std::uint16_t code =
      tui::EditFieldAt(item, dialog.colours.focusBackground, dialog.colours.focusForeground, copy, result,
                       static_cast<std::uint8_t>(item.width), mask, kHelpTopic, accepted);
  CapitaliseAfterEdit(field, result);
  // An empty or blank-led text keeps what the field held.
  if (code != tui::exit_key::kEscape && !result.empty() && result[0] != ' ') copy = result;
  DrawValue(field);
  MoveFocus(FocusAfterEdit(field, code));
}

// ---- keys and clicks ---------------------------------------------------------

void Accept() {
  if (!dialog.copies[kLastName - 1].empty()) dialog.accepted = true;
}

void EnterKey() {
  if (IsField(dialog.focus))
    EditCurrentField();
  else if (dialog.focus == kOk)
    Accept();
  else
    dialog.cancelled = true;
}

void NextItem() { MoveFocus(dialog.focus == kCancel ? kLastName : dialog.focus + 1); }
void PreviousItem() { MoveFocus(dialog.focus == kLastName ? kCancel : dialog.focus - 1); }
void FirstField() {
  if (dialog.focus != kLastName) MoveFocus(kLastName);
}
void ToOk() {
  if (IsField(dialog.focus)) MoveFocus(kOk);
}

struct ExtendedKey {
  std::uint8_t scan;
  void (*action)();
};

const ExtendedKey kExtendedKeys[] = {
    {tui::scan::kRight, NextItem},        {tui::scan::kDown, NextItem},       {tui::scan::kShiftTab, PreviousItem},
    {tui::scan::kLeft, PreviousItem},     {tui::scan::kUp, PreviousItem},     {tui::scan::kHome, FirstField},
    {tui::scan::kPgUp, FirstField},       {tui::scan::kCtrlHome, FirstField}, {tui::scan::kCtrlPgUp, FirstField},
    {tui::scan::kEnd, ToOk},              {tui::scan::kPgDn, ToOk},           {tui::scan::kCtrlEnd, ToOk},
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
    case 9: NextItem(); break;
    case 27: MoveFocus(kCancel); break;
    default: break;
  }
}

void DispatchClick(int column, int row) {
  const int item = tui::ItemAt(kItems, column, row);
  if (item == 0) return;
  if (IsField(item)) {
    MoveFocus(item, false);
    EditCurrentField();
  } else if (item == kOk) {
    Accept();
  } else {
    dialog.cancelled = true;
  }
}

// ---- registration helpers ---------------------------------------------------

int FullRoundBox(core::Situation s) {
  switch (s) {
    case 64: return 411;
    case 32: return 412;
    case 16: return 413;
    case 8: return 414;
    case 4: return 415;
    case 2: return 416;
    default: return 417;
  }
}

// The title row is put back as it was once the registration is over.
struct TitleRow {
  std::uint8_t cells[80 * 2] = {};
};

void SaveTitleRow(TitleRow& saved) {
  const tui::ScreenStateRecord before = tui::ScreenState;
  tui::SetWindow(0, 0, 79, 0);
  tui::SaveWindow(saved.cells);
  tui::SetWindow(before.windowLeft, before.windowTop, before.windowRight, before.windowBottom);
  tui::GoTo(before.cursorColumn, before.cursorRow);
}

void RestoreTitleRow(const TitleRow& saved) {
  const tui::ScreenStateRecord before = tui::ScreenState;
  tui::SetWindow(0, 0, 79, 0);
  tui::RestoreWindow(saved.cells);
  tui::SetWindow(before.windowLeft, before.windowTop, before.windowRight, before.windowBottom);
  tui::GoTo(before.cursorColumn, before.cursorRow);
}

bool AddPlayer(core::CategoryRecord& c) {
  core::PlayerRecord fresh;
  if (PlayerDialog(fresh) == 0) return false;
  fresh.inRunning = 1;
  fresh.pool = 0;
  fresh.played = fresh.points = fresh.sets = fresh.score = 0;
  fresh.number = 0;  // numbers are given when the situation is saved
  // The 16-bit counters must not wrap: a full category is refused as an
  // exhausted heap is.
  if (c.registeredCount == 0xFFFF || c.inRunningCount == 0xFFFF) {
    core::ReportError(core::kOutOfMemory);
    return false;
  }
  core::PlayerRecord* player = core::NewRecord<core::PlayerRecord>();
  if (player == nullptr) {
    core::ReportError(core::kOutOfMemory);
    return false;
  }
  *player = fresh;
  player->prev = player->next = nullptr;
  core::InsertPlayerByName(c, player);
  ++c.registeredCount;
  ++c.inRunningCount;
  return true;
}

}  // namespace

int PlayerDialog(core::PlayerRecord& record) {
  dialog = DialogState{};
  dialog.colours = ChoosePalette();
  tui::ModalScreen screen(kHelpTopic);
  DrawFrame();
  dialog.copies[0] = std::string(record.lastName.view());
  dialog.copies[1] = std::string(record.firstName.view());
  dialog.copies[2] = std::string(record.age.view());
  dialog.copies[3] = std::string(record.club.view());
  for (int field = kLastName; field <= kClub; ++field) DrawValue(field);
  dialog.focus = kLastName;
  PaintFocus(dialog.focus, true);
  tui::ShowStatus(kStatusBase + dialog.focus);
  tui::PushEnter();
  while (!dialog.accepted && !dialog.cancelled) {
    const InputEvent ev = screen.Wait();
    if (ev.kind == InputEvent::Kind::kClick)
      DispatchClick(ev.column, ev.row);
    else
      DispatchKey(ev);
  }
  int result = 0;
  if (dialog.accepted) {
    const bool renamed = dialog.copies[0] != record.lastName.view() || dialog.copies[1] != record.firstName.view();
    result = renamed ? 2 : 1;
    record.lastName.assign(dialog.copies[0]);
    record.firstName.assign(dialog.copies[1]);
    record.age.assign(dialog.copies[2]);
    record.club.assign(dialog.copies[3]);
  }
  return result;
}

bool RegisterPlayer(int category) {
  core::CategoryRecord& c = core::Category(category);
  if (core::IsKnockout(c.situation) && c.registeredCount >= 2 * c.situation) {
    tui::MessageBox(FullRoundBox(c.situation));
    return false;
  }
  TitleRow saved;
  SaveTitleRow(saved);
  tui::ShowTitle(kRegistrationTitle);
  const bool added = AddPlayer(c);
  RestoreTitleRow(saved);
  return added;
}

bool DeletePlayer(int category, core::PlayerRecord* player) {
  if (!tui::MessageBox(kDeletionBox)) return false;
  core::CategoryRecord& c = core::Category(category);
  if (c.registeredCount > 0) --c.registeredCount;
  if (player->inRunning != 0 && c.inRunningCount > 0) --c.inRunningCount;
  for (core::MatchRecord* match = c.firstMatch; match != nullptr;) {
    core::MatchRecord* next = match->next;
    if (match->player1 == player || match->player2 == player) {
      if (c.matchCount > 0) --c.matchCount;
      if (!core::HasResult(*match) && c.unplayedCount > 0) --c.unplayedCount;
      core::DeleteMatchRecord(c, match);
    }
    match = next;
  }
  core::DeletePlayerRecord(c, player);
  return true;
}

bool ModifyPlayer(core::PlayerRecord* player) { return PlayerDialog(*player) == 2; }

}  // namespace zav::players
