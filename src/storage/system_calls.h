// The system calls every file of the program goes through. They loop on
// nothing and report errno as the system does; the file slots above them
// retry interrupted and short transfers. Tests can make any one of them
// fail, or cut and interrupt transfers, to drive every error path.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <errno.h>

#include <cstddef>
#include <functional>

namespace zav::storage::sys {

// Calls `call` again while it is interrupted by a signal; its last result.
template <class Call>
auto Uninterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

int Open(const char* path, int flags, mode_t mode = 0666);
ssize_t PRead(int fd, void* data, std::size_t size, off_t offset);
ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset);
int FSync(int fd);
int Close(int fd);  // the descriptor is released even when this fails
int FTruncate(int fd, off_t length);
int FStat(int fd, struct stat* info);
int Rename(const char* from, const char* to);
int Link(const char* from, const char* to);
int Unlink(const char* path);

}  // namespace zav::storage::sys

namespace zav::storage {

// What tests make the calls above do. Every call counts as one operation.
struct FaultPlan {
  long failAt = 0;            // this operation (1 = the next one) fails; 0: none
  int error = 5;              // with this errno (default EIO)
  std::size_t maxTransfer = 0;  // reads and writes move at most this many bytes; 0: all
  bool interruptEveryOther = false;  // every other call fails with EINTR first
  long killAt = 0;            // the process is killed (SIGKILL) instead of doing this operation
  bool readOnly = false;      // every operation that would write fails with EROFS, as on read-only media
  std::function<void(long)> observe = nullptr;  // called with each operation's number before it is done
};

// Installs the plan and restarts the operation count.
void SetFaultPlan(const FaultPlan& plan);
// Operations since the last SetFaultPlan (or ResetFaults).
long OperationCount();
// No faults, count 0.
void ResetFaults();

}  // namespace zav::storage
