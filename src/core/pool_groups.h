// The players of a category grouped by pool in one pass over the player
// list, for the round robin and the round report: walking the whole list
// once a pool would cost pools x players, and a category may have 65535
// pools.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "core/records.h"

namespace zav::core {

class PoolGroups {
 public:
  // Groups 1 to poolCount, each the players of that pool in player list
  // order (a player whose pool is 0 or above poolCount is in none); a
  // category without pools is one group, number 0, of all its players.
  // False, with error 1001 reported, when the groups cannot be allocated.
  bool Build(const CategoryRecord& c);

  // The players of group `pool`, in player list order; the caller may
  // reorder or drop them in place.
  std::span<PlayerRecord*> Players(std::uint32_t pool) const;

 private:
  std::uint32_t first_ = 0, last_ = 0;  // the group numbers
  // starts_[g - first_] is where group g begins in players_; one more
  // entry ends the last group.
  std::unique_ptr<std::uint32_t[]> starts_;
  std::unique_ptr<PlayerRecord*[]> players_;
};

}  // namespace zav::core
