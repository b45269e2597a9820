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

inline core::MatchRecord MatchOf(core::PlayerRecord* a, core::PlayerRecord* b,
                                 const std::vector<std::pair<int, int>>& sets) {
  core::MatchRecord m;
  m.player1 = a;
  m.player2 = b;
  for (std::size_t k = 0; k < sets.size() && k < core::kSetsPerMatch; ++k)
    m.setScores[k] = {static_cast<std::int16_t>(sets[k].first), static_cast<std::int16_t>(sets[k].second)};
  return m;
}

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
    core::SetAllocationBudget(-1);
    core::SetErrorReporter(nullptr);
    core::ResetCategoryTable();
  }
  const std::vector<std::uint16_t>& reported() const { return reportedErrors; }

  core::CategoryRecord& MakeCategory(core::Situation situation, std::uint16_t pools, int number = 1,
                                     std::string_view name = "JUNIORS") {
    core::CategoryRecord& c = core::Category(number);
    c.name.assign(name);
    c.situation = situation;
    c.poolCount = pools;
    return c;
  }
  core::PlayerRecord* AddPlayer(core::CategoryRecord& c, std::string_view last, std::string_view first,
                                std::uint16_t pool = 0, std::string_view age = "", std::string_view club = "",
                                std::uint8_t inRunning = 1) {
    auto* p = core::NewRecord<core::PlayerRecord>();
    *p = PlayerOf(last, first, age, club);
    p->pool = pool;
    p->inRunning = inRunning;
    core::AppendPlayer(c, p);
    ++c.registeredCount;
    if (inRunning != 0) ++c.inRunningCount;
    return p;
  }
  core::MatchRecord* AddMatch(core::CategoryRecord& c, core::PlayerRecord* a, core::PlayerRecord* b,
                              const std::vector<std::pair<int, int>>& sets) {
    auto* m = core::NewRecord<core::MatchRecord>();
    *m = MatchOf(a, b, sets);
    m->pool = a->pool;
    core::AppendMatch(c, m);
    ++c.matchCount;
    return m;
  }

  // The report's lines, given the ranking in this order.
  std::vector<std::string> Report(core::CategoryRecord& c, const std::vector<core::PlayerRecord*>& ranking) {
    std::vector<core::PlayerRefNode> nodes(ranking.size());
    core::PlayerRefList list;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
      nodes[i].player = ranking[i];
      nodes[i].prev = i > 0 ? &nodes[i - 1] : nullptr;
      nodes[i].next = i + 1 < ranking.size() ? &nodes[i + 1] : nullptr;
    }
    if (!nodes.empty()) list = {&nodes.front(), &nodes.back()};
    std::vector<std::string> lines;
    EXPECT_TRUE(WriteRoundReport(c, list, [&](std::string_view line) {
      lines.emplace_back(line);
      return true;
    }));
    return lines;
  }
};

}  // namespace zav::print::testing
