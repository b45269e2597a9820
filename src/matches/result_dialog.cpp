#include "matches/result_dialog.h"

#include <cstdint>
#include <string>

#include "core/category_table.h"
#include "core/score.h"
#include "platform/text.h"
#include "tui/colour_scheme.h"
#include "tui/decimal_reader.h"
#include "tui/dialog_focus.h"
#include "tui/drawing.h"
#include "tui/edit_field.h"
#include "tui/message_box.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::matches {
namespace {

using namespace zav::platform::literals;
using tui::DialogItem;
using tui::InputEvent;
using tui::WriteAt;

constexpr int kHelpTopic = 1393;
constexpr int kFirstScoreBox = 470;
constexpr int kScoreWidth = 2;
constexpr int kMaxScore = 99;
constexpr int kNameColumn = 24, kNameWidth = 31;
constexpr int kPoolColumn = 41, kPoolWidth = 5;

// Focus values as the focus runs: the ten scores (set 1 player 1, set 1
// player 2, ...), then the two buttons. Fields 1 to 3 only show the match.
constexpr int kFirstScore = 4, kLastScore = 13, kOk = 14, kCancel = 15;

// The cells of each focus value: a score is two cells, a click on a
// button's label chooses it, the bar over OK is one cell wider.
DialogItem Item(int focus) {
  if (focus == kOk) return {27, 17, 10, false};
  if (focus == kCancel) return {43, 17, 9, false};
  const int index = focus - kFirstScore;
  return {index % 2 == 0 ? 39 : 46, 12 + index / 2, kScoreWidth, true};
}

bool IsScore(int focus) { return focus >= kFirstScore && focus <= kLastScore; }

struct Palette {
  std::uint8_t frameBackground, frameForeground;
  std::uint8_t fieldBackground, fieldForeground;
  std::uint8_t focusBackground, focusForeground;
};

struct DialogState {
  core::SetScore scores[core::kSetsPerMatch] = {};  // the working copy
  int focus = kFirstScore;
  bool done = false, accepted = false;
  Palette colours{};
};

DialogState dialog;

std::int16_t& Score(int focus) {
  core::SetScore& set = dialog.scores[(focus - kFirstScore) / 2];
  return (focus - kFirstScore) % 2 == 0 ? set.score1 : set.score2;
}

// ---- drawing -------------------------------------------------------------

void WriteCentred(int column, int width, int row, const std::string& text) {
  const std::string shown = text.substr(0, static_cast<std::size_t>(width));
  WriteAt(column + (width - static_cast<int>(shown.size())) / 2, row, shown);
}

std::string FullName(const core::PlayerRecord* p) {
  if (p == nullptr) return {};
  std::string name(p->lastName.view());
  if (!p->firstName.empty()) name += " " + std::string(p->firstName.view());
  return name;
}

void DrawScore(int focus) {
  const DialogItem item = Item(focus);
  tui::SetColours(dialog.colours.fieldBackground, dialog.colours.fieldForeground);
  WriteAt(item.column, item.row, "  ");
  tui::GoTo(item.column, item.row);
  tui::WriteNumber(Score(focus), 0);
}

void DrawDialog(int category, const core::MatchRecord& match) {
  const Palette& p = dialog.colours;
  tui::SetColours(p.frameBackground, p.frameForeground);
  WriteAt(20, 6, " ╔═══════════════════════════════════╗ "_cp);
  WriteAt(20, 7, " ║          Poule : <     >          ║ "_cp);
  WriteAt(20, 8, " ║ <                               > ║ "_cp);
  WriteAt(20, 9, " ║               contre              ║ "_cp);
  WriteAt(20, 10, " ║ <                               > ║ "_cp);
  WriteAt(20, 11, " ╟───────────────────────────────────╢ "_cp);
  std::string setLine(" ║        Set 1 : <  > - <  >        ║ "_cp);
  for (int set = 1; set <= core::kSetsPerMatch; ++set) {
    setLine[setLine.find(':') - 2] = static_cast<char>('0' + set);
    WriteAt(20, 11 + set, setLine);
  }
  WriteAt(20, 17, " ║    <          >    <         >    ║ "_cp);
  WriteAt(20, 18, " ╚═══════════════════════════════════╝ "_cp);
  tui::PaintShadow(59, 7, 18, 22, 39);
  tui::SetColours(p.frameBackground, 15);
  WriteAt(29, 6, " Résultat d'un match "_cp);
  tui::SetColours(p.fieldBackground, p.fieldForeground);
  WriteAt(27, 17, "    Ok   ");
  WriteAt(43, 17, " Annuler ");
  const core::CategoryRecord& c = core::Category(category);
  if (c.situation == core::kPools && c.poolCount != 0)
    WriteCentred(kPoolColumn, kPoolWidth, 7, std::to_string(match.pool));
  WriteCentred(kNameColumn, kNameWidth, 8, FullName(match.player1));
  WriteCentred(kNameColumn, kNameWidth, 10, FullName(match.player2));
  for (int focus = kFirstScore; focus <= kLastScore; ++focus) DrawScore(focus);
}

void PaintFocus(bool on) {
  const Palette& p = dialog.colours;
  if (on)
    tui::PaintItem(Item(dialog.focus), p.focusBackground, p.focusForeground);
  else
    tui::PaintItem(Item(dialog.focus), p.fieldBackground, p.fieldForeground);
}

int StatusOf(int focus) {
  if (focus == kOk) return 473;
  if (focus == kCancel) return 474;
  return (focus - kFirstScore) % 2 == 0 ? 471 : 472;
}

// ---- focus moves -----------------------------------------------------------

// The bar to `focus`; a score reached by a move gets an Enter so that its
// editor opens at once.
void MoveFocus(int focus, bool pushEnter) {
  PaintFocus(false);
  dialog.focus = focus;
  PaintFocus(true);
  tui::ShowStatus(StatusOf(focus));
  if (pushEnter && IsScore(focus)) tui::PushEnter();
}

// From the cancel button the focus comes round to set 1 without opening
// its editor.
void Next() {
  if (dialog.focus == kCancel)
    MoveFocus(kFirstScore, false);
  else
    MoveFocus(dialog.focus + 1, true);
}
void Previous() { MoveFocus(dialog.focus == kFirstScore ? kCancel : dialog.focus - 1, true); }
void First() { MoveFocus(kFirstScore, true); }
void ToOk() {
  if (IsScore(dialog.focus)) MoveFocus(kOk, false);
}
void ToCancel() { MoveFocus(kCancel, false); }

void MoveAfterEdit(std::uint16_t exitCode) {
  switch (tui::FocusMoveAfterEdit(exitCode)) {
    case tui::FocusMove::kNext: Next(); break;
    case tui::FocusMove::kPrevious: Previous(); break;
    case tui::FocusMove::kFirst: First(); break;
    case tui::FocusMove::kToOk: ToOk(); break;
    case tui::FocusMove::kToCancel: ToCancel(); break;
    case tui::FocusMove::kStay: break;
  }
}

// ---- activation ------------------------------------------------------------

void EditScore() {
  std::int16_t& score = Score(dialog.focus);
  std::string text;
  const std::uint16_t code =
      tui::EditFieldAt(Item(dialog.focus), dialog.colours.focusBackground, dialog.colours.focusForeground,
                       std::to_string(score), text, kScoreWidth, tui::kFieldExitMask, kHelpTopic,
                       tui::DigitCharacters());
  // Escape, an erased field or a text that does not read keep the score.
  std::uint32_t value = 0;
  if (code != tui::exit_key::kEscape && tui::ReadDecimal(text, kMaxScore, value))
    score = static_cast<std::int16_t>(value);
  DrawScore(dialog.focus);
  PaintFocus(true);
  MoveAfterEdit(code);
}

void Validate(core::MatchRecord& match) {
  const int code = core::ValidateScore(dialog.scores);
  if (code != core::kScoreValid) {
    tui::MessageBox(kFirstScoreBox + code);
    return;
  }
  for (int k = 0; k < core::kSetsPerMatch; ++k) match.setScores[k] = dialog.scores[k];
  dialog.accepted = true;
  dialog.done = true;
}

void Activate(core::MatchRecord& match) {
  if (IsScore(dialog.focus))
    EditScore();
  else if (dialog.focus == kOk)
    Validate(match);
  else
    dialog.done = true;
}

// ---- keys and clicks -------------------------------------------------------

struct ExtendedKey {
  std::uint8_t scan;
  void (*action)();
};

constexpr ExtendedKey kExtendedKeys[] = {
    {tui::scan::kRight, Next},      {tui::scan::kDown, Next},       {tui::scan::kShiftTab, Previous},
    {tui::scan::kUp, Previous},     {tui::scan::kLeft, Previous},   {tui::scan::kHome, First},
    {tui::scan::kPgUp, First},      {tui::scan::kCtrlHome, First},  {tui::scan::kCtrlPgUp, First},
    {tui::scan::kEnd, ToOk},        {tui::scan::kPgDn, ToOk},       {tui::scan::kCtrlEnd, ToOk},
    {tui::scan::kCtrlPgDn, ToOk},
};

void DispatchKey(const InputEvent& ev, core::MatchRecord& match) {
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
    case 13: Activate(match); break;
    case 9: Next(); break;
    case 27: ToCancel(); break;
    default: break;
  }
}

