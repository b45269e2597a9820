#include "core/round_robin.h"

#include "core/allocation.h"
#include "core/match_creation.h"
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

Outcome GenerateFor(CategoryRecord& c, int kind, std::uint16_t pool) {
  PlayerRefNode* head = nullptr;
  PlayerRefNode* tail = nullptr;
  bool failed = false;
  BuildRefList(kind, pool, c, head, tail, failed);
  Outcome outcome = Outcome::kListFailed;
  if (!failed) {
    KeepPlayersInRunning(head, tail);
    outcome = PairAll(c, kind == kInRunningInListOrder ? 0 : pool, head) ? Outcome::kDone : Outcome::kMatchFailed;
  }
  if (head != nullptr) FreeRefList(head);
  return outcome;
}

}  // namespace

std::uint16_t GenerateRoundRobin(CategoryRecord& c) {
  ClearMatchList(c);
  Outcome outcome = Outcome::kDone;
  if (c.poolCount != 0) {
    // A 32-bit pool number, so that poolCount 65535 still ends the loop.
    for (std::uint32_t p = 1; outcome == Outcome::kDone && p <= c.poolCount; ++p) {
      outcome = GenerateFor(c, kPoolInListOrder, static_cast<std::uint16_t>(p));
    }
  } else {
    outcome = GenerateFor(c, kInRunningInListOrder, 0);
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
