#include "tui/timers.h"

#include <algorithm>
#include <cstdint>

#include "platform/keyboard.h"
#include "platform/ticks.h"
#include "settings/settings.h"

namespace zav::tui {

TimerStateRecord TimerState;

namespace {

std::uint32_t gActivitySerial = 0;
void (*gAutosaveRoutine)() = nullptr;

// An idle wait wakes at least this often even when nothing can fall due
// (one hour), which keeps every backend's timeout arithmetic small.
constexpr std::int64_t kFarHorizon = std::int64_t{platform::kTicksPerSecond} * 3600;

// The counters stop at their maximum rather than wrap (years of ticks).
void Count(std::int32_t& counter) {
  if (counter < INT32_MAX) ++counter;
}

// Only counts, compares and raises flags; never clears one, never draws.
void TimerTick() {
  Count(TimerState.autosaveCounter);
  Count(TimerState.idleCounter);
  if (TimerState.autosaveCounter >= TimerState.autosaveThreshold) TimerState.autosaveDue = true;
  if (TimerState.idleCounter >= TimerState.screenSaverThreshold) TimerState.screenSaverDue = true;
}

// Ticks until the handler can raise a flag a loop acts on: a flag already
// up, or one whose delay is off, changes nothing by ticking on.
std::int64_t TicksToNextThreshold() {
  std::int64_t horizon = kFarHorizon;
  if (settings::Settings.autosaveDelay != 0 && !TimerState.autosaveDue)
    horizon = std::min<std::int64_t>(horizon, std::int64_t{TimerState.autosaveThreshold} -
                                                  TimerState.autosaveCounter);
  if (settings::Settings.screenSaverDelay != 0 && !TimerState.screenSaverDue)
    horizon = std::min<std::int64_t>(horizon, std::int64_t{TimerState.screenSaverThreshold} -
                                                  TimerState.idleCounter);
  return horizon;
}

// The platform counts ticks lazily: those that passed before this key
// stroke are handed out first, so they do not count after it.
void KeyActivity() {
  platform::DispatchTicks();
  ZeroIdleCounter();
}

std::int32_t Threshold(std::uint8_t delay) {
  return std::int32_t{TimerState.ticksPerSecond} * std::int32_t{delay} * 60;
}

}  // namespace

void PrepareTimers() {
  TimerState.ticksPerSecond = platform::kTicksPerSecond;
  TimerState.autosaveThreshold = Threshold(settings::Settings.autosaveDelay);
  TimerState.screenSaverThreshold = Threshold(settings::Settings.screenSaverDelay);
  TimerState.autosaveCounter = 0;
  TimerState.idleCounter = 0;
  // A flag left up from before (a delay of 0 has a threshold of 0 and
  // raises its flag at every tick) would make the new delay fire at once.
  TimerState.autosaveDue = false;
  TimerState.screenSaverDue = false;
  platform::SetActivityHook(KeyActivity);
  platform::SetTickHorizon(TicksToNextThreshold);
  platform::SetTickHandler(TimerTick);
}

void ReleaseTimers() {
  platform::SetTickHandler(nullptr);
  platform::SetTickHorizon(nullptr);
}

void InstallKeyboardHook() { platform::SetActivityHook(KeyActivity); }

void ReleaseKeyboardHook() { platform::SetActivityHook(nullptr); }

void ZeroIdleCounter() {
  TimerState.idleCounter = 0;
  ++gActivitySerial;
}

std::uint32_t ActivitySerial() { return gActivitySerial; }

void SetAutosaveRoutine(void (*routine)()) { gAutosaveRoutine = routine; }

void RunAutosave() {
  if (gAutosaveRoutine != nullptr)
    gAutosaveRoutine();
  else
    AutosaveDone();
}

void AutosaveDone() {
  TimerState.autosaveCounter = 0;
  TimerState.autosaveDue = false;
}

bool TimersOff() { return settings::Settings.autosaveDelay == 0 && settings::Settings.screenSaverDelay == 0; }

void ResetTimers() {
  ReleaseTimers();
  platform::SetActivityHook(nullptr);
  TimerState = TimerStateRecord{};
  gActivitySerial = 0;
  gAutosaveRoutine = nullptr;
}

}  // namespace zav::tui
