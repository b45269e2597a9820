/*
 * Tells whether a category's round is over and what may follow, then applies the change; the
 * checks only read the record, while ApplyPassage rewrites flags, count, Situation and matches
 * together.
 */
#include "core/next_round.h"

#include "core/match_creation.h"

namespace zav::core {

bool HasUnplayedMatch(const CategoryRecord& c) {
  for (const MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) {
    if (!HasResult(*m)) return true;
  }
  return false;
}

void CountFirstResult(CategoryRecord& c) {
  if (c.unplayedCount > 0) --c.unplayedCount;
}

std::uint16_t SelectionTarget(Situation s) {
  if (s == kPools) return 1;
  if (IsKnockout(s)) return static_cast<std::uint16_t>(2 * s);
  return 0;
}

bool SituationFits(const CategoryRecord& c, Situation s) {
  if (s == kPools || s == kFinished) return true;
  // With 9 players in the running the division gives 4, so a knockout s of 4 fits and a larger one
  // does not.
  return IsKnockout(s) && s <= c.inRunningCount / 2;
}

void ApplyPassage(CategoryRecord& c, Situation s, const PlayerRefNode* selection) {
  std::uint16_t inRunning = 0;
  if (s == kFinished) {
    for (PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) p->inRunning = 0;
  } else {
    for (const PlayerRefNode* n = selection; n != nullptr; n = n->next) n->player->inRunning = n->mark != 0 ? 1 : 0;
    // Counted over the whole player list, since players outside the selection may still be in the
    // running.
    for (const PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) {
      if (p->inRunning != 0) ++inRunning;
    }
  }
  c.inRunningCount = inRunning;
  c.situation = s;
  ClearMatchList(c);
}

}  // namespace zav::core
