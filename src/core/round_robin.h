// Round-robin matches of the pool stage: every player in the running meets
// every other player in the running of the same pool once, or, in a
// category not divided into pools, every other player in the running.
#pragma once
#include <cstdint>

#include "core/category_table.h"
#include "core/records.h"

namespace zav::core {

// Replaces the category's match list with the new matches, pools in
// increasing order and pairs in player list order (P1-P2, P1-P3, P2-P3),
// each without result, and returns their number. matchCount and
// unplayedCount follow the list as it grows. A player out of the running
// gets no match even when an earlier round left him a pool number. On a
// failed allocation, or when the matches would be more than 65535, error
// 1001 is reported, nothing is kept and the result is 0.
std::uint16_t GenerateRoundRobin(CategoryRecord& c);
inline std::uint16_t GenerateRoundRobin(int category) { return GenerateRoundRobin(Category(category)); }

}  // namespace zav::core
