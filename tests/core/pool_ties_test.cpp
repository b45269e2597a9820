#include "core/pool_ties.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/match_list.h"
#include "core/ref_list.h"
#include "core/results.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

using Names = std::vector<std::string>;

struct Played {
  const char* a;
  const char* b;
  std::initializer_list<int> scores;  // a1, b1, a2, b2, ...
};

struct Case {
  const char* what;
  std::initializer_list<std::pair<const char*, std::uint16_t>> players;  // name, pool (list order)
  std::initializer_list<Played> matches;
  Names classic;  // the ranking by separate pools under each rule
  Names current;
};

class PoolTies : public CoreTest {
 protected:
  void Load(const Case& k) {
    FreeMatches(cat);
    FreePlayers(cat);
    std::map<std::string, PlayerRecord*> byName;
    cat.situation = kPools;
    for (auto [name, pool] : k.players) {
      byName[name] = AddPlayer(cat, {name, "", pool});
      if (pool > cat.poolCount) cat.poolCount = pool;
    }
    for (const Played& p : k.matches) {
      MatchRecord* m = NewRecord<MatchRecord>();
      m->player1 = byName.at(p.a);
      m->player2 = byName.at(p.b);
      m->pool = m->player1->pool;
      int i = 0;
      for (int s : p.scores) {
        (i % 2 == 0 ? m->setScores[i / 2].score1 : m->setScores[i / 2].score2) = static_cast<std::int16_t>(s);
        ++i;
      }
      AppendMatch(cat, m);
    }
    RecomputeResults(cat);
  }
  Names Ranked(Rules rules) {
    PlayerRefNode* head = nullptr;
    PlayerRefNode* tail = nullptr;
    BuildRefList(kInRunningByPoolRanked, 0, cat, head, tail);
    EXPECT_TRUE(BreakPoolTies(cat, rules, head, tail));
    Names names = RefNames(head, tail);
    FreeRefList(head);
    return names;
  }
};

TEST_F(PoolTies, EqualPlayersAreDecidedByTheMatchesBetweenThem) {
  const Case cases[] = {
      {"two equal on points: their match against the set difference",
       {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}},
       {{"A", "B", {11, 9, 9, 11, 11, 9}},
        {"A", "C", {3, 11, 5, 11}},
        {"A", "D", {11, 5, 5, 11, 11, 7}},
        {"B", "C", {11, 4, 11, 4}},
        {"B", "D", {11, 3, 11, 3}},
        {"C", "D", {11, 8, 8, 11, 9, 11}}},
       {"B", "A", "C", "D"},
       {"A", "B", "D", "C"}},
      {"three equal in a circle: the ratio of sets among them, then no restart needed",
       {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}},
       {{"A", "B", {11, 5, 11, 5}},
        {"B", "C", {11, 5, 5, 11, 11, 5}},
        {"C", "A", {11, 5, 5, 11, 11, 5}},
        {"A", "D", {11, 5, 5, 11, 11, 5}},
        {"B", "D", {11, 5, 11, 5}},
        {"C", "D", {11, 5, 11, 5, 11, 5}}},
       {"C", "A", "B", "D"},
       {"A", "C", "B", "D"}},
      {"broken at the second step, started again for the two still equal",
       // Sets among the three: A 4/2, B 3/4, C 3/4; B and C then go by
       // their own match, which B won, though C has the better ratio of
       // points among the three and the better score.
       {{"A", 1}, {"B", 1}, {"C", 1}},
       {{"A", "B", {11, 5, 11, 5, 11, 5}},
        {"B", "C", {11, 9, 9, 11, 11, 9, 11, 9}},
        {"C", "A", {11, 2, 2, 11, 11, 2}}},
       {"A", "C", "B"},
       {"A", "B", "C"}},
      {"the first step puts one first, the steps start again for the other three",
       // A, B, C and D have 3 points each. Among them A won all three, B,
       // C and D one each in a circle, which their ratio of sets among
       // the three decides (B 3/2, D 3/3, C 2/3). A lost both his matches
       // against E and F, so his set difference is the worst of the four.
       {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}},
       {{"A", "B", {11, 9, 9, 11, 11, 9}},
        {"A", "C", {11, 9, 9, 11, 11, 9}},
        {"A", "D", {11, 9, 9, 11, 11, 9}},
        {"E", "A", {11, 5, 11, 5}},
        {"F", "A", {11, 5, 11, 5}},
        {"B", "C", {11, 5, 11, 5}},
        {"C", "D", {11, 5, 5, 11, 11, 5}},
        {"D", "B", {11, 5, 5, 11, 11, 5}},
        {"B", "E", {11, 3, 11, 3}},
        {"B", "F", {11, 3, 11, 3}},
        {"C", "E", {11, 3, 11, 3}},
        {"C", "F", {11, 3, 11, 3}},
        {"D", "E", {11, 3, 11, 3}},
        {"D", "F", {11, 3, 11, 3}},
        {"E", "F", {11, 7, 11, 7}}},
       {"B", "D", "C", "A", "E", "F"},
       {"A", "B", "D", "C", "E", "F"}},
      {"equal after every step: the described order stays",
       {{"B", 1}, {"A", 1}, {"C", 1}},
       {{"B", "A", {11, 5, 5, 11, 11, 5}}, {"A", "C", {11, 5, 5, 11, 11, 5}}, {"C", "B", {11, 5, 5, 11, 11, 5}}},
       {"B", "A", "C"},
       {"B", "A", "C"}},
      {"pools apart: pool 2 is decided on points among its three, pool 1 has no tie",
       {{"P", 2}, {"A", 1}, {"Q", 2}, {"B", 1}, {"R", 2}},
       {{"A", "B", {11, 5, 11, 5}},
        {"P", "Q", {5, 11, 5, 11}},
        {"Q", "R", {5, 11, 5, 11}},
        {"R", "P", {5, 11, 8, 11}}},
       {"A", "B", "R", "Q", "P"},
       {"A", "B", "R", "Q", "P"}},
      {"a pool half played: unplayed matches count for nothing",
       {{"A", 1}, {"B", 1}, {"C", 1}},
       {{"C", "B", {11, 9, 11, 9}}, {"A", "B", {}}, {"A", "C", {}}},
       {"C", "A", "B"},
       {"C", "A", "B"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Load(k);
    EXPECT_EQ(Ranked(Rules::kClassic), k.classic);
    EXPECT_EQ(Ranked(Rules::kCurrent), k.current);
  }
}

TEST_F(PoolTies, AFailedAllocationKeepsTheDescribedOrder) {
  Load({"", {{"A", 1}, {"B", 1}}, {{"B", "A", {11, 0}}, {"A", "B", {11, 0, 11, 0}}}, {}, {}});
  PlayerRefNode* head = nullptr;
  PlayerRefNode* tail = nullptr;
  BuildRefList(kInRunningByPoolRanked, 0, cat, head, tail);
  const Names before = RefNames(head, tail);
  SetAllocationBudget(2);
  EXPECT_FALSE(BreakPoolTies(cat, Rules::kCurrent, head, tail));
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{kOutOfMemory});
  EXPECT_EQ(RefNames(head, tail), before);
  FreeRefList(head);
}

}  // namespace
}  // namespace zav::core::testing
