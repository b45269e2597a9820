/*
 * Keeps the whole mouse state in one global: the program sets the handler and the show count, the
 * backend's events update the position and call the handler.
 */
#include "platform/mouse_driver.h"

#include "platform/console.h"
#include "platform/keyboard.h"

namespace zav::platform {

MouseDriverState MouseDriver;

void ResetMouseDriver(bool present) {
  // Also drops the handler and its mask, and leaves hideCount at 1, so one show is needed before
  // the cursor appears.
  MouseDriver = MouseDriverState{};
  MouseDriver.present = present;
}

bool MouseDriverShowing() { return MouseDriver.present && MouseDriver.hideCount == 0; }

// The driver's counter: a show never takes it above 0 (visible).
void MouseDriverShow() {
  if (MouseDriver.hideCount > 0) --MouseDriver.hideCount;
}

// Hides nest: after two from 0, two shows are needed.
void MouseDriverHide() { ++MouseDriver.hideCount; }

void MouseDriverSetHandler(std::uint16_t mask, MouseHandler handler) {
  MouseDriver.eventMask = mask;
  MouseDriver.handler = handler;
}

void MouseDriverReport(bool on) {
  if (Console* console = CurrentConsole()) console->ReportMouse(on);
}

void MouseDriverEvent(std::uint16_t conditionMask, std::uint16_t buttons, int column, int row) {
  if (!MouseDriver.present) return;
  MouseDriver.column = column;
  MouseDriver.row = row;
  MouseDriver.positionKnown = true;
  // The position is stored even when the mask rejects the event. The handler gets pixels: column
  // 10, row 3 become 80, 24.
  if (MouseDriver.handler != nullptr && (conditionMask & MouseDriver.eventMask) != 0)
    MouseDriver.handler(conditionMask, buttons, static_cast<std::uint16_t>(column * 8),
                        static_cast<std::uint16_t>(row * 8));
}

}  // namespace zav::platform
