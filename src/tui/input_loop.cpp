#include "tui/input_loop.h"

#include "platform/input.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/screen_saver.h"
#include "tui/timers.h"

namespace zav::tui {

InputEvent NextEvent(unsigned flags) {
  for (;;) {
    // The delay is tested first: with a delay of 0 the flag still rises.
    if ((flags & kPollScreenSaver) != 0 && TimerState.screenSaverDelay != 0 && TimerState.screenSaverDue)
      RunScreenSaver();
    if ((flags & kPollAutosave) != 0 && TimerState.autosaveDelay != 0 && TimerState.autosaveDue) RunAutosave();
    if (KeyWaiting()) {
      InputEvent ev;
      ev.kind = InputEvent::Kind::kKey;
      ev.code = ReadKey();
      if (ev.code == 0) {
        ev.extended = true;
        ev.code = ReadKey();
      }
      return ev;
    }
    if ((flags & kPollClicks) != 0 && MouseEvents.clickPending) {
      MouseEvents.clickPending = false;
      InputEvent ev;
      ev.kind = InputEvent::Kind::kClick;
      ev.column = MouseEvents.clickColumn;
      ev.row = MouseEvents.clickRow;
      return ev;
    }
    platform::WaitForInput();
  }
}

}  // namespace zav::tui
