#include "tui/input_loop.h"

#include "platform/input.h"
#include "settings/settings.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/screen_saver.h"
#include "tui/timers.h"

namespace zav::tui {

namespace {

void (*gShowHelp)(int topic) = nullptr;
void (*gDebugBox)() = nullptr;

// Help and the debug box are screens of their own: entered with the mouse
// cursor hidden once and the text cursor off, whatever the waiting screen
// showed, which gets both back afterwards.
void RunHelpScreen(int topic) {
  const bool mouseShown = MouseShowing();
  if (mouseShown) HideMouse();
  int cursorStart = 0, cursorEnd = 0;
  GetBiosCursorShape(cursorStart, cursorEnd);
  HideCursor();
  if (topic == kDebugBoxTopic) {
    if (gDebugBox != nullptr) gDebugBox();
  } else if (topic != kNoHelpTopic && gShowHelp != nullptr) {
    gShowHelp(topic);
  }
  SetCursorShape(cursorStart, cursorEnd);
  if (mouseShown) ShowMouse();
}

}  // namespace

void SetHelpHooks(void (*showHelp)(int topic), void (*debugBox)()) {
  gShowHelp = showHelp;
  gDebugBox = debugBox;
}

InputEvent NextEvent(unsigned flags, int helpTopic, int ctrlF4Topic) {
  for (;;) {
    // The delay is tested first: with a delay of 0 the flag still rises.
    // A save due in the same wake as the screen saver runs before it: the
    // saver drops a save that falls due while the screen is black, and one
    // already due would otherwise wait a whole delay more (a machine waking
    // from sleep brings both at once).
    if ((flags & kPollAutosave) != 0 && settings::Settings.autosaveDelay != 0 && TimerState.autosaveDue) RunAutosave();
    if ((flags & kPollScreenSaver) != 0 && settings::Settings.screenSaverDelay != 0 && TimerState.screenSaverDue)
      RunScreenSaver();
    if (KeyWaiting()) {
      InputEvent ev;
      ev.kind = InputEvent::Kind::kKey;
      ev.code = ReadKey();
      if (ev.code == 0) {
        ev.extended = true;
        ev.code = ReadKey();
      }
      if ((flags & kPollHelpKeys) != 0 && ev.extended && (ev.code == scan::kF1 || ev.code == scan::kCtrlF4)) {
        RunHelpScreen(ev.code == scan::kF1 ? helpTopic : ctrlF4Topic);
        continue;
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
