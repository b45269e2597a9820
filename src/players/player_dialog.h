// Registering, changing and deleting the players of a category.
#pragma once
#include "core/records.h"

namespace zav::players {

// Edits the record's four texts in place: 0 cancelled (record unchanged),
// 1 accepted with the same names, 2 accepted with a new last or first name.
int PlayerDialog(core::PlayerRecord& record);

// True when a player was added to category 1..20.
bool RegisterPlayer(int category);
// True when the player (and his matches) were deleted.
bool DeletePlayer(int category, core::PlayerRecord* player);
// True when the last or first name changed; the caller then sorts by name.
bool ModifyPlayer(core::PlayerRecord* player);

}  // namespace zav::players
