// Times the two heaviest core operations on a large category: the ranked
// list by pool (BuildRefList kind 7, two stable selection sorts) and the
// round robin, on 2000 players in 100 pools of 20.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/ref_list.h"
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

bool FillCategory(CategoryRecord& c) {
  c.name.assign("BENCH");
  c.situation = kPools;
  c.poolCount = kPoolCount;
  for (int i = 0; i < kPlayers; ++i) {
    PlayerRecord* p = NewRecord<PlayerRecord>();
    if (p == nullptr) return false;
    char name[16];
    std::snprintf(name, sizeof name, "P%05d", Next(100000));
    p->lastName.assign(name);
    p->inRunning = 1;
    // Twenty players a pool, registered with the pools interleaved.
    p->pool = static_cast<std::uint16_t>(1 + (i * 37) % kPoolCount);
    p->points = static_cast<std::int16_t>(Next(20));
    p->sets = static_cast<std::int16_t>(Next(41) - 20);
    p->score = static_cast<std::int16_t>(Next(401) - 200);
    AppendPlayer(c, p);
    ++c.registeredCount;
    ++c.inRunningCount;
  }
  return true;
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

}  // namespace

int main() {
  CategoryRecord& c = Category(1);
  if (!FillCategory(c)) {
    std::printf("out of memory\n");
    return 1;
  }

  Timing ranked;
  std::uint16_t nodes = 0;
  for (int run = 0; run < kRuns; ++run) {
    PlayerRefNode *head, *tail;
    const auto start = std::chrono::steady_clock::now();
    nodes = BuildRefList(7, 0, c, head, tail);
    ranked.Add(Milliseconds(start));
    if (head != nullptr) FreeRefList(head);
  }

  Timing roundRobin;
  std::uint16_t matches = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    matches = GenerateRoundRobin(c);
    roundRobin.Add(Milliseconds(start));
    FreeMatches(c);
  }

  std::printf("%d players in %d pools, %d runs each\n", kPlayers, kPoolCount, kRuns);
  std::printf("BuildRefList kind 7:  %5u nodes   best %8.3f ms   mean %8.3f ms\n", nodes, ranked.best,
              ranked.total / kRuns);
  std::printf("GenerateRoundRobin:   %5u matches best %8.3f ms   mean %8.3f ms\n", matches, roundRobin.best,
              roundRobin.total / kRuns);
  ResetCategoryTable();
  return 0;
}
