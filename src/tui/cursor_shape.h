// The text cursor is hidden everywhere except in a field being edited, where
// it takes the shape the BIOS had when the program started.
#pragma once

namespace zav::tui {

struct CursorShape {
  int startLine = 14;
  int endLine = 15;
};

// Set by start-up right after ScreenInit, from GetBiosCursorShape.
extern CursorShape StartupCursorShape;

// The dialogs call these around EditField.
void ShowFieldCursor();
void HideFieldCursor();

// Back to the BIOS default shape (tests).
void ResetStartupCursorShape();

}  // namespace zav::tui
