// Times `zav --import` of 2000 players into a category of a saved
// tournament (the lock, the save set read, the file decoded and checked,
// the players registered in name order and the whole set saved), and the
// reading and checking alone; then the same at 4000 players, to show the
// cost grows about linearly. Runs in a scratch directory of the current
// one's file system.
//   cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZAV_TESTS=ON && cmake --build build/bench --target bench_import
//   cd build && bench/bench/bench_import
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/category_table.h"
#include "import/csv_text.h"
#include "import/import_command.h"
#include "import/player_rows.h"
#include "storage/file_slots.h"
#include "storage/save_files.h"

using namespace zav;

namespace {

constexpr int kRuns = 7;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// `count` distinct players as a French spreadsheet exports them: UTF-8
// with a byte-order mark, semicolons, accents, quoted clubs.
std::string PlayersFile(int count) {
  static const char* const kLast[] = {"Lefèvre", "Müller", "Dupont", "Van Berg", "Çelik", "Martin", "Zola", "Noël"};
  static const char* const kFirst[] = {"françois", "hélène", "jean-éric", "anne-marie", "luc", "zoé", "paul", "ève"};
  std::string out = "\xEF\xBB\xBFNom;Prénom;Âge;Club;Catégorie\r\n";
  for (int i = 0; i < count; ++i)
    out += std::string(kLast[i % 8]) + " " + std::to_string(i / 8) + ";" + kFirst[(i / 8) % 8] + ";" +
           std::to_string(8 + i % 60) + ";\"tt ciney, équipe " + std::to_string(i % 30) + "\";Open\r\n";
  return out;
}

void SaveEmptyOpen() {
  core::ResetCategoryTable();
  core::Category(1).name.assign("OPEN");
  core::Category(1).situation = core::kPools;
  if (!storage::SaveFiles(storage::NeverAgain)) std::abort();
  core::ResetCategoryTable();
}

void Measure(int players) {
  const std::string file = PlayersFile(players);
  std::ofstream("players.csv", std::ios::binary) << file;
  double whole = 1e9, checking = 1e9;
  std::FILE* quiet = std::fopen("/dev/null", "w");
  for (int run = 0; run < kRuns; ++run) {
    SaveEmptyOpen();
    const auto t0 = Clock::now();
    const int status = import::RunImport({"players.csv", 1, false}, quiet, stderr);
    whole = std::min(whole, Ms(Clock::now() - t0));
    if (status != 0) std::abort();

    core::CategoryRecord open;
    open.name.assign("OPEN");
    open.situation = core::kPools;
    const auto t1 = Clock::now();
    const import::ImportPlan plan = import::PlanImport(import::ReadCsv(import::DecodeText(file)), open);
    checking = std::min(checking, Ms(Clock::now() - t1));
    if (plan.players.size() != static_cast<std::size_t>(players)) std::abort();
  }
  std::fclose(quiet);
  std::printf("%5d players (%6zu bytes): import %7.2f ms, of which decoding and checking %6.2f ms\n", players,
              file.size(), whole, checking);
}

}  // namespace

int main() {
  char pattern[] = "zav-bench-import-XXXXXX";
  if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) return 1;
  std::printf("best of %d runs\n", kRuns);
  Measure(2000);
  Measure(4000);
  if (chdir("..") != 0) return 1;
  std::filesystem::remove_all(pattern);
  return 0;
}
