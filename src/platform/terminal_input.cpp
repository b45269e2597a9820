// The terminal console's input: one poll on the terminal and the
// self-pipe, bytes to the decoder, events to the PC as it has room.
#include "platform/terminal_input.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/terminal_console.h"
#include "platform/terminal_signals.h"
#include "platform/ticks.h"
#include "platform/video.h"

namespace zav::platform {

void DeliverDecodedInput(KeyDecoder& decoder, bool hidden, int lastColumn, int lastRow) {
  DecodedEvent e;
  while (const DecodedEvent* next = decoder.Next()) {
    if (!hidden && next->kind == DecodedEvent::Kind::kKey && KeyBufferFull()) return;
    decoder.Take(e);
    if (hidden) continue;
    if (e.kind == DecodedEvent::Kind::kKey)
      KeyStroke(e.key);
    else
      MouseDriverEvent(e.mask, e.buttons, e.column > lastColumn ? lastColumn : e.column,
                       e.row > lastRow ? lastRow : e.row);
  }
}

namespace {

std::int64_t MicrosecondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int TerminalConsole::MillisecondsToTick(std::int64_t timeoutTicks) {
  if (timeoutTicks < 0) return -1;
  auto elapsed =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
  std::int64_t target = static_cast<std::int64_t>(Ticks()) + timeoutTicks;
  std::int64_t targetUs = target * 1000000 / kTicksPerSecond;
  std::int64_t ms = (targetUs - elapsed + 999) / 1000;
  if (ms < 0) return 0;
  return ms > 3600000 ? 3600000 : static_cast<int>(ms);
}

void TerminalConsole::Poll() {
  if (started_) TakeInput(0);
}

void TerminalConsole::Wait(std::int64_t timeoutTicks) {
  if (!started_) return;
  int ms = MillisecondsToTick(timeoutTicks);
  if (decoder_.Queued() > 0) ms = 0;  // decoded keys wait for the buffer to drain
  if (decoder_.Pending()) {
    std::int64_t left = std::int64_t{escDelayMs_} * 1000 - MicrosecondsSince(lastByte_);
    int escMs = left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
    if (ms < 0 || escMs < ms) ms = escMs;
  }
  TakeInput(ms);
}

void TerminalConsole::TakeInput(int timeoutMs) {
  // With a full queue the terminal is not read (nor polled: that would
  // spin) until the program has taken some of it.
  const bool room = decoder_.Queued() < kMaxQueuedEvents;
  pollfd fds[2] = {{room ? STDIN_FILENO : -1, POLLIN, 0}, {wake_[0], POLLIN, 0}};
  int ready = poll(fds, 2, timeoutMs);
  if (ready < 0 && errno == EINTR) ready = poll(fds, 2, 0);
  if (ready > 0) {
    if (fds[1].revents & POLLIN) HandleWake();
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadTerminal();
  }
  if (decoder_.Pending() && MicrosecondsSince(lastByte_) >= std::int64_t{escDelayMs_} * 1000) decoder_.Expire();
  DeliverDecodedInput(decoder_, ScreenTooSmall(), Bios.columns - 1, Bios.rowsMinusOne);
}

void TerminalConsole::ReadTerminal() {
  char buffer[4096];
  for (int round = 0; round < 16 && decoder_.Queued() < kMaxQueuedEvents; ++round) {
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
      // The terminal is gone: end as a hang-up does, through the end hook
      // (which saves) even when the hang-up came first and its wake-up
      // has not been read yet.
      if (PendingEndSignal() == 0) raise(SIGHUP);
      AnswerPendingEnd();
      return;
    }
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    lastByte_ = std::chrono::steady_clock::now();
    if (static_cast<std::size_t>(n) < sizeof buffer) return;
    pollfd more{STDIN_FILENO, POLLIN, 0};
    if (poll(&more, 1, 0) <= 0) return;
  }
}

}  // namespace zav::platform
