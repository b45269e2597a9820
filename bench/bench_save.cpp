// Times the save and the restore of a full tournament, 20 categories of
// 100 players in 5 pools of 20 (2000 players) with the 19000 matches of
// their round robins, beside copying the same three files with cp and
// sync; then the same at twice the players and matches, to show the cost
// grows linearly. Runs in a scratch directory of the current one's file
// system (the program saves in the current directory).
//   cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZAV_TESTS=ON && cmake --build build/bench --target bench_save
//   cd build && bench/bench/bench_save
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "best_time.h"
#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "storage/file_slots.h"
#include "storage/save_files.h"

using namespace zav;

namespace {

constexpr int kRuns = 7;

// `scale` x (2000 players, 19000 matches): every pool of 20 plays its round robin.
void FillTournament(int scale) {
  core::ResetCategoryTable();
  for (int n = 1; n <= core::kCategoryCount; ++n) {
    core::CategoryRecord& c = core::Category(n);
    c.name.assign("Categorie " + std::to_string(n));
    c.situation = core::kPools;
    c.poolCount = static_cast<std::uint16_t>(5 * scale);
    for (int pool = 1; pool <= 5 * scale; ++pool) {
      core::PlayerRecord* players[20];
      for (int i = 0; i < 20; ++i) {
        auto* p = core::NewRecord<core::PlayerRecord>();
        p->lastName.assign("NOM" + std::to_string(pool * 100 + i));
        p->firstName.assign("Prenom");
        p->club.assign("Club de tennis de table");
        p->inRunning = 1;
        p->pool = static_cast<std::uint16_t>(pool);
        core::AppendPlayer(c, p);
        players[i] = p;
      }
      for (int i = 0; i < 20; ++i)
        for (int j = i + 1; j < 20; ++j) {
          auto* m = core::NewRecord<core::MatchRecord>();
          m->pool = static_cast<std::uint16_t>(pool);
          m->player1 = players[i];
          m->player2 = players[j];
          m->setScores[0] = {21, static_cast<std::int16_t>((i + j) % 20)};
          core::AppendMatch(c, m);
          ++c.matchCount;
        }
      c.registeredCount = static_cast<std::uint16_t>(c.registeredCount + 20);
    }
    c.inRunningCount = c.registeredCount;
  }
}

template <class F>
double BestMs(F f) {
  return bench::BestMs(kRuns, f);
}

}  // namespace

int main() {
  char pattern[] = "zav-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(pattern);
  std::printf("%-28s %10s %10s %12s %10s\n", "tournament", "save ms", "restore ms", "cp+sync ms", "save/cp");
  for (int scale : {1, 2}) {
    FillTournament(scale);
    const double save = BestMs([] { return storage::SaveFiles(storage::NeverAgain).ok(); });
    const double restore = BestMs([] { return storage::RestoreFiles(storage::NeverAgain).ok(); });
    std::filesystem::create_directory("copy");
    const double copy = BestMs([] {
      return std::system("cp CATEGORI.ZAV JOUEURS.ZAV MATCHES.ZAV copy/ && sync") == 0;
    });
    char what[64];
    std::snprintf(what, sizeof what, "%d players, %d matches", 2000 * scale, 19000 * scale);
    std::printf("%-28s %10.2f %10.2f %12.2f %10.2f\n", what, save, restore, copy, save / copy);
  }
  core::ResetCategoryTable();
  std::filesystem::current_path(home);
  std::filesystem::remove_all(pattern);
  return 0;
}
