/*
 * Runs the three commands on a category slot: creating it, changing it and clearing it. Creation
 * and change share CategoryDialog, which loads the slot's name and Situation, lets the focus
 * dialog edit them and writes them back only after OK. While it is open, the name lives in
 * FocusDialog.values, but the Situation lives in Dialog and values holds just its text. The result
 * 0, 1 or 2 tells the callers whether to restart the files or drop the matches.
 */
#include "shell/category_dialog.h"

#include <string>
#include <string_view>

#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/situation_text.h"
#include "platform/text.h"
#include "print/print_file.h"
#include "print/round_history.h"
#include "tui/drawing.h"
#include "tui/focus_dialog.h"
#include "tui/help_topics.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/modal_screen.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::shell {

using namespace platform::literals;

namespace {

using tui::SetColours;
using tui::WriteAt;

constexpr int kNameLength = 20;
// The gap between the brackets on row 11 of the box, columns 41 to 53; DrawFrame and kItems must
// agree with it.
constexpr int kSituationTextWidth = 13;

// The Situation as the field shows it, padded to the field's width.
std::string SituationFieldText(core::Situation s) {
  std::string text = core::SituationName(s);
  // Cuts as well as pads, so the text is 13 characters whatever the name's length.
  text.resize(kSituationTextWidth, ' ');
  return text;
}

struct Dialog {
  int mode = 0;
  int category = 1;
  core::Situation situation = core::kUnused;
  // Kept unchanged for Accept, which compares it with the final choice.
  core::Situation openingSituation = core::kUnused;
  std::uint8_t boxBackground = 0, boxForeground = 0;
};

// Numbered from 1 in the order of kItems; an item's text is values[item - 1].
enum Item { kName = 1, kSituation, kOk, kCancel };

void ChooseSituation(Dialog& dialog, tui::FocusDialog& d) {
  // A change asks before opening the picker; refusing leaves everything as it was.
  if (dialog.mode == 1 && !tui::MessageBox(tui::kChangeStartingSituationBox)) return;
  const core::Situation chosen = PickSituation(dialog.category);
  // kUnused means the picker was cancelled, so the earlier choice stands.
  if (chosen == core::kUnused) return;
  dialog.situation = chosen;
  d.values[kSituation - 1] = SituationFieldText(chosen);
  tui::DrawItemValue(d, kSituation);
  tui::MoveFocus(d, kOk);
}

// The name keeps the focus on the keys that send a field to the first item.
tui::FocusMove AfterNameEdit(std::uint16_t exitCode) {
  const tui::FocusMove move = tui::FocusMoveAfterEdit(exitCode);
  return move == tui::FocusMove::kFirst ? tui::FocusMove::kStay : move;
}

constexpr tui::FocusItem kItems[] = {
    {.kind = tui::ItemKind::kField, .column = 41, .row = 10, .width = kNameLength, .status = tui::kCategoryNameStatus,
     .exitMask = tui::kUpperCaseFieldExitMask},
    // Its Enter is the dialog's act: the picker changes the dialog's Situation.
    {.kind = tui::ItemKind::kButton, .column = 41, .row = 11, .width = kSituationTextWidth, .status = tui::kStartingSituationStatus},
    {.kind = tui::ItemKind::kOk, .column = 24, .row = 12, .width = 10, .status = tui::kCategoryOkStatus, .label = "    OK    "},
    {.kind = tui::ItemKind::kCancel, .column = 45, .row = 12, .width = 11, .status = tui::kCategoryCancelStatus, .label = "  Annuler  "},
};

void DrawFrame(const Dialog& dialog) {
  SetColours({dialog.boxBackground, dialog.boxForeground});
  WriteAt(14, 9, " ╔════════════════════════════════════════════════╗ "_cp);
  WriteAt(14, 10, " ║  Nom de la catégorie : <                    >  ║ "_cp);
  WriteAt(14, 11, " ║  Situation de départ : <             >         ║ "_cp);
  // Overwrites "de départ" at columns 28 to 36; the trailing blank makes both nine characters
  // long.
  if (dialog.mode == 1) WriteAt(28, 11, "actuelle "_cp);
  WriteAt(14, 12, " ║       <          >         <           >       ║ "_cp);
  WriteAt(14, 13, " ╚════════════════════════════════════════════════╝ "_cp);

  tui::PaintShadow(65, 10, 13, 16, 51);

  SetColours({dialog.boxBackground, tui::kBoxTitle});
  WriteAt(32, 9, " Catégorie n° "_cp);
  tui::WriteNumber(dialog.category, 0);
  tui::WriteText(" ");
}

// OK takes a name and a Situation.
bool Accept(const Dialog& dialog, tui::FocusDialog& d) {
  // Creation in an unused slot opens with kUnused, so a Situation must be picked before OK is
  // accepted.
  if (d.values[kName - 1].empty() || dialog.situation == core::kUnused) return false;
  // Picking the opening Situation again counts as unchanged and gives 1.
  d.result = dialog.situation == dialog.openingSituation ? 1 : 2;
  return true;
}

}  // namespace

