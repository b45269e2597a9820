// Taking a player out of a category with everything that refers to him.
#pragma once
#include "core/records.h"

namespace zav::core {

// Unlinks and frees the player and every match he plays in, and keeps the
// counters true: one registered player less, one in the running less when
// he was, one match less a match and one unplayed less a match without a
// result. The opponents' results are left as they are (a ranking sums
// them again from the matches left).
void RemovePlayer(CategoryRecord& c, PlayerRecord* player);

}  // namespace zav::core
