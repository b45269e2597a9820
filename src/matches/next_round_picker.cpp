// The picker of the next round's Situation, opened by the passage.
#include <cstdint>
#include <string_view>

#include "core/category_table.h"
#include "core/next_round.h"
#include "matches/next_round.h"
#include "platform/text.h"
#include "tui/colour_scheme.h"
#include "tui/drawing.h"
#include "tui/input_loop.h"
#include "tui/message_box.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::matches {
namespace {

using namespace zav::platform::literals;
using tui::WriteAt;

struct Choice {
  std::string_view line;
  core::Situation situation;
};

constexpr Choice kChoices[] = {
    {" ║         │  ELIMINATOIRES  │         ║ "_cp, core::kPools},
    {" ║         │   1/64 FINALE   │         ║ "_cp, 64},
    {" ║         │   1/32 FINALE   │         ║ "_cp, 32},
    {" ║         │   1/16 FINALE   │         ║ "_cp, 16},
    {" ║         │   1/8 FINALE    │         ║ "_cp, 8},
    {" ║         │   1/4 FINALE    │         ║ "_cp, 4},
    {" ║         │   1/2 FINALE    │         ║ "_cp, 2},
    {" ║         │     FINALE      │         ║ "_cp, 1},
    {" ║         │      FINIE      │         ║ "_cp, core::kFinished},
};
constexpr int kChoiceCount = 9;
constexpr int kBoxColumn = 19, kFirstRow = 9;  // row of line 1
constexpr int kBarColumn = 31, kBarWidth = 17;
constexpr int kHelpTopic = 1442;
constexpr int kIncompatible = 483;

struct Picker {
  const core::CategoryRecord* category = nullptr;
  int line = 1;
  bool done = false;
  core::Situation chosen = 0;
  std::uint8_t background = 0, foreground = 0, barBackground = 0;
};

void PaintBar(const Picker& p, bool on) {
  tui::SetColours(on ? p.barBackground : p.background, on ? 15 : p.foreground);
  tui::GoTo(kBarColumn, kFirstRow + p.line - 1);
  tui::PaintAttribute(kBarWidth);
}

void MoveBar(Picker& p, int line) {
  if (line == p.line) return;
  PaintBar(p, false);
  p.line = line;
  PaintBar(p, true);
}

std::string CurrentSituationText(core::Situation s) {
  if (s == 1) return "FINALE";
  if (s == core::kFinished) return "FINIE";
  if (s == core::kPools) return "ELIMINATOIRES";
  return "1/" + std::to_string(s) + " FINALE";
}

void Draw(const Picker& p) {
  tui::SetColours(p.background, p.foreground);
  WriteAt(kBoxColumn, 5, " ╔═════════════════════════════════════╗ "_cp);
  WriteAt(kBoxColumn, 6, " ║ Situation actuelle :                ║ "_cp);
  WriteAt(kBoxColumn, 7, " ║      Situation du tour suivant :    ║ "_cp);
  WriteAt(kBoxColumn, 8, " ║         ┌─────────────────┐         ║ "_cp);
  for (int i = 0; i < kChoiceCount; ++i) WriteAt(kBoxColumn, kFirstRow + i, kChoices[i].line);
  WriteAt(kBoxColumn, 18, " ║         └─────────────────┘         ║ "_cp);
  WriteAt(kBoxColumn, 19, " ╚═════════════════════════════════════╝ "_cp);
  WriteAt(43, 6, CurrentSituationText(p.category->situation));
  tui::SetColours(p.background, 15);
  WriteAt(26, 5, " Situation du tour suivant "_cp);
  tui::PaintShadow(60, 6, 19, 21, 41);
}

void Choose(Picker& p) {
  const core::Situation s = kChoices[p.line - 1].situation;
  if (!core::SituationFits(*p.category, s)) {
    tui::MessageBox(kIncompatible);
    return;
  }
  p.chosen = s;
  p.done = true;
}

void HandleExtendedKey(Picker& p, std::uint8_t scanCode) {
  namespace scan = tui::scan;
  switch (scanCode) {
    case scan::kDown: MoveBar(p, p.line == kChoiceCount ? 1 : p.line + 1); break;
    case scan::kShiftTab:
    case scan::kUp: MoveBar(p, p.line == 1 ? kChoiceCount : p.line - 1); break;
    case scan::kHome:
    case scan::kPgUp:
    case scan::kCtrlHome:
    case scan::kCtrlPgUp: MoveBar(p, 1); break;
    case scan::kEnd:
    case scan::kPgDn:
    case scan::kCtrlEnd:
    case scan::kCtrlPgDn: MoveBar(p, kChoiceCount); break;
    default: break;
  }
}

void HandleKey(Picker& p, std::uint8_t character) {
  switch (character) {
    case 9: MoveBar(p, p.line == kChoiceCount ? 1 : p.line + 1); break;
    case 13: Choose(p); break;
    case 27: p.done = true; break;
    default: break;
  }
}

void HandleClick(Picker& p, int column, int row) {
  if (column < kBarColumn || column >= kBarColumn + kBarWidth) return;
  if (row < kFirstRow || row >= kFirstRow + kChoiceCount) return;
  MoveBar(p, row - kFirstRow + 1);
  Choose(p);
}

}  // namespace

core::Situation NextRoundPicker(int category) {
  Picker p;
  p.category = &core::Category(category);
  p.background = tui::Pick(7, 1);
  p.foreground = tui::Pick(0, 14);
  p.barBackground = tui::Pick(0, 6);

  tui::ModalScreen screen(kHelpTopic);
  Draw(p);
  tui::ShowStatus(481);
  PaintBar(p, true);
  while (!p.done) {
    const tui::InputEvent ev = screen.Wait();
    if (ev.kind == tui::InputEvent::Kind::kClick)
      HandleClick(p, ev.column, ev.row);
    else if (ev.extended)
      HandleExtendedKey(p, ev.code);
    else
      HandleKey(p, ev.code);
  }
  return p.chosen;
}

}  // namespace zav::matches
