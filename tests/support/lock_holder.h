// Another program holding the folder's lock: a child process that takes it
// in the current directory and waits to be killed.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/folder_lock.h"

namespace zav::testing {

class LockHolderProcess {
 public:
  // Returns once the child holds the lock (held() false if it could not).
  LockHolderProcess() {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      char c = storage::TakeFolderLock().held ? 'y' : 'n';
      (void)!write(ready[1], &c, 1);
      for (;;) pause();
    }
    close(ready[1]);
    char c = 0;
    if (pid_ > 0 && read(ready[0], &c, 1) == 1) held_ = c == 'y';
    close(ready[0]);
  }
  ~LockHolderProcess() { Kill(); }
  LockHolderProcess(const LockHolderProcess&) = delete;
  LockHolderProcess& operator=(const LockHolderProcess&) = delete;

  bool held() const { return held_; }
  pid_t pid() const { return pid_; }
  // kill -9, and the child reaped.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

}  // namespace zav::testing
