/*
 * Adjusts the counters while the player and his matches can still be read, then frees the matches
 * and lastly the player, so no match left in the list points to him.
 */
#include "core/player_removal.h"

#include "core/match_list.h"
#include "core/player_list.h"

namespace zav::core {

void RemovePlayer(CategoryRecord& c, PlayerRecord* player) {
  if (c.registeredCount > 0) --c.registeredCount;
  if (player->inRunning != 0 && c.inRunningCount > 0) --c.inRunningCount;
  for (MatchRecord* match = c.firstMatch; match != nullptr;) {
    // Read first, because the match may be freed below.
    MatchRecord* next = match->next;
    if (match->player1 == player || match->player2 == player) {
      if (c.matchCount > 0) --c.matchCount;
      if (!HasResult(*match) && c.unplayedCount > 0) --c.unplayedCount;
      DeleteMatchRecord(c, match);
    }
    match = next;
  }
  DeletePlayerRecord(c, player);
}

}  // namespace zav::core
