// The seven file slots every file of the program goes through. Every
// operation answers a FileResult naming the slot's file and the error
// box's code (file_errors.h); when one fails, it asks `again` (the screens
// pass the error box, whose " (R)ecommencer " does the same operation
// again and " (A)bandonner " makes it fail; the options file and the
// opening of an index pass NeverAgain: a missing one is normal).
//
//   slot 1 CATEGORI.ZAV  records of 32 bytes
//   slot 2 JOUEURS.ZAV   records of 70 bytes
//   slot 3 MATCHES.ZAV   records of 27 bytes
//   slot 4 ZAV.INI       text
//   slot 5 help text     text, read only
//   slot 6 a print file  text
//   slot 7 an index file records of 4 bytes (a 32-bit little-endian position)
//
// Usage: BindFile, then CreateFile / OpenFile / AppendFile, then ReadItem /
// WriteItem on the slot's buffer, then CloseFile. Every operation makes
// the slot's name the last file name (file_result.h) first.
//
// Text: WriteItem writes the line and CR LF. ReadItem takes a line ended by
// LF or CR LF (a CR alone is a character), keeps its first 255 characters
// and skips the rest, so positions never drift; byte 1Ah ends the file.
// Reading at the end gives an empty line.
//
// Reads and writes are buffered and loop on EINTR and short counts; writes
// go to fixed offsets, so Recommencer after a failed write rewrites the
// buffered records from their start and never appends a second copy. A
// write error may therefore show at a later WriteItem or at CloseFile.
// SIGPIPE and SIGXFSZ are ignored by the terminal's signal handling, so a
// closed pipe or a file over its size limit gives an error code here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace zav::storage {

inline constexpr int kCategoriesSlot = 1, kPlayersSlot = 2, kMatchesSlot = 3, kOptionsSlot = 4,
                     kHelpSlot = 5, kPrintSlot = 6, kIndexSlot = 7;
inline constexpr std::size_t kMaxLine = 255;

// Binds `name` to the slot: the file opened in the current directory and
// the name the error box shows (code page 437). With `path`, the file
// opened is `path` while the box still shows `name`. Closes the slot first.
void BindFile(int slot, std::string_view name);
void BindFile(int slot, std::string_view name, std::string_view path);

FileResult CreateFile(int slot, const AskAgain& again);  // create or truncate for writing
FileResult OpenFile(int slot, const AskAgain& again);    // an existing file, for reading
// An existing text file, writing at its end (before a final 1Ah).
FileResult AppendFile(int slot, const AskAgain& again);
FileResult ReadItem(int slot, const AskAgain& again);   // the next record or line into the slot's buffer
FileResult WriteItem(int slot, const AskAgain& again);  // the slot's buffer as the next record or line
// Reading position: a byte offset for text slots, a record number for slot 7
// (where it also sets the writing position).
FileResult SeekText(int slot, std::uint32_t position, const AskAgain& again);
// The byte offset of the next line of a text file.
std::uint32_t TextPosition(int slot);
// Writes what is buffered and closes; a failure of the close itself is
// reported to `again` but cannot be tried again (the slot is closed either
// way). Closing a closed slot succeeds.
FileResult CloseFile(int slot, const AskAgain& again);
// True when nothing is left to read (or the slot is not open for reading);
// for a text file also at a 1Ah.
bool AtEnd(int slot);

// The slot's record (RecordSize bytes) and line buffers.
std::uint8_t* RecordBuffer(int slot);
std::size_t RecordSize(int slot);  // 0 for the text slots
std::string& LineBuffer(int slot);
// The name shown for the slot's file.
const std::string& SlotFileName(int slot);

// Writes a whole file through record or text `slot` so that it is complete
// and on disk before anyone relies on it: creates `path`, lets `produce`
// write the items (WriteItem), then flushes, syncs and closes. After a
// failed sync or close, `again` decides whether the whole file is written
// again (a failed sync may have lost data already written). On failure the
// file is closed and removed. The results name `name`.
FileResult WriteWholeFile(int slot, std::string_view name, std::string_view path,
                          const std::function<FileResult()>& produce, const AskAgain& again);

// Replaces `path` whole: WriteWholeFile under `scratch`, then, with the
// earlier file kept as `backup` when one is named, `scratch` renamed over
// `path` in one step, so that a write given up or cut short anywhere leaves
// the earlier file as it was. After a failed rename `again` decides whether
// it is renamed again; given up, `scratch` is removed. `sync` off leaves
// the data unsynced (a file that is only a cache, rebuilt when needed).
FileResult ReplaceWholeFile(int slot, std::string_view name, const std::string& path, const std::string& scratch,
                            const std::function<FileResult()>& produce, const AskAgain& again,
                            const std::string& backup = {}, bool sync = true);

// Closes every slot without writing what is buffered (tests).
void ResetFileSlots();

}  // namespace zav::storage
