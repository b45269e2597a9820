// The head every input loop shares: the screen saver and the automatic
// save when they are due, F1 and Ctrl-F4 answered with the screen's help
// topic and the debug box, then the next key or click; sleeps when there
// is none.
#pragma once
#include <cstdint>

namespace zav::tui {

enum PollFlags : unsigned {
  kPollScreenSaver = 1,
  kPollAutosave = 2,
  kPollClicks = 4,
  kPollHelpKeys = 8,  // F1 and Ctrl-F4 are answered here, not returned
  kPollAll = kPollScreenSaver | kPollAutosave | kPollClicks | kPollHelpKeys,
};

// A help topic for a screen whose F1 opens nothing (the key is still used up).
inline constexpr int kNoHelpTopic = -1;
// What Ctrl-F4 opens unless a screen gives it a help topic instead.
inline constexpr int kDebugBoxTopic = -2;

struct InputEvent {
  enum class Kind { kKey, kClick };
  Kind kind = Kind::kKey;
  bool extended = false;   // a key read as 0 then its scan code
  std::uint8_t code = 0;   // the character, or the scan code when extended
  int column = 0, row = 0; // a click's cell, absolute
};

// Scan codes of the extended keys the screens use.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 0x0F, kF1 = 0x3B, kHome = 0x47, kUp = 0x48, kPgUp = 0x49,
                              kLeft = 0x4B, kRight = 0x4D, kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51,
                              kIns = 0x52, kDel = 0x53, kCtrlF4 = 0x61, kCtrlEnd = 0x75, kCtrlPgDn = 0x76,
                              kCtrlHome = 0x77, kCtrlPgUp = 0x84, kCtrlUp = 0x8D, kCtrlDown = 0x91;
}  // namespace scan

// Blocks until a key (or, with kPollClicks, a pending click, which it
// clears) is there, running what `flags` asks for while it waits. The
// automatic save is the routine SetAutosaveRoutine (tui/timers.h) connects.
InputEvent NextEvent(unsigned flags, int helpTopic = kNoHelpTopic, int ctrlF4Topic = kDebugBoxTopic);

// The help viewer at a topic and the debug box, connected at start-up (the
// help layer sits above this one); until then both keys open nothing.
// The hooks are called with the mouse and the text cursor hidden.
void SetHelpHooks(void (*showHelp)(int topic), void (*debugBox)());

}  // namespace zav::tui
