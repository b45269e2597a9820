// The lock of the tournament folder: one program at a time works in a
// folder. It is an advisory lock (flock) on ZAV.LCK beside the save files,
// which holds, as text, who holds it: process id, host name and start.
// The lock goes with its process: a program killed, or a machine that lost
// power, leaves a file that the next start simply locks again.
#pragma once
#include <string>

namespace zav::storage {

inline constexpr const char* kLockFile = "ZAV.LCK";

// What a lock file says of the program that holds its lock.
struct LockHolder {
  bool startKnown = false;  // false: no start its holder wrote
  int day = 0, month = 0, year = 0, hour = 0, minute = 0;
};

struct FolderLock {
  bool inUse = false;     // another program holds the lock: hands off
  LockHolder holder;      // when in use
  bool held = false;      // this program holds it
  bool writable = true;   // false: the folder can be read but not written
};

// Takes the lock of the current folder, before anything else is read or
// written there. The lock file is opened without truncating it, locked,
// and only then rewritten. Held until ReleaseFolderLock or the process's
// end; the descriptor is not inherited by the commands the program runs.
FolderLock TakeFolderLock();
void ReleaseFolderLock();

// The text a holder writes, and what a reader makes of it: a start is
// known only where the text has one and its process still runs (or runs
// on another host); anything else is a start its holder did not write.
std::string LockText(int pid, const std::string& host, long long startSeconds);
LockHolder ReadLockText(const std::string& text);

}  // namespace zav::storage
