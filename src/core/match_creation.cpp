/*
 * Keeps a category's match list and its counters in step, and pairs players one choice at a time.
 * StartPairing lists the players in the running, two ChoosePairingPlayer calls make one match, and
 * EndPairing releases what is left. Until its second player is chosen, a match belongs to the
 * Pairing, not the category.
 */
#include "core/match_creation.h"

#include "core/allocation.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/ref_list.h"
#include "core/report.h"

namespace zav::core {

void ClearMatchList(CategoryRecord& c) {
  FreeMatches(c);
  c.matchCount = 0;
  c.unplayedCount = 0;
}

bool AppendNewMatch(CategoryRecord& c, MatchRecord* match) {
  // Refusing before the link leaves the match with the caller, who must still free it.
  if (c.matchCount == UINT16_MAX) return false;
  AppendMatch(c, match);
  ++c.matchCount;
  if (!HasResult(*match) && c.unplayedCount < UINT16_MAX) ++c.unplayedCount;
  return true;
}

bool PoolNumbersValid(const CategoryRecord& c) {
  // The flags decide, not inRunningCount, which a restore brings back as saved.
  if (c.poolCount == 0) return true;
  for (const PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) {
    // With 5 pools, 0 or 6 fails for a player in the running; the others may hold any number.
    if (p->inRunning != 0 && (p->pool < 1 || p->pool > c.poolCount)) return false;
  }
  return true;
}

PairingStart StartPairing(CategoryRecord& c, Pairing& p) {
  // Frees nothing, so an earlier pairing must have been through EndPairing.
  p = Pairing{};
  ClearMatchList(c);
  bool failed = false;
  p.left = BuildRefList(kInRunningInListOrder, 0, c, p.players.head, p.players.tail, failed);
  PairingStart start = PairingStart::kReady;
  // The list built is what gets paired: it must fill the round exactly,
  // whatever inRunningCount says, or the pairing could never end.
  if (failed) start = PairingStart::kOutOfMemory;
  else if (!IsKnockout(c.situation) || p.left != 2 * c.situation) start = PairingStart::kWrongCount;
  if (start != PairingStart::kReady) EndPairing(c, p, false);
  return start;
}

PairingStep ChoosePairingPlayer(CategoryRecord& c, Pairing& p, PlayerRefNode* node) {
  if (p.pending == nullptr) {
    MatchRecord* m = NewRecord<MatchRecord>();
    if (m == nullptr) {
      // Drops the matches already completed too; the player list stays until EndPairing.
      ClearMatchList(c);
      p.created = 0;
      ReportError(kOutOfMemory);
      return PairingStep::kOutOfMemory;
    }
    m->pool = 0;
    m->player1 = node->player;
    p.pending = m;
    RemoveRefNode(p.players.head, p.players.tail, node);
    --p.left;
    return PairingStep::kOpened;
  }
  // At most 64 matches a round: the counted append cannot refuse.
  p.pending->player2 = node->player;
  AppendNewMatch(c, p.pending);
  p.pending = nullptr;
  ++p.created;
  RemoveRefNode(p.players.head, p.players.tail, node);
  --p.left;
  return PairingStep::kCompleted;
}

void EndPairing(CategoryRecord& c, Pairing& p, bool keepMatches) {
  if (p.players.head != nullptr) FreeRefList(p.players.head);
  p.players = {};
  p.left = 0;
  // A half-filled match was never linked to the category, so ClearMatchList would not free it.
  if (p.pending != nullptr) FreeRecord(p.pending);
  p.pending = nullptr;
  if (!keepMatches) {
    ClearMatchList(c);
    p.created = 0;
  }
}

void StartDivision(CategoryRecord& c, std::uint16_t poolCount) {
  // Pool 0 makes PoolNumbersValid fail until every player in the running is placed, unless
  // poolCount is 0.
  for (PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) p->pool = 0;
  ClearMatchList(c);
  c.poolCount = poolCount;
  ClearResults(c);
}

}  // namespace zav::core
