#include "tui/status_line.h"

#include <cstdint>
#include <string_view>

#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/status_texts.h"

namespace zav::tui {
namespace {

// Writes text at an absolute cell in the given colours and gives the caller
// back its window, cursor and colours; the screen under it is not saved.
void WriteFramed(int column, int row, std::uint8_t foreground, std::uint8_t background, std::string_view text) {
  const ScreenStateRecord before = ScreenState;
  ResetWindow();
  SetForeground(foreground);
  SetBackground(background);
  GoTo(column, row);
  WriteText(text);
  SetWindow(before.windowLeft, before.windowTop, before.windowRight, before.windowBottom);
  SetBackground(static_cast<std::uint8_t>(before.background));
  SetForeground(static_cast<std::uint8_t>(before.foreground));
  GoTo(before.cursorColumn, before.cursorRow);
}

}  // namespace

void ShowStatus(int number) { WriteFramed(0, 24, Pick(kStatusForeground), Pick(kStatusBackground), StatusText(number)); }

void ShowTitle(int number) { WriteFramed(26, 0, kTitleForeground, Pick(kStatusBackground), TitleText(number)); }

}  // namespace zav::tui
