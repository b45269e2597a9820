// Small tournaments for the save file tests, built straight into the table.
#pragma once
#include <string_view>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"

namespace zav::storage::testing {

// Fills the category table directly and keeps its counters in step with the player and match
// lists. Players come before matches, because AddMatch links the records whose pointers AddPlayer
// returned.
struct PlayerFields {
  std::string_view lastName, firstName, age, club;
  std::uint8_t inRunning = 1;
  std::uint16_t pool = 0;
  std::int16_t played = 0, points = 0, sets = 0, score = 0;
};

// Leaves the counters as they stand, so a slot used before needs the table reset first.
inline void AddCategory(int n, std::string_view name, core::Situation situation, std::uint16_t poolCount = 0) {
  core::CategoryRecord& c = core::Category(n);
  c.name.assign(name);
  c.situation = situation;
  c.poolCount = poolCount;
}

inline core::PlayerRecord* AddPlayer(int n, const PlayerFields& f) {
  auto* p = core::NewRecord<core::PlayerRecord>();
  p->lastName.assign(f.lastName);
  p->firstName.assign(f.firstName);
  p->age.assign(f.age);
  p->club.assign(f.club);
  p->inRunning = f.inRunning;
  p->pool = f.pool;
  p->played = f.played;
  p->points = f.points;
  p->sets = f.sets;
  p->score = f.score;
  core::AppendPlayer(n, p);
  core::CategoryRecord& c = core::Category(n);
  ++c.registeredCount;
  // Adds the flag itself, so inRunning must be 0 or 1: four players with 1 and one with 0 give 5
  // registered, 4 in the running.
  c.inRunningCount += f.inRunning;
  return p;
}

inline core::MatchRecord* AddMatch(int n, std::uint16_t pool, core::PlayerRecord* one, core::PlayerRecord* two,
                                   std::initializer_list<core::SetScore> sets = {}) {
  auto* m = core::NewRecord<core::MatchRecord>();
  m->pool = pool;
  m->player1 = one;
  m->player2 = two;
  int k = 0;
  // The list must not be longer than setScores, as k is not checked.
  for (const core::SetScore& s : sets) m->setScores[k++] = s;
  core::AppendMatch(n, m);
  core::CategoryRecord& c = core::Category(n);
  ++c.matchCount;
  // Comes after the scores are copied, since HasResult looks at the record.
  if (!core::HasResult(*m)) ++c.unplayedCount;
  return m;
}

}  // namespace zav::storage::testing
