/*
 * Checks that one program at a time holds a folder, by an flock on kLockFile, and that the file's
 * text tells who holds it. TakeFolderLock either takes the lock and rewrites the text, or reports
 * the folder in use with the holder read from that text. FreeToLock looks at the lock from
 * outside, and a LockHolderProcess plays the second program. The lock is state of the whole
 * process, so the fixture releases it after each test. The last test needs no folder and checks
 * only how the text is written and read.
 */
#include "storage/folder_lock.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>

#include "support/lock_holder.h"
#include "support/scratch_directory.h"

// POSIX leaves this declaration to the program; the spawned command gets its environment from it.
extern char** environ;

namespace zav::storage {
namespace {

using zav::testing::ReadBytes;
using zav::testing::WriteBytes;

std::string Host() {
  // Zero-filled and passed one byte short, so the name is terminated even when gethostname cuts
  // it.
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// Whether some other open of the lock file could lock it now.
bool FreeToLock() {
  // An flock belongs to one open of the file, so this second open conflicts with a lock held by
  // the same process too.
  int fd = open(kLockFile, O_RDONLY | O_CLOEXEC);
  // Without a file there is nothing that anyone could have locked.
  if (fd < 0) return true;
  // LOCK_NB makes a held lock an immediate failure instead of a wait. A lock obtained here goes
  // again with the close.
  bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return free;
}

// A dead process of this host: a child already reaped.
int DeadPid() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  // Reaping matters: until then the ended child is a zombie and its pid still exists.
  waitpid(pid, nullptr, 0);
  return pid;
}

class FolderLockTest : public ::testing::Test {
 protected:
  // Runs before scratch_ is destroyed, so the lock is given up while its folder is still there.
  void TearDown() override { ReleaseFolderLock(); }
  zav::testing::ScratchDirectory scratch_;
};

TEST_F(FolderLockTest, TheFirstProgramHoldsTheFolderAndSaysWhoItIs) {
  const std::time_t before = std::time(nullptr);
  FolderLock lock = TakeFolderLock();
  EXPECT_TRUE(lock.held);
  EXPECT_FALSE(lock.inUse);
  EXPECT_TRUE(lock.writable);
  EXPECT_FALSE(FreeToLock());
  const std::string text = ReadBytes(kLockFile);
  EXPECT_EQ(text.substr(0, text.find('\n')), "pid=" + std::to_string(getpid()));
  // The line ends on both sides make this match a whole line, not part of another.
  EXPECT_NE(text.find("\nhost=" + Host() + "\n"), std::string::npos);
  const LockHolder holder = ReadLockText(text);
  ASSERT_TRUE(holder.startKnown);
  std::tm local{};
  // The start is written in local time. Only day and month are compared, since the clock has moved
  // on since it was read.
  localtime_r(&before, &local);
  EXPECT_EQ(holder.day, local.tm_mday);
  EXPECT_EQ(holder.month, local.tm_mon + 1);
  ReleaseFolderLock();
  EXPECT_TRUE(FreeToLock());
}

// The second program is told who holds the folder, and the holder's file
// is left exactly as it was: it is opened without truncating and only a
// holder rewrites it.
TEST_F(FolderLockTest, ASecondProgramFindsTheFolderInUseAndChangesNothing) {
  zav::testing::LockHolderProcess other;
  ASSERT_TRUE(other.held());
  const std::string written = ReadBytes(kLockFile);
  FolderLock lock = TakeFolderLock();
  EXPECT_TRUE(lock.inUse);
  EXPECT_FALSE(lock.held);
  // The start counts as known because the process named in the text is running on this host.
  EXPECT_TRUE(lock.holder.startKnown);
  EXPECT_EQ(ReadBytes(kLockFile), written);
  EXPECT_NE(written.find("pid=" + std::to_string(other.pid()) + "\n"), std::string::npos);
}

// The lock goes with its process: killed, it leaves a file the next start
// locks and rewrites.
TEST_F(FolderLockTest, TheLockIsReleasedWhenItsHolderIsKilled) {
  zav::testing::LockHolderProcess other;
  ASSERT_TRUE(other.held());
  EXPECT_FALSE(FreeToLock());
  EXPECT_TRUE(TakeFolderLock().inUse);
  other.Kill();
  // The file is still there with the dead holder's text. What decides is the lock, which the
  // kernel dropped with the process, not the file's existence.
  FolderLock lock = TakeFolderLock();
  EXPECT_TRUE(lock.held);
  EXPECT_FALSE(lock.inUse);
  EXPECT_EQ(ReadBytes(kLockFile).substr(0, ReadBytes(kLockFile).find('\n')), "pid=" + std::to_string(getpid()));
}

// A command the program runs (the printer's) must not keep the folder
// locked after the program ends.
TEST_F(FolderLockTest, CommandsTheProgramRunsDoNotInheritTheLock) {
  ASSERT_TRUE(TakeFolderLock().held);
  pid_t sleeper;
  // argv takes pointers to non-const characters, hence arrays rather than literals.
  char sleep[] = "sleep", seconds[] = "30";
  char* argv[] = {sleep, seconds, nullptr};
  // Started while the lock is held. An inherited descriptor would share the same open file and
  // could keep the lock after this process closes its own.
  ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, argv, environ), 0);
  ReleaseFolderLock();
  // Asked while the command still runs; once it had ended, the check would prove nothing.
  EXPECT_TRUE(FreeToLock());
  kill(sleeper, SIGKILL);
  waitpid(sleeper, nullptr, 0);
}

