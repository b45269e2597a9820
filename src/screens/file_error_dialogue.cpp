/*
 * Asks the user about a failed file operation; a stop he requested himself shows no box.
 */
#include "screens/file_error_dialogue.h"

#include "storage/file_errors.h"
#include "tui/error_box.h"

namespace zav::screens {

bool FileErrorDialogue(const storage::FileResult& failed) {
  if (failed.code == storage::kStoppedByUser) return false;
  tui::CurrentFileName = failed.file;
  return tui::ErrorBox(failed.code);
}

}  // namespace zav::screens
