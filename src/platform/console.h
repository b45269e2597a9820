// The backend that stands for the PC's screen, keyboard, mouse and clock.
// The rest of the platform layer (video buffer, keyboard buffer, mouse
// driver, ticks) is the same for every backend; a backend only shows the
// video buffer and turns outside input into key strokes and mouse events.
#pragma once
#include <cstdint>

namespace zav::platform {

struct DisplayInfo {
  int columns = 80;     // size of the real display, in cells
  int rows = 25;
  bool colours = true;  // the display can show colours
  bool mouse = false;   // mouse events can be reported
};

class Console {
 public:
  virtual ~Console() = default;
  // Shows the video buffer, the hardware cursor and the mouse cursor.
  virtual void Present() = 0;
  // Takes the input that is already waiting, without blocking: key strokes
  // go through KeyStroke(), mouse events through MouseDriverEvent().
  virtual void Poll() = 0;
  // Sleeps until input arrives or `timeoutTicks` ticks have passed
  // (negative: no timeout), then takes the input as Poll() does.
  virtual void Wait(std::int64_t timeoutTicks) = 0;
  // Whole ticks (18 a second) since the backend started.
  virtual std::uint64_t Ticks() = 0;
  virtual DisplayInfo Info() = 0;
  // Whether the display sends mouse events: only while the mouse is in
  // use, so that with the mouse off a terminal keeps the mouse for itself
  // (selecting text). Off until the mouse is started.
  virtual void ReportMouse(bool /*on*/) {}
};

// The backend in use; main() installs the terminal, tests a script.
void InstallConsole(Console* console);
Console* CurrentConsole();

}  // namespace zav::platform