int CategoryDialog(int mode, int category) {
  const core::CategoryRecord& slot = core::Category(category);
  Dialog dialog;
  dialog.mode = mode;
  dialog.category = category;
  dialog.situation = dialog.openingSituation = slot.situation;
  dialog.boxBackground = tui::Pick(tui::kDialogBackground);
  dialog.boxForeground = tui::Pick(tui::kBoxForeground);

  tui::FocusDialog d;
  d.config = {.colours = {dialog.boxBackground, tui::kBoxValue, tui::Pick(tui::kDialogFocus), tui::kFocusForeground},
              .helpTopic = mode == 0 ? tui::topic::kCategoryCreation : tui::topic::kCategoryChange,
              .leftRightHomeEnd = true,
              .clickMovesFocusToOk = false,
              .afterEdit = AfterNameEdit};
  d.items = kItems;
  d.values = {std::string(slot.name.view()), SituationFieldText(slot.situation), "", ""};
  // The callbacks refer to the local dialog, so a Situation chosen in act is the one that accept
  // and the write-back see.
  d.draw = [&dialog](tui::FocusDialog&) { DrawFrame(dialog); };
  d.accept = [&dialog](tui::FocusDialog& f) { return Accept(dialog, f); };
  d.act = [&dialog](tui::FocusDialog& f, int item) {
    if (item == kSituation) ChooseSituation(dialog, f);
  };
  const int result = tui::RunFocusDialog(d);

  if (result != 0) {
    core::CategoryRecord& target = core::Category(category);
    target.name.assign(d.values[kName - 1]);
    target.situation = dialog.situation;
  }
  return result;
}

namespace {

// The print file and the round history start together.
void StartFiles(int category) {
  print::InitPrintFile(category);
  print::StartRoundHistory(category);
}

}  // namespace

bool CreateCategory(int category) {
  tui::ModalScreen screen;  // puts the title back
  tui::ShowTitle(tui::kCategoryCreationTitle);
  bool accepted = CategoryDialog(0, category) != 0;
  // Results 1 and 2 both count as created; after a cancel neither the slot nor the files are
  // touched.
  if (accepted) StartFiles(category);
  return accepted;
}

bool DeleteCategory(int category) {
  tui::ModalScreen screen;
  tui::ShowTitle(tui::kCategoryDestructionTitle);
  bool confirmed = tui::MessageBox(tui::kDeleteCategoryBox);
  if (confirmed) core::ClearCategory(core::Category(category));
  return confirmed;
}

bool ChangeCategory(int category) {
  tui::ModalScreen screen;
  tui::ShowTitle(tui::kCategoryChangeTitle);
  int result = CategoryDialog(1, category);
  core::CategoryRecord& slot = core::Category(category);
  // The matches belong to the old Situation, so they go; both counts are zeroed along with the
  // list, and results are cleared only if the slot has a player.
  if (result == 2) {
    core::FreeMatches(slot);
    slot.matchCount = 0;
    slot.unplayedCount = 0;
    if (slot.firstPlayer != nullptr) core::ClearResults(slot);
  }
  // Asked after any accepted change, a new name alone included; the && keeps the question from
  // appearing after a cancel.
  if (result != 0 && tui::MessageBox(tui::kResetHistoryBox)) StartFiles(category);
  return result != 0;
}

}  // namespace zav::shell
