#include "tui/modal_screen.h"

#include "tui/mouse.h"

namespace zav::tui {

ModalScreen::ModalScreen(int helpTopic, unsigned poll) : helpTopic_(helpTopic), poll_(poll) {
  HideMouse();
  TakeSnapshot(snapshot_);
  ShowMouse();
  FlushKeys();
  MouseEvents.clickPending = false;
}

ModalScreen::~ModalScreen() {
  RestoreSnapshot(snapshot_);  // hides the mouse cursor while restoring
  ShowMouse();
}

InputEvent ModalScreen::Wait() { return WaitShowingMouse(poll_, helpTopic_); }

InputEvent WaitShowingMouse(unsigned poll, int helpTopic) {
  ShowMouse();
  const InputEvent ev = NextEvent(poll, helpTopic);
  HideMouse();
  return ev;
}

}  // namespace zav::tui
