/*
 * Puts a thin layer over the system calls, through which a fault plan can make them fail, shorten
 * them or watch them. Each wrapper first calls Injected, which counts the operation and may fail
 * it; those that change files then ask WriteRefused. The plan, the count and the interrupt toggle
 * are shared by all the wrappers and are reset together by SetFaultPlan. With the default plan
 * only the counting remains.
 */
#include "storage/system_calls.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>

namespace zav::storage {

namespace {

FaultPlan gPlan;
long gCount = 0;
bool gInterruptNext = false;

// True when this operation is made to fail; errno is then set.
bool Injected() {
  ++gCount;
  if (gPlan.observe) gPlan.observe(gCount);
  if (gPlan.killAt != 0 && gCount == gPlan.killAt) raise(SIGKILL);
  // The toggle makes the first operation after SetFaultPlan fail, the second pass, and so on. A
  // retried call is counted again, so failAt and killAt count retries too.
  if (gPlan.interruptEveryOther) {
    gInterruptNext = !gInterruptNext;
    if (gInterruptNext) {
      errno = EINTR;
      return true;
    }
  }
  if (gPlan.failAt != 0 && gCount == gPlan.failAt) {
    errno = gPlan.error;
    return true;
  }
  return false;
}

// On read-only media: true, with EROFS, for an operation that would write.
bool WriteRefused() {
  if (!gPlan.readOnly) return false;
  errno = EROFS;
  return true;
}

// With maxTransfer 100, a 65536-byte request moves at most 100 bytes, so callers have to loop.
std::size_t Limited(std::size_t size) {
  return gPlan.maxTransfer != 0 ? std::min(size, gPlan.maxTransfer) : size;
}

}  // namespace

void SetFaultPlan(const FaultPlan& plan) {
  gPlan = plan;
  gCount = 0;
  gInterruptNext = false;
}

long OperationCount() { return gCount; }

void ResetFaults() { SetFaultPlan(FaultPlan{}); }

}  // namespace zav::storage

namespace zav::storage::sys {

int Open(const char* path, int flags, mode_t mode) {
  if (Injected()) return -1;
  // An open that can neither write, create nor truncate still works under a read-only plan.
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 && WriteRefused()) return -1;
  return ::open(path, flags | O_CLOEXEC, mode);
}

ssize_t PRead(int fd, void* data, std::size_t size, off_t offset) {
  if (Injected()) return -1;
  return ::pread(fd, data, Limited(size), offset);
}

ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset) {
  // Injected comes first, so a refused write is still counted, and an injected errno is not
  // replaced by EROFS.
  if (Injected() || WriteRefused()) return -1;
  return ::pwrite(fd, data, Limited(size), offset);
}

int FSync(int fd) {
  if (Injected()) return -1;
  return ::fsync(fd);
}

int Close(int fd) {
  const bool failed = Injected();
  // Saved before the real close, which may overwrite the injected errno.
  const int saved = errno;
  const int result = ::close(fd);  // Linux releases the descriptor even on error
  // An interrupted close has still closed the descriptor: it is not retried.
  if (failed && saved != EINTR) {
    errno = saved;
    return -1;
  }
  return result;
}

int FTruncate(int fd, off_t length) {
  if (Injected() || WriteRefused()) return -1;
  return ::ftruncate(fd, length);
}

int FStat(int fd, struct stat* info) {
  if (Injected()) return -1;
  return ::fstat(fd, info);
}

int Rename(const char* from, const char* to) {
  if (Injected() || WriteRefused()) return -1;
  return ::rename(from, to);
}

int Link(const char* from, const char* to) {
  if (Injected() || WriteRefused()) return -1;
  return ::link(from, to);
}

int Unlink(const char* path) {
  if (Injected() || WriteRefused()) return -1;
  return ::unlink(path);
}

}  // namespace zav::storage::sys
