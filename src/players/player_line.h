// The line of a player as every player list shows it (the management
// menu's panel, the pickers, a pool's contents).
#pragma once
#include <string_view>

#include "core/records.h"

namespace zav::players {

// What a line without a player shows: 15 points, a blank, 15 points.
inline constexpr std::string_view kPlayerPlaceholder = "............... ...............";
inline constexpr int kPlayerLineWidth = 31;

// In the current colours: at (column, row) 31 blanks, the last name there
// and the first name 16 columns further right; the placeholder for null.
void DrawPlayerLine(int column, int row, const core::PlayerRecord* player);

}  // namespace zav::players
