// The round robin and the round report of a category of many small pools,
// 10 000 players in 5000 pools of 2, before and after grouping the players
// by pool in one pass. Before: the whole player list walked once a pool
// (a reference list of the pool's players built each time), as both did;
// after: GenerateRoundRobin and WriteRoundReport as they are. Same matches
// and same lines both ways (checked), times and their ratio in one run.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "bench_category.h"
#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_creation.h"
#include "core/player_list.h"
#include "core/ref_list.h"
#include "core/round_robin.h"
#include "print/report_lines.h"

using namespace zav::core;

namespace {

constexpr int kPlayers = 10000;
constexpr int kPoolCount = kPlayers / 2;
constexpr int kRuns = 5;

// The round robin as it was: each pool's players listed by a walk of the
// whole list.
std::uint16_t RoundRobinWalkingEachPool(CategoryRecord& c) {
  ClearMatchList(c);
  for (std::uint32_t pool = 1; pool <= c.poolCount; ++pool) {
    PlayerRefNode *head = nullptr, *tail = nullptr;
    BuildRefList(kPoolInListOrder, static_cast<std::uint16_t>(pool), c, head, tail);
    for (const PlayerRefNode* a = head; a != nullptr; a = a->next)
      for (const PlayerRefNode* b = a->next; b != nullptr; b = b->next) {
        MatchRecord* m = NewRecord<MatchRecord>();
        if (m == nullptr) return 0;
        m->pool = static_cast<std::uint16_t>(pool);
        m->player1 = a->player;
        m->player2 = b->player;
        AppendNewMatch(c, m);
      }
    if (head != nullptr) FreeRefList(head);
  }
  return c.matchCount;
}

// The report's list of pools as it was.
std::string PoolListWalkingEachPool(CategoryRecord& c) {
  std::string lines;
  for (std::uint32_t pool = 1; pool <= c.poolCount; ++pool) {
    lines += "- Poule n\xF8 " + std::to_string(pool) + " :\n";
    PlayerRefNode *head = nullptr, *tail = nullptr;
    BuildRefList(kPoolInListOrder, static_cast<std::uint16_t>(pool), c, head, tail);
    for (const PlayerRefNode* n = head; n != nullptr; n = n->next) lines += zav::print::PlayerLine(*n->player) + "\n";
    if (head != nullptr) FreeRefList(head);
  }
  return lines;
}

// The same part of the report as written now.
std::string PoolListNow(CategoryRecord& c) {
  std::string lines;
  bool inPools = false;
  zav::print::WriteRoundReport(c, nullptr, [&](std::string_view line) {
    if (line.starts_with("- Poule")) inPools = true;
    if (inPools && line.empty()) inPools = false;
    if (inPools) lines.append(line).append("\n");
    return true;
  });
  return lines;
}

// The matches' players by name, one line each.
std::string MatchList(const CategoryRecord& c) {
  std::string s;
  for (const MatchRecord* m = c.firstMatch; m != nullptr; m = m->next)
    s.append(std::to_string(m->pool)).append(":").append(m->player1->lastName.view()).append("-")
        .append(m->player2->lastName.view()).append("\n");
  return s;
}

template <class Operation>
double BestOf(Operation operation) {
  double best = 1e300;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms < best) best = ms;
  }
  return best;
}

void Line(const char* what, double before, double after) {
  std::printf("%-14s before %9.3f ms   after %8.3f ms   %7.1f x faster\n", what, before, after, before / after);
}

}  // namespace

int main() {
  CategoryRecord& c = Category(1);
  if (!zav::bench::FillPools(c, kPlayers, kPoolCount, [](int i) { return "P" + std::to_string(i); })) {
    std::printf("out of memory\n");
    return 1;
  }
  std::string walked, grouped;
  const double robinBefore = BestOf([&] {
    RoundRobinWalkingEachPool(c);
    walked = MatchList(c);
  });
  const double robinAfter = BestOf([&] {
    GenerateRoundRobin(c, Rules::kClassic);
    grouped = MatchList(c);
  });
  if (walked != grouped) {
    std::printf("the round robins differ\n");
    return 1;
  }
  const double reportBefore = BestOf([&] { walked = PoolListWalkingEachPool(c); });
  const double reportAfter = BestOf([&] { grouped = PoolListNow(c); });
  if (walked != grouped) {
    std::printf("the reports differ\n");
    return 1;
  }
  std::printf("%d players in %d pools of 2, best of %d runs\n", kPlayers, kPoolCount, kRuns);
  Line("round robin:", robinBefore, robinAfter);
  Line("round report:", reportBefore, reportAfter);
  ResetCategoryTable();
  return 0;
}
