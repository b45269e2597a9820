/*
 * Shows a category's print file in a scrolling viewer and offers to print it from there. The
 * viewer fetches lines through callbacks that open, read and close the print slot, finding each
 * line by the index held in the shared line table. That table must therefore hold the print index
 * before Preview starts, and again whenever the viewer resumes.
 */
#include "print/preview.h"

#include <string>

#include "platform/text.h"
#include "settings/settings.h"
#include "screens/file_error_dialogue.h"
#include "screens/index_boxes.h"
#include "storage/file_slots.h"
#include "storage/index_files.h"
#include "tui/error_box.h"
#include "tui/help_topics.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/status_numbers.h"
#include "tui/text_viewer.h"
#include "tui/title_numbers.h"

namespace zav::print {

namespace {

using namespace zav::platform::literals;
using storage::LineTable;

constexpr int kHelpTopic = tui::topic::kPrinting;
constexpr std::uint8_t kAltI = 0x17;

void AskToPrint(int category) {
  if (settings::Settings.printerType == settings::PrinterType::kNone) {
    tui::MessageBox(tui::kNoPrinterBox);
  } else if (tui::MessageBox(tui::kConfirmPrintBox)) {
    PrintFile(category);
  }
}

}  // namespace

void PrintCategory(int category) {
  // Loading is tried only after a successful build, and a failure of either ends without a
  // preview.
  if (screens::BuildIndex(storage::kPrintIndexKind, category) && screens::LoadIndex(storage::kPrintIndexKind))
    Preview(category);
}

void Preview(int category) {
  const std::string name = storage::PrintFileName(category);
  storage::SetLastFileName(name);
  // The slot is bound before the viewer runs, because its open callback names only the slot.
  storage::BindFile(storage::kPrintSlot, name);
  tui::ViewerLines lines;
  lines.open = [] { return storage::OpenFile(storage::kPrintSlot, screens::FileErrorDialogue).ok(); };
  lines.close = [] { storage::CloseFile(storage::kPrintSlot, screens::FileErrorDialogue); };
  // Taken once, here, so the print index must already be loaded or the count would be that of
  // another file.
  lines.count = LineTable.lineCount;
  lines.read = [](int line, std::string& out) {
    // On a failed read the caller's text is left as it was.
    if (!storage::ReadIndexedLine(storage::kPrintSlot, line, screens::FileErrorDialogue)) return false;
    out = storage::LineBuffer(storage::kPrintSlot);
    return true;
  };
  tui::TextViewerConfig config;
  config.title = " Visualisation avant impression "_cp;
  config.titleLine = tui::kPrintingTitle;
  config.statusLine = tui::kPreviewStatus;
  config.helpTopic = kHelpTopic;
  config.extraKey = 'I';
  config.extraAltScan = kAltI;
  config.extra = [category] {
    AskToPrint(category);
    return 0;
  };
  // Help shown meanwhile has put its own index in the line table.
  config.resume = [] {
    return LineTable.loadedIndex == storage::kPrintIndexLoaded || screens::LoadIndex(storage::kPrintIndexKind);
  };
  tui::RunTextViewer(1, config, lines);
}

}  // namespace zav::print
