/*
 * Edits a player's four texts in a modal form and applies the outcome to a category. PlayerDialog
 * copies the texts into a FocusDialog, runs it and writes them back only when it was accepted.
 * Registration runs that form on a temporary record and allocates the real one afterwards, so a
 * cancelled form leaves nothing to free or unlink. Modification runs it on the live record and
 * uses the result to tell a new name from other edits.
 */
#include "players/player_dialog.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/player_list.h"
#include "core/player_removal.h"
#include "core/report.h"
#include "platform/capitals.h"
#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/focus_dialog.h"
#include "tui/help_topics.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/modal_screen.h"
#include "tui/palette.h"
#include "tui/status_line.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::players {
namespace {

using tui::SetColours;
using tui::WriteAt;

using namespace zav::platform::literals;

constexpr int kHelpTopic = tui::topic::kPlayerDialog;

// Numbered from 1, while kItems and the dialog's values are indexed from 0, hence kLastName - 1 in
// Accept. The order must stay the same in all three.
enum Item { kLastName = 1, kFirstName, kAge, kClub, kOk, kCancel };

// The capitals after an edit, shared with the import of players.
tui::EditVerdict CapitaliseFirstName(tui::FocusDialog&, int, std::string& text) {
  // The text is changed in place before the blank check, so the verdict is given on the
  // capitalised form.
  platform::CapitaliseFirstName(text);
  return tui::KeepUnlessBlank(text);
}

tui::EditVerdict CapitaliseClub(tui::FocusDialog&, int, std::string& text) {
  platform::CapitaliseClub(text);
  return tui::KeepUnlessBlank(text);
}

// Columns and rows must match the brackets that DrawFrame writes: the last name's "<" stands in
// column 20, its 15 characters take 21 to 35 and ">" follows in 36.
constexpr tui::FocusItem kItems[] = {
    {.column = 21, .row = 10, .width = 15, .status = tui::kLastNameStatus, .exitMask = tui::kUpperCaseFieldExitMask},
    {.column = 50, .row = 10, .width = 15, .status = tui::kFirstNameStatus, .check = CapitaliseFirstName},
    {.column = 21, .row = 11, .width = 2, .status = tui::kAgeStatus, .accepts = tui::Accepts::kDigits},
    {.column = 45, .row = 11, .width = 20, .status = tui::kClubStatus, .check = CapitaliseClub},
    {.kind = tui::ItemKind::kOk, .column = 24, .row = 12, .width = 10, .status = tui::kPlayerOkStatus, .label = "    OK    "},
    {.kind = tui::ItemKind::kCancel, .column = 45, .row = 12, .width = 11, .status = tui::kPlayerCancelStatus, .label = "  Annuler  "},
};

std::uint8_t FrameBackground() { return tui::Pick(tui::kDialogBackground); }

void DrawFrame(tui::FocusDialog&) {
  SetColours({FrameBackground(), tui::Pick(tui::kBoxForeground)});
  WriteAt(10, 9, " ╔════════════════════════════════════════════════════════╗ "_cp);
  WriteAt(10, 10, " ║  Nom : <               >   Prénom : <               >  ║ "_cp);
  WriteAt(10, 11, " ║  Age : <  >             Club : <                    >  ║ "_cp);
  WriteAt(10, 12, " ║           <          >         <           >           ║ "_cp);
  WriteAt(10, 13, " ╚════════════════════════════════════════════════════════╝ "_cp);
  tui::PaintShadow(70, 10, 13, 12, 60);
  // The title overwrites part of the top border, so it has to be written after the frame.
  SetColours({FrameBackground(), tui::kBoxTitle});
  WriteAt(30, 9, " Données du joueur "_cp);
}

// OK takes a last name.
bool Accept(tui::FocusDialog& d) {
  // Only the last name is required here; the other three texts may be empty.
  if (d.values[kLastName - 1].empty()) return false;
  d.result = 1;
  return true;
}

// ---- registration helpers ---------------------------------------------------

int FullRoundBox(core::Situation s) {
  // The box names the number of players, twice the situation: 64 gives the box for 128, 2 the box
  // for 4. Any value not listed gets the final's box.
  switch (s) {
    case 64: return tui::kFullAt128Box;
    case 32: return tui::kFullAt64Box;
    case 16: return tui::kFullAt32Box;
    case 8: return tui::kFullAt16Box;
    case 4: return tui::kFullAt8Box;
    case 2: return tui::kFullAt4Box;
    default: return tui::kFullAtFinalBox;
  }
}

bool AddPlayer(core::CategoryRecord& c) {
  core::PlayerRecord fresh;
  if (PlayerDialog(fresh) == 0) return false;
  // The dialog fills only the texts, so the running state and the results get their starting
  // values here, before the record is copied.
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
  // Allocated after the form and the counter check, so neither refusal has a record to release.
  core::PlayerRecord* player = core::NewRecord<core::PlayerRecord>();
  if (player == nullptr) {
    core::ReportError(core::kOutOfMemory);
    return false;
  }
  *player = fresh;
  // The assignment copied the temporary record's links as well; they are cleared before the player
  // is put into the category's list.
  player->prev = player->next = nullptr;
  core::InsertPlayerByName(c, player);
  // Both counters move only once the player is in the list, so every failure above leaves the
  // category as it was.
  ++c.registeredCount;
  ++c.inRunningCount;
  return true;
}

}  // namespace

