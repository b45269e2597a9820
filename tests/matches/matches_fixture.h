// What the result, ranking and passage screen tests share: the player
// screen fixture, matches with given scores, and typing a result.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "players/player_fixture.h"

namespace zav::matches::testing {

class MatchScreenTest : public players::testing::PlayerScreenTest {
 protected:
  // A match with the scores a1, b1, a2, b2, ... (the rest 0), counted as
  // match creation counts it and as its first result would.
  core::MatchRecord* Match(core::CategoryRecord& c, core::PlayerRecord* a, core::PlayerRecord* b,
                           std::initializer_list<int> scores, std::uint16_t pool = 0) {
    core::MatchRecord* m = AddMatch(c, a, b, false);
    m->pool = pool;
    int i = 0;
    for (int s : scores) {
      (i % 2 == 0 ? m->setScores[i / 2].score1 : m->setScores[i / 2].score2) = static_cast<std::int16_t>(s);
      ++i;
    }
    if (core::HasResult(*m)) --c.unplayedCount;
    return m;
  }
  // Types each score into the editor that is open, leaving it with Enter,
  // then goes to OK and presses it.
  void TypeResult(std::initializer_list<std::string_view> scores) {
    for (std::string_view s : scores) {
      Type(s);
      Enter();
    }
    Ext(tui::scan::kPgDn);
    Enter();
  }
  bool Shows(std::string_view utf8) { return script().Dump().find(utf8) != std::string::npos; }
  static std::string Scores(const core::MatchRecord& m) {
    std::string s;
    for (const core::SetScore& set : m.setScores) s += std::to_string(set.score1) + "-" + std::to_string(set.score2) + " ";
    return s;
  }
};

}  // namespace zav::matches::testing
