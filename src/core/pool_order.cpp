/*
 * Produces a pool's matches one at a time from a few counters. Classic rules advance a pair of
 * indices; current rules compute each table position from the round number, and StartRound picks
 * which position opens the round. That choice depends on the last match given, so Next records it
 * before moving to another round.
 */
#include "core/pool_order.h"

#include <algorithm>

namespace zav::core {

PoolOrder::PoolOrder(std::uint32_t players, Rules rules) : players_(players), rules_(rules) {
  seats_ = players + players % 2;
  if (rules_ == Rules::kCurrent && players_ >= 2) StartRound();
}

bool PoolOrder::TableMatch(std::uint32_t round, std::uint32_t position, PoolPair& pair) const {
  const std::uint32_t turning = seats_ - 1;  // seats whose player moves
  const auto at = [&](std::uint32_t seat) -> std::uint32_t {
    if (seat == 0) return 0;
    // Adding turning first keeps the unsigned subtraction from wrapping. With 4 seats in round 1,
    // seat 3 holds 1 + (2 + 3 - 1) % 3 = 2, so position 0 gives the pair 0, 2.
    return 1 + (seat - 1 + turning - round % turning) % turning;
  };
  const std::uint32_t a = at(position), b = at(seats_ - 1 - position);
  if (a == players_ || b == players_) return false;  // the empty seat
  pair.first = std::min(a, b);
  pair.second = std::max(a, b);
  return true;
}

bool PoolOrder::SharesPlayerWithLast(const PoolPair& pair) const {
  return hasLast_ && (pair.first == last_.first || pair.first == last_.second || pair.second == last_.first ||
                      pair.second == last_.second);
}

void PoolOrder::StartRound() {
  step_ = 0;
  lead_ = seats_;  // none yet
  std::uint32_t firstReal = seats_;
  PoolPair pair;
  for (std::uint32_t p = 0; p < seats_ / 2; ++p) {
    if (!TableMatch(round_, p, pair)) continue;
    if (firstReal == seats_) firstReal = p;
    if (!SharesPlayerWithLast(pair)) {
      lead_ = p;
      return;
    }
  }
  // Every match shares a player with the last one, so the first real match leads.
  lead_ = firstReal;
}

bool PoolOrder::Next(PoolPair& pair) {
  if (players_ < 2) return false;
  if (rules_ == Rules::kClassic) {
    if (a_ + 1 >= players_) return false;
    pair = {a_, b_};
    // With 3 players, b_ reaching 3 after the pair 0, 2 moves on to 1, 2.
    if (++b_ == players_) b_ = ++a_ + 1;
    return true;
  }
  const std::uint32_t positions = seats_ / 2;
  while (round_ < seats_ - 1) {
    while (step_ < positions) {
      // Step 0 plays the lead; the others keep the table's order around it.
      const std::uint32_t s = step_++;
      // With lead_ 2 and four positions, the steps visit 2, 0, 1, 3, so none is repeated or
      // missed.
      const std::uint32_t position = s == 0 ? lead_ : (s - 1 < lead_ ? s - 1 : s);
      if (TableMatch(round_, position, pair)) {
        last_ = pair;
        hasLast_ = true;
        return true;
      }
    }
    if (++round_ < seats_ - 1) StartRound();
  }
  return false;
}

}  // namespace zav::core
