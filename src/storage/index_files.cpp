#include "storage/index_files.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "storage/directory.h"
#include "storage/file_errors.h"
#include "storage/file_slots.h"
#include "storage/little_endian.h"

namespace zav::storage {

LineTableRecord LineTable;

namespace {

// Asks `interrupted` once every few hundred lines, or sooner when the
// lines come slowly (a slow disk), so that Escape is answered at once to
// the eye without a look at the keyboard for every line.
class KeyCheck {
 public:
  KeyCheck(const Interrupted& interrupted, int linesBetween)
      : interrupted_(interrupted), linesBetween_(linesBetween), last_(Clock::now()), lines_(linesBetween - 1) {}
  bool Stop() {
    if (++lines_ < linesBetween_ && Clock::now() - last_ < kInterval) return false;
    lines_ = 0;
    last_ = Clock::now();
    return interrupted_();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kInterval = std::chrono::milliseconds(kMillisecondsBetweenKeyChecks);
  const Interrupted& interrupted_;
  const int linesBetween_;
  Clock::time_point last_;
  int lines_;  // from one short: the first line looks, a key typed before is seen at once
};

// The result of a build or a load stopped by the user: no file at fault.
FileResult Stopped(int slot) { return {SlotFileName(slot), kStoppedByUser}; }

// The index slot bound to the kind's index; the help's may lie outside the
// current directory.
void BindIndexSlot(int kind) {
  if (kind == kHelpIndexKind)
    BindFile(kIndexSlot, kHelpIndexName, HelpIndexPath());
  else
    BindFile(kIndexSlot, kPrintIndexName);
}

// One position a line until the text's end.
FileResult WritePositions(int textSlot, const AskAgain& again, const Interrupted& interrupted, int linesBetween) {
  KeyCheck keys(interrupted, linesBetween);
  while (!AtEnd(textSlot)) {
    if (keys.Stop()) return Stopped(textSlot);
    const std::uint32_t position = TextPosition(textSlot);
    if (FileResult r = ReadItem(textSlot, again); !r) return r;
    // Nothing read: the end, which a read error retried has hidden.
    if (TextPosition(textSlot) == position) break;
    Put32(RecordBuffer(kIndexSlot), position);
    if (FileResult r = WriteItem(kIndexSlot, again); !r) return r;
  }
  return Succeeded(SlotFileName(kIndexSlot));
}

// Reads positions into the table until the index ends or the table is full.
FileResult ReadPositions(const AskAgain& again, const Interrupted& interrupted, int linesBetween) {
  KeyCheck keys(interrupted, linesBetween);
  while (!AtEnd(kIndexSlot) && LineTable.lineCount < kMaxIndexedLines) {
    if (keys.Stop()) return Stopped(kIndexSlot);
    if (FileResult r = ReadItem(kIndexSlot, again); !r) return r;
    LineTable.positions[++LineTable.lineCount] = Get32(RecordBuffer(kIndexSlot));
  }
  return Succeeded(SlotFileName(kIndexSlot));
}

}  // namespace

std::string PrintFileName(int category) {
  char name[16];
  std::snprintf(name, sizeof name, "CAT%02d.PRN", category % 100);
  return name;
}

std::string IndexScratchPath(const std::string& index) { return index + "." + std::to_string(getpid()) + "~"; }

FileResult BuildIndex(int kind, int category, const AskAgain& again, const Interrupted& interrupted,
                      const IndexPace& pace) {
  const bool help = kind == kHelpIndexKind;
  const int textSlot = help ? kHelpSlot : kPrintSlot;
  if (help)
    BindFile(kHelpSlot, kHelpFileName, HelpTextPath());
  else
    BindFile(kPrintSlot, PrintFileName(category));
  if (FileResult r = OpenFile(textSlot, again); !r) return r;
  // Written whole under a name of this process's own, then put in place in
  // one step: a build killed or given up, or another program building the
  // same index, never leaves a torn index behind.
  const std::string path = help ? HelpIndexPath() : std::string(kPrintIndexName);
  const std::string scratch = IndexScratchPath(path);
  // A write tried again starts again from the text's first line.
  const FileResult r = ReplaceWholeFile(
      kIndexSlot, BaseName(scratch), path, scratch,
      [&] {
        FileResult sought = SeekText(textSlot, 0, again);
        return sought ? WritePositions(textSlot, again, interrupted, pace.linesBetweenKeyChecks) : sought;
      },
      again, {}, help || pace.syncPrintIndex);
  CloseFile(textSlot, again);
  return r;
}

FileResult LoadIndex(int kind, const AskAgain& again, const Interrupted& interrupted, const IndexPace& pace) {
  LineTable.lineCount = 0;
  LineTable.loadedIndex = kNoIndexLoaded;
  BindIndexSlot(kind);
  if (FileResult r = OpenFile(kIndexSlot, NeverAgain); !r) return r;
  const FileResult r = ReadPositions(again, interrupted, pace.linesBetweenKeyChecks);
  CloseFile(kIndexSlot, again);
  if (r) LineTable.loadedIndex = kind == kHelpIndexKind ? kHelpIndexLoaded : kPrintIndexLoaded;
  return r;
}

FileResult ReadIndexedLine(int slot, int n, const AskAgain& again) {
  for (;;) {
    if (FileResult r = SeekText(slot, LineTable.positions[n], again); !r) return r;
    if (!AtEnd(slot)) return ReadItem(slot, again);
    SetLastFileName(SlotFileName(slot));
    const FileResult pastEnd{SlotFileName(slot), kReadPastEnd};
    if (!again(pastEnd)) return pastEnd;
  }
}

void ResetLineTable() { LineTable = {}; }

}  // namespace zav::storage
