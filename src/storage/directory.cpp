#include "storage/directory.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "storage/system_calls.h"

namespace zav::storage {

namespace {

// Copies `from` into a new `to` (no second name possible): 0 or errno.
int CopyFile(const std::string& from, const std::string& to) {
  const int in = sys::Uninterrupted([&] { return sys::Open(from.c_str(), O_RDONLY); });
  if (in < 0) return errno;
  const int out = sys::Uninterrupted([&] { return sys::Open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC); });
  if (out < 0) {
    const int e = errno;
    sys::Close(in);
    return e;
  }
  std::vector<char> buffer(64 * 1024);
  off_t offset = 0;
  int error = 0;
  while (error == 0) {
    const ssize_t n = sys::Uninterrupted([&] { return sys::PRead(in, buffer.data(), buffer.size(), offset); });
    if (n < 0) error = errno;
    if (n <= 0) break;
    for (ssize_t done = 0; done < n && error == 0;) {
      const ssize_t w = sys::Uninterrupted(
          [&] { return sys::PWrite(out, buffer.data() + done, static_cast<std::size_t>(n - done), offset + done); });
      if (w < 0) error = errno;
      if (w == 0) error = ENOSPC;
      if (w > 0) done += w;
    }
    offset += n;
  }
  if (error == 0 && sys::Uninterrupted([&] { return sys::FSync(out); }) != 0) error = errno;
  sys::Close(in);
  if (sys::Close(out) != 0 && error == 0) error = errno;
  if (error != 0) sys::Unlink(to.c_str());
  return error;
}

// Opens `path`, runs `operation` on the descriptor (0 or -1 with errno)
// and closes it: 0 or the first errno met.
template <class Operation>
int OnDescriptor(const std::string& path, int flags, Operation operation) {
  const int fd = sys::Uninterrupted([&] { return sys::Open(path.c_str(), flags); });
  if (fd < 0) return errno;
  int error = sys::Uninterrupted([&] { return operation(fd); }) == 0 ? 0 : errno;
  if (sys::Close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

int RemoveFile(const std::string& path) {
  if (sys::Uninterrupted([&] { return sys::Unlink(path.c_str()); }) == 0 || errno == ENOENT) return 0;
  const int error = errno;
  // Read-only media answer EROFS even for a name that is not there:
  // nothing to remove is no failure.
  if (error == EROFS && !FileExists(path)) return 0;
  return error;
}

int RenameFile(const std::string& from, const std::string& to) {
  return sys::Uninterrupted([&] { return sys::Rename(from.c_str(), to.c_str()); }) == 0 ? 0 : errno;
}

int KeepBackup(const std::string& path, const std::string& backup) {
  if (const int e = RemoveFile(backup); e != 0) return e;
  if (sys::Uninterrupted([&] { return sys::Link(path.c_str(), backup.c_str()); }) == 0) return 0;
  switch (errno) {
    case ENOENT: return 0;
    case EPERM:
    case EXDEV:
    case EMLINK:
    case EOPNOTSUPP: return CopyFile(path, backup);
    default: return errno;
  }
}

int SyncDirectory(const std::string& directory) {
  return OnDescriptor(directory, O_RDONLY | O_DIRECTORY, [](int fd) {
    // Some file systems cannot sync a directory; their renames are as safe as they get.
    return sys::FSync(fd) == 0 || errno == EINVAL || errno == EBADF ? 0 : -1;
  });
}

int TruncateFile(const std::string& path, off_t length) {
  return OnDescriptor(path, O_WRONLY, [&](int fd) { return sys::FTruncate(fd, length); });
}

int CreateEmptyFile(const std::string& path) { return OnDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC, sys::FSync); }

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace zav::storage
