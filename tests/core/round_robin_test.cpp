#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "core/match_list.h"
#include "core/pool_order.h"
#include "core/round_robin.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

using RoundRobin = CoreTest;
using Pairs = std::vector<std::string>;

// "pool:A-B" for each match, after checking the list and that every match
// is new (no result) and joins two players of its pool.
Pairs MatchPairs(const CategoryRecord& c) {
  Pairs pairs;
  EXPECT_EQ(c.matchCount, Matches(c).size());
  EXPECT_EQ(c.unplayedCount, c.matchCount);
  for (const MatchRecord* m : Matches(c)) {
    for (const SetScore& s : m->setScores) {
      EXPECT_EQ(s.score1, 0);
      EXPECT_EQ(s.score2, 0);
    }
    if (c.poolCount != 0) {
      EXPECT_EQ(m->player1->pool, m->pool);
      EXPECT_EQ(m->player2->pool, m->pool);
    } else {
      EXPECT_EQ(m->pool, 0);
    }
    pairs.push_back(std::to_string(m->pool) + ":" + std::string(m->player1->lastName.view()) + "-" +
                    std::string(m->player2->lastName.view()));
  }
  return pairs;
}

// Two pools, pool 2 registered first and the players of the pools
// interleaved: A, B, C in pool 1, D, E, F, G in pool 2.
void AddInterleavedPools(CategoryRecord& c) {
  c.poolCount = 2;
  for (const char* name : {"D", "A", "E", "B", "F", "C", "G"})
    AddPlayer(c, {name, "", static_cast<std::uint16_t>(name[0] < 'D' ? 1 : 2)});
}

void AddPool(CategoryRecord& c, std::uint16_t pool, int size) {
  for (int i = 0; i < size; ++i) AddPlayer(c, {"P" + std::to_string(i), "", pool});
}

TEST_F(RoundRobin, PairsInListOrder) {
  for (const char* n : {"P1", "P2", "P3", "P4"}) AddPlayer(cat, {n});
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 6);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"0:P1-P2", "0:P1-P3", "0:P1-P4", "0:P2-P3", "0:P2-P4", "0:P3-P4"}));
  EXPECT_TRUE(reportedErrors.empty());
}

TEST_F(RoundRobin, PoolsFollowEachOtherInIncreasingOrder) {
  AddInterleavedPools(cat);
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 9);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"1:A-B", "1:A-C", "1:B-C", "2:D-E", "2:D-F", "2:D-G", "2:E-F", "2:E-G",
                                    "2:F-G"}));
}

TEST_F(RoundRobin, EmptyAndSingletonPoolsAreSkipped) {
  cat.poolCount = 4;
  AddPlayer(cat, {"A", "", 1});
  AddPlayer(cat, {"B", "", 1});
  AddPlayer(cat, {"C", "", 3});
  AddPlayer(cat, {"D", "", 4});
  AddPlayer(cat, {"E", "", 4});
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 2);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"1:A-B", "4:D-E"}));
}

// A player an earlier round put out of the running may still carry his
// pool number: he plays no more, in a pool or in an undivided category.
TEST_F(RoundRobin, PlayersOutOfTheRunningGetNoMatches) {
  AddPlayer(cat, {"A", "", 1, 1});
  AddPlayer(cat, {"OUT", "", 1, 0});
  AddPlayer(cat, {"C", "", 1, 1});
  AddPlayer(cat, {"GONE", "", 2, 0});
  AddPlayer(cat, {"D", "", 2, 1});
  cat.poolCount = 2;
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 1);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"1:A-C"}));

  for (PlayerRecord* p : Players(cat)) p->pool = 0;
  cat.poolCount = 0;
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 3);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"0:A-C", "0:A-D", "0:C-D"}));
}

TEST_F(RoundRobin, EveryPairOnce) {
  for (int n : {0, 1, 2, 3, 17, 60}) {
    SCOPED_TRACE(::testing::Message() << n << " players");
    FreePlayers(cat);
    AddPool(cat, 0, n);
    const std::vector<PlayerRecord*> players = Players(cat);
    EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), n * (n - 1) / 2);
    std::set<std::pair<PlayerRecord*, PlayerRecord*>> seen;
    for (MatchRecord* m : Matches(cat)) seen.insert({m->player1, m->player2});
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n * (n - 1) / 2));
    for (auto [a, b] : seen) {
      const auto ia = std::find(players.begin(), players.end(), a);
      const auto ib = std::find(players.begin(), players.end(), b);
      EXPECT_LT(ia, ib);
      EXPECT_NE(ib, players.end());
    }
  }
}

TEST_F(RoundRobin, ReplacesTheEarlierMatches) {
  for (const char* n : {"A", "B", "C"}) AddPlayer(cat, {n});
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 3);
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 3);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"0:A-B", "0:A-C", "0:B-C"}));
}

TEST_F(RoundRobin, LastPoolNumberStillEndsTheLoop) {
  cat.poolCount = 65535;
  AddPlayer(cat, {"A", "", 65535});
  AddPlayer(cat, {"B", "", 65535});
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 1);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"65535:A-B"}));
}