TEST_F(FolderLockTest, AStaleTextIsRewrittenWholeByTheNewHolder) {
  // Longer than the text a holder writes, so a rewrite that did not shorten the file would leave
  // some of the x behind.
  WriteBytes(kLockFile, std::string(400, 'x') + "\n");
  ASSERT_TRUE(TakeFolderLock().held);
  const std::string text = ReadBytes(kLockFile);
  EXPECT_EQ(text.find('x'), std::string::npos);
  EXPECT_TRUE(ReadLockText(text).startKnown);
}

TEST(LockTextTest, AStartIsKnownOnlyWhereItsHolderWroteIt) {
  const std::string here = Host();
  const int live = static_cast<int>(getpid());
  struct Case {
    const char* name;
    std::string text;
    bool known;
  };
  // A pid can only be looked up on its own host. The dead pid therefore makes the start unknown
  // here but not under another host's name. Month 13 and the pid "12x" are refused as a whole
  // rather than read in part.
  const Case cases[] = {
      {"a running holder", "pid=" + std::to_string(live) + "\nhost=" + here + "\nstart=2026-03-05 09:07:41\n", true},
      {"a holder on another host", "pid=" + std::to_string(DeadPid()) + "\nhost=other-" + here + "\nstart=2026-03-05 09:07:41\n", true},
      {"left by a process that no longer runs", "pid=" + std::to_string(DeadPid()) + "\nhost=" + here + "\nstart=2026-03-05 09:07:41\n", false},
      {"empty (the holder could not write)", "", false},
      {"no start", "pid=" + std::to_string(live) + "\nhost=" + here + "\n", false},
      {"a start that is no date", "pid=" + std::to_string(live) + "\nhost=" + here + "\nstart=2026-13-05 09:07:41\n", false},
      {"a pid that is no number", "pid=12x\nhost=" + here + "\nstart=2026-03-05 09:07:41\n", false},
      {"text of something else", "[Options]\nVersion=1.20\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LockHolder holder = ReadLockText(c.text);
    EXPECT_EQ(holder.startKnown, c.known);
    if (c.known) {
      EXPECT_EQ(holder.day, 5);
      EXPECT_EQ(holder.month, 3);
      EXPECT_EQ(holder.year, 2026);
      EXPECT_EQ(holder.hour, 9);
      EXPECT_EQ(holder.minute, 7);
    }
  }
  // What a holder writes reads back as its start, in local time.
  std::tm moment{};
  // tm counts years from 1900 and months from 0, so 126 and 11 are December 2026. With tm_isdst at
  // -1, mktime works out itself whether summer time applies.
  moment.tm_year = 126, moment.tm_mon = 11, moment.tm_mday = 24, moment.tm_hour = 23, moment.tm_min = 58, moment.tm_isdst = -1;
  // Uses the live pid and this host, so that the reader accepts the holder as running.
  const LockHolder back = ReadLockText(LockText(live, here, static_cast<long long>(std::mktime(&moment))));
  EXPECT_TRUE(back.startKnown);
  EXPECT_EQ(back.day, 24);
  EXPECT_EQ(back.month, 12);
  EXPECT_EQ(back.hour, 23);
  EXPECT_EQ(back.minute, 58);
}

}  // namespace
}  // namespace zav::storage
