/*
 * Loads the saved tournament into plain UTF-8 values. ReadTournament first has ReadSaveSet replace
 * the shared category table, then walks that table, so the categories come from one steady set of
 * files. Each category in use gets its players converted from code page 437, its closed rounds
 * from its history and, while unfinished, its current round worked out from the table. Failures
 * travel up as French sentences, and an empty string means success.
 */
#include "publish/read_tournament.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "core/category_table.h"
#include "core/ref_list.h"
#include "core/results.h"
#include "platform/cp437_utf8.h"
#include "storage/history_file.h"
#include "storage/history_file_round.h"
#include "storage/save_set.h"

namespace zav::publish {

namespace {

// What tells that a file changed: a save replaces the files by renames, so
// a new inode, size or time.
using Stamp = std::array<long long, 4>;

std::array<Stamp, 3> Stamps(const storage::SaveSetSources& sources) {
  std::array<Stamp, 3> stamps{};
  for (int i = 0; i < 3; ++i) {
    // A file that stat cannot reach keeps four zeros, so one missing both before and after counts
    // as unchanged, while one that appears or vanishes does not.
    struct stat info{};
    if (::stat(sources.paths[i].c_str(), &info) == 0)
      stamps[i] = {static_cast<long long>(info.st_ino), static_cast<long long>(info.st_size),
                   static_cast<long long>(info.st_mtim.tv_sec), static_cast<long long>(info.st_mtim.tv_nsec)};
  }
  return stamps;
}

std::string FileError(const storage::FileResult& r) {
  return "le fichier " + platform::Utf8FromCp437(r.file) + " ne peut être lu (erreur " + std::to_string(r.code) + ")";
}

// Reads the save set until it is the same before and after the reading.
std::string ReadSaveSet() {
  constexpr int kTries = 20;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const storage::SaveSetSources sources = storage::LocateSaveSet();
    if (!storage::SaveSetPresent(sources))
      return "pas de tournoi sauvegardé dans ce dossier (CATEGORI.ZAV, JOUEURS.ZAV et MATCHES.ZAV)";
    const auto before = Stamps(sources);
    storage::StagedTournament staged;
    const storage::FileResult read = storage::ReadSaveSet(staged, sources);
    const storage::SaveSetSources after = storage::LocateSaveSet();
    bool same = Stamps(after) == before;
    // The paths are compared too, because the set may be found under other names once a save has
    // moved on.
    for (int i = 0; i < 3; ++i) same = same && after.paths[i] == sources.paths[i];
    if (!same) continue;  // a save came by: read the new set
    // Looked at only for a steady set: a read error while a save was changing the files leads to
    // another try, not to a message.
    if (!read.ok()) return FileError(read);
    staged.ReplaceTable();
    return {};
  }
  return "les fichiers de sauvegarde changent sans cesse pendant leur lecture";
}

storage::HistoryPlayer PlayerOf(const core::PlayerRecord& p) {
  using platform::Utf8FromCp437;
  return {Utf8FromCp437(p.lastName.view()), Utf8FromCp437(p.firstName.view()), Utf8FromCp437(p.age.view()),
          Utf8FromCp437(p.club.view()), p.pool, p.played, p.points, p.sets, p.score, p.inRunning != 0};
}

std::string ReadHistory(CategoryView& view) {
  std::string text;
  const storage::FileResult read = storage::ReadHistoryFile(view.number, text);
  if (read.code == 2) return {};  // a category older than its history
  if (!read.ok()) return FileError(read);
  const storage::HistoryReading reading = storage::ReadHistory(text, view.number);
  if (!reading.error.empty())
    return read.file + ", ligne " + std::to_string(reading.errorLine) + " : " + reading.error;
  view.rounds = reading.rounds;
  for (const storage::HistoryRound& r : view.rounds) {
    // The latest round that decides wins: a later winner overwrites the name, and a round reaching
    // kFinished without one clears it.
    if (r.winner) view.winner = FullName(r.players[*r.winner]);
    else if (r.reached == core::kFinished) view.winner.clear();
  }
  return {};
}

// The round being played, ranked as the ranking screen ranks it.
std::optional<storage::HistoryRound> CurrentRound(int number, core::CategoryRecord& c) {
  if (c.situation == core::kFinished) return std::nullopt;
  core::PlayerRefNode *head = nullptr, *tail = nullptr;
  core::RecomputeResults(c);
  bool failed = false;
  core::BuildRefList(core::kInRunningRanked, 0, c, head, tail, failed);
  storage::HistoryRound round = storage::ClosedRound(number, c, head, 0);
  // The list is freed here, after the round has been drawn from it.
  if (head != nullptr) core::FreeRefList(head);
  return round;
}

}  // namespace

std::string ReadTournament(TournamentView& view) {
  view = {};
  if (std::string error = ReadSaveSet(); !error.empty()) return error;
  for (int n = 1; n <= core::kCategoryCount; ++n) {
    core::CategoryRecord& c = core::Category(n);
    if (c.situation == core::kUnused) continue;
    CategoryView cv;
    cv.number = n;
    cv.name = platform::Utf8FromCp437(c.name.view());
    cv.situation = c.situation;
    cv.poolCount = c.poolCount;
    for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) cv.players.push_back(PlayerOf(*p));
    // An unreadable history ends the whole reading: the view then holds just the categories before
    // this one, though the table is already replaced.
    if (std::string error = ReadHistory(cv); !error.empty()) return error;
    cv.current = CurrentRound(n, c);
    // The save set decides whether a category is over, so a winner found in the history is dropped
    // while it is still being played.
    if (c.situation != core::kFinished) cv.winner.clear();
    view.categories.push_back(std::move(cv));
  }
  return {};
}

}  // namespace zav::publish
