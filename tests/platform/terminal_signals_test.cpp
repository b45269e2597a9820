/*
 * Checks in child processes how a program ends on a signal. With a hook set, the handler wakes the
 * main flow through a pipe, and AnswerPendingEnd then runs the hook and ends the process by the
 * same signal; with none, the signal ends it at once. The child's exit codes 97 to 99 mark steps
 * that went wrong, so they cannot pass for a death by signal.
 */
#include "platform/terminal_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace zav::platform {
namespace {

void SayWhichEnd(int sig) { std::fprintf(stderr, "saving before signal %d\n", sig); }
// A save that a hang-up and a kill reach while it runs.
void SaveThroughMoreSignals(int sig) {
  // Neither signal may cut the hook short or replace the one the process finally dies by.
  raise(SIGHUP);
  raise(SIGTERM);
  std::fprintf(stderr, "saved before signal %d\n", sig);
}

// In a child: the handlers installed on a self-pipe, then `sig` raised
// `times` times.
void RaiseWithHandlers(int sig, bool hook, int times = 1, EndHook endHook = SayWhichEnd) {
  int wake[2];
  if (pipe(wake) != 0) std::_Exit(99);
  termios found{};
  tcgetattr(STDIN_FILENO, &found);  // given back as it is
  InstallTerminalSignals(wake[1], found);
  if (hook) SetEndHook(endHook);
  for (int i = 0; i < times; ++i) raise(sig);
  char c = 0;
  // The raise has returned, so the process outlived the signal; the byte and the recorded signal
  // show that it was noted.
  if (read(wake[0], &c, 1) != 1 || c != 'E' || PendingEndSignal() != sig) std::_Exit(98);
  std::fprintf(stderr, "woken, not ended\n");
  AnswerPendingEnd();
  // Reached only if AnswerPendingEnd returns, which it must not do here.
  std::_Exit(97);
}

TEST(TerminalSignalsDeathTest, WithAHookAnEndIsAnsweredInTheProgramsFlowThenEndsByItsSignal) {
  // This style runs the test binary afresh for each child, so no signal state set up elsewhere in
  // the test process is inherited by fork alone.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int sig : {SIGTERM, SIGHUP})
    EXPECT_EXIT(RaiseWithHandlers(sig, true), ::testing::KilledBySignal(sig),
                "woken, not ended\nsaving before signal " + std::to_string(sig))
        << sig;
  // A closed terminal: the shell's hang-up and the kernel's.
  EXPECT_EXIT(RaiseWithHandlers(SIGHUP, true, 2), ::testing::KilledBySignal(SIGHUP),
              "woken, not ended\nsaving before signal 1");
  EXPECT_EXIT(RaiseWithHandlers(SIGHUP, true, 1, SaveThroughMoreSignals), ::testing::KilledBySignal(SIGHUP),
              "woken, not ended\nsaved before signal 1");
}

TEST(TerminalSignalsDeathTest, WithoutAHookTheSignalEndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The empty pattern accepts any output; only the signal that ends the child is checked.
  EXPECT_EXIT(RaiseWithHandlers(SIGTERM, false), ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EXIT(RaiseWithHandlers(SIGUSR1, true), ::testing::KilledBySignal(SIGUSR1), "");
}

TEST(TerminalSignalsDeathTest, AFailedWriteToAPipeDoesNotEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // With the read end closed, a write raises SIGPIPE, which kills by default. Once ignored, the
  // write fails with EPIPE instead.
  EXPECT_EXIT(
      {
        IgnoreSignalsOfFailedWrites();
        int p[2];
        if (pipe(p) != 0) std::_Exit(99);
        close(p[0]);
        const bool failed = write(p[1], "x", 1) < 0 && errno == EPIPE;
        std::_Exit(failed ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zav::platform
