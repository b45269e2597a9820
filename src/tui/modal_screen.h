// The contract every modal screen, box and dialog keeps, in one place.
// Opening one records the screen under it (window, cursor, colours and the
// 4000-byte image), flushes the keys and clears a pending click; closing
// it, by whatever path, puts all of it back and drops a click it left
// pending. Screens are entered and left with the mouse cursor hidden: Wait
// shows it exactly while the screen waits for input, so the hide count
// after a screen is the one before it and every redraw between two waits
// happens with the cursor hidden.
#pragma once
#include "tui/input_loop.h"
#include "tui/screen_layer.h"

namespace zav::tui {

class ModalScreen {
 public:
  // `helpTopic` is what F1 opens while this screen waits (kNoHelpTopic:
  // none); `poll` what the waits run (PollFlags).
  explicit ModalScreen(int helpTopic = kNoHelpTopic, unsigned poll = kPollAll);
  ~ModalScreen();
  ModalScreen(const ModalScreen&) = delete;
  ModalScreen& operator=(const ModalScreen&) = delete;

  // The next key or click, the mouse cursor shown while waiting for it.
  InputEvent Wait();

  void SetHelpTopic(int topic) { helpTopic_ = topic; }
  int HelpTopic() const { return helpTopic_; }
  // For a screen whose Ctrl-F4 opens a help topic rather than the debug box.
  void SetCtrlF4Topic(int topic) { ctrlF4Topic_ = topic; }

 private:
  ScreenSnapshot snapshot_;
  int helpTopic_;
  int ctrlF4Topic_ = kDebugBoxTopic;
  unsigned poll_;
};

// The wait every screen and box makes: the next key or click, the mouse
// cursor shown while waiting for it (for a wait inside an open screen).
InputEvent WaitShown(unsigned poll, int helpTopic, int ctrlF4Topic = kDebugBoxTopic);

}  // namespace zav::tui
