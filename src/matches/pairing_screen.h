// The pairing of a knockout round by hand: the players still to pair on
// the left, the matches formed so far on the right.
#pragma once
#include <cstdint>
#include <string>

#include "core/records.h"

namespace zav::matches {

// Shows the OK box that tells how many players the round takes.
void ShowRoundPlayersBox(core::Situation situation);

// How a match line names a player: the last name, and, when it has at most
// 12 characters and a first name exists, a blank, its initial and a point.
std::string ShortName(const core::PlayerRecord& player);

// Pairs the players in the running of the category, two by two, each pair
// a new match appended as soon as it is complete. Returns the number of
// matches created; 0, and no match kept, when the organizer abandons or
// memory runs out, or when the players in the running do not fill the
// round (its box shown).
std::uint16_t PairingScreen(int category);

}  // namespace zav::matches
