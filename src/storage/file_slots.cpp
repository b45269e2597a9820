/*
 * Keeps seven global slots, each pairing a file with a descriptor, one 64 KB buffer and the record
 * or line being exchanged. Binding sets the names, opening sets the mode and the buffer's file
 * offset, and reading or writing an item then moves bytes between the record or line and that
 * buffer. Disk access is by explicit offset, so a failed step leaves the slot where it was and can
 * be run again by the shared retry loop. Whole-file writing is built on the same calls and starts
 * over from an empty file when the flush, sync or close fails.
 */
#include "storage/file_slots.h"

#include <errno.h>
#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "storage/directory.h"
#include "storage/file_errors.h"
#include "storage/system_calls.h"

namespace zav::storage {

namespace {

constexpr std::size_t kSlotCount = 7;
// Indexed by slot number minus 1; a size of 0 marks a text slot, which uses `line` instead of
// `record`.
constexpr std::size_t kRecordSizes[kSlotCount] = {32, 70, 27, 0, 0, 0, 4};
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kEndOfText = 0x1A;

// Appending has no mode of its own: it is kWrite with a buffer that starts at the end of the file.
enum class Mode { kClosed, kRead, kWrite };

struct Slot {
  std::string name;
  std::string path;
  int fd = -1;
  Mode mode = Mode::kClosed;
  std::vector<char> buffer;
  off_t bufferOffset = 0;  // file offset of buffer[0]
  std::size_t length = 0;  // bytes held: read ahead, or waiting to be written
  std::size_t used = 0;    // bytes of a read buffer already taken
  bool textEnded = false;  // a 1Ah was met
  // As large as the longest entry of kRecordSizes; a longer record there needs a larger array
  // here.
  std::uint8_t record[70] = {};
  std::string line;
};

Slot gSlots[kSlotCount];
std::string gLastFileName;

// Slots count from 1 and the number is not checked, so callers must pass 1 to 7.
Slot& At(int slot) { return gSlots[static_cast<std::size_t>(slot - 1)]; }
bool IsText(int slot) { return kRecordSizes[slot - 1] == 0; }

FileResult Result(int slot, std::uint16_t code) { return {At(slot).name, code}; }

// Drops bytes still waiting to be written and ignores the result of the close, so callers that
// care about either flush and close first. Name, path, line and record survive, which lets the
// same binding be opened again and named in a result.
void Release(Slot& s) {
  if (s.fd >= 0) sys::Close(s.fd);
  s.fd = -1;
  s.mode = Mode::kClosed;
  s.length = s.used = 0;
  s.bufferOffset = 0;
  s.textEnded = false;
}

void StartBuffer(Slot& s, Mode mode, off_t offset) {
  s.mode = mode;
  // The buffer is allocated at the slot's first opening and kept for later ones.
  if (s.buffer.size() != kBufferSize) s.buffer.assign(kBufferSize, 0);
  s.bufferOffset = offset;
  s.length = s.used = 0;
  s.textEnded = false;
}

// Writes the whole write buffer at its offset; 0 or errno.
int Flush(Slot& s) {
  std::size_t done = 0;
  while (done < s.length) {
    const ssize_t n = sys::PWrite(s.fd, s.buffer.data() + done, s.length - done,
                                  s.bufferOffset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write that takes nothing would loop forever, so it counts as a full disk (code 101).
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  // Reached only when everything is written. After an error, offset and length are unchanged, so
  // another Flush writes the same bytes to the same place.
  s.bufferOffset += static_cast<off_t>(s.length);
  s.length = 0;
  return 0;
}

// Reads ahead once the buffer is used up; 0 or errno. At the end of the
// file the buffer stays empty.
int Fill(Slot& s) {
  if (s.used < s.length) return 0;
  // The next block begins where the used one ended: after a first full buffer, at offset 65536.
  s.bufferOffset += static_cast<off_t>(s.length);
  s.length = s.used = 0;
  const ssize_t n = sys::Uninterrupted([&] { return sys::PRead(s.fd, s.buffer.data(), s.buffer.size(), s.bufferOffset); });
  if (n < 0) return errno;
  s.length = static_cast<std::size_t>(n);
  return 0;
}

// Forgets what was read ahead: the next read starts at `offset`.
void RewindTo(Slot& s, off_t offset) {
  s.bufferOffset = offset;
  s.length = s.used = 0;
}

// Runs `attempt` (0 or an error code) until it succeeds or `again` gives up.
template <class Attempt>
FileResult WithRetry(int slot, const AskAgain& again, Attempt attempt) {
  for (;;) {
    SetLastFileName(At(slot).name);
    const FileResult result = Result(slot, attempt());
    if (result.ok() || !again(result)) return result;
  }
}

int OpenFor(int slot, int flags) {
  Slot& s = At(slot);
  // Closing first means that a retry does not leak the descriptor an earlier attempt opened.
  Release(s);
  const int fd = sys::Uninterrupted([&] { return sys::Open(s.path.c_str(), flags); });
  if (fd < 0) return errno;
  s.fd = fd;
  return 0;
}

// A record may straddle two buffers: with 70-byte records, 936 fill 65520 bytes, so the next takes
// 16 bytes from this buffer and 54 after a refill. On failure the position returns to the record's
// start, though `record` may already hold part of it.
std::uint16_t ReadRecord(Slot& s, std::size_t size) {
  const off_t start = s.bufferOffset + static_cast<off_t>(s.used);
  std::size_t got = 0;
  while (got < size) {
    if (const int e = Fill(s); e != 0) {
      RewindTo(s, start);
      return ErrorCode(e, Transfer::kRead);
    }
    if (s.length == 0) {
      RewindTo(s, start);
      return kReadPastEnd;
    }
    const std::size_t take = std::min(size - got, s.length - s.used);
    std::memcpy(s.record + got, s.buffer.data() + s.used, take);
    s.used += take;
    got += take;
  }
  return 0;
}

std::uint16_t ReadLine(Slot& s) {
  const off_t start = s.bufferOffset + static_cast<off_t>(s.used);
  s.line.clear();
  bool crKept = false;  // the line's last kept character is a CR
  for (;;) {
    if (s.textEnded) return 0;
    if (const int e = Fill(s); e != 0) {
      RewindTo(s, start);
      return ErrorCode(e, Transfer::kRead);
    }
    // A last line without LF is returned as it stands; with nothing collected, the line is empty.
    if (s.length == 0) return 0;
    const char c = s.buffer[s.used];
    if (c == kEndOfText) {
      s.textEnded = true;  // the 1Ah stays unread: the position stays on it
      return 0;
    }
    ++s.used;
    if (c == '\n') {
      // The CR is dropped only if it was kept. After 255 characters and CR LF, the CR was the
      // 256th and skipped, so removing one would lose a real character.
      if (crKept) s.line.pop_back();
      return 0;
    }
    if (s.line.size() < kMaxLine) {
      s.line.push_back(c);
      crKept = c == '\r';
    } else {
      crKept = false;
    }
  }
}

std::uint16_t WriteBytes(Slot& s, const void* data, std::size_t size) {
  // Flushing comes before the item is added, so a failed flush leaves it out and a retry adds it
  // once. The largest item, a line of 255 characters plus CR LF, is 257 bytes and fits an emptied
  // buffer.
  if (s.length + size > s.buffer.size()) {
    if (const int e = Flush(s); e != 0) return ErrorCode(e, Transfer::kWrite);
  }
  std::memcpy(s.buffer.data() + s.length, data, size);
  s.length += size;
  return 0;
}

// WriteWholeFile, with or without the sync of the data.
FileResult WriteFile(int slot, std::string_view name, std::string_view path,
                     const std::function<FileResult()>& produce, const AskAgain& again, bool sync) {
  BindFile(slot, name, path);
  Slot& s = At(slot);
  FileResult result;
  // Each round truncates the file and calls `produce` again, so `produce` must be able to write
  // all items from the first one more than once.
  for (;;) {
    result = CreateFile(slot, again);
    // CreateFile has already asked `again`, so its failure is final here; one from `produce` is
    // also passed on unasked.
    if (!result) break;
    result = produce();
    if (!result) break;
    std::uint16_t code = 0;
    if (const int e = Flush(s); e != 0) {
      code = ErrorCode(e, Transfer::kWrite);
    } else {
      int e2 = !sync || sys::Uninterrupted([&] { return sys::FSync(s.fd); }) == 0 ? 0 : errno;
      const int fd = s.fd;
      // Taken out of the slot so that Release does not close it, and the result of the close below
      // can be checked. An earlier sync error takes precedence over a close error.
      s.fd = -1;
      Release(s);
      if (sys::Close(fd) != 0 && e2 == 0) e2 = errno;
      if (e2 == 0) return Result(slot, 0);
      code = ErrorCode(e2, Transfer::kWrite);
    }
    Release(s);
    result = Result(slot, code);
    SetLastFileName(s.name);
    if (!again(result)) break;
  }
  Release(s);
  // The path is removed only after Release has closed the descriptor and discarded the unwritten
  // bytes.
  sys::Unlink(s.path.c_str());
  return result;
}

}  // namespace

void BindFile(int slot, std::string_view name) { BindFile(slot, name, name); }

void BindFile(int slot, std::string_view name, std::string_view path) {
  Slot& s = At(slot);
  Release(s);
  s.name = name;
  s.path = path;
}

FileResult CreateFile(int slot, const AskAgain& again) {
  FileResult opened = WithRetry(slot, again, [&]() -> std::uint16_t {
    const int e = OpenFor(slot, O_WRONLY | O_CREAT | O_TRUNC);
    return e == 0 ? 0 : ErrorCode(e, Transfer::kOther);
  });
  if (opened) StartBuffer(At(slot), Mode::kWrite, 0);
  return opened;
}

FileResult OpenFile(int slot, const AskAgain& again) {
  FileResult opened = WithRetry(slot, again, [&]() -> std::uint16_t {
    const int e = OpenFor(slot, O_RDONLY);
    return e == 0 ? 0 : ErrorCode(e, Transfer::kOther);
  });
  if (opened) StartBuffer(At(slot), Mode::kRead, 0);
  return opened;
}

FileResult AppendFile(int slot, const AskAgain& again) {
  off_t end = 0;
  FileResult opened = WithRetry(slot, again, [&]() -> std::uint16_t {
    // Opened for reading too, because the last byte has to be examined; without O_CREAT, a missing
    // file is an error.
    if (const int e = OpenFor(slot, O_RDWR); e != 0) return ErrorCode(e, Transfer::kOther);
    Slot& s = At(slot);
    struct stat info {};
    if (sys::Uninterrupted([&] { return sys::FStat(s.fd, &info); }) != 0) return ErrorCode(errno, Transfer::kOther);
    end = info.st_size;
    // Lines added after a final 1Ah would be hidden from every reader.
    char last = 0;
    const ssize_t n = end > 0 ? sys::Uninterrupted([&] { return sys::PRead(s.fd, &last, 1, end - 1); }) : 0;
    if (n < 0) return ErrorCode(errno, Transfer::kRead);
    if (end > 0 && n == 1 && last == kEndOfText) {
      // A 100-byte file ending in 1Ah is cut to 99 bytes and writing starts at offset 99. A retry
      // measures the file again, so an earlier cut is not counted twice.
      if (sys::Uninterrupted([&] { return sys::FTruncate(s.fd, end - 1); }) != 0) return ErrorCode(errno, Transfer::kWrite);
      --end;
    }
    return 0;
  });
  if (opened) StartBuffer(At(slot), Mode::kWrite, end);
  return opened;
}

FileResult ReadItem(int slot, const AskAgain& again) {
  Slot& s = At(slot);
  return WithRetry(slot, again, [&]() -> std::uint16_t {
    if (s.mode != Mode::kRead) return kNotOpen;
    return IsText(slot) ? ReadLine(s) : ReadRecord(s, kRecordSizes[slot - 1]);
  });
}

FileResult WriteItem(int slot, const AskAgain& again) {
  Slot& s = At(slot);
  // Shortens the slot's own line buffer, so the caller sees the cut line afterwards.
  if (IsText(slot) && s.line.size() > kMaxLine) s.line.resize(kMaxLine);
  return WithRetry(slot, again, [&]() -> std::uint16_t {
    if (s.mode != Mode::kWrite) return kNotOpen;
    if (!IsText(slot)) return WriteBytes(s, s.record, kRecordSizes[slot - 1]);
    // CR LF goes on a copy, so LineBuffer keeps the bare line and a retry does not add a second
    // ending.
    std::string item = s.line;
    item += "\r\n";
    return WriteBytes(s, item.data(), item.size());
  });
}

FileResult SeekText(int slot, std::uint32_t position, const AskAgain& again) {
  Slot& s = At(slot);
  // Slot 7 counts in 4-byte records, so position 3 is byte 12; other slots take the byte offset
  // itself.
  const off_t offset = slot == kIndexSlot ? static_cast<off_t>(position) * 4 : static_cast<off_t>(position);
  return WithRetry(slot, again, [&]() -> std::uint16_t {
    if (s.mode == Mode::kClosed) return kNotOpen;
    if (s.mode == Mode::kWrite) {
      // Pending bytes belong at the old offset, so they must be out before RewindTo changes it and
      // empties the buffer.
      if (const int e = Flush(s); e != 0) return ErrorCode(e, Transfer::kWrite);
    }
    RewindTo(s, offset);
    // Without this, seeking back before a 1Ah already met would still read as the end of the text.
    s.textEnded = false;
    return 0;
  });
}

std::uint32_t TextPosition(int slot) {
  const Slot& s = At(slot);
  // Bytes read ahead but not taken do not count, while bytes waiting to be written do: a read
  // buffer at 65536 with 100 bytes used gives 65636.
  const std::size_t pending = s.mode == Mode::kWrite ? s.length : s.used;
  return static_cast<std::uint32_t>(s.bufferOffset + static_cast<off_t>(pending));
}

FileResult CloseFile(int slot, const AskAgain& again) {
  Slot& s = At(slot);
  if (s.mode == Mode::kClosed) return Result(slot, 0);
  SetLastFileName(s.name);
  if (s.mode == Mode::kWrite) {
    FileResult flushed = WithRetry(slot, again, [&]() -> std::uint16_t {
      const int e = Flush(s);
      return e == 0 ? 0 : ErrorCode(e, Transfer::kWrite);
    });
    if (!flushed) {
      // Giving up still closes the slot, and what could not be written is lost.
      Release(s);
      return flushed;
    }
  }
  const int fd = s.fd;
  // Detached before Release, so the descriptor is closed once and its result is seen; the slot is
  // already closed when `again` hears of a failure.
  s.fd = -1;
  Release(s);
  if (sys::Close(fd) != 0) {
    const FileResult failed = Result(slot, ErrorCode(errno, Transfer::kWrite));
    again(failed);  // nothing left to do again
    return failed;
  }
  return Result(slot, 0);
}

// May read ahead from the disk but takes nothing. For records, a partial one is not the end: with
// 40 bytes in slot 1, the 8 left after the first record give false, and the next ReadItem reports
// 100.
bool AtEnd(int slot) {
  Slot& s = At(slot);
  if (s.mode != Mode::kRead || s.textEnded) return true;
  // A read error is left for the next ReadItem to report.
  if (Fill(s) != 0) return false;
  if (s.length == 0) return true;
  return IsText(slot) && s.buffer[s.used] == kEndOfText;
}

std::uint8_t* RecordBuffer(int slot) { return At(slot).record; }
std::size_t RecordSize(int slot) { return kRecordSizes[slot - 1]; }
// The reference stays valid across opening and closing; the next ReadItem on the slot overwrites
// the text.
std::string& LineBuffer(int slot) { return At(slot).line; }
const std::string& SlotFileName(int slot) { return At(slot).name; }

FileResult WriteWholeFile(int slot, std::string_view name, std::string_view path,
                          const std::function<FileResult()>& produce, const AskAgain& again) {
  return WriteFile(slot, name, path, produce, again, true);
}

FileResult ReplaceWholeFile(int slot, std::string_view name, const std::string& path, const std::string& scratch,
                            const std::function<FileResult()>& produce, const AskAgain& again,
                            const std::string& backup, bool sync) {
  if (FileResult written = WriteFile(slot, name, scratch, produce, again, sync); !written) return written;
  // Must come before the rename, after which `path` already names the new file.
  if (!backup.empty()) KeepBackup(path, backup);
  for (;;) {
    // Only the rename is repeated; the finished scratch file is kept between attempts and not
    // produced again.
    const int e = RenameFile(scratch, path);
    if (e == 0) return Result(slot, 0);
    const FileResult failed = Result(slot, ErrorCode(e, Transfer::kWrite));
    if (!again(failed)) {
      RemoveFile(scratch);
      return failed;
    }
  }
}

const std::string& LastFileName() { return gLastFileName; }
void SetLastFileName(std::string_view name) { gLastFileName = name; }

void ResetFileSlots() {
  for (Slot& s : gSlots) {
    Release(s);
    s.name.clear();
    s.path.clear();
    s.line.clear();
    std::memset(s.record, 0, sizeof s.record);
  }
  gLastFileName.clear();
}

}  // namespace zav::storage
