// What the program's input loops call: take waiting input without
// blocking, or present the screen and sleep until something happens.
#pragma once

namespace zav::platform {

// Takes waiting input and elapsed ticks; never blocks.
void PollInput();
// Shows the video buffer now, for work that goes on without waiting for
// input (a progress box).
void PresentScreen();
// Presents the video buffer, then sleeps until input arrives or the tick
// handler may have something to do; then takes input and ticks.
void WaitForInput();

}  // namespace zav::platform
