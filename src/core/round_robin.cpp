#include "core/round_robin.h"

#include "core/allocation.h"
#include "core/match_list.h"
#include "core/ref_list.h"
#include "core/report.h"

namespace zav::core {

namespace {

inline constexpr int kPoolPlayers = 1;
inline constexpr int kPlayersInRunning = 4;

// Appends the matches of every pair of the list; false when a match cannot
// be allocated or the count would pass 65535 (error 1001 reported).
bool PairAll(CategoryRecord& c, std::uint16_t pool, const PlayerRefNode* head, std::uint16_t& count) {
  for (const PlayerRefNode* a = head; a != nullptr; a = a->next) {
    for (const PlayerRefNode* b = a->next; b != nullptr; b = b->next) {
      MatchRecord* m = count < UINT16_MAX ? NewRecord<MatchRecord>() : nullptr;
      if (m == nullptr) {
        ReportError(kOutOfMemory);
        return false;
      }
      m->pool = pool;
      m->player1 = a->player;
      m->player2 = b->player;
      AppendMatch(c, m);
      ++count;
    }
  }
  return true;
}

// The matches of the players the kind selects; false when an allocation
// failed (already reported).
bool GenerateFor(CategoryRecord& c, int kind, std::uint16_t pool, std::uint16_t& count) {
  PlayerRefNode* head = nullptr;
  PlayerRefNode* tail = nullptr;
  bool failed = false;
  BuildRefList(kind, pool, c, head, tail, failed);
  const bool paired = !failed && PairAll(c, kind == kPlayersInRunning ? 0 : pool, head, count);
  if (head != nullptr) FreeRefList(head);
  return paired;
}

}  // namespace

std::uint16_t GenerateRoundRobin(CategoryRecord& c) {
  // The caller has emptied the list already; freeing again costs nothing
  // and cannot leak matches a caller forgot.
  FreeMatches(c);
  std::uint16_t count = 0;
  bool ok = true;
  if (c.poolCount != 0) {
    // A 32-bit pool number, so that poolCount 65535 still ends the loop.
    for (std::uint32_t p = 1; ok && p <= c.poolCount; ++p) {
      ok = GenerateFor(c, kPoolPlayers, static_cast<std::uint16_t>(p), count);
    }
  } else {
    ok = GenerateFor(c, kPlayersInRunning, 0, count);
  }
  // A pool whose players could not be listed stops the generation as a
  // failed match does: skipping it would leave a round robin that looks
  // complete but lacks that pool's matches.
  if (!ok) {
    FreeMatches(c);
    return 0;
  }
  return count;
}

}  // namespace zav::core
