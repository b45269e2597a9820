#include "help/help.h"

#include "help/debug_box.h"
#include "help/help_file_location.h"
#include "help/help_viewer.h"
#include "screens/index_boxes.h"
#include "screens/file_error_dialogue.h"
#include "storage/file_slots.h"
#include "storage/index_files.h"

namespace zav::help {

namespace {

// The help file found for this F1. A help file changed since its index was
// loaded (or found elsewhere) has its index built and loaded again, so the
// positions always belong to the text shown.
void UseHelpFile() {
  const HelpFilePaths paths = LocateHelpFile(ProgramPath());
  const bool moved = paths.text != storage::HelpTextPath() || paths.index != storage::HelpIndexPath();
  if (moved) storage::SetHelpFilePaths(paths.text, paths.index);
  if (storage::LineTable.loadedIndex == storage::kHelpIndexLoaded && (moved || storage::HelpIndexStale()))
    storage::LineTable.loadedIndex = storage::kNoIndexLoaded;
}

HelpText IndexedHelpText() {
  HelpText text;
  text.open = [] {
    storage::BindFile(storage::kHelpSlot, storage::kHelpFileName, storage::HelpTextPath());
    return storage::OpenFile(storage::kHelpSlot, screens::FileErrorDialogue).ok();
  };
  text.close = [] { storage::CloseFile(storage::kHelpSlot, screens::FileErrorDialogue); };
  text.count = storage::LineTable.lineCount;
  text.read = [](int line, std::string& out) {
    if (!storage::ReadIndexedLine(storage::kHelpSlot, line, screens::FileErrorDialogue)) return false;
    out = storage::LineBuffer(storage::kHelpSlot);
    return true;
  };
  return text;
}

}  // namespace

void RunHelp(int topic) {
  UseHelpFile();
  // A failed build or load has said why; there is no help this time.
  if (!screens::PrepareHelpIndex()) return;
  RunViewer(topic, IndexedHelpText());
}

void RunDebugBox() { ShowDebugBox(); }

}  // namespace zav::help
