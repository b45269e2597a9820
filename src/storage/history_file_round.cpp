/*
 * Copies a category's linked records into plain values that hold no pointer to them. The players
 * come first, because the map from record to place built there is what turns the ranking and the
 * matches into places. The winner comes last, from the copied match and the rebuilt points.
 */
#include "storage/history_file_round.h"

#include <unordered_map>

#include "core/results.h"
#include "platform/cp437_utf8.h"

namespace zav::storage {

HistoryRound ClosedRound(int category, core::CategoryRecord& c, const core::PlayerRefNode* ranking,
                         core::Situation reached) {
  using platform::Utf8FromCp437;
  // A round declared finished skips the ranking, which rebuilds the
  // results; the history holds them as the matches make them.
  core::RecomputeResults(c);
  HistoryRound round;
  round.category = category;
  round.categoryName = Utf8FromCp437(c.name.view());
  round.closed = c.situation;
  round.reached = reached;
  round.poolCount = c.poolCount;
  std::unordered_map<const core::PlayerRecord*, std::size_t> place;
  for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) {
    if (p->inRunning == 0) continue;
    // The place is the size before the player is added. Players out of the running take none, so
    // of three with the second out, the first gets 0 and the third 1.
    place[p] = round.players.size();
    round.players.push_back({Utf8FromCp437(p->lastName.view()), Utf8FromCp437(p->firstName.view()),
                             Utf8FromCp437(p->age.view()), Utf8FromCp437(p->club.view()), p->pool, p->played,
                             p->points, p->sets, p->score, false});
  }
  for (const core::PlayerRefNode* n = ranking; n != nullptr; n = n->next) {
    const auto it = place.find(n->player);
    // A lookup with [] would insert the unknown player at place 0, the first player's.
    if (it == place.end()) continue;
    round.ranking.push_back(it->second);
    round.players[it->second].selected = n->mark != 0;
  }
  for (const core::MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) {
    const auto p1 = place.find(m->player1), p2 = place.find(m->player2);
    if (p1 == place.end() || p2 == place.end()) continue;
    HistoryMatch match{m->pool, p1->second, p2->second, {}};
    for (int k = 0; k < core::kSetsPerMatch; ++k) match.sets[k] = {m->setScores[k].score1, m->setScores[k].score2};
    round.matches.push_back(match);
  }
  if (c.situation == core::kFinal && reached == core::kFinished && c.firstMatch != nullptr && round.matches.size() == 1) {
    const HistoryMatch& final = round.matches.front();
    const HistoryPlayer &a = round.players[final.player1], &b = round.players[final.player2];
    // Points of 2 against 1 give player1 as the winner; equal points leave it unset, and the line
    // then carries null.
    if (a.points != b.points) round.winner = a.points > b.points ? final.player1 : final.player2;
  }
  return round;
}

}  // namespace zav::storage
