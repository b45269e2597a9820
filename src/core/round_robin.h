// Round-robin matches of the pool stage: every player in the running meets
// every other player in the running of the same pool once, or, in a
// category not divided into pools, every other player in the running.
#pragma once
#include <cstdint>

#include "core/category_table.h"
#include "core/records.h"
#include "core/rules.h"

namespace zav::core {

// Replaces the category's match list with the new matches, pools in
// increasing order, each without result, and returns their number. The
// pairs follow player list order (P1-P2, P1-P3, P2-P3); under the current
// rules a pool's matches are played in rounds instead (core/pool_order.h),
// while a category without pools keeps the pairs' order. matchCount and
// unplayedCount follow the list as it grows. A player out of the running
// gets no match even when an earlier round left him a pool number. On a
// failed allocation, or when the matches would be more than 65535, error
// 1001 is reported, nothing is kept and the result is 0.
std::uint16_t GenerateRoundRobin(CategoryRecord& c, Rules rules);
inline std::uint16_t GenerateRoundRobin(int category, Rules rules) {
  return GenerateRoundRobin(Category(category), rules);
}

}  // namespace zav::core
