#include "tui/cursor_shape.h"

#include "tui/screen_layer.h"

namespace zav::tui {

CursorShape StartupCursorShape;

void ShowFieldCursor() { SetCursorShape(StartupCursorShape.startLine, StartupCursorShape.endLine); }

void HideFieldCursor() { HideCursor(); }

void ResetStartupCursorShape() { StartupCursorShape = CursorShape{}; }

}  // namespace zav::tui
