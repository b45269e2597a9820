// The player picker of the management menu: the category's players over
// its player panel, returning the one chosen by Enter or a click, and the
// player line that the panel and the player lists share.
#pragma once
#include <string_view>

#include "core/records.h"

namespace zav::tui {

// What a line without a player shows: 15 points, a blank, 15 points.
inline constexpr std::string_view kPlayerPlaceholder = "............... ...............";
inline constexpr int kPlayerLineWidth = 31;

// In the current colours: at (column, row) 31 blanks, the last name there
// and the first name 16 columns further right; the placeholder for null.
void DrawPlayerLine(int column, int row, const core::PlayerRecord* player);

// The picker over the panel drawn by the management menu (columns 42 to
// 76, rows 2 to 22, scroll bar in column 77) on the category's players,
// `registeredCount` of them. Returns the chosen player, or null for Escape
// (and, without opening, for a category without players).
core::PlayerRecord* PickPlayer(core::CategoryRecord& category);

}  // namespace zav::tui
