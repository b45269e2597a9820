// The large category the core benchmarks work on: players in the running,
// registered with their pools interleaved as a division by hand leaves
// them (player i in pool 1 + 37 i mod pools).
#pragma once
#include <cstdint>
#include <string>

#include "core/allocation.h"
#include "core/player_list.h"
#include "core/records.h"

namespace zav::bench {

// `name(i)` gives the last name of player i; false when memory ran out.
template <class Name>
bool FillPools(core::CategoryRecord& c, int players, int pools, Name name) {
  c.name.assign("BENCH");
  c.situation = core::kPools;
  c.poolCount = static_cast<std::uint16_t>(pools);
  for (int i = 0; i < players; ++i) {
    core::PlayerRecord* p = core::NewRecord<core::PlayerRecord>();
    if (p == nullptr) return false;
    p->lastName.assign(name(i));
    p->inRunning = 1;
    p->pool = static_cast<std::uint16_t>(1 + (i * 37) % pools);
    core::AppendPlayer(c, p);
    ++c.registeredCount;
    ++c.inRunningCount;
  }
  return true;
}

}  // namespace zav::bench
