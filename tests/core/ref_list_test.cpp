/*
 * Checks the lists of nodes that point at a category's players. BuildRefList picks players by
 * kind, links a node for each and puts the nodes in order; sorting, removing and freeing then work
 * on the nodes, while the players and their own list stay as they were. The caller frees what it
 * gets, including the partial list left by a failed build.
 */
#include <gtest/gtest.h>

#include "core/orders.h"
#include "core/ref_list.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

using RefList = CoreTest;
using Names = std::vector<std::string>;

// In list order. MARTIN, ANDRE and LEROY are equal in ranking, and name order
// would put them the other way round, so a sort that is not stable shows.
void AddMixedPlayers(CategoryRecord& c) {
  // The numbers are pool, in the running, points, sets and score.
  AddPlayer(c, {"MARTIN", "", 2, 1, 1, 0, 5});
  AddPlayer(c, {"BERNARD", "", 1, 0, 3, 0, 0});
  AddPlayer(c, {"DUBOIS", "", 2, 1, 3, 2, 10});
  AddPlayer(c, {"ANDRE", "", 1, 1, 1, 0, 5});
  AddPlayer(c, {"PETIT", "", 0, 1, 2, -1, 0});
  AddPlayer(c, {"LEROY", "", 2, 0, 1, 0, 5});
}

// Kinds 1 to 3 take one pool, whether or not its players are in the running, in list, name and
// ranking order. Kinds 4 to 6 take the players in the running in the same three orders, and kind 7
// ranks them within each pool. LEROY, who is out of the running, thus shows up only in the first
// three.
TEST_F(RefList, KindsSelectAndOrder) {
  AddMixedPlayers(cat);
  struct Case {
    int kind;
    std::uint16_t pool;
    Names expected;
  } cases[] = {
      {1, 2, {"MARTIN", "DUBOIS", "LEROY"}},  // the flag is ignored
      {1, 1, {"BERNARD", "ANDRE"}},
      {1, 3, {}},
      {2, 2, {"DUBOIS", "LEROY", "MARTIN"}},
      {3, 2, {"DUBOIS", "MARTIN", "LEROY"}},
      {3, 1, {"BERNARD", "ANDRE"}},
      {4, 9, {"MARTIN", "DUBOIS", "ANDRE", "PETIT"}},  // the pool is ignored
      {5, 9, {"ANDRE", "DUBOIS", "MARTIN", "PETIT"}},
      {6, 9, {"DUBOIS", "PETIT", "MARTIN", "ANDRE"}},
      {7, 9, {"PETIT", "ANDRE", "DUBOIS", "MARTIN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " pool " << c.pool);
    PlayerRefNode *head, *tail;
    // Both pointers are unset here, so BuildRefList has to fill them even when nobody matches, as
    // for pool 3.
    const std::uint16_t count = BuildRefList(c.kind, c.pool, 1, head, tail);
    EXPECT_EQ(count, c.expected.size());
    EXPECT_EQ(RefNames(head, tail), c.expected);
    for (PlayerRefNode* n : Walk(head, tail)) EXPECT_EQ(n->mark, 0);
    if (head != nullptr) FreeRefList(head);
  }
  EXPECT_TRUE(reportedErrors.empty());
  // Ten lists have been built and freed by now, and the six players are still there: a node does
  // not own its player.
  EXPECT_EQ(Players(cat).size(), 6u);
}

TEST_F(RefList, KindSevenRanksWithinEachPool) {
  // Pools 2, 1, 2 ranked first, second and third overall; then a long list
  // where every pool has ties left in list order.
  AddPlayer(cat, {"A", "", 2, 1, 9});
  AddPlayer(cat, {"B", "", 1, 1, 5});
  AddPlayer(cat, {"C", "", 2, 1, 1});
  PlayerRefNode *head, *tail;
  // By ranking alone the order would be A, B, C with 9, 5 and 1 points. The pool comes first, so B
  // of pool 1 leads.
  EXPECT_EQ(BuildRefList(7, 0, 1, head, tail), 3);
  EXPECT_EQ(RefNames(head, tail), (Names{"B", "A", "C"}));
  FreeRefList(head);

  FreePlayers(cat);
  for (int i = 0; i < 40; ++i) {
    // Pools repeat every 3 players and points and sets every 4, so players 12 apart tie: 0, 12, 24
    // and 36 share pool 3 and 0 points.
    const std::uint16_t pool = static_cast<std::uint16_t>(3 - i % 3);
    AddPlayer(cat, {std::to_string(i), "", pool, 1, static_cast<std::int16_t>(i % 4), static_cast<std::int16_t>(i % 2)});
  }
  EXPECT_EQ(BuildRefList(7, 0, 1, head, tail), 40);
  const std::vector<PlayerRefNode*> nodes = Walk(head, tail);
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    const PlayerRecord& a = *nodes[i - 1]->player;
    const PlayerRecord& b = *nodes[i]->player;
    SCOPED_TRACE(std::string(a.lastName.view()) + " then " + std::string(b.lastName.view()));
    ASSERT_LE(a.pool, b.pool);
    if (a.pool != b.pool) continue;
    ASSERT_FALSE(RankingBefore(b, a));
    if (!RankingBefore(a, b)) {  // a tie: list order, which the names number
      ASSERT_LT(std::stoi(std::string(a.lastName.view())), std::stoi(std::string(b.lastName.view())));
    }
  }
  FreeRefList(head);
}

TEST_F(RefList, SortByPoolKeepsEqualPoolsInOrder) {
  AddPlayer(cat, {"A", "", 3});
  AddPlayer(cat, {"B", "", 1});
  AddPlayer(cat, {"C", "", 2});
  AddPlayer(cat, {"D", "", 1});
  AddPlayer(cat, {"E", "", 0});
  PlayerRefNode *head, *tail;
  BuildRefList(4, 0, 1, head, tail);
  SortRefList(kPoolOrder, head, tail);
  // B and D share pool 1 and stay in list order.
  EXPECT_EQ(RefNames(head, tail), (Names{"E", "B", "D", "C", "A"}));
  SortRefList(kNameOrder, head, tail);
  EXPECT_EQ(RefNames(head, tail), (Names{"A", "B", "C", "D", "E"}));
  FreeRefList(head);
  // Sorting the nodes twice has not moved the players in the category's own list.
  EXPECT_EQ(PlayerNames(cat), (Names{"A", "B", "C", "D", "E"}));
}

TEST_F(RefList, RemoveNodeLeavesPlayersAlone) {
  struct Case {
    int size, removed;
    Names left;
  } cases[] = {
      {1, 0, {}},
      {3, 0, {"B", "C"}},
      {3, 1, {"A", "C"}},
      {3, 2, {"A", "B"}},
  };
  const char* names[] = {"A", "B", "C"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "remove " << c.removed << " of " << c.size);
    FreePlayers(cat);
    for (int i = 0; i < c.size; ++i) AddPlayer(cat, {names[i]});
    PlayerRefNode *head, *tail;
    BuildRefList(4, 0, 1, head, tail);
    RemoveRefNode(head, tail, Walk(head, tail)[c.removed]);
    EXPECT_EQ(RefNames(head, tail), c.left);
    // Removing the only node leaves a null head and nothing to free.
    if (head != nullptr) FreeRefList(head);
    EXPECT_EQ(Players(cat).size(), static_cast<std::size_t>(c.size));
  }
}

