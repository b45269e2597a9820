/*
 * Clears the counters, then walks the match list once, so repeated calls give the same figures
 * instead of adding up.
 */
#include "core/results.h"

#include <cstdint>

#include "core/player_list.h"

namespace zav::core {

namespace {

void Add(std::int16_t& counter, std::int32_t amount) {
  std::int32_t sum = counter + amount;
  if (sum > INT16_MAX) sum = INT16_MAX;
  if (sum < INT16_MIN) sum = INT16_MIN;
  counter = static_cast<std::int16_t>(sum);
}

void CountMatch(const MatchRecord& m) {
  PlayerRecord& p1 = *m.player1;
  PlayerRecord& p2 = *m.player2;
  if (HasResult(m)) {
    Add(p1.played, 1);
    Add(p2.played, 1);
  }
  int sets1 = 0, sets2 = 0;
  // Sets of 11-7, 8-11, 11-9 and 0-0 give player1 sets +1, score 4 - 3 + 2 = +3 and the point;
  // player2 gets sets -1 and score -3.
  ForEachCountedSet(m, [&](std::int32_t a, std::int32_t b) {
    PlayerRecord& winner = a > b ? p1 : p2;
    PlayerRecord& loser = a > b ? p2 : p1;
    const std::int32_t d = a > b ? a - b : b - a;
    Add(winner.sets, 1);
    Add(loser.sets, -1);
    Add(winner.score, d);
    Add(loser.score, -d);
    ++(a > b ? sets1 : sets2);
  });
  if (sets1 > sets2) Add(p1.points, 1);
  if (sets2 > sets1) Add(p2.points, 1);
}

}  // namespace

void RecomputeResults(CategoryRecord& c) {
  ClearResults(c);
  for (const MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) {
    // CountMatch dereferences both players, so a match with an empty side is skipped.
    if (m->player1 != nullptr && m->player2 != nullptr) CountMatch(*m);
  }
}

}  // namespace zav::core
