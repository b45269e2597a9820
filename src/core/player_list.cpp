/*
 * Keeps a category's players in a doubly linked list, added at the end or in name order, sorted by
 * relinking and freed one by one or all together.
 */
#include "core/player_list.h"

#include "core/allocation.h"
#include "core/linked_list.h"
#include "core/orders.h"
#include "core/merge_sort.h"

namespace zav::core {

void AppendPlayer(CategoryRecord& c, PlayerRecord* player) { LinkAtEnd(c.firstPlayer, c.lastPlayer, player); }

void InsertPlayerByName(CategoryRecord& c, PlayerRecord* player) {
  for (PlayerRecord* r = c.firstPlayer; r != nullptr; r = r->next) {
    if (NameBefore(*player, *r)) {
      // Only the head is passed: a node placed before an existing one can never become the tail.
      LinkBefore(c.firstPlayer, r, player);
      return;
    }
  }
  LinkAtEnd(c.firstPlayer, c.lastPlayer, player);
}

void DeletePlayerRecord(CategoryRecord& c, PlayerRecord* player) {
  if (player == nullptr) return;
  Unlink(c.firstPlayer, c.lastPlayer, player);
  FreeRecord(player);
}

void FreePlayers(CategoryRecord& c) { FreeAll(c.firstPlayer, c.lastPlayer, FreeRecord<PlayerRecord>); }

void SortPlayersByName(CategoryRecord& c) { StableSort(c.firstPlayer, c.lastPlayer, NameBefore); }

void ClearResults(CategoryRecord& c) {
  // Pool number and inRunning flag stay as they are, so clearing results does not undo a division
  // or a selection.
  for (PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) {
    p->played = 0;
    p->points = 0;
    p->sets = 0;
    p->score = 0;
  }
}

}  // namespace zav::core
