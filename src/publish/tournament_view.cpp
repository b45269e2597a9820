/*
 * Turns stored players, rounds and matches into the short texts and results that are published.
 */
#include "publish/tournament_view.h"

#include "core/situation_text.h"

namespace zav::publish {

std::string FullName(const storage::HistoryPlayer& p) {
  return p.firstName.empty() ? p.lastName : p.lastName + " " + p.firstName;
}

std::string RoundName(int situation) {
  // The situation's texts are those of the screens (code page 437); they
  // are plain ASCII.
  return core::SituationName(static_cast<core::Situation>(situation));
}

// Counts sets won until one with equal scores, such as 0-0, which ends the list. Sets 21-15,
// 19-21, 21-17 give 2 to 1, so 0; one set each gives -1.
int MatchWinner(const storage::HistoryMatch& m) {
  int won[2] = {0, 0};
  for (const auto& set : m.sets) {
    if (set[0] == set[1]) break;
    ++won[set[0] > set[1] ? 0 : 1];
  }
  if (won[0] == won[1]) return -1;
  return won[0] > won[1] ? 0 : 1;
}

std::string SetsText(const storage::HistoryMatch& m) {
  std::string text;
  for (const auto& set : m.sets) {
    if (set[0] == set[1]) break;
    if (!text.empty()) text += ' ';
    text += std::to_string(set[0]) + "-" + std::to_string(set[1]);
  }
  return text;
}

}  // namespace zav::publish
