// The index files that let the help viewer and the print preview jump to
// any line of a long text file: one 32-bit little-endian byte offset per
// line, no header. The help text ZAV.HLP has ZAVHLP.NDX, rebuilt only when
// the help text changed; every print file shares ZAVPRN.NDX, rebuilt each
// time a category is previewed. An index is read into the one line table
// both viewers use.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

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

// Writes the index of the help text (kind 5) or of the category's print
// file (kind 6), in a box that Escape interrupts. False on Escape or when a
// file operation failed and was given up.
bool BuildIndex(int kind, int category = 0);
// Reads the index into the line table, in the same box. A missing index
// fails silently. An index longer than the table loads its first lines.
// The table's tag names the index only when the loading succeeded.
bool LoadIndex(int kind);

// Reads line `n` (1 to the line count) of the text file open in `slot`
// into its line buffer. A position past the end of the file (an index
// that does not belong to it) is read error 100, with the retry question.
bool ReadIndexedLine(int slot, int n);

// True when ZAVHLP.NDX must be rebuilt: a file missing, a time unreadable
// or zero, or the two modification times differ.
bool HelpIndexStale();
// Gives ZAVHLP.NDX the modification time of ZAV.HLP, exactly.
void StampHelpIndex();
// What F1 does before showing help: the help index built when stale and
// loaded unless it is already there. False when there is no help this time.
bool PrepareHelpIndex();

// Where ZAV.HLP and ZAVHLP.NDX are opened (the error box still names them
// so): the current directory unless the help has found them elsewhere.
void SetHelpFilePaths(std::string_view text, std::string_view index);
const std::string& HelpTextPath();
const std::string& HelpIndexPath();

// An empty table, nothing loaded (start-up, tests).
void ResetLineTable();

}  // namespace zav::storage
