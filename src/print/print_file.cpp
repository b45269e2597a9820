/*
 * Creates a category's print file and writes its heading, passing WritePrintLine as the sink that
 * receives each heading line. Lines travel through the print slot's buffer, so the slot must be
 * bound and open before one is written.
 */
#include "print/print_file.h"

#include <string>

#include "core/category_table.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "print/report_lines.h"
#include "screens/file_error_dialogue.h"
#include "storage/file_slots.h"
#include "storage/index_files.h"
#include "tui/progress_box.h"

namespace zav::print {

namespace {

using namespace zav::platform::literals;

constexpr std::string_view kInitLine = " ║ Initialisation du fichier d'impression en cours... ║ "_cp;
static_assert(kInitLine.size() == 56);

}  // namespace

bool WritePrintLine(std::string_view line) {
  storage::LineBuffer(storage::kPrintSlot) = line;
  return storage::WriteItem(storage::kPrintSlot, screens::FileErrorDialogue).ok();
}

bool WritePrintFileHeading(int category) {
  storage::BindFile(storage::kPrintSlot, storage::PrintFileName(category));
  if (!storage::CreateFile(storage::kPrintSlot, screens::FileErrorDialogue)) return false;
  const bool written = WriteHeading(core::Category(category), platform::GetSystemDate(), WritePrintLine);
  // The close stands first in the condition so that the file is closed even when the heading
  // failed; success needs both.
  return storage::CloseFile(storage::kPrintSlot, screens::FileErrorDialogue) && written;
}

bool InitPrintFile(int category) {
  // The box lasts until the function returns, so it covers the whole writing.
  tui::ProgressBox box(kInitLine, " Fichier d'impression "_cp, 29);
  return WritePrintFileHeading(category);
}

}  // namespace zav::print
