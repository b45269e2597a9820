// The picker of the eight starting stages, opened from the category dialog.
#include <cstdint>
#include <string_view>

#include "core/category_table.h"
#include "platform/text.h"
#include "shell/category_dialog.h"
#include "tui/drawing.h"
#include "tui/colour_scheme.h"
#include "tui/input_loop.h"
#include "tui/message_box.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::shell {

using namespace platform::literals;

namespace {

struct Stage {
  std::string_view line;
  core::Situation situation;
  int maxPlayers;  // 0: no limit
};

constexpr Stage kStages[] = {
    {" ║ ELIMINATOIRES ║ "_cp, core::kPools, 0}, {" ║  1/64 FINALE  ║ "_cp, 64, 128},
    {" ║  1/32 FINALE  ║ "_cp, 32, 64},         {" ║  1/16 FINALE  ║ "_cp, 16, 32},
    {" ║  1/8 FINALE   ║ "_cp, 8, 16},          {" ║  1/4 FINALE   ║ "_cp, 4, 8},
    {" ║  1/2 FINALE   ║ "_cp, 2, 4},           {" ║    FINALE     ║ "_cp, 1, 2},
};
constexpr int kStageCount = 8;
constexpr int kFirstRow = 13;  // row of entry 1
constexpr int kBarColumn = 40, kBarWidth = 15;

struct Picker {
  int category = 1;
  int entry = 1;
  bool done = false;
  core::Situation chosen = core::kUnused;
  std::uint8_t boxBackground = 7, boxForeground = 0;
};

void PaintBar(const Picker& p, bool on) {
  tui::SetBackground(on ? 0 : p.boxBackground);
  tui::SetForeground(on ? 15 : p.boxForeground);
  tui::GoTo(kBarColumn, kFirstRow + p.entry - 1);
  tui::PaintAttribute(kBarWidth);
}

void MoveBar(Picker& p, int entry) {
  if (entry == p.entry) return;
  PaintBar(p, false);
  p.entry = entry;
  PaintBar(p, true);
}

void Draw(const Picker& p) {
  tui::SetBackground(p.boxBackground);
  tui::SetForeground(p.boxForeground);
  tui::GoTo(38, 12);
  tui::WriteText(" ╔═══════════════╗ "_cp);
  for (int i = 0; i < kStageCount; ++i) {
    tui::GoTo(38, kFirstRow + i);
    tui::WriteText(kStages[i].line);
  }
  tui::GoTo(38, 21);
  tui::WriteText(" ╚═══════════════╝ "_cp);
  tui::PaintShadow(57, 13, 21, 40, 19);
}

// A knockout stage takes no more players than its round holds.
void Choose(Picker& p) {
  const Stage& stage = kStages[p.entry - 1];
  if (stage.maxPlayers != 0 && core::Category(p.category).registeredCount > stage.maxPlayers) {
    tui::MessageBox(303);
    return;
  }
  p.chosen = stage.situation;
  p.done = true;
}

void HandleExtendedKey(Picker& p, std::uint8_t scanCode) {
  namespace scan = tui::scan;
  switch (scanCode) {
    case scan::kDown: MoveBar(p, p.entry == kStageCount ? 1 : p.entry + 1); break;
    case scan::kShiftTab:
    case scan::kUp: MoveBar(p, p.entry == 1 ? kStageCount : p.entry - 1); break;
    case scan::kHome:
    case scan::kPgUp:
    case scan::kCtrlHome:
    case scan::kCtrlPgUp: MoveBar(p, 1); break;
    case scan::kEnd:
    case scan::kPgDn:
    case scan::kCtrlEnd:
    case scan::kCtrlPgDn: MoveBar(p, kStageCount); break;
    default: break;
  }
}

void HandleKey(Picker& p, std::uint8_t character) {
  switch (character) {
    case 9: MoveBar(p, p.entry == kStageCount ? 1 : p.entry + 1); break;
    case 13: Choose(p); break;
    case 27: p.done = true; break;
    default: break;
  }
}

void HandleClick(Picker& p, int column, int row) {
  if (column < kBarColumn || column >= kBarColumn + kBarWidth) return;
  if (row < kFirstRow || row >= kFirstRow + kStageCount) return;
  MoveBar(p, row - kFirstRow + 1);
  Choose(p);
}

}  // namespace

core::Situation PickSituation(int category) {
  Picker p;
  p.category = category;
  p.boxBackground = 7;
  p.boxForeground = tui::Pick(0, 14);

  tui::ModalScreen screen(681);
  Draw(p);
  PaintBar(p, true);
  tui::ShowStatus(305);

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

}  // namespace zav::shell
