#include "core/round_robin.h"

#include <span>

#include "core/allocation.h"
#include "core/match_creation.h"
#include "core/pool_groups.h"
#include "core/pool_order.h"
#include "core/report.h"

namespace zav::core {

namespace {

// Appends one match of the pool; false when it cannot be allocated or the
// count would pass 65535.
bool AppendPair(CategoryRecord& c, std::uint16_t pool, PlayerRecord* one, PlayerRecord* two) {
  MatchRecord* m = c.matchCount < UINT16_MAX ? NewRecord<MatchRecord>() : nullptr;
  if (m == nullptr) return false;
  m->pool = pool;
  m->player1 = one;
  m->player2 = two;
  AppendNewMatch(c, m);
  return true;
}

// Every pair of the players, in list order (P1-P2, P1-P3, P2-P3).
bool PairAll(CategoryRecord& c, std::uint16_t pool, std::span<PlayerRecord* const> players) {
  for (std::size_t a = 0; a < players.size(); ++a)
    for (std::size_t b = a + 1; b < players.size(); ++b)
      if (!AppendPair(c, pool, players[a], players[b])) return false;
  return true;
}

// The same matches in the playing order of the current rules.
bool PairInRounds(CategoryRecord& c, std::uint16_t pool, std::span<PlayerRecord* const> players) {
  if (players.size() < 2) return true;
  PoolOrder order(static_cast<std::uint32_t>(players.size()), Rules::kCurrent);
  for (PoolPair pair; order.Next(pair);)
    if (!AppendPair(c, pool, players[pair.first], players[pair.second])) return false;
  return true;
}

// A pool's players are all those of its number; the ones an earlier round
// put out of the running are dropped, as they no longer play.
std::span<PlayerRecord* const> InRunning(std::span<PlayerRecord*> players) {
  std::size_t kept = 0;
  for (PlayerRecord* p : players)
    if (p->inRunning != 0) players[kept++] = p;
  return players.first(kept);
}

}  // namespace

std::uint16_t GenerateRoundRobin(CategoryRecord& c, Rules rules) {
  ClearMatchList(c);
  PoolGroups groups;
  if (!groups.Build(c)) return 0;  // error 1001 already reported
  // Rounds are a pool's order: a category without pools keeps the pairs.
  const bool inRounds = rules == Rules::kCurrent && c.poolCount != 0;
  bool made = true;
  // A 32-bit pool number, so that poolCount 65535 still ends the loop.
  for (std::uint32_t p = c.poolCount == 0 ? 0 : 1; made && p <= c.poolCount; ++p) {
    const auto pool = static_cast<std::uint16_t>(p);
    const std::span<PlayerRecord* const> players = InRunning(groups.Players(p));
    made = inRounds ? PairInRounds(c, pool, players) : PairAll(c, pool, players);
  }
  if (made) return c.matchCount;
  // The list is emptied before the error box shows, so nothing half made
  // can be saved meanwhile.
  ClearMatchList(c);
  ReportError(kOutOfMemory);
  return 0;
}

}  // namespace zav::core
