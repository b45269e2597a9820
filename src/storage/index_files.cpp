#include "storage/index_files.h"

#include <unistd.h>

#include <cstdio>

#include "platform/text.h"
#include "storage/file_errors.h"
#include "storage/file_slots.h"
#include "storage/little_endian.h"
#include "tui/error_box.h"
#include "tui/progress_box.h"

namespace zav::storage {

LineTableRecord LineTable;

namespace {

using namespace zav::platform::literals;

constexpr std::string_view kBuildLine = " ║       Création du fichier d'index en cours...      ║ "_cp;
constexpr std::string_view kLoadLine = " ║       Lecture du fichier d'index en cours...       ║ "_cp;
constexpr std::string_view kTitle = " Fichier d'index "_cp;
static_assert(kBuildLine.size() == 56 && kLoadLine.size() == 56);
constexpr int kTitleColumn = 31;
constexpr int kEscapeStatus = 1501;

// The index slot bound to the kind's index; the help's may lie outside the
// current directory.
void BindIndexSlot(int kind) {
  if (kind == kHelpIndexKind)
    BindFile(kIndexSlot, kHelpIndexName, HelpIndexPath());
  else
    BindFile(kIndexSlot, kPrintIndexName);
}

// One position a line until the text's end; false on Escape or a failure.
bool WritePositions(int textSlot) {
  tui::FlushKeys();
  while (!AtEnd(textSlot)) {
    if (tui::KeyWaiting()) {
      if (tui::ProgressBox::EscapeTyped()) return false;
      continue;
    }
    const std::uint32_t position = TextPosition(textSlot);
    if (!ReadItem(textSlot)) return false;
    // Nothing read: the end, which a read error retried has hidden.
    if (TextPosition(textSlot) == position) break;
    Put32(RecordBuffer(kIndexSlot), position);
    if (!WriteItem(kIndexSlot)) return false;
  }
  return true;
}

// Reads positions into the table until the index ends or the table is full.
bool ReadPositions() {
  tui::FlushKeys();
  while (!AtEnd(kIndexSlot) && LineTable.lineCount < kMaxIndexedLines) {
    if (tui::KeyWaiting()) {
      if (tui::ProgressBox::EscapeTyped()) return false;
      continue;
    }
    if (!ReadItem(kIndexSlot)) return false;
    LineTable.positions[++LineTable.lineCount] = Get32(RecordBuffer(kIndexSlot));
  }
  return true;
}

}  // namespace

std::string PrintFileName(int category) {
  char name[16];
  std::snprintf(name, sizeof name, "CAT%02d.PRN", category % 100);
  return name;
}

bool BuildIndex(int kind, int category) {
  tui::ProgressBox box(kBuildLine, kTitle, kTitleColumn, kEscapeStatus);
  const bool help = kind == kHelpIndexKind;
  const int textSlot = help ? kHelpSlot : kPrintSlot;
  if (help)
    BindFile(kHelpSlot, kHelpFileName, HelpTextPath());
  else
    BindFile(kPrintSlot, PrintFileName(category));
  if (!OpenFile(textSlot)) return false;
  // Written whole under a name of this process's own, then put in place in
  // one step: a build killed or given up, or another program building the
  // same index, never leaves a torn index behind.
  const std::string_view name = help ? kHelpIndexName : kPrintIndexName;
  const std::string path = help ? HelpIndexPath() : std::string(kPrintIndexName);
  const std::string scratch = path + "." + std::to_string(getpid()) + "~";
  // A write tried again starts again from the text's first line.
  const bool ok = ReplaceWholeFile(kIndexSlot, name, path, scratch,
                                   [&] { return SeekText(textSlot, 0) && WritePositions(textSlot); });
  CloseFile(textSlot);
  return ok;
}

bool LoadIndex(int kind) {
  tui::ProgressBox box(kLoadLine, kTitle, kTitleColumn, kEscapeStatus);
  LineTable.lineCount = 0;
  LineTable.loadedIndex = kNoIndexLoaded;
  BindIndexSlot(kind);
  if (!OpenFile(kIndexSlot)) return false;
  const bool ok = ReadPositions();
  CloseFile(kIndexSlot);
  if (ok) LineTable.loadedIndex = kind == kHelpIndexKind ? kHelpIndexLoaded : kPrintIndexLoaded;
  return ok;
}

bool ReadIndexedLine(int slot, int n) {
  for (;;) {
    if (!SeekText(slot, LineTable.positions[n])) return false;
    if (!AtEnd(slot)) return ReadItem(slot);
    tui::CurrentFileName = SlotFileName(slot);
    if (!tui::ErrorBox(kReadPastEnd)) return false;
  }
}

void ResetLineTable() { LineTable = {}; }

}  // namespace zav::storage