// A score's two cells, or a button's label, take the focus and act at once.
int FocusAt(int column, int row) {
  for (int focus = kFirstScore; focus <= kCancel; ++focus) {
    DialogItem item = Item(focus);
    if (focus == kOk) item.width = 9;
    if (row == item.row && column >= item.column && column < item.column + item.width) return focus;
  }
  return 0;
}

void DispatchClick(int column, int row, core::MatchRecord& match) {
  const int focus = FocusAt(column, row);
  if (focus == 0) return;
  MoveFocus(focus, false);
  Activate(match);
}

}  // namespace

bool ResultDialog(int category, core::MatchRecord& match) {
  dialog = DialogState{};
  dialog.colours = {tui::Pick(7, 5), tui::Pick(0, 14), tui::Pick(7, 5), 15, tui::Pick(0, 2), 15};
  tui::ModalScreen screen(kHelpTopic);
  for (int k = 0; k < core::kSetsPerMatch; ++k) dialog.scores[k] = match.setScores[k];
  DrawDialog(category, match);
  dialog.focus = kFirstScore;
  PaintFocus(true);
  tui::ShowStatus(StatusOf(dialog.focus));
  tui::PushEnter();
  while (!dialog.done) {
    const InputEvent ev = screen.Wait();
    if (ev.kind == InputEvent::Kind::kClick)
      DispatchClick(ev.column, ev.row, match);
    else
      DispatchKey(ev, match);
  }
  return dialog.accepted;
}

}  // namespace zav::matches
