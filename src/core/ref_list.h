// Temporary lists of references to a category's players (PlayerRefList),
// built by selection and sorted without moving the players themselves. The
// operation that builds one frees it with FreeRefList whenever the head it
// got back is not null, whatever the count.
#pragma once
#include <cstdint>

#include "core/category_table.h"
#include "core/records.h"

namespace zav::core {

// Orders of SortRefList.
inline constexpr int kNameOrder = 1;
inline constexpr int kPoolOrder = 2;
inline constexpr int kRankingOrder = 3;

// The kinds of BuildRefList that have callers by name.
inline constexpr int kPoolInListOrder = 1;
inline constexpr int kInRunningInListOrder = 4;
inline constexpr int kInRunningRanked = 6;
inline constexpr int kInRunningByPoolRanked = 7;

// Kinds of BuildRefList: which players are taken, in which order.
//   1 pool equal to the given pool, player list order
//   2 pool equal to the given pool, name order
//   3 pool equal to the given pool, ranking order
//   4 inRunning set, player list order
//   5 inRunning set, name order
//   6 inRunning set, ranking order
//   7 inRunning set, grouped by increasing pool and ranked within each pool
// The pool argument matters for kinds 1 to 3 only; any other kind takes no
// player. Every node starts with mark 0.
//
// Returns the number of nodes. When a node cannot be allocated, or the count
// would pass 65535, error 1001 is reported, the scan stops and the result is
// 0; the nodes built so far stay in head and tail for the caller to free.
std::uint16_t BuildRefList(int kind, std::uint16_t pool, CategoryRecord& c, PlayerRefNode*& head,
                           PlayerRefNode*& tail);
inline std::uint16_t BuildRefList(int kind, std::uint16_t pool, int category, PlayerRefNode*& head,
                                  PlayerRefNode*& tail) {
  return BuildRefList(kind, pool, Category(category), head, tail);
}

// The same, telling also whether it failed: a failure on the first node
// gives the same count and empty list as a selection of nobody.
std::uint16_t BuildRefList(int kind, std::uint16_t pool, CategoryRecord& c, PlayerRefNode*& head,
                           PlayerRefNode*& tail, bool& failed);

// Sorts in place, stably: kNameOrder, kPoolOrder or kRankingOrder.
void SortRefList(int order, PlayerRefNode*& head, PlayerRefNode*& tail);

// Frees every node from head on; the players are untouched.
void FreeRefList(PlayerRefNode* head);

// Unlinks one node of the list and frees it.
void RemoveRefNode(PlayerRefNode*& head, PlayerRefNode*& tail, PlayerRefNode* node);

}  // namespace zav::core