// The matches as walking the whole player list once a pool gives them:
// each pool's players in the running, in list order, paired in the order
// of the rules.
Pairs MatchesOfAWalkPerPool(const CategoryRecord& c, Rules rules) {
  Pairs pairs;
  for (std::uint32_t pool = c.poolCount == 0 ? 0 : 1; pool <= c.poolCount; ++pool) {
    std::vector<const PlayerRecord*> players;
    for (const PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
      if (p->inRunning != 0 && (c.poolCount == 0 || p->pool == pool)) players.push_back(p);
    if (players.size() < 2) continue;
    const auto add = [&](std::size_t a, std::size_t b) {
      pairs.push_back(std::to_string(pool) + ":" + std::string(players[a]->lastName.view()) + "-" +
                      std::string(players[b]->lastName.view()));
    };
    if (rules == Rules::kCurrent && c.poolCount != 0) {
      PoolOrder order(static_cast<std::uint32_t>(players.size()), rules);
      for (PoolPair pair; order.Next(pair);) add(pair.first, pair.second);
    } else {
      for (std::size_t a = 0; a < players.size(); ++a)
        for (std::size_t b = a + 1; b < players.size(); ++b) add(a, b);
    }
  }
  return pairs;
}

// One pass over the players grouped by pool makes the same matches, in the
// same order, as a walk of the whole list once a pool.
TEST_F(RoundRobin, GroupingByPoolKeepsTheOrderOfAWalkPerPool) {
  std::mt19937 rng(1811);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    FreePlayers(cat);
    cat.poolCount = static_cast<std::uint16_t>(pick(0, 1) == 0 ? 0 : pick(1, 12));
    for (int i = pick(0, 60); i > 0; --i)
      AddPlayer(cat, {"P" + std::to_string(i), "", static_cast<std::uint16_t>(pick(0, cat.poolCount + 2)),
                      static_cast<std::uint8_t>(pick(0, 3) != 0)});
    for (Rules rules : {Rules::kClassic, Rules::kCurrent}) {
      GenerateRoundRobin(cat, rules);
      EXPECT_EQ(MatchPairs(cat), MatchesOfAWalkPerPool(cat, rules));
    }
  }
  EXPECT_TRUE(reportedErrors.empty());
}

// Every allocation that can fail, the grouping of the players as well as
// the matches, stops the whole generation with one error and nothing kept,
// under both rules.
TEST_F(RoundRobin, FailedAllocationKeepsNothing) {
  cat.poolCount = 3;
  AddPool(cat, 1, 5);
  AddPool(cat, 3, 4);
  for (Rules rules : {Rules::kClassic, Rules::kCurrent}) {
    SetAllocationBudget(1000);
    ASSERT_EQ(GenerateRoundRobin(1, rules), 16);
    const long needed = 1000 - AllocationBudget();
    FreeMatches(cat);
    for (long budget = 0; budget < needed; ++budget) {
      SCOPED_TRACE(::testing::Message() << "budget " << budget << " of " << needed);
      reportedErrors.clear();
      SetAllocationBudget(budget);
      EXPECT_EQ(GenerateRoundRobin(1, rules), 0);
      EXPECT_TRUE(Matches(cat).empty());
      EXPECT_EQ(cat.matchCount, 0);
      EXPECT_EQ(cat.unplayedCount, 0);
      EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{kOutOfMemory});
    }
  }
  EXPECT_EQ(Players(cat).size(), 9u);
}

// Under the current rules each pool plays in rounds, pools still one
// after the other; a category without pools keeps the pairs' order.
TEST_F(RoundRobin, CurrentRulesPlayEachPoolInRounds) {
  AddInterleavedPools(cat);
  AddPlayer(cat, {"OUT", "", 2, 0});
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kCurrent), 9);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"1:B-C", "1:A-C", "1:A-B", "2:D-G", "2:E-F", "2:D-F", "2:E-G", "2:D-E",
                                    "2:F-G"}));

  cat.poolCount = 0;
  FreePlayers(cat);
  for (const char* n : {"P1", "P2", "P3", "P4"}) AddPlayer(cat, {n});
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kCurrent), 6);
  EXPECT_EQ(MatchPairs(cat), (Pairs{"0:P1-P2", "0:P1-P3", "0:P1-P4", "0:P2-P3", "0:P2-P4", "0:P3-P4"}));
  EXPECT_TRUE(reportedErrors.empty());
}


TEST_F(RoundRobin, MoreThan65535MatchesAreRefused) {
  // 362 players give 65341 matches; with pools of 20, 3 and 2 exactly 65535.
  cat.poolCount = 5;
  AddPool(cat, 1, 362);
  AddPool(cat, 2, 20);
  AddPool(cat, 3, 3);
  AddPool(cat, 4, 2);
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 65535);
  EXPECT_TRUE(reportedErrors.empty());

  AddPool(cat, 5, 2);
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 0);
  EXPECT_TRUE(Matches(cat).empty());
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{kOutOfMemory});

  reportedErrors.clear();
  FreePlayers(cat);
  cat.poolCount = 1;
  AddPool(cat, 1, 363);
  EXPECT_EQ(GenerateRoundRobin(1, Rules::kClassic), 0);
  EXPECT_TRUE(Matches(cat).empty());
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{kOutOfMemory});
}

}  // namespace
}  // namespace zav::core::testing
