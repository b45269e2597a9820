// The seven file slots every file of the program goes through, with the
// error dialogue: when an operation fails, the error box shows the code
// (see file_errors.h) for the slot's file and " (R)ecommencer " does the
// same operation again, " (A)bandonner " makes it fail. Slot 4 (the
// options file) and OpenFile on slot 7 (an index file) fail silently: a
// missing options or index file is normal.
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
// WriteItem on the slot's buffer, then CloseFile. Every operation sets
// tui::CurrentFileName to the slot's name first.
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

namespace zav::storage {

inline constexpr int kCategoriesSlot = 1, kPlayersSlot = 2, kMatchesSlot = 3, kOptionsSlot = 4,
                     kHelpSlot = 5, kPrintSlot = 6, kIndexSlot = 7;
inline constexpr std::size_t kMaxLine = 255;

// Binds `name` to the slot: the file opened in the current directory and
// the name the error box shows (code page 437). With `path`, the file
// opened is `path` while the box still shows `name`. Closes the slot first.
void BindFile(int slot, std::string_view name);
void BindFile(int slot, std::string_view name, std::string_view path);

bool CreateFile(int slot);  // create or truncate for writing
bool OpenFile(int slot);    // an existing file, for reading
bool AppendFile(int slot);  // an existing text file, writing at its end (before a final 1Ah)
bool ReadItem(int slot);    // the next record or line into the slot's buffer
bool WriteItem(int slot);   // the slot's buffer as the next record or line
// Reading position: a byte offset for text slots, a record number for slot 7
// (where it also sets the writing position).
bool SeekText(int slot, std::uint32_t position);
// The byte offset of the next line of a text file.
std::uint32_t TextPosition(int slot);
// Writes what is buffered and closes; false when that failed (the slot is
// closed either way). Closing a closed slot succeeds.
bool CloseFile(int slot);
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
// write the items (WriteItem), then flushes, syncs and closes. A failed
// sync or close shows the error box; Recommencer writes the whole file
// again (a failed sync may have lost data already written). On failure the
// file is closed and removed. The error box shows `name`.
bool WriteWholeFile(int slot, std::string_view name, std::string_view path,
                    const std::function<bool()>& produce);

// Replaces `path` whole: WriteWholeFile under `scratch`, then, with the
// earlier file kept as `backup` when one is named, `scratch` renamed over
// `path` in one step, so that a write given up or cut short anywhere leaves
// the earlier file as it was. A failed rename shows the slot's error box
// (Recommencer renames again); given up, `scratch` is removed.
bool ReplaceWholeFile(int slot, std::string_view name, const std::string& path, const std::string& scratch,
                      const std::function<bool()>& produce, const std::string& backup = {});

// The dialogue for an error met outside the slots' operations (renaming,
// a bad record): the error box for file `name`, unless failures are
// silent; true for Recommencer.
bool RetryAfterError(std::string_view name, std::uint16_t code);

// While on (the program is being ended by a signal and the terminal may be
// gone), every failure is silent.
void SetSilentFailures(bool silent);

// Closes every slot without writing what is buffered (tests).
void ResetFileSlots();

}  // namespace zav::storage
