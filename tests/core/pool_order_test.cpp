/*
 * Checks the order in which the players of a pool meet under the two sets of rules. A PoolOrder
 * hands out one pair at a time through Next until it returns false, with players numbered from 0.
 * Small pools are compared with written-out schedules, and larger ones are tested for the rules a
 * schedule has to keep.
 */
#include "core/pool_order.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zav::core {
namespace {

// The matches as "1-4 2-3 | 1-3 ...", players numbered from 1, a "|"
// wherever a round ends (each round has players / 2 matches).
std::string Shown(std::uint32_t players, Rules rules, bool rounds) {
  PoolOrder order(players, rules);
  std::string text;
  std::uint32_t count = 0;
  for (PoolPair p; order.Next(p);) {
    // The separator goes before a match, so none stands before the first. With 5 players a round
    // has 5 / 2 = 2 matches, and a bar precedes matches 3, 5, 7 and 9. For 0 or 1 players the
    // division by 0 is never reached, since there is no match.
    if (count > 0) text += rounds && count % (players / 2) == 0 ? " | " : " ";
    text += std::to_string(p.first + 1) + "-" + std::to_string(p.second + 1);
    ++count;
  }
  return text;
}

std::vector<PoolPair> All(std::uint32_t players, Rules rules) {
  std::vector<PoolPair> pairs;
  PoolOrder order(players, rules);
  for (PoolPair p; order.Next(p);) pairs.push_back(p);
  return pairs;
}

// Classic order takes each player in turn against those after him in the list, which is what the
// two nested loops build.
TEST(PoolOrder, ClassicPairsInListOrder) {
  EXPECT_EQ(Shown(0, Rules::kClassic, false), "");
  EXPECT_EQ(Shown(1, Rules::kClassic, false), "");
  EXPECT_EQ(Shown(2, Rules::kClassic, false), "1-2");
  EXPECT_EQ(Shown(3, Rules::kClassic, false), "1-2 1-3 2-3");
  EXPECT_EQ(Shown(4, Rules::kClassic, false), "1-2 1-3 1-4 2-3 2-4 3-4");
  for (std::uint32_t n = 3; n <= 8; ++n) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> expected, got;
    for (std::uint32_t a = 0; a < n; ++a)
      for (std::uint32_t b = a + 1; b < n; ++b) expected.push_back({a, b});
    for (PoolPair p : All(n, Rules::kClassic)) got.push_back({p.first, p.second});
    EXPECT_EQ(got, expected) << n << " players";
  }
}

// An odd pool follows the schedule of the next even size without its last seat: for 3 players,
// "1-4 2-3 | 1-3 2-4 | 1-2 3-4" without player 4 leaves "2-3 | 1-3 | 1-2". With 6 players the
// second round ends on 2-3; if 4-6 came last, player 4 would play twice running, as the third
// round opens with 1-4.
TEST(PoolOrder, CurrentPlaysInRounds) {
  EXPECT_EQ(Shown(0, Rules::kCurrent, true), "");
  EXPECT_EQ(Shown(1, Rules::kCurrent, true), "");
  EXPECT_EQ(Shown(2, Rules::kCurrent, true), "1-2");
  // The empty seat after the last player: whoever meets it rests.
  EXPECT_EQ(Shown(3, Rules::kCurrent, true), "2-3 | 1-3 | 1-2");
  EXPECT_EQ(Shown(4, Rules::kCurrent, true), "1-4 2-3 | 1-3 2-4 | 1-2 3-4");
  // From 5 on each round starts with a match of players who did not play
  // the match before it.
  EXPECT_EQ(Shown(5, Rules::kCurrent, true), "2-5 3-4 | 1-5 2-3 | 1-4 3-5 | 2-4 1-3 | 4-5 1-2");
  EXPECT_EQ(Shown(6, Rules::kCurrent, true),
            "1-6 2-5 3-4 | 1-5 4-6 2-3 | 1-4 3-5 2-6 | 1-3 2-4 5-6 | 1-2 3-6 4-5");
  EXPECT_EQ(Shown(7, Rules::kCurrent, true),
            "2-7 3-6 4-5 | 1-7 2-5 3-4 | 1-6 5-7 2-3 | 1-5 4-6 3-7 | 1-4 3-5 2-6 | 1-3 2-4 6-7 | 1-2 4-7 5-6");
  EXPECT_EQ(Shown(8, Rules::kCurrent, true),
            "1-8 2-7 3-6 4-5 | 1-7 6-8 2-5 3-4 | 1-6 5-7 4-8 2-3 | 1-5 4-6 3-7 2-8 | 1-4 3-5 2-6 7-8 | "
            "1-3 2-4 5-8 6-7 | 1-2 3-8 4-7 5-6");
}

TEST(PoolOrder, CurrentRoundsHaveEveryPlayerAtMostOnce) {
  for (std::uint32_t n = 3; n <= 40; ++n) {
    SCOPED_TRACE(::testing::Message() << n << " players");
    const std::vector<PoolPair> pairs = All(n, Rules::kCurrent);
    // Stops the test on a wrong count, because the loop over a round below reads perRound pairs
    // ahead. The right count always divides evenly: 5 players give 10 matches in rounds of 2.
    ASSERT_EQ(pairs.size(), n * (n - 1) / 2);
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    const std::uint32_t perRound = n / 2;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const PoolPair p = pairs[i];
      // With the smaller number first, a pair has a single form, so the set also notices a second
      // meeting with the sides swapped.
      EXPECT_LT(p.first, p.second);
      EXPECT_LT(p.second, n);
      EXPECT_TRUE(seen.insert({p.first, p.second}).second) << "met twice: " << p.first << "-" << p.second;
      if (i % perRound == 0) {
        // A new round: nobody of it has played yet.
        std::set<std::uint32_t> round;
        for (std::size_t j = i; j < i + perRound; ++j) {
          EXPECT_TRUE(round.insert(pairs[j].first).second) << "twice in round " << i / perRound;
          EXPECT_TRUE(round.insert(pairs[j].second).second) << "twice in round " << i / perRound;
        }
      }
      // Smaller pools cannot avoid it: among 3 players any two matches share someone, and among 4
      // each match has only one other without a shared player.
      if (n >= 5 && i > 0) {
        const PoolPair q = pairs[i - 1];
        EXPECT_TRUE(p.first != q.first && p.first != q.second && p.second != q.first && p.second != q.second)
            << "a player plays matches " << i << " and " << i + 1 << " in a row";
      }
    }
  }
}

}  // namespace
}  // namespace zav::core
