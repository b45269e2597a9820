#include "platform/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace zav::platform {

namespace {

// Every signal whose default action ends the program (with or without a
// core dump), and the terminal's stop key. SIGKILL and SIGSTOP cannot be
// caught; SIGPIPE and SIGXFSZ are ignored (see IgnoreSignalsOfFailedWrites).
// The real-time signals end the program too and are added at installation.
constexpr int kEndSignals[] = {
    SIGHUP, SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE,    SIGUSR1,  SIGSEGV,
    SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
    SIGTSTP,
};
// Raised by the program's own faults: ignoring them would loop on the
// faulting instruction, so an inherited "ignore" is not kept for them.
constexpr int kFaultSignals[] = {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};
constexpr int kWakeSignals[] = {SIGWINCH, SIGCONT};
constexpr int kWriteSignals[] = {SIGPIPE, SIGXFSZ};

constexpr int kMaxSignal = 65;
struct sigaction gFound[kMaxSignal];
bool gInstalled[kMaxSignal];

// Shared with the handlers, which only read them (or set gEndSignal).
volatile sig_atomic_t gWakeFd = -1;
volatile sig_atomic_t gHaveBytes = 0;
volatile sig_atomic_t gEndSignal = 0;
EndHook gEndHook = nullptr;
termios gFoundTermios;
char gBytes[512];
std::size_t gByteCount = 0;

// A stack of its own, so that a stack overflow still gives the terminal back.
alignas(16) char gAltStack[64 * 1024];

void Wake(char c) {
  if (gWakeFd < 0) return;
  ssize_t ignored = write(gWakeFd, &c, 1);
  (void)ignored;
}

bool IsFault(int sig) {
  for (int f : kFaultSignals)
    if (f == sig) return true;
  return false;
}

void OnEndSignal(int sig);

void SetHandler(int sig, void (*handler)(int), struct sigaction* found) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | (IsFault(sig) ? SA_ONSTACK : 0);
  sigaction(sig, &action, found);
}

// The default action of `sig`, now: the program ends (or stops).
void ActByDefault(int sig) {
  SetHandler(sig, SIG_DFL, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

// Async-signal-safe: precomputed bytes and termios, write and tcsetattr.
void OnEndSignal(int sig) {
  int savedErrno = errno;
  if ((sig == SIGHUP || sig == SIGTERM) && gEndHook != nullptr) {
    if (gEndSignal == 0) {
      gEndSignal = sig;  // answered in the program's flow
      Wake('E');
      errno = savedErrno;
      return;
    }
    // A closed terminal is reported by the shell and by the kernel: the
    // second hang-up is the same end, already on its way.
    if (sig == SIGHUP) {
      errno = savedErrno;
      return;
    }
  }
  GiveTerminalBack();
  ActByDefault(sig);
  // Only a stop returns here: once continued, or at once when the stop was
  // discarded (an orphaned process group). The main flow takes the
  // terminal again.
  SetHandler(sig, OnEndSignal, nullptr);
  Wake('C');
  errno = savedErrno;
}

void OnWakeSignal(int sig) {
  int savedErrno = errno;
  Wake(sig == SIGCONT ? 'C' : 'W');
  errno = savedErrno;
}

void Install(int sig, void (*handler)(int), bool keepIgnored) {
  if (sig <= 0 || sig >= kMaxSignal || gInstalled[sig]) return;
  struct sigaction found {};
  sigaction(sig, nullptr, &found);
  // A signal the caller ignores (nohup, a job shell) stays ignored.
  if (keepIgnored && found.sa_handler == SIG_IGN) return;
  SetHandler(sig, handler, &gFound[sig]);
  gInstalled[sig] = true;
}

}  // namespace

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

void InstallTerminalSignals(int wakeFd, const termios& found) {
  gFoundTermios = found;
  gWakeFd = wakeFd;
  gHaveBytes = 0;
  gEndSignal = 0;
  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  sigaltstack(&stack, nullptr);
  for (int sig : kEndSignals) Install(sig, OnEndSignal, !IsFault(sig));
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Install(sig, OnEndSignal, true);
  for (int sig : kWakeSignals) Install(sig, OnWakeSignal, false);
  IgnoreSignalsOfFailedWrites();
}

void RestoreTerminalSignals() {
  for (int sig = 1; sig < kMaxSignal; ++sig) {
    if (!gInstalled[sig]) continue;
    sigaction(sig, &gFound[sig], nullptr);
    gInstalled[sig] = false;
  }
  gHaveBytes = 0;
  gWakeFd = -1;
}

void SetGiveBackBytes(std::string_view bytes) {
  gHaveBytes = 0;
  gByteCount = bytes.size() < sizeof gBytes ? bytes.size() : sizeof gBytes;
  std::memcpy(gBytes, bytes.data(), gByteCount);
  gHaveBytes = 1;
}

void GiveTerminalBack() {
  if (gWakeFd < 0) return;  // not installed: the terminal is not ours
  if (gHaveBytes) WriteAll(STDOUT_FILENO, gBytes, gByteCount);
  tcsetattr(STDIN_FILENO, TCSANOW, &gFoundTermios);
}

void IgnoreSignalsOfFailedWrites() {
  for (int sig : kWriteSignals) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (!gInstalled[sig]) sigaction(sig, &ignore, &gFound[sig]);
    gInstalled[sig] = true;
  }
}

void SetEndHook(EndHook hook) { gEndHook = hook; }

int PendingEndSignal() { return gEndSignal; }

void AnswerPendingEnd() {
  const int sig = gEndSignal;
  if (sig == 0) return;
  // A second hang-up or kill waits until the hook is done: the save it
  // makes is finished, not cut short.
  sigset_t ends;
  sigemptyset(&ends);
  sigaddset(&ends, SIGHUP);
  sigaddset(&ends, SIGTERM);
  sigprocmask(SIG_BLOCK, &ends, nullptr);
  if (gEndHook != nullptr) gEndHook(sig);
  GiveTerminalBack();
  ActByDefault(sig);
  std::_Exit(128 + sig);  // the signal was ignored after all: end anyway
}

}  // namespace zav::platform
