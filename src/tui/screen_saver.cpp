#include "tui/screen_saver.h"

#include <cstdint>

#include "platform/input.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::tui {

void RunScreenSaver() {
  static ScreenSnapshot saved;  // one saver at a time; keeps 4000 bytes off the stack
  TakeSnapshot(saved);
  HideMouse();
  SetBackground(0);
  SetForeground(0);
  ClearWindow();

  // Sleeps until a key stroke or mouse event has zeroed the idle counter;
  // the serial tells even when ticks have moved the counter on since.
  const std::uint32_t before = ActivitySerial();
  while (ActivitySerial() == before) platform::WaitForInput();

  // A save that fell due while the screen was black is dropped.
  TimerState.autosaveCounter = 0;
  TimerState.autosaveDue = false;

  ResetWindow();
  RestoreWindow(saved.image);
  SetWindow(saved.left, saved.top, saved.right, saved.bottom);
  SetBackground(static_cast<std::uint8_t>(saved.background));
  SetForeground(static_cast<std::uint8_t>(saved.foreground));
  GoTo(saved.cursorColumn, saved.cursorRow);
  ShowMouse();
  TimerState.screenSaverDue = false;
}

}  // namespace zav::tui
