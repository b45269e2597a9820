// The tournament as the published pages and tables show it: plain values
// in UTF-8, read from the save set and the round histories.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "storage/history_file_lines.h"

namespace zav::publish {

struct CategoryView {
  int number = 0;
  std::string name;
  core::Situation situation = core::kUnused;
  int poolCount = 0;
  // Every registered player, in list order; `selected` tells whether he is
  // still in the running.
  std::vector<storage::HistoryPlayer> players;
  // The closed rounds, in the order they were played.
  std::vector<storage::HistoryRound> rounds;
  // The round being played (its players in the running, its matches and
  // their ranking so far); none once the category is finished.
  std::optional<storage::HistoryRound> current;
  // The winner's full name once a final was closed into FINIE.
  std::string winner;
};

struct TournamentView {
  std::vector<CategoryView> categories;  // the categories in use, by number
};

// "DUPONT Jean": a player as the pages name him.
std::string FullName(const storage::HistoryPlayer& p);

// "ELIMINATOIRES", "1/8 FINALE", "FINALE", "FINIE".
std::string RoundName(int situation);

// The winner of a match (0 or 1 for player1 or player2), or -1 for a match
// without result, from the sets counted as the ranking counts them.
int MatchWinner(const storage::HistoryMatch& m);

// "21-15 19-21 21-17": the sets played.
std::string SetsText(const storage::HistoryMatch& m);

}  // namespace zav::publish
