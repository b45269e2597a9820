#include "tui/mouse.h"

#include "platform/mouse_driver.h"
#include "platform/ticks.h"
#include "tui/detection.h"
#include "tui/timers.h"

namespace zav::tui {

MouseEventsRecord MouseEvents;
MouseInfoRecord MouseInfo;

namespace {

platform::MouseDriverState gSavedDriver;  // the driver's state before InitMouse
bool gHandlerBusy = false;

// Only records: the click and its cell, and that there was activity.
void MouseEventHandler(std::uint16_t conditionMask, std::uint16_t /*buttons*/, std::uint16_t x,
                       std::uint16_t y) {
  if (gHandlerBusy) return;
  gHandlerBusy = true;
  MouseEvents.clickPending = conditionMask != platform::kMouseMoved;
  if (MouseEvents.clickPending) {
    MouseEvents.clickColumn = static_cast<std::uint16_t>(x / 8);
    MouseEvents.clickRow = static_cast<std::uint16_t>(y / 8);
  }
  // Ticks that passed before the event are counted before it.
  platform::DispatchTicks();
  ZeroIdleCounter();
  gHandlerBusy = false;
}

// What this platform's driver can tell: the terminal's three buttons and
// its state size; no version or mouse type exists here, so they read 0
// (the type text then says the detection failed) and the cursor counter,
// asked of versions above 7.01 only, stays 0.
void ReadMouseInfo() {
  MouseInfo.buttons = 3;
  MouseInfo.versionMajor = 0;
  MouseInfo.versionMinor = 0;
  MouseInfo.typeCode = 0;
  MouseInfo.stateSize = sizeof(platform::MouseDriverState);
  MouseInfo.cursorCounter = 0;
  MouseInfo.infoRead = true;
}

}  // namespace

bool InitMouse() {
  MouseInfo.inUse = false;
  if (!platform::MouseDriver.present) return false;
  gSavedDriver = platform::MouseDriver;
  ReadMouseInfo();
  platform::MouseDriverSetHandler(platform::kMouseMoved | platform::kMouseLeftPressed, MouseEventHandler);
  // The text cursor (the cell's attribute inverted) is the backend's own.
  if (MouseInfo.infoRead) {
    Detected.mouseType = MouseTypeText(MouseInfo.typeCode);
    Detected.mouseVersion = MouseVersionText(MouseInfo.versionMajor, MouseInfo.versionMinor);
  }
  MouseEvents.clickPending = false;
  MouseInfo.inUse = true;
  platform::MouseDriverReport(true);
  return true;
}

void ReleaseMouse() {
  if (MouseInfo.inUse) {
    platform::MouseDriver = gSavedDriver;
    platform::MouseDriverReport(false);
  }
  MouseInfo.inUse = false;
}

void ResetMouse() {
  MouseEvents = MouseEventsRecord{};
  MouseInfo = MouseInfoRecord{};
  gSavedDriver = platform::MouseDriverState{};
  gHandlerBusy = false;
}

void ShowMouse() {
  if (MouseInfo.inUse) platform::MouseDriverShow();
}

void HideMouse() {
  if (MouseInfo.inUse) platform::MouseDriverHide();
}

bool MouseShowing() { return MouseInfo.inUse && platform::MouseDriverShowing(); }

}  // namespace zav::tui
