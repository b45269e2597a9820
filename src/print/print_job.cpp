// Printing a category's print file: every line wrapped in the printer's
// codes, a form feed at the end.
#include "core/category_table.h"
#include "platform/cp437_utf8.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "print/preview.h"
#include "print/printer_output.h"
#include "screens/file_error_dialogue.h"
#include "storage/file_slots.h"
#include "storage/index_files.h"
#include "tui/error_box.h"
#include "tui/progress_box.h"
#include "tui/status_numbers.h"

namespace zav::print {

namespace {

using namespace zav::platform::literals;

constexpr std::string_view kPrintingLine = " ║        Impression des résultats en cours...        ║ "_cp;
static_assert(kPrintingLine.size() == 56);

// Escape, typed between lines or while the printer keeps the program
// waiting; other keys are dropped. Once typed it stays so for the printing.
bool gEscapeTyped = false;
bool EscapeTyped() {
  while (!gEscapeTyped && tui::KeyWaiting()) gEscapeTyped = tui::ProgressBox::EscapeTyped();
  return gEscapeTyped;
}

// The stop check for as long as a printing lasts.
struct StopOnEscape {
  StopOnEscape() { platform::SetPrinterStopCheck(EscapeTyped); }
  ~StopOnEscape() { platform::SetPrinterStopCheck(nullptr); }
};

// One printing from the file's start; false when the user gave a byte up.
bool PrintOnce(int category) {
  platform::CurrentPrinter().Begin();
  gEscapeTyped = false;
  // The category's own file, whatever name help or a save left behind.
  storage::BindFile(storage::kPrintSlot, storage::PrintFileName(category));
  if (!storage::OpenFile(storage::kPrintSlot, screens::FileErrorDialogue) || !ResetPrinter()) return false;
  bool sent = true, creditSeen = false;
  while (sent && !storage::AtEnd(storage::kPrintSlot)) {
    if (EscapeTyped()) break;
    if (!storage::ReadItem(storage::kPrintSlot, screens::FileErrorDialogue)) break;
    sent = PrintFileLine(storage::LineBuffer(storage::kPrintSlot), creditSeen);
  }
  return PrintChar(kFormFeed) && sent;
}

// What the print queue calls the job: "ZAV - CAT01 JUNIORS".
std::string JobName(int category) {
  const std::string file = storage::PrintFileName(category);
  return "ZAV - " + file.substr(0, file.find('.')) + " " +
         platform::Utf8FromCp437(core::Category(category).name.view());
}

}  // namespace

void PrintFile(int category) {
  platform::SetPrintJobName(JobName(category));
  tui::ProgressBox box(kPrintingLine, " Impression "_cp, 34, tui::kPrintingStatus);
  const StopOnEscape stopOnEscape;
  for (;;) {
    const bool sent = PrintOnce(category);
    const std::uint8_t fault = platform::CurrentPrinter().End();
    // A destination that fails only at its end (a command that exits with
    // an error) lost the whole printing: trying again prints it again.
    if (!sent || fault == 0 || !tui::ErrorBox(PrinterErrorCode(fault))) return;
  }
}

}  // namespace zav::print
