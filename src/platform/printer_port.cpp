// The printer port on Linux: a device, a file or a command's standard
// input, written without blocking so that a stalled printer never hangs the
// program.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/printer.h"

extern char** environ;

namespace zav::platform {

namespace {

using Clock = std::chrono::steady_clock;

int gStallLimitMs = 20000;
PrinterStopCheck gStopCheck = nullptr;
constexpr int kSliceMs = 50;
// Once the user wants the printing stopped, a destination that takes
// nothing for this long is left as it is.
constexpr int kStopGraceMs = 1000;

int ElapsedMs(Clock::time_point since) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

bool StopAsked() { return gStopCheck != nullptr && gStopCheck(); }

std::uint8_t WriteFault(int error) {
  switch (error) {
    case ENOSPC:
      return kPrinterOutOfPaper;
    case EPIPE:
    case ENXIO:
    case ENODEV:
    case ESHUTDOWN:
      return kPrinterNotAnswering;
    default:
      return kPrinterIoError;
  }
}

class PortPrinter final : public Printer {
 public:
  explicit PortPrinter(PrinterDestination destination) : d_(std::move(destination)) {}
  ~PortPrinter() override {
    Close();
    ReapStrays();
    RestorePipeSignal();
  }

  void Begin() override {
    Close();
    ReapStrays();
    fresh_ = true;
    jobLost_ = stopped_ = false;
  }

  std::uint8_t Send(std::uint8_t byte) override {
    // What a command that stopped reading would have got goes nowhere;
    // End tells that the job was lost.
    if (jobLost_) return 0;
    if (stopped_) return kPrinterStopped;
    if (fd_ < 0) {
      const std::uint8_t fault = Open();
      if (fault != 0) return fault;
    }
    const Clock::time_point start = Clock::now();
    for (;;) {
      const ssize_t n = write(fd_, &byte, 1);
      if (n == 1) return 0;
      if (n < 0 && errno == EINTR) continue;
      if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
        if (const std::uint8_t fault = WaitWritable(start); fault != 0) return fault;
        continue;
      }
      const std::uint8_t fault = WriteFault(errno);
      if (d_.kind == PrinterDestination::Kind::kCommand && errno == EPIPE) {
        jobLost_ = true;
        return 0;
      }
      // A device gone: the next byte opens it again.
      if (fault == kPrinterNotAnswering) Close();
      return fault;
    }
  }

  std::uint8_t End() override {
    if (stopped_) {
      // Whatever the destination still holds or does is no longer awaited.
      Close();
      stopped_ = jobLost_ = false;
      RestorePipeSignal();
      return 0;
    }
    std::uint8_t fault = 0;
    if (fd_ >= 0) {
      if (close(fd_) != 0 && errno != EINTR) fault = WriteFault(errno);
      fd_ = -1;
    }
    if (child_ > 0) {
      const std::uint8_t exitFault = AwaitChild();
      if (fault == 0) fault = exitFault;
    }
    if (jobLost_ && fault == 0) fault = kPrinterNotAnswering;
    if (stopped_) fault = 0;  // stopped while the command was finishing
    jobLost_ = stopped_ = false;
    ReapStrays();
    RestorePipeSignal();
    return fault;
  }

