// The pairing of a knockout round by hand: the players still to pair on
// the left, the matches formed so far on the right.
#pragma once
#include <cstdint>

#include "core/records.h"

namespace zav::matches {

// Shows the OK box that tells how many players the round takes.
void ShowRoundPlayersBox(core::Situation situation);

// Pairs the players in the running of the category, two by two, each pair
// a new match appended as soon as it is complete. Returns the number of
// matches created; 0, and no match kept, when the organizer abandons or
// memory runs out, or when the players in the running do not fill the
// round (its box shown).
std::uint16_t PairingScreen(int category);

}  // namespace zav::matches
