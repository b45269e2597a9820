// What the management menu's entries call in the other parts of the
// program: the player picker and the round's screens.
#pragma once
#include "core/records.h"

namespace zav::shell {

// The player picker over the player panel: the chosen player, or null on
// Escape. The category must have at least one player.
core::PlayerRecord* PickPlayer(int category);

// The ranking, by pool or for the whole category.
void ShowCategoryRanking(int category);
// Division (or redivision) into pools.
void DivideCategoryIntoPools(int category);
// True when matches were created.
bool CreateCategoryMatches(int category);
// The results list.
void EncodeCategoryResults(int category);
// The passage to the next round.
void PassCategoryToNextRound(int category);

}  // namespace zav::shell
