/*
 * Paints the players of one pool who are still in the running into a fixed window, walking the
 * category's player list and counting as it goes. The drawing changes the window, colours and
 * cursor, so the screen state is copied first and written back last. The frame goes on after the
 * player lines, and the title and count are then written over it.
 */
#include "players/pool_contents.h"

#include <string>

#include "core/category_table.h"
#include "platform/text.h"
#include "players/player_line.h"
#include "tui/colour_scheme.h"
#include "tui/drawing.h"
#include "tui/list_window.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"

namespace zav::players {

using namespace zav::platform::literals;

namespace {

constexpr int kTop = 1, kBottom = 23;
constexpr int kNameColumn = 44;

// Centred on the 39 cells of the window.
void WriteCentred(int row, const std::string& text) {
  // A count text of 24 characters leaves 15 cells, so it starts 7 cells in, at column 47.
  tui::WriteAt(kPoolWindowColumn + (tui::kListWindowWidth - static_cast<int>(text.size())) / 2, row, text);
}

}  // namespace

std::uint8_t PoolWindowBackground() { return tui::Pick(tui::kMessageBackground); }
std::uint8_t PoolWindowForeground() { return tui::Pick(tui::kBoxForeground); }

void ShowPoolContents(int category, std::uint16_t pool) {
  const tui::ScreenStateRecord before = tui::ScreenState;
  tui::ResetWindow();
  tui::SetColours({PoolWindowBackground(), PoolWindowForeground()});
  tui::SetWindow(kPoolWindowColumn + 2, kTop + 1, kPoolWindowColumn + 36, kBottom - 1);
  tui::ClearWindow();
  tui::ResetWindow();

  int count = 0;
  int row = kTop + 1;
  for (const core::PlayerRecord* p = core::Category(category).firstPlayer; p != nullptr; p = p->next) {
    if (p->pool != pool || p->inRunning == 0) continue;
    ++count;
    // Rows 2 to 22 take a line each; from the 22nd match on, players are counted but not drawn, so
    // the count can exceed the lines shown.
    if (row < kBottom) DrawPlayerLine(kNameColumn, row++, p);
  }

  tui::DrawListWindowBorders(kPoolWindowColumn, kTop, kBottom);
  tui::SetColours({PoolWindowBackground(), tui::kBoxTitle});
  WriteCentred(kTop, std::string(" Contenu de la poule n° "_cp) + std::to_string(pool) + " ");
  WriteCentred(kBottom, std::string(" Nombre de joueurs : "_cp) + std::to_string(count) + " ");

  tui::SetWindow(before.windowLeft, before.windowTop, before.windowRight, before.windowBottom);
  tui::SetBackground(static_cast<std::uint8_t>(before.background));
  tui::SetForeground(static_cast<std::uint8_t>(before.foreground));
  tui::GoTo(before.cursorColumn, before.cursorRow);
}

}  // namespace zav::players
