// The ranking of a category's players in the running, looked at from the
// management menu or, in selection mode, ticked for the next round.
#pragma once
#include <cstdint>

#include "core/records.h"

namespace zav::matches {

// Shows the ranking: the results recomputed, the organizer asked whether a
// category divided into pools is ranked pool by pool, and the list shown
// without selection. Nothing when no player is in the running.
void ShowRanking(int category);

// Recomputes the results and builds the ranked list of the players in the
// running: pool after pool when the category is at the pool stage with
// pools and the organizer answers yes to box 440 (each pool's ties decided
// as the rules in force want), else the whole category.
// Returns the number of nodes; the caller frees the list whenever its head
// is not null (an out-of-memory error, error 1001 shown and `failed` set,
// leaves it half built with the count 0).
std::uint16_t BuildRanking(int category, core::PlayerRefList& list, bool& failed);

// Selection targets: 0 shows the ranking only, 1 lets any number of
// players be selected, 2 to 128 asks for exactly that many.
inline constexpr std::uint16_t kNoSelection = 0;
inline constexpr std::uint16_t kAnyNumber = 1;

// The ranking screen over `count` nodes of `list`. False only when the
// organizer abandoned an incomplete selection; with true in selection mode
// the nodes' marks tell who goes through.
bool RankingScreen(int category, std::uint16_t count, std::uint16_t target, core::PlayerRefList& list);

}  // namespace zav::matches
