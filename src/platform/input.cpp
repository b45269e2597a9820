/*
 * Drives the installed console and the tick dispatch for the input loops; without a console each
 * call does nothing.
 */
#include "platform/input.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/ticks.h"

namespace zav::platform {

void PollInput() {
  if (Console* c = CurrentConsole()) {
    c->Poll();
    DispatchTicks();
  }
}

void PresentScreen() {
  if (Console* c = CurrentConsole()) c->Present();
}

void WaitForInput() {
  Console* c = CurrentConsole();
  if (c == nullptr) return;
  // Runs before Present, so that whatever the ticks change in the video buffer is shown before the
  // sleep.
  DispatchTicks();
  c->Present();
  c->Wait(IdleTimeoutTicks());
  DispatchTicks();
}

}  // namespace zav::platform