int PlayerDialog(core::PlayerRecord& record) {
  tui::FocusDialog d;
  d.config = {.colours = {FrameBackground(), tui::kBoxValue, tui::Pick(tui::kDialogFocus), tui::kFocusForeground},
              .helpTopic = kHelpTopic,
              .leftRightHomeEnd = true,
              .clickMovesFocusToOk = false};
  d.items = kItems;
  // These are copies, so typing does not touch the record before acceptance. The two empty strings
  // stand for the buttons, which keeps one value per item.
  d.values = {std::string(record.lastName.view()), std::string(record.firstName.view()),
              std::string(record.age.view()), std::string(record.club.view()), "", ""};
  d.draw = DrawFrame;
  d.accept = Accept;
  if (tui::RunFocusDialog(d) == 0) return 0;
  const std::string* v = d.values.data();
  // Must be computed before the assignments below, after which both comparisons would find equal
  // texts. A new age alone returns 1; a new first name returns 2, whatever else changed.
  const bool renamed = v[0] != record.lastName.view() || v[1] != record.firstName.view();
  record.lastName.assign(v[0]);
  record.firstName.assign(v[1]);
  record.age.assign(v[2]);
  record.club.assign(v[3]);
  return renamed ? 2 : 1;
}

bool RegisterPlayer(int category) {
  core::CategoryRecord& c = core::Category(category);
  // Only a knockout situation limits the number: at 8 the round holds 16 players, so the
  // seventeenth is refused before the form opens.
  if (core::IsKnockout(c.situation) && c.registeredCount >= 2 * c.situation) {
    tui::MessageBox(FullRoundBox(c.situation));
    return false;
  }
  tui::ModalScreen screen;  // puts the title back
  // Comes after the ModalScreen, whose destruction restores the former title on return, whether or
  // not a player was added.
  tui::ShowTitle(tui::kPlayerRegistrationTitle);
  return AddPlayer(c);
}

bool DeletePlayer(int category, core::PlayerRecord* player) {
  // A refused confirmation returns before the category is touched.
  if (!tui::MessageBox(tui::kDeletePlayerBox)) return false;
  core::RemovePlayer(core::Category(category), player);
  return true;
}

// False covers both a cancelled form and an accepted change of age or club alone; in the second
// case the record has still been updated.
bool ModifyPlayer(core::PlayerRecord* player) { return PlayerDialog(*player) == 2; }

}  // namespace zav::players
