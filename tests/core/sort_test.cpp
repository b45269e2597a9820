#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/linked_list.h"
#include "core/merge_sort.h"
#include "core/orders.h"
#include "core/ref_list.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

// The stable selection sort the lists were sorted with before: it moves
// only the best element, the first of equal ones, before the current one.
template <class Node, class Before>
void SelectionSort(Node*& head, Node*& tail, Before before) {
  Node* current = head;
  while (current != nullptr) {
    Node* best = current;
    for (Node* candidate = current->next; candidate != nullptr; candidate = candidate->next) {
      if (before(*candidate, *best)) best = candidate;
    }
    if (best == current) {
      current = current->next;
      continue;
    }
    Unlink(head, tail, best);
    LinkBefore(head, current, best);
  }
}

bool NodeRanking(const PlayerRefNode& a, const PlayerRefNode& b) { return RankingBefore(*a.player, *b.player); }
bool NodePool(const PlayerRefNode& a, const PlayerRefNode& b) { return PoolBefore(*a.player, *b.player); }
bool NodeName(const PlayerRefNode& a, const PlayerRefNode& b) { return NameBefore(*a.player, *b.player); }

std::vector<PlayerRecord*> Order(PlayerRefNode* head, PlayerRefNode* tail) {
  std::vector<PlayerRecord*> order;
  for (PlayerRefNode* n : Walk(head, tail)) order.push_back(n->player);
  return order;
}

using NodeBefore = bool (*)(const PlayerRefNode&, const PlayerRefNode&);

auto Merge(NodeBefore before) {
  return [before](PlayerRefNode*& head, PlayerRefNode*& tail) { StableSort(head, tail, before); };
}
auto Select(NodeBefore before) {
  return [before](PlayerRefNode*& head, PlayerRefNode*& tail) { SelectionSort(head, tail, before); };
}

// The players of a list of the kind, after the sorts in turn.
template <class... Sorts>
std::vector<PlayerRecord*> Sorted(CategoryRecord& c, int kind, Sorts... sorts) {
  PlayerRefNode *head, *tail;
  BuildRefList(kind, 0, c, head, tail);
  (sorts(head, tail), ...);
  std::vector<PlayerRecord*> order = Order(head, tail);
  if (head != nullptr) FreeRefList(head);
  return order;
}

class Sort : public CoreTest {};

TEST_F(Sort, MergeSortGivesTheSelectionSortOrderOnRandomLists) {
  std::mt19937 random(20240611);
  // Sizes around the merge runs' powers of two; small value ranges so that
  // ties abound and stability shows.
  for (int size : {0, 1, 2, 3, 5, 8, 17, 31, 64, 100, 257, 600}) {
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(::testing::Message() << size << " players, round " << round);
      FreePlayers(cat);
      for (int i = 0; i < size; ++i) {
        AddPlayer(cat, {std::string(1, static_cast<char>('A' + random() % 4)),
                        std::string(1, static_cast<char>('a' + random() % 3)),
                        static_cast<std::uint16_t>(random() % 4), 1, static_cast<std::int16_t>(random() % 3),
                        static_cast<std::int16_t>(static_cast<int>(random() % 5) - 2),
                        static_cast<std::int16_t>(static_cast<int>(random() % 7) - 3)});
      }
      for (NodeBefore before : {NodeRanking, NodePool, NodeName}) {
        EXPECT_EQ(Sorted(cat, 4, Merge(before)), Sorted(cat, 4, Select(before)));
        // A second key sorted after the first, as the ranking by pool was.
        EXPECT_EQ(Sorted(cat, 4, Merge(before), Merge(NodePool)), Sorted(cat, 4, Select(before), Select(NodePool)));
      }
      // The ranking by pool, one sort now, against the old two.
      EXPECT_EQ(Sorted(cat, 7), Sorted(cat, 4, Select(NodeRanking), Select(NodePool)));
      EXPECT_EQ(Sorted(cat, 6), Sorted(cat, 4, Select(NodeRanking)));

      // The player list itself, by name, against copies sorted the old way.
      std::uint16_t number = 0;
      std::vector<PlayerRecord> copies;
      for (PlayerRecord* p = cat.firstPlayer; p != nullptr; p = p->next) {
        p->number = number++;
        copies.push_back(*p);
      }
      PlayerRecord *head = nullptr, *tail = nullptr;
      for (PlayerRecord& p : copies) LinkAtEnd(head, tail, &p);
      SelectionSort(head, tail, NameBefore);
      SortPlayersByName(cat);
      std::vector<std::uint16_t> expected, sorted;
      for (PlayerRecord* p : Walk(head, tail)) expected.push_back(p->number);
      for (PlayerRecord* p : Players(cat)) sorted.push_back(p->number);
      EXPECT_EQ(sorted, expected);
    }
  }
}

}  // namespace
}  // namespace zav::core::testing
