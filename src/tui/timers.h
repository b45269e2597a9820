// The tick counters behind the automatic save and the screen saver. The
// platform hands every timer tick (18 a second) to one handler that only
// counts and raises the two due flags; the input loops act on the flags.
#pragma once
#include <cstdint>

namespace zav::tui {

// The program has a single flow and the platform's ticks are handed out
// lazily from it, so plain 32-bit counters are indivisible here.
struct TimerStateRecord {
  std::uint8_t ticksPerSecond = 0;     // 0: not prepared, nothing becomes due
  std::int32_t autosaveCounter = 0;    // ticks since the last save
  std::int32_t idleCounter = 0;        // ticks since the last key or mouse event
  std::int32_t autosaveThreshold = 0;  // ticks per second x delay x 60
  std::int32_t screenSaverThreshold = 0;
  bool autosaveDue = false;
  bool screenSaverDue = false;
};

extern TimerStateRecord TimerState;

// The two delays are settings (settings/settings.h); the thresholds follow them.
//
// Sets the rate and both thresholds from the delays, zeroes the counters,
// lowers both due flags and installs the tick handler (again when the
// delays change). The rate is the platform's fixed tick rate: there is no
// interrupt vector to borrow and no rate to measure.
void PrepareTimers();
// Removes the tick handler: from now on nothing becomes due.
void ReleaseTimers();

// The keyboard handler's part: every key stroke zeroes the idle counter.
// Installed for the whole run, released at shutdown.
void InstallKeyboardHook();
void ReleaseKeyboardHook();

// What every key stroke and mouse event does: the idle counter back to 0.
void ZeroIdleCounter();
// Counts the calls of ZeroIdleCounter, so a wait can tell that activity
// happened even when ticks have already moved the idle counter on.
std::uint32_t ActivitySerial();

// The automatic save run by the input loops when it is due. Until saving is
// connected (nullptr restores this), it only starts the delay again.
void SetAutosaveRoutine(void (*routine)());
void RunAutosave();
// The default routine's effect, for routines that save: counter 0, flag off.
void AutosaveDone();

// Both delays are off: nothing can fall due, no handler is needed.
bool TimersOff();

// Back to the state before start-up: counters at 0, no handler (tests;
// the delays are reset with the other settings).
void ResetTimers();

}  // namespace zav::tui
