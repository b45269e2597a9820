// The index files that let the help viewer and the print preview jump to
// any line of a long text file: one 32-bit little-endian byte offset per
// line, no header. The help text ZAV.HLP has ZAVHLP.NDX, rebuilt only when
// the help text changed; every print file shares ZAVPRN.NDX, rebuilt each
// time a category is previewed. An index is read into the one line table
// both viewers use.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace zav::storage {

// Kinds of index, named by the text file's slot.
inline constexpr int kHelpIndexKind = 5;
inline constexpr int kPrintIndexKind = 6;

inline constexpr std::string_view kHelpFileName = "ZAV.HLP";
inline constexpr std::string_view kHelpIndexName = "ZAVHLP.NDX";
inline constexpr std::string_view kPrintIndexName = "ZAVPRN.NDX";

// "CAT" and the category number in two digits and ".PRN": CAT03.PRN.
std::string PrintFileName(int category);

inline constexpr int kMaxIndexedLines = 2500;

// Which index the line table holds.
inline constexpr std::uint8_t kNoIndexLoaded = 0, kPrintIndexLoaded = 1, kHelpIndexLoaded = 2;

struct LineTableRecord {
  std::uint32_t positions[kMaxIndexedLines + 1] = {};  // line n starts at positions[n], n from 1
  std::uint16_t lineCount = 0;
  std::uint8_t loadedIndex = kNoIndexLoaded;
};

extern LineTableRecord LineTable;

// Asked now and then while an index is built or read (every few hundred
// lines, or when some milliseconds have passed): true stops it (Escape).
using Interrupted = std::function<bool()>;
inline constexpr int kLinesBetweenKeyChecks = 256;
inline constexpr int kMillisecondsBetweenKeyChecks = 20;

// How often a build or a load looks for Escape, and whether the print
// file's index is synced: what the program does unless a benchmark sets
// the costs of old beside it.
struct IndexPace {
  int linesBetweenKeyChecks = kLinesBetweenKeyChecks;
  bool syncPrintIndex = false;
};

// Writes the index of the help text (kind 5) or of the category's print
// file (kind 6). The print file's index is only a cache, rebuilt at each
// preview: it is not synced. Fails on `interrupted` or when a file
// operation failed and `again` gave it up; opening the text asks `again`.
FileResult BuildIndex(int kind, int category, const AskAgain& again, const Interrupted& interrupted,
                      const IndexPace& pace = {});
// Reads the index into the line table. A missing index fails silently (no
// `again`). An index longer than the table loads its first lines. The
// table's tag names the index only when the loading succeeded.
FileResult LoadIndex(int kind, const AskAgain& again, const Interrupted& interrupted, const IndexPace& pace = {});

// Reads line `n` (1 to the line count) of the text file open in `slot`
// into its line buffer. A position past the end of the file (an index
// that does not belong to it) is read error 100, given to `again`.
FileResult ReadIndexedLine(int slot, int n, const AskAgain& again);

// Where this process builds the index `index` before putting it in place.
std::string IndexScratchPath(const std::string& index);
// The index scratch files (ZAVPRN.NDX.<pid>~) that builds cut short left
// in the current folder, removed. Run at start-up once the folder's lock
// is held: then none of them can belong to a program still running.
void RemoveLeftoverIndexScratch();

// True when ZAVHLP.NDX must be rebuilt: a file missing, a time unreadable
// or zero, or the two modification times differ.
bool HelpIndexStale();
// Gives ZAVHLP.NDX the modification time of ZAV.HLP, exactly.
void StampHelpIndex();
// Makes the folders above ZAVHLP.NDX's place (private to the user, as a
// cache is); a failure is left for the index's opening to report.
void MakeHelpIndexFolders();

// Where ZAV.HLP and ZAVHLP.NDX are opened (the error box still names them
// so): the current directory unless the help has found them elsewhere.
void SetHelpFilePaths(std::string_view text, std::string_view index);
const std::string& HelpTextPath();
const std::string& HelpIndexPath();

// An empty table, nothing loaded (start-up, tests).
void ResetLineTable();

}  // namespace zav::storage
