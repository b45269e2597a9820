// The number of pools a division creates.
#pragma once
#include <cstdint>

namespace zav::players {

// Asks for a number of pools, at least 2 and at most 65535, starting from
// the category's pool count (2 when it has fewer pools). Returns the number
// accepted with Ok, 0 when cancelled.
std::uint16_t PoolCountDialog(int category);

}  // namespace zav::players
