/*
 * Builds the short form of a player's name, leaving out the initial when the last name is already
 * long.
 */
#include "matches/short_name.h"

namespace zav::matches {

namespace {
// With blank, initial and point, a 12-character last name takes 15 places.
constexpr std::size_t kLongestNameWithInitial = 12;
}

std::string ShortName(const core::PlayerRecord* player) {
  if (player == nullptr) return {};
  std::string name(player->lastName.view());
  if (player->lastName.length <= kLongestNameWithInitial && !player->firstName.empty()) {
    name += ' ';
    name += player->firstName.view()[0];
    name += '.';
  }
  return name;
}

}  // namespace zav::matches
