/*
 * Builds linked lists of nodes that point at a category's players, then sorts, trims or frees
 * them. BuildRefList walks the player list once, appends a node for each player that Selects
 * accepts, and hands the complete list to SortForKind. That helper goes through SortRefList for a
 * single order and calls StableSort itself for the combined one.
 */
#include "core/ref_list.h"

#include "core/allocation.h"
#include "core/linked_list.h"
#include "core/merge_sort.h"
#include "core/orders.h"
#include "core/report.h"

namespace zav::core {

namespace {

bool Selects(int kind, std::uint16_t pool, const PlayerRecord& p) {
  if (kind >= 1 && kind <= 3) return p.pool == pool;
  if (kind >= 4 && kind <= 7) return p.inRunning != 0;
  return false;
}

// Turns an order on players into one on nodes. It follows both player pointers unchecked, so a
// node needs its player set before the list is sorted.
template <bool (*Before)(const PlayerRecord&, const PlayerRecord&)>
bool NodeBefore(const PlayerRefNode& a, const PlayerRefNode& b) {
  return Before(*a.player, *b.player);
}

bool PoolThenRankingBefore(const PlayerRecord& a, const PlayerRecord& b) {
  if (a.pool != b.pool) return PoolBefore(a, b);
  return RankingBefore(a, b);
}

void SortForKind(int kind, PlayerRefNode*& head, PlayerRefNode*& tail) {
  switch (kind) {
    case 2:
    case 5:
      SortRefList(kNameOrder, head, tail);
      break;
    case 3:
    case 6:
      SortRefList(kRankingOrder, head, tail);
      break;
    case 7:
      // One stable sort on pool, then ranking: the order a ranking sort
      // followed by a stable pool sort gives, in one pass of merges.
      StableSort(head, tail, NodeBefore<PoolThenRankingBefore>);
      break;
    default:
      break;
  }
}

}  // namespace

std::uint16_t BuildRefList(int kind, std::uint16_t pool, CategoryRecord& c, PlayerRefNode*& head,
                           PlayerRefNode*& tail, bool& failed) {
  head = nullptr;
  tail = nullptr;
  failed = false;
  std::uint16_t count = 0;
  for (PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) {
    if (!Selects(kind, pool, *p)) continue;
    // The limit is tested before allocating, so count cannot wrap to 0: with 65535 nodes made, one
    // more selected player takes the failure path.
    PlayerRefNode* node = count < UINT16_MAX ? NewRecord<PlayerRefNode>() : nullptr;
    if (node == nullptr) {
      ReportError(kOutOfMemory);
      failed = true;
      return 0;
    }
    node->player = p;
    node->mark = 0;
    LinkAtEnd(head, tail, node);
    ++count;
  }
  // Kinds 1 and 4 fall through to the default case there and keep list order.
  if (count > 0) SortForKind(kind, head, tail);
  return count;
}

std::uint16_t BuildRefList(int kind, std::uint16_t pool, CategoryRecord& c, PlayerRefNode*& head,
                           PlayerRefNode*& tail) {
  bool failed = false;
  return BuildRefList(kind, pool, c, head, tail, failed);
}

void SortRefList(int order, PlayerRefNode*& head, PlayerRefNode*& tail) {
  switch (order) {
    case kNameOrder:
      StableSort(head, tail, NodeBefore<NameBefore>);
      break;
    case kPoolOrder:
      StableSort(head, tail, NodeBefore<PoolBefore>);
      break;
    case kRankingOrder:
      StableSort(head, tail, NodeBefore<RankingBefore>);
      break;
    default:
      break;
  }
}

void FreeRefList(PlayerRefNode* head) {
  // The head comes by value, so the caller's own head and tail still hold the old addresses
  // afterwards.
  PlayerRefNode* tail = nullptr;
  FreeAll(head, tail, FreeRecord<PlayerRefNode>);
}

void RemoveRefNode(PlayerRefNode*& head, PlayerRefNode*& tail, PlayerRefNode* node) {
  if (node == nullptr) return;
  Unlink(head, tail, node);
  FreeRecord(node);
}

}  // namespace zav::core
