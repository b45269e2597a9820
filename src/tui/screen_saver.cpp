#include "tui/screen_saver.h"

#include <cstdint>

#include "platform/input.h"
#include "tui/mouse.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::tui {

void RunScreenSaver() {
  static ScreenSnapshot saved;  // one saver at a time; keeps 4000 bytes off the stack
  TakeSnapshot(saved);
  HideMouse();
  SetBackground(kScreenSaverColour);
  SetForeground(kScreenSaverColour);
  ClearWindow();

  // Sleeps until a key stroke or mouse event has zeroed the idle counter.
  // The platform hands ticks out lazily, so the counter may have moved on
  // from 0 by the time it is looked at: an idle counter below the threshold
  // (activity since the saver fell due, perhaps in the very wake that made
  // it due) or a new activity serial is what ends the wait.
  const std::uint32_t before = ActivitySerial();
  while (ActivitySerial() == before && TimerState.idleCounter >= TimerState.screenSaverThreshold)
    platform::WaitForInput();

  // A save that fell due while the screen was black is dropped.
  TimerState.autosaveCounter = 0;
  TimerState.autosaveDue = false;

  PutBackSnapshot(saved);
  ShowMouse();
  TimerState.screenSaverDue = false;
}

}  // namespace zav::tui
