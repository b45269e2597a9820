#include "players/pool_count_dialog.h"

#include <string>

#include "core/category_table.h"
#include "platform/text.h"
#include "tui/decimal_reader.h"
#include "tui/drawing.h"
#include "tui/focus_dialog.h"
#include "tui/help_topics.h"
#include "tui/palette.h"
#include "tui/status_numbers.h"

namespace zav::players {
namespace {

using namespace zav::platform::literals;

constexpr int kHelpTopic = tui::topic::kPoolCount;

// The whole number typed, from 2 to 65535; anything else opens the editor
// again. The field then holds the number as it reads.
tui::EditVerdict CheckCount(tui::FocusDialog&, int, std::string& edited) {
  std::uint32_t n = 0;
  if (!tui::ReadDecimal(edited, UINT16_MAX, n) || n < 2) return tui::EditVerdict::kRetry;
  edited = std::to_string(n);
  return tui::EditVerdict::kKeep;
}

constexpr tui::FocusItem kItems[] = {
    {.column = 51, .row = 11, .width = 5, .status = tui::kPoolCountStatus, .accepts = tui::Accepts::kDigits, .check = CheckCount},
    {.kind = tui::ItemKind::kOk, .column = 27, .row = 12, .width = 10, .status = tui::kPoolCountOkStatus, .label = "    Ok    "},
    {.kind = tui::ItemKind::kCancel, .column = 42, .row = 12, .width = 11, .status = tui::kPoolCountCancelStatus, .label = "  Annuler  "},
};

// After the count: Annuler for Escape, Up and Shift-Tab, Ok for any other key.
tui::FocusMove AfterEdit(std::uint16_t exitCode) {
  const bool back = exitCode == tui::exit_key::kEscape || exitCode == tui::exit_key::kUp ||
                    exitCode == tui::exit_key::kShiftTab;
  return back ? tui::FocusMove::kToCancel : tui::FocusMove::kToOk;
}

std::uint8_t FrameBackground() { return tui::Pick(tui::kDialogBackground); }

// The title row stays that of the screen below: the box has its own title.
void Draw(tui::FocusDialog&) {
  tui::SetColours({FrameBackground(), tui::Pick(tui::kBoxForeground)});
  tui::WriteAt(19, 10, " ╔══════════════════════════════════════╗ "_cp);
  tui::WriteAt(19, 11, " ║  Nombre de poules à créer : <     >  ║ "_cp);
  tui::WriteAt(19, 12, " ║     <    Ok    >   <  Annuler  >     ║ "_cp);
  tui::WriteAt(19, 13, " ╚══════════════════════════════════════╝ "_cp);
  tui::PaintShadow(61, 11, 13, 21, 42);
  tui::SetColours({FrameBackground(), tui::kBoxTitle});
  tui::WriteAt(30, 10, " Division en poules "_cp);
}

// The field only ever holds a number it took, or the one it started with.
bool Accept(tui::FocusDialog& d) {
  std::uint32_t n = 0;
  d.result = tui::ReadDecimal(d.values[0], UINT16_MAX, n) ? static_cast<int>(n) : 0;
  return true;
}

}  // namespace

std::uint16_t PoolCountDialog(int category) {
  const std::uint16_t pools = core::Category(category).poolCount;
  tui::FocusDialog d;
  d.config = {.colours = {FrameBackground(), tui::kBoxValue, tui::Pick(tui::kDialogFocus), tui::kFocusForeground}, .helpTopic = kHelpTopic, .afterEdit = AfterEdit};
  d.items = kItems;
  // What Ok returns is what the field shows: 2 for a category without pools.
  d.values = {std::to_string(pools >= 2 ? pools : 2), "", ""};
  d.draw = Draw;
  d.accept = Accept;
  return static_cast<std::uint16_t>(tui::RunFocusDialog(d));
}

}  // namespace zav::players
