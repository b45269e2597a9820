// What no save of the program can hold. A restore refuses a save set that
// holds any of it (error 1010), since the screens can never have made it:
// it comes from a damaged or a forged file, and the screens that would
// work on it count on what they always produce.
//
// A category's stage:
//   - a Situation other than the ones the program stores;
//   - a knockout round with more players in the running than it takes
//     (2 x situation) or more matches than it has (situation); a finished
//     category with any match;
//   - more than 65535 players or matches (its counters hold no more).
// A player's record:
//   - a number another player of the same category already has (a match
//     could not tell them apart).
// A match's record:
//   - a player meeting himself;
//   - a score outside 0 to 99 (the result dialog takes two digits), or a
//     set played after the first 0-0 set (the dialog refuses one);
//   - a pool number (not 0) outside 1 to poolCount, or other than the pool
//     of either player, or in a category not at the pool stage (knockout
//     matches have pool 0).
// What is sound and stays accepted: a player in the running in a finished
// category (registered after the end); a knockout match whose players keep
// the pool of the pool stage; a set score that the scoring rule in force
// would refuse (the rule may have changed since the save, and a stored
// result is never checked again).
#pragma once
#include <cstdint>

#include "core/records.h"

namespace zav::storage {

inline constexpr std::uint16_t kIncoherentSave = 1010;  // "Données sauvegardées incohérentes."

// A Situation the program stores, unused slots included.
bool SituationCanBeSaved(core::Situation s);

// Whether `player`, as read, can follow the players of `c` read before it
// (c's counters count those). The number is checked by the caller, which
// keeps the numbers of the category.
bool PlayerCanJoin(const core::CategoryRecord& c, const core::PlayerRecord& player);

// Whether `match`, as read and linked to its two players, can follow the
// matches of `c` read before it.
bool MatchCanJoin(const core::CategoryRecord& c, const core::MatchRecord& match);

}  // namespace zav::storage
