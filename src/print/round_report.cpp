#include "print/round_report.h"

#include <string>

#include "core/category_table.h"
#include "platform/text.h"
#include "print/print_file.h"
#include "print/report_lines.h"
#include "screens/file_error_dialogue.h"
#include "storage/directory.h"
#include "storage/file_slots.h"
#include "storage/index_files.h"
#include "tui/progress_box.h"

namespace zav::print {

namespace {

using namespace zav::platform::literals;

constexpr std::string_view kUpdateLine = " ║   Mise à jour du fichier d'impression en cours...  ║ "_cp;
static_assert(kUpdateLine.size() == 56);

}  // namespace

bool AppendRoundReport(int category, const core::PlayerRefNode* ranking) {
  tui::ProgressBox box(kUpdateLine, " Fichier d'impression "_cp, 29);
  const std::string name = storage::PrintFileName(category);
  // A category created before it had a print file, or restored without
  // it, gets one rather than failing every passage.
  if (!storage::FileExists(name) && !WritePrintFileHeading(category)) {
    storage::RemoveFile(name);  // so that the next passage starts it whole
    return false;
  }
  storage::BindFile(storage::kPrintSlot, name);
  if (!storage::AppendFile(storage::kPrintSlot, screens::FileErrorDialogue)) return false;
  // A report given up half-way is taken out again, so that the passage
  // tried again writes its section once.
  const std::uint32_t size = storage::TextPosition(storage::kPrintSlot);
  const bool written = WriteRoundReport(core::Category(category), ranking, WritePrintLine);
  const bool ok = storage::CloseFile(storage::kPrintSlot, screens::FileErrorDialogue) && written;
  if (!ok) storage::TruncateFile(name, static_cast<off_t>(size));
  return ok;
}

}  // namespace zav::print
