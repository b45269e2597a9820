// Times the heaviest core operations on a large category, 2000 players in
// 100 pools of 20: the round robin, the results recomputed from its 19000
// played matches, the ranked lists (whole category and by pool, each a
// stable merge sort; by pool two of them) and the whole ranking as the
// ranking screen asks for it (recomputation and ranked list by pool).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench_category.h"
#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/ref_list.h"
#include "core/results.h"
#include "core/round_robin.h"

using namespace zav::core;

namespace {

constexpr int kPlayers = 2000;
constexpr int kPoolCount = 100;
constexpr int kRuns = 20;

// A fixed pseudo-random sequence, so every run ranks the same players.
std::uint32_t seed = 12345;
int Next(int bound) {
  seed = seed * 1103515245u + 12345u;
  return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(bound));
}

struct Timing {
  double best = 1e300, total = 0;
  void Add(double ms) {
    if (ms < best) best = ms;
    total += ms;
  }
};

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}


// Every match gets a valid result, best of three sets, either player
// winning each, so the ranking has points, sets and score to sort on.
void PlayAll(CategoryRecord& c) {
  for (MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) {
    int won1 = 0, won2 = 0;
    for (int k = 0; won1 < 2 && won2 < 2; ++k) {
      const auto loser = static_cast<std::int16_t>(Next(20));
      if (Next(2) == 0) {
        m->setScores[k] = {21, loser};
        ++won1;
      } else {
        m->setScores[k] = {loser, 21};
        ++won2;
      }
    }
  }
}

template <class Operation>
Timing Time(Operation operation) {
  Timing t;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    t.Add(Milliseconds(start));
  }
  return t;
}

std::uint16_t RankedList(int kind, CategoryRecord& c) {
  PlayerRefNode *head, *tail;
  const std::uint16_t nodes = BuildRefList(kind, 0, c, head, tail);
  if (head != nullptr) FreeRefList(head);
  return nodes;
}

void Report(const char* what, std::uint32_t count, const char* unit, const Timing& t) {
  std::printf("%-24s %5u %-7s best %8.3f ms   mean %8.3f ms\n", what, count, unit, t.best, t.total / kRuns);
}

}  // namespace

int main() {
  CategoryRecord& c = Category(1);
  const auto name = [](int) {
    char text[16];
    std::snprintf(text, sizeof text, "P%05d", Next(100000));
    return std::string(text);
  };
  if (!zav::bench::FillPools(c, kPlayers, kPoolCount, name)) {
    std::printf("out of memory\n");
    return 1;
  }

  Timing roundRobin;
  std::uint16_t matches = 0;
  for (int run = 0; run < kRuns; ++run) {
    FreeMatches(c);
    const auto start = std::chrono::steady_clock::now();
    matches = GenerateRoundRobin(c, Rules::kClassic);
    roundRobin.Add(Milliseconds(start));
  }
  PlayAll(c);

  const Timing recompute = Time([&] { RecomputeResults(c); });
  std::uint16_t nodes = 0;
  const Timing wholeCategory = Time([&] { nodes = RankedList(6, c); });
  const Timing byPool = Time([&] { RankedList(7, c); });
  const Timing ranking = Time([&] {
    RecomputeResults(c);
    RankedList(7, c);
  });

  std::printf("%d players in %d pools, %d runs each\n", kPlayers, kPoolCount, kRuns);
  Report("GenerateRoundRobin:", matches, "matches", roundRobin);
  Report("RecomputeResults:", matches, "matches", recompute);
  Report("BuildRefList kind 6:", nodes, "nodes", wholeCategory);
  Report("BuildRefList kind 7:", nodes, "nodes", byPool);
  Report("Whole ranking by pool:", nodes, "nodes", ranking);
  ResetCategoryTable();
  return 0;
}