 private:
  std::uint8_t Open() {
    switch (d_.kind) {
      case PrinterDestination::Kind::kNone:
        return kPrinterNotAnswering;
      case PrinterDestination::Kind::kDevice:
        fd_ = open(d_.path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        break;
      case PrinterDestination::Kind::kFile:
        // Replaced at the first byte of a printing; a reopening after a
        // fault goes on where it stopped.
        fd_ = open(d_.path.c_str(),
                   O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (fresh_ ? O_TRUNC : O_APPEND), 0666);
        break;
      case PrinterDestination::Kind::kCommand:
        return Spawn();
    }
    if (fd_ < 0) return kPrinterNotAnswering;
    fresh_ = false;
    return 0;
  }

  // Starts the command with a pipe as its standard input and its output
  // sent nowhere, so that it never writes over the screen.
  std::uint8_t Spawn() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return kPrinterNotAnswering;
    fcntl(fds[1], F_SETFL, O_NONBLOCK);  // our end only: the command reads normally

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    // The command starts with every signal at its default and none blocked,
    // whatever the program ignores (SIGPIPE while it prints).
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // The job's name is one word of its own: no shell ever reads it.
    std::vector<std::string> words = d_.argv;
    if (!d_.jobNameOption.empty() && !PrintJobName().empty()) {
      words.push_back(d_.jobNameOption);
      words.push_back(PrintJobName());
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int err = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (err != 0) {
      close(fds[1]);
      return kPrinterNotAnswering;
    }
    IgnorePipeSignal();
    fd_ = fds[1];
    child_ = pid;
    return 0;
  }

  // 0 once the destination takes bytes again (or has an error that the
  // next write reports), else why the wait ended.
  std::uint8_t WaitWritable(Clock::time_point since) {
    for (;;) {
      const bool stop = StopAsked();
      const int waited = ElapsedMs(since);
      if (stop && waited >= kStopGraceMs) return Stop();
      const int left = gStallLimitMs - waited;
      if (left <= 0) return kPrinterNotAnswering;
      pollfd p{fd_, POLLOUT, 0};
      if (poll(&p, 1, std::min(left, kSliceMs)) > 0) return 0;
    }
  }

  std::uint8_t Stop() {
    stopped_ = true;
    return kPrinterStopped;
  }

  // The command's exit: 0 only when it ended by itself with success.
  std::uint8_t AwaitChild() {
    const Clock::time_point start = Clock::now();
    for (;;) {
      int status = 0;
      const pid_t r = waitpid(child_, &status, WNOHANG);
      if (r == child_) {
        child_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : kPrinterNotAnswering;
      }
      if (r < 0 && errno != EINTR) {
        child_ = -1;
        return kPrinterNotAnswering;
      }
      const int waited = ElapsedMs(start);
      const bool stop = StopAsked() && waited >= kStopGraceMs;
      if (stop || waited >= gStallLimitMs) {
        strays_.push_back(child_);  // reaped later; it may still finish
        child_ = -1;
        return stop ? Stop() : kPrinterNotAnswering;
      }
      poll(nullptr, 0, kSliceMs);
    }
  }

  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (child_ > 0) strays_.push_back(child_);
    child_ = -1;
    ReapStrays();
  }

  void ReapStrays() {
    std::erase_if(strays_, [](pid_t pid) {
      int status = 0;
      const pid_t r = waitpid(pid, &status, WNOHANG);
      return r == pid || (r < 0 && errno == ECHILD);
    });
  }

  // A command that stops reading must give EPIPE, not end the program.
  void IgnorePipeSignal() {
    if (pipeIgnored_) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    pipeIgnored_ = sigaction(SIGPIPE, &ignore, &foundPipe_) == 0;
  }
  void RestorePipeSignal() {
    if (!pipeIgnored_) return;
    sigaction(SIGPIPE, &foundPipe_, nullptr);
    pipeIgnored_ = false;
  }

  PrinterDestination d_;
  int fd_ = -1;
  pid_t child_ = -1;
  bool fresh_ = true;  // the file is not yet replaced in this printing
  bool jobLost_ = false;  // the command stopped reading in this printing
  bool stopped_ = false;  // the user stopped this printing during a wait
  std::vector<pid_t> strays_;
  bool pipeIgnored_ = false;
  struct sigaction foundPipe_ {};
};

}  // namespace

void SetPrinterStallLimit(int milliseconds) { gStallLimitMs = milliseconds; }
void SetPrinterStopCheck(PrinterStopCheck check) { gStopCheck = check; }

std::unique_ptr<Printer> MakePortPrinter(const PrinterDestination& destination) {
  return std::make_unique<PortPrinter>(destination);
}

}  // namespace zav::platform
