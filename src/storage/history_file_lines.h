// The lines of a category's round history (CATnn.JSONL): one JSON object a
// closed round, as plain values, written and read here. No file and no
// screen, so the reading can be checked on any bytes.
//
// A line holds the category, the situation closed and the one reached, the
// players of the round (full names, age, club, pool, their results and
// whether they were selected for the next round), every match with both
// players (by their place in the line's players), pool and the ten scores,
// the ranking shown (players in the order of the ranking) and, for a final
// closed into FINIE, the winner of its match. Texts are UTF-8.
//
// Reading: every line ends with LF; what follows the last LF is a line cut
// short by a power cut during its append and is ignored. Any other line
// that is not a history line of this category is an error. A line whose
// closed situation and set of players (by name, age and club) are those of
// an earlier line is that round played again after a restore: it replaces
// the earlier line and every line after it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav::storage {

struct HistoryPlayer {
  std::string lastName, firstName, age, club;
  int pool = 0;
  int played = 0, points = 0, sets = 0, score = 0;
  bool selected = false;
};

struct HistoryMatch {
  int pool = 0;
  std::size_t player1 = 0, player2 = 0;  // places in the round's players
  std::array<std::array<int, 2>, 5> sets{};
};

struct HistoryRound {
  int category = 0;
  std::string categoryName;
  int closed = 0;   // the situation the round was played at
  int reached = 0;  // the situation the passage led to
  int poolCount = 0;
  std::vector<HistoryPlayer> players;
  std::vector<HistoryMatch> matches;
  std::vector<std::size_t> ranking;        // places in the players, in ranking order
  std::optional<std::size_t> winner;       // a final closed into FINIE
};

// The line for `round`, ended by LF.
std::string HistoryLine(const HistoryRound& round);

struct HistoryReading {
  std::vector<HistoryRound> rounds;  // after the rounds played again were dropped
  std::string error;                 // empty when every line was good
  std::size_t errorLine = 0;         // 1 for the first line
  std::size_t goodLength = 0;        // bytes up to the last LF (the torn line left out)
};

// Reads a history file's bytes for `category` (1 to 20).
HistoryReading ReadHistory(std::string_view text, int category);

}  // namespace zav::storage
