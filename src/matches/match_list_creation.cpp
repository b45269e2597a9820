/*
 * Replaces a category's matches with those of its current round: an existing list is cleared only
 * once the organizer agrees, then the matches come from the pairing screen or the round robins.
 */
#include "matches/match_list_creation.h"

#include <cstdint>

#include "core/category_table.h"
#include "core/match_creation.h"
#include "core/player_list.h"
#include "core/round_robin.h"
#include "matches/pairing_screen.h"
#include "settings/settings.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"

namespace zav::matches {

bool CreateMatchList(int category) {
  core::CategoryRecord& c = core::Category(category);
  if (c.matchCount != 0) {
    if (!tui::MessageBox(tui::kRecreateMatchListBox)) return false;
    // From here the former matches are gone, even when a check below refuses.
    core::ClearMatchList(c);
    core::ClearResults(c);
  }
  std::uint16_t created = 0;
  if (core::IsKnockout(c.situation)) {
    // Round 16 needs 32 players in the running.
    if (c.inRunningCount != 2 * c.situation) {
      ShowRoundPlayersBox(c.situation);
      return false;
    }
    created = PairingScreen(category);
  } else {
    if (!core::PoolNumbersValid(c)) {
      tui::MessageBox(tui::kBadPoolNumbersBox);
      return false;
    }
    created = core::GenerateRoundRobin(c, settings::Settings.rules);
  }
  return created > 0;
}

}  // namespace zav::matches
