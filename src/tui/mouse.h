// The program's use of the mouse: a text cursor shown while a screen waits
// for input, and left clicks recorded on text cells.
#pragma once
#include <cstdint>

namespace zav::tui {

struct MouseEventsRecord {
  bool clickPending = false;
  std::uint16_t clickColumn = 0, clickRow = 0;  // absolute cell of the last press
};

struct MouseInfoRecord {
  bool inUse = false;
  bool infoRead = false;
  std::uint16_t buttons = 0;
  std::uint8_t versionMajor = 0, versionMinor = 0;
  std::uint8_t typeCode = 0;
  std::uint16_t stateSize = 0;
  std::uint16_t cursorCounter = 0;
};

extern MouseEventsRecord MouseEvents;
extern MouseInfoRecord MouseInfo;

// Puts the mouse in use when the terminal reports mouse events: saves the
// driver's state, reads MouseInfo, records the type and version texts and
// installs the event handler (movement and left press). False when the
// mouse stays out of use.
bool InitMouse();
// Gives the driver back the state saved by InitMouse; the mouse is then
// out of use.
void ReleaseMouse();
// Back to the state before start-up (tests).
void ResetMouse();

// Both act only while the mouse is in use; every screen balances them.
void ShowMouse();
void HideMouse();
// The cursor is on the screen: the mouse in use and its hide count at 0.
bool MouseShowing();

}  // namespace zav::tui
