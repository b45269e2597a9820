#include "storage/folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "storage/system_calls.h"

namespace zav::storage {
namespace {

int gLockFd = -1;

// A lock file is a few short lines; more is not one of ours.
constexpr std::size_t kMaxLockText = 512;

std::string ThisHost() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

bool ProcessRuns(int pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

std::string ReadAll(int fd) {
  std::string text(kMaxLockText, '\0');
  ssize_t got = sys::Uninterrupted([&] { return sys::PRead(fd, text.data(), text.size(), 0); });
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

// The value of `key=` on a line of its own, or nothing.
bool Value(std::string_view text, std::string_view key, std::string& value) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=') {
      value = std::string(line.substr(key.size() + 1));
      return true;
    }
    at = end + 1;
  }
  return false;
}

// Writes who holds the lock over whatever the file held.
void WriteHolder(int fd) {
  const std::string text = LockText(static_cast<int>(getpid()), ThisHost(), static_cast<long long>(std::time(nullptr)));
  if (sys::FTruncate(fd, 0) != 0) return;
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = sys::Uninterrupted([&] { return sys::PWrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done)); });
    if (n <= 0) return;  // the lock stands; only its note is short
    done += static_cast<std::size_t>(n);
  }
}

bool FolderWritable() { return access(".", W_OK) == 0; }

}  // namespace

std::string LockText(int pid, const std::string& host, long long startSeconds) {
  const std::time_t t = static_cast<std::time_t>(startSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  char start[80];
  std::snprintf(start, sizeof start, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return "pid=" + std::to_string(pid) + "\nhost=" + host + "\nstart=" + start + "\n";
}

LockHolder ReadLockText(const std::string& text) {
  LockHolder holder;
  std::string pidText, host, start;
  if (!Value(text, "pid", pidText) || !Value(text, "host", host) || !Value(text, "start", start)) return holder;
  int pid = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char extra = 0;
  if (std::sscanf(pidText.c_str(), "%d%c", &pid, &extra) != 1 || pid <= 0) return holder;
  if (std::sscanf(start.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &extra) != 6)
    return holder;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || hour < 0 || minute < 0)
    return holder;
  // A process of this host that no longer runs wrote the text before the
  // holder took the lock (and could not write its own).
  if (host == ThisHost() && !ProcessRuns(pid)) return holder;
  holder = {true, day, month, year, hour, minute};
  return holder;
}

FolderLock TakeFolderLock() {
  ReleaseFolderLock();
  bool canRewrite = true;
  int fd = sys::Open(kLockFile, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder that cannot be written may still hold a lock file to lock.
    canRewrite = false;
    fd = sys::Open(kLockFile, O_RDONLY | O_CLOEXEC);
  }
  FolderLock lock;
  lock.writable = FolderWritable();
  if (fd < 0) return lock;  // a read-only folder without a lock file

  int locked;
  do locked = flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0 && errno == EWOULDBLOCK) {
    lock.inUse = true;
    lock.holder = ReadLockText(ReadAll(fd));
    sys::Close(fd);
    return lock;
  }
  if (locked != 0) {
    // A file system without locks: the program runs as it did without one.
    sys::Close(fd);
    return lock;
  }
  gLockFd = fd;
  lock.held = true;
  if (canRewrite) WriteHolder(fd);
  return lock;
}

void ReleaseFolderLock() {
  if (gLockFd < 0) return;
  sys::Close(gLockFd);  // closing the last descriptor releases the lock
  gLockFd = -1;
}

}  // namespace zav::storage
