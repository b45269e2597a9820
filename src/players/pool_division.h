// The division of a category at the pool stage into pools, by hand: the
// number of pools, then every player in the running placed in one.
#pragma once
#include <cstdint>

#include "core/records.h"

namespace zav::players {

// True when every player in the running was placed. Does nothing outside
// the pool stage or without players. Once the number of pools is chosen,
// the matches, results and pool numbers of the former division are gone,
// even if the organizer abandons the placing.
bool DividePools(int category);

// The two-window screen: the players still to place (the list given, which
// it frees however it ends) and the contents of a pool. True when every
// player was placed, false when the organizer abandoned.
bool DistributionScreen(int category, core::PlayerRefList players, std::uint16_t count);

}  // namespace zav::players
