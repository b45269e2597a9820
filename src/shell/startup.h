// The main program: take over the machine, the splash, the main menu, and
// put everything back as it was found.
#pragma once
#include <cstdint>

namespace zav::shell {

// Settings fixed at start-up.
struct StartupSettings {
  std::uint8_t commandLineFlags = 0;
};
extern StartupSettings Startup;

// Runs the whole program on the installed console. `releaseDisplay` gives
// the real terminal back before the farewell line is written. Returns the
// exit code, which is always 0.
int RunProgram(int argc, const char* const* argv, void (*releaseDisplay)());

}  // namespace zav::shell
