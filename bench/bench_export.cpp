// Times `zav --export` on a full tournament: 20 categories of 100 players
// (2000 players) in 5 pools of 20, their 190 x 5 round-robin matches played
// and closed (one history line each), then the 1/16 finals played and
// closed, and the 1/8 finals being played. One export reads the save set
// and the 20 histories and writes 20 category pages, the index, the hall
// and the three tables; its best time of several runs is shown, with the
// reading alone and the bytes written.
//   cmake --build build/release --target bench_export && build/release/bench/bench_export
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "best_time.h"
#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/next_round.h"
#include "core/player_list.h"
#include "core/ref_list.h"
#include "core/results.h"
#include "publish/export.h"
#include "publish/read_tournament.h"
#include "storage/file_slots.h"
#include "storage/history_file.h"
#include "storage/history_file_round.h"
#include "storage/save_files.h"

using namespace zav;

namespace {

constexpr int kRuns = 7;

core::MatchRecord* Play(core::CategoryRecord& c, std::uint16_t pool, core::PlayerRecord* a, core::PlayerRecord* b,
                        int salt) {
  auto* m = core::NewRecord<core::MatchRecord>();
  m->pool = pool;
  m->player1 = a;
  m->player2 = b;
  m->setScores[0] = {21, static_cast<std::int16_t>(salt % 20)};
  m->setScores[1] = {static_cast<std::int16_t>(salt % 19), 21};
  m->setScores[2] = {21, static_cast<std::int16_t>((salt * 7) % 20)};
  core::AppendMatch(c, m);
  ++c.matchCount;
  return m;
}

// Closes the round into `next`, the first `keep` of the ranking through.
void Close(int n, core::Situation next, int keep) {
  core::CategoryRecord& c = core::Category(n);
  core::RecomputeResults(c);
  core::PlayerRefNode *head = nullptr, *tail = nullptr;
  bool failed = false;
  core::BuildRefList(core::kInRunningRanked, 0, c, head, tail, failed);
  int i = 0;
  for (core::PlayerRefNode* p = head; p != nullptr; p = p->next) p->mark = i++ < keep ? 1 : 0;
  storage::AppendHistoryLine(n, storage::HistoryLine(storage::ClosedRound(n, c, head, next)));
  core::ApplyPassage(c, next, head);
  core::FreeRefList(head);
}

// Pairs the players in the running first with last, second with one
// before last...
void PairKnockout(int n) {
  core::CategoryRecord& c = core::Category(n);
  std::vector<core::PlayerRecord*> in;
  for (core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
    if (p->inRunning) in.push_back(p);
  for (std::size_t i = 0; i < in.size() / 2; ++i) Play(c, 0, in[i], in[in.size() - 1 - i], static_cast<int>(i));
}

void BuildTournament() {
  for (int n = 1; n <= core::kCategoryCount; ++n) {
    storage::StartHistoryFile(n);
    core::CategoryRecord& c = core::Category(n);
    c.name.assign("CATEGORIE " + std::to_string(n));
    c.situation = core::kPools;
    c.poolCount = 5;
    for (std::uint16_t pool = 1; pool <= 5; ++pool) {
      core::PlayerRecord* players[20];
      for (int i = 0; i < 20; ++i) {
        auto* p = core::NewRecord<core::PlayerRecord>();
        p->lastName.assign("NOM" + std::to_string(pool * 100 + i));
        p->firstName.assign("Prenom");
        p->age.assign("12");
        p->club.assign("Club de tennis & co");
        p->inRunning = 1;
        p->pool = pool;
        core::AppendPlayer(c, p);
        players[i] = p;
      }
      for (int i = 0; i < 20; ++i)
        for (int j = i + 1; j < 20; ++j) Play(c, pool, players[i], players[j], i * 20 + j);
      c.registeredCount = static_cast<std::uint16_t>(c.registeredCount + 20);
    }
    c.inRunningCount = c.registeredCount;
    Close(n, 16, 32);
    PairKnockout(n);
    Close(n, 8, 16);
    PairKnockout(n);
  }
}

template <class F>
double BestMs(F f) {
  return bench::BestMs(kRuns, f);
}

}  // namespace

int main() {
  char pattern[] = "/tmp/zav-bench-export-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  std::filesystem::current_path(pattern);
  BuildTournament();
  if (!storage::SaveFiles(storage::NeverAgain)) return 1;

  const double read = BestMs([] {
    publish::TournamentView view;
    return publish::ReadTournament(view).empty();
  });
  const double whole = BestMs([] { return publish::ExportOnce("out").outcome == publish::ExportOutcome::kDone; });
  std::uintmax_t bytes = 0;
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator("out")) bytes += e.file_size(), ++files;
  std::uintmax_t history = 0;
  for (int n = 1; n <= core::kCategoryCount; ++n) history += std::filesystem::file_size(storage::HistoryFileName(n));
  std::printf("export of 20 categories, 2000 players, %d matches in the histories and the current rounds\n",
              20 * (950 + 16 + 8));
  std::printf("  read (save set + histories, %ju bytes of history): %8.1f ms\n", history, read);
  std::printf("  whole export (%d files, %ju bytes written, synced):  %8.1f ms\n", files, bytes, whole);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(pattern);
  return 0;
}
