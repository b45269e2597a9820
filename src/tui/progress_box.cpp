/*
 * Draws a box once and leaves the work to its caller, which can poll for Escape between steps. The
 * member screen_ is constructed before the constructor's body draws.
 */
#include "tui/progress_box.h"

#include "platform/input.h"
#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/palette.h"
#include "tui/status_line.h"

namespace zav::tui {

using namespace zav::platform::literals;

ProgressBox::ProgressBox(std::string_view line, std::string_view title, int titleColumn, int statusNumber) {
  SetColours({Pick(kProgressBackground), Pick(kBoxForeground)});
  WriteAt(12, 11, BoxLine("╔"_cp, "═"_cp, 52, "╗"_cp));
  WriteAt(12, 12, line);
  WriteAt(12, 13, BoxLine("╚"_cp, "═"_cp, 52, "╝"_cp));
  SetForeground(kBoxTitle);
  WriteAt(titleColumn, 11, title);
  PaintShadow(68, 12, 13, 14, 56);
  if (statusNumber != 0) ShowStatus(statusNumber);
  platform::PresentScreen();  // the work that follows does not wait for input
}

bool ProgressBox::EscapeTyped() {
  // ReadKey would block here without a key.
  if (!KeyWaiting()) return false;
  const std::uint8_t c = ReadKey();
  // Left unread, the scan code would be taken as a key at the next poll.
  if (c == 0) ReadKey();
  return c == 27;
}

}  // namespace zav::tui
