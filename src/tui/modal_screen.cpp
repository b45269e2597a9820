#include "tui/modal_screen.h"

#include "tui/mouse.h"

namespace zav::tui {

ModalScreen::ModalScreen(int helpTopic, unsigned poll) : helpTopic_(helpTopic), poll_(poll) {
  TakeSnapshot(snapshot_);
  FlushKeys();
  MouseEvents.clickPending = false;
}

ModalScreen::~ModalScreen() {
  PutBackSnapshot(snapshot_);
  // A click this screen did not take (it was left by a key, or does not
  // read the mouse) was made on it, not on the screen under it.
  MouseEvents.clickPending = false;
}

InputEvent ModalScreen::Wait() { return WaitShown(poll_, helpTopic_, ctrlF4Topic_); }

InputEvent WaitShown(unsigned poll, int helpTopic, int ctrlF4Topic) {
  ShowMouse();
  const InputEvent ev = NextEvent(poll, helpTopic, ctrlF4Topic);
  HideMouse();
  return ev;
}

}  // namespace zav::tui
