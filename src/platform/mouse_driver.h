// The mouse driver: a text cursor shown over the screen, a show/hide
// counter, and an event handler called with the driver's condition mask and
// pixel position (cell x 8).
#pragma once
#include <cstdint>

namespace zav::platform {

inline constexpr std::uint16_t kMouseMoved = 1;
inline constexpr std::uint16_t kMouseLeftPressed = 2;

using MouseHandler = void (*)(std::uint16_t conditionMask, std::uint16_t buttons, std::uint16_t x,
                              std::uint16_t y);

struct MouseDriverState {
  bool present = false;   // the display reports mouse events
  int hideCount = 1;      // the cursor shows while this is 0
  int column = 0;         // last position, in cells
  int row = 0;
  bool positionKnown = false;  // a terminal tells where the pointer is only when it moves
  std::uint16_t eventMask = 0;
  MouseHandler handler = nullptr;
};

extern MouseDriverState MouseDriver;

void ResetMouseDriver(bool present);
bool MouseDriverShowing();
void MouseDriverShow();
void MouseDriverHide();
void MouseDriverSetHandler(std::uint16_t mask, MouseHandler handler);
// The display's mouse reports switched on (the mouse started) or off (its
// earlier state put back).
void MouseDriverReport(bool on);
// An event from the backend, in cells: moves the cursor, signals activity
// and calls the handler when the event is in its mask.
void MouseDriverEvent(std::uint16_t conditionMask, std::uint16_t buttons, int column, int row);

}  // namespace zav::platform
