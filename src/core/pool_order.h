// The order in which the players of one pool meet, as positions in the
// pool's list of players (0 for its first player). It decides nothing but
// the order: every pair meets exactly once under both rules.
#pragma once
#include <cstdint>

#include "core/rules.h"

namespace zav::core {

// One match: the positions of its two players, first < second, so the
// player listed first is always player 1 of the match.
struct PoolPair {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
};

// Walks a pool's matches in playing order without storing them.
//
// Classic: pair by pair in list order (1-2, 1-3, 1-4, 2-3, 2-4, 3-4).
//
// Current: in rounds by the circle method, every player at most once a
// round. The players sit at a table of an even number of seats, an odd
// pool's empty seat after its last player; player 1 keeps seat 1, the
// others move one seat on after each round, the last going to seat 2; the
// first seat meets the last, the second the one before the last, and so
// on, and whoever meets the empty seat rests that round. For 4 players:
// 1-4, 2-3 | 1-3, 2-4 | 1-2, 3-4. Inside a round the first match in
// that order that shares no player with the match just before it is
// played first and the others follow in their order, so from 5 players
// on nobody plays two matches in a row, across rounds too (with 3 or 4
// players that cannot be done, and the order stays the table's).
class PoolOrder {
 public:
  PoolOrder(std::uint32_t players, Rules rules);

  // The next match; false once every pair has met.
  bool Next(PoolPair& pair);

 private:
  // Current rules: the match at table position `position` of round
  // `round`; false when it is the empty seat's.
  bool TableMatch(std::uint32_t round, std::uint32_t position, PoolPair& pair) const;
  bool SharesPlayerWithLast(const PoolPair& pair) const;
  void StartRound();

  std::uint32_t players_;
  Rules rules_;
  std::uint32_t seats_ = 0;  // current rules: players rounded up to even
  std::uint32_t round_ = 0;
  std::uint32_t step_ = 0;   // matches of the round already given
  std::uint32_t lead_ = 0;   // table position played first in this round
  bool hasLast_ = false;
  PoolPair last_;
  // Classic: the next pair.
  std::uint32_t a_ = 0, b_ = 1;
};

}  // namespace zav::core
