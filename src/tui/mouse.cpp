#include "tui/mouse.h"

#include "platform/mouse_driver.h"

namespace zav::tui {

MouseEventsRecord MouseEvents;
MouseInfoRecord MouseInfo;

void ShowMouse() {
  if (MouseInfo.inUse) platform::MouseDriverShow();
}

void HideMouse() {
  if (MouseInfo.inUse) platform::MouseDriverHide();
}

}  // namespace zav::tui
