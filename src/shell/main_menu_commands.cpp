/*
 * Carries out the main menu's choices. Commands on a single category first ask for one; a zero
 * from the chooser ends them before anything is run or redrawn. Otherwise the number goes to a
 * dialog, menu or print routine, and the row is redrawn where the category may have changed. Save
 * and restore act on the whole tournament instead.
 */
#include "shell/main_menu_commands.h"

#include "core/category_table.h"
#include "options/options_dialog.h"
#include "print/preview.h"
#include "screens/save_restore.h"
#include "shell/category_chooser.h"
#include "shell/category_dialog.h"
#include "shell/category_list.h"
#include "shell/management_menu.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"

namespace zav::shell {

void CreationCommand() {
  const int slot = ChooseCategory(kChooseUnused);
  if (slot == 0) return;
  if (CreateCategory(slot)) DrawCategoryRow(slot);
}

void DestructionCommand() {
  const int category = ChooseCategory(kChooseInUse);
  if (category == 0) return;
  if (DeleteCategory(category)) DrawCategoryRow(category);
}

void ParametersCommand() {
  const int category = ChooseCategory(kChooseInUse);
  if (category == 0) return;
  if (ChangeCategory(category)) DrawCategoryRow(category);
}

void ManagementCommand() {
  const int category = ChooseCategory(kChooseInUse);
  if (category == 0) return;
  ManagementMenu(category);
  // ManagementMenu returns nothing that tells whether the category changed, so its row is redrawn
  // each time.
  DrawCategoryRow(category);
}

void PrintingCommand() {
  const int category = ChooseCategory(kChooseInUse);
  if (category == 0) return;
  // A final whose match is played but not yet moved on has no report of its
  // own in the print file.
  const core::CategoryRecord& c = core::Category(category);
  // With unplayedCount at 1 the box is skipped and printing goes ahead; at 0 in a final, a false
  // answer cancels it.
  if (c.situation == core::kFinal && c.unplayedCount == 0 && !tui::MessageBox(tui::kNoFinalBox)) return;
  print::PrintCategory(category);
}

void SaveCommand() { screens::SaveAll(false); }

namespace {

// Whatever the answer: a box may have covered rows of the list.
void DrawCategoryRows() {
  for (int n = 1; n <= core::kCategoryCount; ++n) DrawCategoryRow(n);
}

}  // namespace

void RestoreTournament() {
  screens::RestoreAll();
  DrawCategoryRows();
}

void RestoreCommand() {
  if (tui::MessageBox(tui::kConfirmRestoreBox)) screens::RestoreAll();
  DrawCategoryRows();
}

void OptionsCommand() { options::OptionsDialog(); }

bool QuitCommand() {
  if (tui::MessageBox(tui::kSaveBeforeQuitBox)) screens::SaveAll(false);
  // Asked whatever the answer about saving; this second answer alone decides the return value.
  return tui::MessageBox(tui::kConfirmQuitBox);
}

}  // namespace zav::shell
