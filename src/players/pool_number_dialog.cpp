/*
 * Asks which pool one player goes into, showing the player's details and the category's number of
 * pools. PoolNumberDialog fills a file-level record before it runs the dialog, and the drawing,
 * checking and accepting callbacks read the player and the limit from there. The typed number
 * lives as text in the first value of the dialog and is read back through FieldValue, both to
 * preview a pool and to accept it.
 */
#include "players/pool_number_dialog.h"

#include <string>

#include "core/category_table.h"
#include "platform/text.h"
#include "players/pool_contents.h"
#include "tui/decimal_reader.h"
#include "tui/drawing.h"
#include "tui/focus_dialog.h"
#include "tui/help_topics.h"
#include "tui/palette.h"
#include "tui/status_numbers.h"

namespace zav::players {
namespace {

using namespace zav::platform::literals;

constexpr int kHelpTopic = tui::topic::kPoolNumber;
// Numbered from 1 in the order of kItems, while the dialog's values are indexed from 0; hence the
// minus one in FieldValue.
enum Item { kNumber = 1, kShow, kOk, kCancel };

// The category whose pools the dialog offers.
struct Shown {
  int category = 1;
  std::uint16_t poolCount = 0;
  const core::PlayerRecord* player = nullptr;
};
// Set at each PoolNumberDialog call. The player pointer is borrowed from the caller and is meant
// for use only while that dialog runs.
Shown shown;

// The whole number typed against the whole pool count: 1 to poolCount is
// taken, anything else opens the editor again; an empty text keeps the
// former one.
tui::EditVerdict CheckPool(tui::FocusDialog&, int, std::string& edited) {
  if (edited.empty()) return tui::EditVerdict::kRefuse;
  std::uint32_t n = 0;
  // With 8 pools, 1 to 8 pass while 0 and 9 open the editor again. The 16-bit limit on reading
  // keeps the later narrowing in FieldValue from losing anything.
  if (!tui::ReadDecimal(edited, UINT16_MAX, n) || n < 1 || n > shown.poolCount) return tui::EditVerdict::kRetry;
  edited = std::to_string(n);
  return tui::EditVerdict::kKeep;
}

// Gives 0 when the text does not read as a number, which the callers treat as no pool.
std::uint16_t FieldValue(const tui::FocusDialog& d) {
  std::uint32_t n = 0;
  return tui::ReadDecimal(d.values[kNumber - 1], UINT16_MAX, n) ? static_cast<std::uint16_t>(n) : 0;
}

// The pool typed, in the distribution screen's window beside the dialog.
void ShowPool(tui::FocusDialog& d, int) { ShowPoolContents(shown.category, FieldValue(d)); }

// The columns match the frame written by Draw: on row 14 the opening bracket stands at column 27,
// so the field starts at 28, and its 5 cells hold the largest 16-bit number, 65535. Moving a row
// or a bracket means changing both places.
constexpr tui::FocusItem kItems[] = {
    {.column = 28, .row = 14, .width = 5, .status = tui::kPoolNumberStatus, .accepts = tui::Accepts::kDigits, .check = CheckPool},
    {.kind = tui::ItemKind::kButton,
     .column = 10,
     .row = 15,
     .width = 19,
     .status = tui::kPoolContentsStatus,
     .label = "Voir poule actuelle",
     .act = ShowPool,
     .clickColumn = 8,
     .clickWidth = 19},
    {.kind = tui::ItemKind::kOk, .column = 6, .row = 16, .width = 10, .status = tui::kPoolNumberOkStatus, .label = "    OK    "},
    {.kind = tui::ItemKind::kCancel, .column = 22, .row = 16, .width = 11, .status = tui::kPoolNumberCancelStatus, .label = "  Annuler  "},
};

// PgUp and its like leave the focus on the number rather than edit it again.
tui::FocusMove AfterEdit(std::uint16_t exitCode) {
  const tui::FocusMove move = tui::FocusMoveAfterEdit(exitCode);
  return move == tui::FocusMove::kFirst ? tui::FocusMove::kStay : move;
}

std::uint8_t FrameBackground() { return tui::Pick(tui::kMessageBackground); }

// The blanks come first so that the whole field takes the value colours, even when the text is
// short or empty.
void WriteValue(int column, int row, int width, std::string_view text) {
  tui::WriteAt(column, row, std::string(width, ' '));
  tui::WriteAt(column, row, text);
}

void Draw(tui::FocusDialog&) {
  tui::SetColours({FrameBackground(), tui::Pick(tui::kBoxForeground)});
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
  tui::SetColours({FrameBackground(), tui::kBoxTitle});
  tui::WriteAt(5, 7, " Attribution d'un n° de poule "_cp);
  tui::WriteAt(9, 15, " Voir poule actuelle "_cp);
  // The pointer is set by PoolNumberDialog before the dialog is run, so it is not null here.
  const core::PlayerRecord& p = *shown.player;
  WriteValue(14, 8, 15, p.lastName.view());
  WriteValue(14, 9, 15, p.firstName.view());
  WriteValue(14, 10, 2, p.age.view());
  WriteValue(14, 11, 20, p.club.view());
  WriteValue(27, 12, 5, std::to_string(shown.poolCount));
}

// The number as it reads (0 for a player still unplaced: cancelled).
bool Accept(tui::FocusDialog& d) {
  const std::uint16_t pool = FieldValue(d);
  // The starting value comes from the player's record and has not passed CheckPool, so the limit
  // is tested again: a stored pool 5 in a category of 4 pools gives 0.
  d.result = pool <= shown.poolCount ? pool : 0;
  return true;
}

}  // namespace

std::uint16_t PoolNumberDialog(const core::PlayerRecord& player, int category) {
  // This must come before the dialog runs, since its callbacks read the category, limit and player
  // from here.
  shown = {category, core::Category(category).poolCount, &player};
  tui::FocusDialog d;
  d.config = {.colours = {FrameBackground(), tui::kBoxValue, tui::Pick(tui::kMessageFocus), tui::kFocusForeground},
              .helpTopic = kHelpTopic,
              .leftRightHomeEnd = true,
              .afterEdit = AfterEdit};
  d.items = kItems;
  // One value for each item; only the first, the number, is ever read.
  d.values = {std::to_string(player.pool), "", "", ""};
  d.draw = Draw;
  d.accept = Accept;
  return static_cast<std::uint16_t>(tui::RunFocusDialog(d));
}

}  // namespace zav::players