TEST_F(RefList, FailedAllocationHandsBackThePartialList) {
  AddMixedPlayers(cat);  // kind 6 takes MARTIN, DUBOIS, ANDRE, PETIT
  for (long budget = 0; budget < 4; ++budget) {
    SCOPED_TRACE(::testing::Message() << "budget " << budget);
    // Reported errors pile up over the loop, so each round starts clean to see exactly one.
    reportedErrors.clear();
    SetAllocationBudget(budget);
    PlayerRefNode *head, *tail;
    bool failed = false;
    // The return value is 0 even when nodes were built, so a caller can tell a failure from an
    // empty list only by the flag, and must still free the nodes.
    EXPECT_EQ(BuildRefList(6, 0, cat, head, tail, failed), 0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{kOutOfMemory});
    // Unsorted: the nodes built, in list order.
    const Names all{"MARTIN", "DUBOIS", "ANDRE", "PETIT"};
    // With a budget of 2 the list is MARTIN, DUBOIS; ranking would have put DUBOIS first, so this
    // also shows that no sort took place.
    EXPECT_EQ(RefNames(head, tail), Names(all.begin(), all.begin() + budget));
    if (head != nullptr) FreeRefList(head);
  }
  SetAllocationBudget(4);
  PlayerRefNode *head, *tail;
  // Starts as true, so a successful build has to clear it.
  bool failed = true;
  // Four allocations are enough for four players: one for each node, none for the sort.
  EXPECT_EQ(BuildRefList(6, 0, cat, head, tail, failed), 4);
  EXPECT_FALSE(failed);
  FreeRefList(head);
}

// The count has 16 bits, so 65535 is the most it can hold. One more player would wrap it to 0, and
// the build reports an error instead.
TEST_F(RefList, CountNeverWraps) {
  for (int i = 0; i < 65535; ++i) AddPlayer(cat, {"P"});
  PlayerRefNode *head, *tail;
  EXPECT_EQ(BuildRefList(4, 0, 1, head, tail), 65535);
  EXPECT_TRUE(reportedErrors.empty());
  FreeRefList(head);

  AddPlayer(cat, {"P"});
  EXPECT_EQ(BuildRefList(4, 0, 1, head, tail), 0);
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{kOutOfMemory});
  // The nodes up to the limit are handed back as after a failed allocation, and are still the
  // caller's to free.
  EXPECT_EQ(Walk(head, tail).size(), 65535u);
  FreeRefList(head);
}

}  // namespace
}  // namespace zav::core::testing
