// The pool one player is placed in, chosen beside the distribution screen's
// pool window.
#pragma once
#include <cstdint>

#include "core/records.h"

namespace zav::players {

// Shows the player and the category's number of pools and asks for a pool
// between 1 and that number; "Voir poule actuelle" lists the pool typed in
// the window on the right. Returns the pool accepted with OK, 0 when
// cancelled (or when OK leaves the 0 of a player not yet placed).
std::uint16_t PoolNumberDialog(const core::PlayerRecord& player, int category);

}  // namespace zav::players
