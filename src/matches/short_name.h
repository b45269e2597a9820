// How the match lists name a player in little room.
#pragma once
#include <string>

#include "core/records.h"

namespace zav::matches {

// The last name, followed, when it has at most 12 characters and a first
// name exists, by a blank, the first name's initial and a point; empty for
// no player.
std::string ShortName(const core::PlayerRecord* player);

}  // namespace zav::matches
