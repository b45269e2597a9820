#include "storage/save_set_checks.h"

namespace zav::storage {

namespace {

constexpr std::int16_t kHighestScore = 99;

bool ScoresCanBeSaved(const core::SetScore (&sets)[core::kSetsPerMatch]) {
  bool ended = false;  // a 0-0 set was met: every later one is 0-0 too
  for (const core::SetScore& set : sets) {
    if (set.score1 < 0 || set.score1 > kHighestScore || set.score2 < 0 || set.score2 > kHighestScore) return false;
    const bool notPlayed = set.score1 == 0 && set.score2 == 0;
    if (ended && !notPlayed) return false;
    ended = ended || notPlayed;
  }
  return true;
}

bool PoolCanBeSaved(const core::CategoryRecord& c, const core::MatchRecord& m) {
  if (m.pool == 0) return true;
  return c.situation == core::kPools && m.pool <= c.poolCount && m.player1->pool == m.pool &&
         m.player2->pool == m.pool;
}

}  // namespace

bool SituationCanBeSaved(core::Situation s) {
  return s == core::kUnused || s == core::kPools || s == core::kFinished || core::IsKnockout(s);
}

bool PlayerCanJoin(const core::CategoryRecord& c, const core::PlayerRecord& player) {
  if (c.registeredCount == UINT16_MAX) return false;
  // Registration stops at a full round and a passage keeps exactly the
  // round's players, so no knockout round has more in the running.
  if (core::IsKnockout(c.situation) && player.inRunning != 0 && c.inRunningCount >= 2 * c.situation) return false;
  return true;
}

bool MatchCanJoin(const core::CategoryRecord& c, const core::MatchRecord& match) {
  if (c.matchCount == UINT16_MAX) return false;
  // A knockout round is paired once, into `situation` matches; the passage
  // that ends a category frees its matches.
  if (core::IsKnockout(c.situation) && c.matchCount >= c.situation) return false;
  if (c.situation == core::kFinished) return false;
  if (match.player1 == match.player2) return false;
  return ScoresCanBeSaved(match.setScores) && PoolCanBeSaved(c, match);
}

}  // namespace zav::storage
