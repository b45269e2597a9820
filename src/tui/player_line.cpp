/*
 * Overwrites the line in two passes, 31 blanks and then the two names, so a short name leaves
 * nothing of the line drawn there before.
 */
#include "tui/player_line.h"

#include <string>

#include "tui/screen_layer.h"

namespace zav::tui {

namespace {
constexpr int kFirstNameOffset = 16;
}  // namespace

void DrawPlayerLine(int column, int row, const core::PlayerRecord* player) {
  GoTo(column, row);
  if (player == nullptr) {
    WriteText(kPlayerPlaceholder);
    return;
  }
  WriteText(std::string(kPlayerLineWidth, ' '));
  GoTo(column, row);
  WriteText(player->lastName.view());
  GoTo(column + kFirstNameOffset, row);
  WriteText(player->firstName.view());
}

}  // namespace zav::tui
