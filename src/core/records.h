// The tournament's records: the category slots and the player, match and
// player-reference records that hang from them.
#pragma once
#include <cstdint>

#include "core/bounded_string.h"

namespace zav::core {

using NameText = BoundedString<15>;
using CategoryNameText = BoundedString<20>;
using ClubText = BoundedString<20>;
using AgeText = BoundedString<2>;

// Stage of a category. A knockout stage is the number of matches of its
// round, so the round takes 2 x value players.
using Situation = std::uint8_t;
inline constexpr Situation kUnused = 0;
inline constexpr Situation kPools = 255;
inline constexpr Situation kFinished = 254;
inline constexpr Situation kFinal = 1;  // the last knockout stage: one match
inline constexpr Situation kKnockoutStages[] = {64, 32, 16, 8, 4, 2, 1};

constexpr bool IsKnockout(Situation s) {
  for (Situation stage : kKnockoutStages)
    if (s == stage) return true;
  return false;
}

struct PlayerRecord {
  std::uint16_t number = 0;
  NameText lastName;
  NameText firstName;
  AgeText age;
  ClubText club;
  std::uint8_t inRunning = 0;
  std::uint16_t pool = 0;
  std::int16_t played = 0;
  std::int16_t points = 0;
  std::int16_t sets = 0;
  std::int16_t score = 0;
  PlayerRecord* prev = nullptr;
  PlayerRecord* next = nullptr;
};

struct SetScore {
  std::int16_t score1 = 0;
  std::int16_t score2 = 0;
};

inline constexpr int kSetsPerMatch = 5;

struct MatchRecord {
  std::uint16_t pool = 0;
  PlayerRecord* player1 = nullptr;
  PlayerRecord* player2 = nullptr;
  SetScore setScores[kSetsPerMatch];
  MatchRecord* prev = nullptr;
  MatchRecord* next = nullptr;
};

// A match has a result once its first set has unequal scores.
inline bool HasResult(const MatchRecord& m) { return m.setScores[0].score1 != m.setScores[0].score2; }

struct PlayerRefNode {
  PlayerRecord* player = nullptr;
  std::uint8_t mark = 0;
  PlayerRefNode* prev = nullptr;
  PlayerRefNode* next = nullptr;
};

struct PlayerRefList {
  PlayerRefNode* head = nullptr;
  PlayerRefNode* tail = nullptr;
};

struct CategoryRecord {
  CategoryNameText name;
  Situation situation = kUnused;
  std::uint16_t poolCount = 0;
  std::uint16_t registeredCount = 0;
  std::uint16_t inRunningCount = 0;
  std::uint16_t matchCount = 0;
  std::uint16_t unplayedCount = 0;
  PlayerRecord* firstPlayer = nullptr;
  PlayerRecord* lastPlayer = nullptr;
  MatchRecord* firstMatch = nullptr;
  MatchRecord* lastMatch = nullptr;
};

}  // namespace zav::core
