// The knockout rounds of a category drawn as a bracket: one column a round,
// each pair with its score and its winner marked, up to the winner.
//
// Pairs are made by hand and losers may be selected, so the rounds need
// not form a tree. Where every pair of a round has its two players from two
// pairs of the round before, one from each, and every pair of the round
// before is used once, the two rounds are drawn as a tree: each pair
// between the two it comes from, with the line that joins them. Elsewhere
// a round starts a new set of columns, without joining lines.
#pragma once
#include <string>
#include <vector>

#include "publish/html.h"
#include "storage/history_file_lines.h"

namespace zav::publish {

// `rounds`: consecutive knockout rounds in the order played (the last may
// be the round being played); `winner`: the winner's name, or empty.
void WriteBracket(Html& h, const std::vector<const storage::HistoryRound*>& rounds, const std::string& winner);

// For each pair of `next`, the places in `previous` of the two pairs its
// players come from, or {-1, -1} when they do not come one from each of
// two pairs. Exposed for the tests.
std::vector<std::pair<int, int>> Feeders(const storage::HistoryRound& previous, const storage::HistoryRound& next);

}  // namespace zav::publish
