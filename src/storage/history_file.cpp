#include "storage/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>

#include "storage/file_errors.h"
#include "storage/system_calls.h"

namespace zav::storage {

namespace {

// The result of a failed call, with errno as the error box's code.
FileResult Failed(int category, Transfer transfer) {
  return {HistoryFileName(category), ErrorCode(errno, transfer)};
}

// Writes all of `data` at `offset`, again after a short write.
bool WriteAt(int fd, std::string_view data, off_t offset) {
  while (!data.empty()) {
    const ssize_t n = sys::Uninterrupted([&] { return sys::PWrite(fd, data.data(), data.size(), offset); });
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

// The length of the file up to its last LF (0 when it has none).
bool LengthToLastLine(int fd, off_t size, off_t& length) {
  char block[4096];
  off_t end = size;
  while (end > 0) {
    const off_t start = end > static_cast<off_t>(sizeof block) ? end - static_cast<off_t>(sizeof block) : 0;
    const std::size_t want = static_cast<std::size_t>(end - start);
    std::size_t got = 0;
    while (got < want) {
      const ssize_t n = sys::Uninterrupted([&] { return sys::PRead(fd, block + got, want - got, start + static_cast<off_t>(got)); });
      if (n < 0) return false;
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    for (std::size_t i = got; i > 0; --i) {
      if (block[i - 1] == '\n') {
        length = start + static_cast<off_t>(i);
        return true;
      }
    }
    end = start;
  }
  length = 0;
  return true;
}

// Closes `fd`; a failed close makes a failed result of `result`.
FileResult CloseWith(int category, int fd, FileResult result) {
  if (sys::Close(fd) != 0 && result.ok()) return Failed(category, Transfer::kWrite);
  return result;
}

}  // namespace

std::string HistoryFileName(int category) {
  char name[16];
  std::snprintf(name, sizeof name, "CAT%02d.JSONL", category);
  return name;
}

FileResult StartHistoryFile(int category) {
  const std::string name = HistoryFileName(category);
  const int fd = sys::Uninterrupted([&] { return sys::Open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC); });
  if (fd < 0) return Failed(category, Transfer::kOther);
  if (sys::FSync(fd) != 0) return CloseWith(category, fd, Failed(category, Transfer::kWrite));
  return CloseWith(category, fd, {name, 0});
}

FileResult AppendHistoryLine(int category, std::string_view line) {
  const std::string name = HistoryFileName(category);
  const int fd = sys::Uninterrupted([&] { return sys::Open(name.c_str(), O_RDWR | O_CREAT); });
  if (fd < 0) return Failed(category, Transfer::kOther);
  struct stat info{};
  off_t length = 0;
  if (sys::FStat(fd, &info) != 0 || !LengthToLastLine(fd, info.st_size, length))
    return CloseWith(category, fd, Failed(category, Transfer::kRead));
  if (length != info.st_size && sys::Uninterrupted([&] { return sys::FTruncate(fd, length); }) != 0)
    return CloseWith(category, fd, Failed(category, Transfer::kWrite));
  if (!WriteAt(fd, line, length) || sys::FSync(fd) != 0) {
    const FileResult failed = Failed(category, Transfer::kWrite);
    // What did reach the file is a line without its end, which the
    // readers ignore and the next append cuts off.
    return CloseWith(category, fd, failed);
  }
  return CloseWith(category, fd, {name, 0});
}

FileResult ReadHistoryFile(int category, std::string& text) {
  const std::string name = HistoryFileName(category);
  text.clear();
  const int fd = sys::Uninterrupted([&] { return sys::Open(name.c_str(), O_RDONLY); });
  if (fd < 0) return Failed(category, Transfer::kOther);
  char block[65536];
  for (off_t offset = 0;;) {
    const ssize_t n = sys::Uninterrupted([&] { return sys::PRead(fd, block, sizeof block, offset); });
    if (n < 0) return CloseWith(category, fd, Failed(category, Transfer::kRead));
    if (n == 0) break;
    text.append(block, static_cast<std::size_t>(n));
    offset += n;
  }
  sys::Close(fd);
  return {name, 0};
}

}  // namespace zav::storage
