// The rules a tournament is played under. Core takes the rule as an
// argument wherever it decides something by it (the score check, the order
// of a pool's matches, the ranking of a pool), so it never reads a setting.
#pragma once
#include <cstdint>

namespace zav::core {

enum class Rules : std::uint8_t {
  // Sets to 21 (or 11-0), pool matches pair by pair in list order, ties
  // of a pool ranked on sets then score: the program's own first rules.
  kClassic,
  // Sets to 11, pool matches in rounds, ties of a pool decided by the
  // matches between the equal players.
  kCurrent,
};

}  // namespace zav::core
