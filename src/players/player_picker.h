// The player picker of the management menu: the category's players over
// its player panel, returning the one chosen by Enter or a click.
#pragma once
#include "core/records.h"

namespace zav::players {

// The picker over the panel drawn by the management menu (columns 42 to
// 76, rows 2 to 22, scroll bar in column 77) on the category's players,
// `registeredCount` of them. Returns the chosen player, or null for Escape
// (and, without opening, for a category without players).
core::PlayerRecord* PickPlayer(core::CategoryRecord& category);

}  // namespace zav::players
