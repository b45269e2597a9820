/*
 * Wraps the building and loading of index files in a progress box, passing storage two callbacks:
 * one asks about file errors, the other reports Escape. PrepareHelpIndex chains the two steps for
 * the help text, building only a stale index.
 */
#include "screens/index_boxes.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "screens/file_error_dialogue.h"
#include "storage/file_errors.h"
#include "storage/index_files.h"
#include "tui/screen_layer.h"
#include "tui/progress_box.h"
#include "tui/status_numbers.h"

namespace zav::screens {

namespace {

using namespace zav::platform::literals;

constexpr std::string_view kBuildLine = " ║       Création du fichier d'index en cours...      ║ "_cp;
constexpr std::string_view kLoadLine = " ║       Lecture du fichier d'index en cours...       ║ "_cp;
constexpr std::string_view kTitle = " Fichier d'index "_cp;
static_assert(kBuildLine.size() == 56 && kLoadLine.size() == 56);
constexpr int kTitleColumn = 31;

// Escape among the keys typed since the box opened; the others are dropped.
bool EscapeWaiting() {
  // Stops at the first Escape, so this loop does not look at keys typed after it.
  while (tui::KeyWaiting())
    if (tui::ProgressBox::EscapeTyped()) return true;
  return false;
}

}  // namespace

bool BuildIndex(int kind, int category) {
  // The box lives until the return, so it spans the whole operation.
  tui::ProgressBox box(kBuildLine, kTitle, kTitleColumn, tui::kIndexingStatus);
  return storage::BuildIndex(kind, category, FileErrorDialogue, EscapeWaiting).ok();
}

bool LoadIndex(int kind) {
  tui::ProgressBox box(kLoadLine, kTitle, kTitleColumn, tui::kIndexingStatus);
  return storage::LoadIndex(kind, FileErrorDialogue, EscapeWaiting).ok();
}

bool PrepareHelpIndex() {
  using storage::LineTable;
  // An index already in the line table is used at once, without a staleness check.
  if (LineTable.loadedIndex == storage::kHelpIndexLoaded) return true;
  if (storage::HelpIndexStale()) {
    // No folder to keep an index in (no home folder): the index is missing.
    if (storage::HelpIndexPath().empty()) {
      FileErrorDialogue({std::string(storage::kHelpIndexName), storage::ErrorCode(ENOENT, storage::Transfer::kOther)});
      return false;
    }
    storage::MakeHelpIndexFolders();
    if (!BuildIndex(storage::kHelpIndexKind)) return false;
    // Stamped only after a complete build; one that failed or was interrupted returns above and
    // leaves no new stamp.
    storage::StampHelpIndex();
  }
  return LoadIndex(storage::kHelpIndexKind);
}

}  // namespace zav::screens
