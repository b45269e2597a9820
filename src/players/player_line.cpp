/*
 * Draws one player's row at fixed offsets, or the placeholder when there is no player.
 */
#include "players/player_line.h"

#include <string>

#include "tui/screen_layer.h"

namespace zav::players {

namespace {
constexpr int kFirstNameOffset = 16;
}  // namespace

void DrawPlayerLine(int column, int row, const core::PlayerRecord* player) {
  tui::GoTo(column, row);
  if (player == nullptr) {
    tui::WriteText(kPlayerPlaceholder);
    return;
  }
  // Blanks the whole width first, so a shorter name leaves no letters of the previous one.
  tui::WriteText(std::string(kPlayerLineWidth, ' '));
  tui::GoTo(column, row);
  tui::WriteText(player->lastName.view());
  tui::GoTo(column + kFirstNameOffset, row);
  tui::WriteText(player->firstName.view());
}

}  // namespace zav::players
