#include "core/round_robin.h"

#include <memory>

#include "core/allocation.h"
#include "core/match_creation.h"
#include "core/pool_order.h"
#include "core/ref_list.h"
#include "core/report.h"

namespace zav::core {

namespace {

// Appends the matches of every pair of the list; false when a match cannot
// be allocated or the count would pass 65535.
bool PairAll(CategoryRecord& c, std::uint16_t pool, const PlayerRefNode* head) {
  for (const PlayerRefNode* a = head; a != nullptr; a = a->next) {
    for (const PlayerRefNode* b = a->next; b != nullptr; b = b->next) {
      MatchRecord* m = c.matchCount < UINT16_MAX ? NewRecord<MatchRecord>() : nullptr;
      if (m == nullptr) return false;
      m->pool = pool;
      m->player1 = a->player;
      m->player2 = b->player;
      AppendNewMatch(c, m);
    }
  }
  return true;
}

// The same matches in the playing order of the current rules, which walks
// the pool by positions: the players are first gathered in an array (one
// allocation, which fails as a match does).
bool PairInRounds(CategoryRecord& c, std::uint16_t pool, const PlayerRefNode* head) {
  std::uint32_t count = 0;
  for (const PlayerRefNode* n = head; n != nullptr; n = n->next) ++count;
  if (count < 2) return true;
  std::unique_ptr<PlayerRecord*[]> players(TakeAllocation() ? new (std::nothrow) PlayerRecord*[count] : nullptr);
  if (players == nullptr) return false;
  std::uint32_t i = 0;
  for (const PlayerRefNode* n = head; n != nullptr; n = n->next) players[i++] = n->player;
  PoolOrder order(count, Rules::kCurrent);
  for (PoolPair pair; order.Next(pair);) {
    MatchRecord* m = c.matchCount < UINT16_MAX ? NewRecord<MatchRecord>() : nullptr;
    if (m == nullptr) return false;
    m->pool = pool;
    m->player1 = players[pair.first];
    m->player2 = players[pair.second];
    AppendNewMatch(c, m);
  }
  return true;
}

// Selection by pool takes every player of that pool; the ones an earlier
// round put out of the running are dropped, as they no longer play.
void KeepPlayersInRunning(PlayerRefNode*& head, PlayerRefNode*& tail) {
  for (PlayerRefNode* n = head; n != nullptr;) {
    PlayerRefNode* next = n->next;
    if (n->player->inRunning == 0) RemoveRefNode(head, tail, n);
    n = next;
  }
}

enum class Outcome { kDone, kListFailed, kMatchFailed };

Outcome GenerateFor(CategoryRecord& c, int kind, std::uint16_t pool, Rules rules) {
  PlayerRefNode* head = nullptr;
  PlayerRefNode* tail = nullptr;
  bool failed = false;
  BuildRefList(kind, pool, c, head, tail, failed);
  Outcome outcome = Outcome::kListFailed;
  if (!failed) {
    KeepPlayersInRunning(head, tail);
    // Rounds are a pool's order: a category without pools keeps the pairs.
    const bool inRounds = rules == Rules::kCurrent && kind == kPoolInListOrder;
    const bool made = inRounds ? PairInRounds(c, pool, head) : PairAll(c, kind == kInRunningInListOrder ? 0 : pool, head);
    outcome = made ? Outcome::kDone : Outcome::kMatchFailed;
  }
  if (head != nullptr) FreeRefList(head);
  return outcome;
}

}  // namespace

std::uint16_t GenerateRoundRobin(CategoryRecord& c, Rules rules) {
  ClearMatchList(c);
  Outcome outcome = Outcome::kDone;
  if (c.poolCount != 0) {
    // A 32-bit pool number, so that poolCount 65535 still ends the loop.
    for (std::uint32_t p = 1; outcome == Outcome::kDone && p <= c.poolCount; ++p) {
      outcome = GenerateFor(c, kPoolInListOrder, static_cast<std::uint16_t>(p), rules);
    }
  } else {
    outcome = GenerateFor(c, kInRunningInListOrder, 0, rules);
  }
  if (outcome == Outcome::kDone) return c.matchCount;
  // A pool whose players could not be listed stops the generation as a
  // failed match does: skipping it would leave a round robin that looks
  // complete but lacks that pool's matches. The list is emptied before the
  // error box shows, so nothing half made can be saved meanwhile.
  ClearMatchList(c);
  if (outcome == Outcome::kMatchFailed) ReportError(kOutOfMemory);
  return 0;
}

}  // namespace zav::core
