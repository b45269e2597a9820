// Shared by the print tests: records and categories made to measure, an
// empty tournament with reported errors recorded, and the report's lines
// collected.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/report.h"
#include "print/report_lines.h"
#include "support/cp437_text.h"

namespace zav::print::testing {

// Test sources are UTF-8 while the program's texts are in code page 437: an é written as two bytes
// here becomes the single byte 0x82.
inline std::string Cp(std::string_view utf8) { return zav::testing::Cp437(utf8); }

inline core::PlayerRecord PlayerOf(std::string_view last, std::string_view first = "", std::string_view age = "",
                                   std::string_view club = "") {
  core::PlayerRecord p;
  p.lastName.assign(last);
  p.firstName.assign(first);
  p.age.assign(age);
  p.club.assign(club);
  return p;
}

// Sets beyond kSetsPerMatch are dropped, and missing ones keep the record's initial scores: {{21,
// 14}, {21, 9}} fills entries 0 and 1. The match holds the two pointers without owning the
// players.
inline core::MatchRecord MatchOf(core::PlayerRecord* a, core::PlayerRecord* b,
                                 const std::vector<std::pair<int, int>>& sets) {
  core::MatchRecord m;
  m.player1 = a;
  m.player2 = b;
  for (std::size_t k = 0; k < sets.size() && k < core::kSetsPerMatch; ++k)
    m.setScores[k] = {static_cast<std::int16_t>(sets[k].first), static_cast<std::int16_t>(sets[k].second)};
  return m;
}

// A category in use, and players and matches counted as the screens would.
inline core::CategoryRecord& MakeCategory(core::Situation situation, std::uint16_t pools, int number = 1,
                                          std::string_view name = "JUNIORS") {
  // This is the table's own record, not a copy. Just the name, situation and pool count are set,
  // so players and counts from an earlier use of the same number remain unless the table was
  // reset.
  core::CategoryRecord& c = core::Category(number);
  c.name.assign(name);
  c.situation = situation;
  c.poolCount = pools;
  return c;
}

inline core::PlayerRecord* AddPlayer(core::CategoryRecord& c, std::string_view last, std::string_view first,
                                     std::uint16_t pool = 0, std::string_view age = "", std::string_view club = "",
                                     std::uint8_t inRunning = 1) {
  // The record is filled as a whole before AppendPlayer links it. Assigning it afterwards would
  // overwrite the links of the list.
  auto* p = core::NewRecord<core::PlayerRecord>();
  *p = PlayerOf(last, first, age, club);
  p->pool = pool;
  p->inRunning = inRunning;
  core::AppendPlayer(c, p);
  ++c.registeredCount;
  // A player who is out still counts as registered, so the two counts differ as soon as inRunning
  // is 0.
  if (inRunning != 0) ++c.inRunningCount;
  return p;
}

inline core::MatchRecord* AddMatch(core::CategoryRecord& c, core::PlayerRecord* a, core::PlayerRecord* b,
                                   const std::vector<std::pair<int, int>>& sets) {
  auto* m = core::NewRecord<core::MatchRecord>();
  *m = MatchOf(a, b, sets);
  // The pool is taken from the first player and the second is not compared, so both must come from
  // the same pool during the pool round.
  m->pool = a->pool;
  core::AppendMatch(c, m);
  ++c.matchCount;
  return m;
}

// A ranking list over the players, in this order, owned by the caller.
class Ranking {
 public:
  // The vector gets its full size at once and never grows, so the addresses stored in prev and
  // next stay valid. Three players give a chain whose first prev and last next are null, each node
  // marked 1.
  explicit Ranking(const std::vector<core::PlayerRecord*>& players) : nodes_(players.size()) {
    for (std::size_t i = 0; i < players.size(); ++i) {
      nodes_[i].player = players[i];
      nodes_[i].mark = 1;
      nodes_[i].prev = i > 0 ? &nodes_[i - 1] : nullptr;
      nodes_[i].next = i + 1 < players.size() ? &nodes_[i + 1] : nullptr;
    }
  }
  // An empty ranking gives null, as front() may not be called on an empty vector. The pointer is
  // good for as long as the Ranking lives.
  const core::PlayerRefNode* head() const { return nodes_.empty() ? nullptr : &nodes_.front(); }

 private:
  std::vector<core::PlayerRefNode> nodes_;
};

// The variable is inline, so the test files that include this header share one list in a program.
// RecordError is a plain function without state, which is why the codes are gathered here and
// cleared by SetUp.
inline std::vector<std::uint16_t> reportedErrors;
inline void RecordError(std::uint16_t code) { reportedErrors.push_back(code); }

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::ResetCategoryTable();
    core::SetAllocationBudget(-1);
    reportedErrors.clear();
    core::SetErrorReporter(RecordError);
  }
  void TearDown() override {
    // The allocation budget and the reporter are global, so they are put back here in case a test
    // changed them.
    core::SetAllocationBudget(-1);
    core::SetErrorReporter(nullptr);
    core::ResetCategoryTable();
  }
  const std::vector<std::uint16_t>& reported() const { return reportedErrors; }

  // The report's lines, given the ranking in this order.
  std::vector<std::string> Report(core::CategoryRecord& c, const std::vector<core::PlayerRecord*>& ranking) {
    const Ranking list(ranking);
    std::vector<std::string> lines;
    // The list is a local that outlives the call, and each line is copied into a string because
    // the view need not stay valid after the callback returns.
    EXPECT_TRUE(WriteRoundReport(c, list.head(), [&](std::string_view line) {
      lines.emplace_back(line);
      return true;
    }));
    return lines;
  }
};

}  // namespace zav::print::testing
