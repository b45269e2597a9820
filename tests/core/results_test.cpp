/*
 * Checks how the scores of the matches become each player's counters of matches played, points,
 * sets and score, and how these rank the players. Matches are linked to the category with Play,
 * and RecomputeResults then works out the counters afresh from the whole match list. The ranking
 * is read from a ref list built afterwards, since it depends on those counters.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/match_list.h"
#include "core/ref_list.h"
#include "core/results.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

using Names = std::vector<std::string>;

class Results : public CoreTest {
 protected:
  // Scores come in pairs, one per set: even positions go to a, odd ones to b, and position / 2 is
  // the set. Sets not given keep their initial value, so an empty list makes an unplayed match.
  MatchRecord* Play(PlayerRecord* a, PlayerRecord* b, std::initializer_list<int> scores) {
    MatchRecord* m = NewRecord<MatchRecord>();
    m->player1 = a;
    m->player2 = b;
    int i = 0;
    for (int s : scores) {
      (i % 2 == 0 ? m->setScores[i / 2].score1 : m->setScores[i / 2].score2) = static_cast<std::int16_t>(s);
      ++i;
    }
    AppendMatch(cat, m);
    return m;
  }
  struct Counters {
    int played, points, sets, score;
    bool operator==(const Counters&) const = default;
  };
  static Counters Of(const PlayerRecord* p) { return {p->played, p->points, p->sets, p->score}; }
};

// The winner of a match gets 1 point; sets and score are differences, equal and opposite for the
// two players. The first case gives 2 - 1 = 1 set and 6 - 2 + 4 = 8 in score.
TEST_F(Results, CountsPlayedSetsPointsAndScore) {
  struct Case {
    const char* what;
    std::initializer_list<int> scores;
    Counters p1, p2;
  } cases[] = {
      {"2-1 in sets", {21, 15, 19, 21, 21, 17}, {1, 1, 1, 8}, {1, 0, -1, -8}},
      {"won by player 2", {5, 21, 0, 11}, {1, 0, -2, -27}, {1, 1, 2, 27}},
      {"unplayed", {}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"reading stops at the first 0-0 set", {21, 10, 0, 0, 21, 5}, {1, 1, 1, 11}, {1, 0, -1, -11}},
      {"and at any set of equal scores", {21, 10, 7, 7, 21, 5}, {1, 1, 1, 11}, {1, 0, -1, -11}},
      {"a first set of equal scores is no result", {9, 9, 21, 5}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Matches point at their players, so they are freed first.
    FreeMatches(cat);
    FreePlayers(cat);
    PlayerRecord* a = AddPlayer(cat, {"A", "", 0, 1, 7, 7, 7});  // stale counters are cleared
    PlayerRecord* b = AddPlayer(cat, {"B"});
    Play(a, b, c.scores);
    RecomputeResults(cat);
    EXPECT_EQ(Of(a), c.p1);
    EXPECT_EQ(Of(b), c.p2);
  }
}

TEST_F(Results, SumsOverTheMatchesOfEachPlayer) {
  PlayerRecord* a = AddPlayer(cat, {"A"});
  PlayerRecord* b = AddPlayer(cat, {"B"});
  PlayerRecord* c = AddPlayer(cat, {"C"});
  Play(a, b, {21, 10, 21, 10});
  Play(a, c, {10, 21, 21, 19, 19, 21});
  Play(b, c, {});
  RecomputeResults(cat);
  // A wins the first match by 2 sets and 22, then loses the second by 1 set and 11, which leaves 1
  // set and 11. The unplayed match adds nothing to B or C, not even to their matches played.
  EXPECT_EQ(Of(a), (Counters{2, 1, 1, 11}));
  EXPECT_EQ(Of(b), (Counters{1, 0, -2, -22}));
  EXPECT_EQ(Of(c), (Counters{1, 1, 1, 11}));
}

TEST_F(Results, CountersStopAtTheirLimitsInsteadOfWrapping) {
  PlayerRecord* a = AddPlayer(cat, {"A"});
  PlayerRecord* b = AddPlayer(cat, {"B"});
  // 600 matches of 99-97 99-97 99-97 would give a score of 3600, so take
  // restored scores far outside the field: 32767-(-32768) is 65535 a set.
  for (int i = 0; i < 3; ++i) Play(a, b, {32767, -32768});
  // These add 36000 sets won to the 3 from above, more than the 32767 a signed 16-bit counter
  // holds. Matches and points reach only 12003 and stay exact.
  for (int i = 0; i < 12000; ++i) Play(a, b, {21, 0, 21, 0, 21, 0});
  RecomputeResults(cat);
  EXPECT_EQ(Of(a), (Counters{12003, 12003, INT16_MAX, INT16_MAX}));
  EXPECT_EQ(Of(b), (Counters{12003, 0, INT16_MIN, INT16_MIN}));
}

TEST_F(Results, RankingBreaksTiesBySetsThenScoreThenListOrder) {
  // Each ranked player meets a player out of the running, who is left out
  // of the ranked list.
  PlayerRecord* out = AddPlayer(cat, {"OUT", "", 0, 0});
  struct {
    const char* name;
    std::initializer_list<int> scores;
  } players[] = {
      {"ALPHA", {21, 19, 21, 19}},       // 1 point, +2 sets, +4
      {"BRAVO", {21, 0, 0, 21, 21, 0}},  // 1 point, +1 set, +21
      {"CHARLIE", {21, 10, 21, 10}},     // 1 point, +2 sets, +22
      {"DELTA", {21, 19, 21, 19}},       // as ALPHA, after it in the list
      {"ECHO", {19, 21, 19, 21}},        // 0 points, -2 sets, -4
      {"FOXTROT", {}},                   // nothing played
      {"GOLF", {21, 5, 5, 21, 5, 21}},   // 0 points, -1 set: below 0 sets
  };
  // Players are added in the order of the table, so ALPHA stands before DELTA in the list, and
  // that alone decides their tie.
  for (const auto& p : players) Play(AddPlayer(cat, {p.name}), out, p.scores);
  RecomputeResults(cat);
  PlayerRefNode *head, *tail;
  ASSERT_EQ(BuildRefList(6, 0, cat, head, tail), 7);
  // BRAVO has a score of +21 against DELTA's +4 but one set fewer, so it comes after. FOXTROT,
  // with nothing played, stands at 0 sets and ranks above the two players with negative sets.
  EXPECT_EQ(RefNames(head, tail), (Names{"CHARLIE", "ALPHA", "DELTA", "BRAVO", "FOXTROT", "GOLF", "ECHO"}));
  FreeRefList(head);
}

}  // namespace
}  // namespace zav::core::testing
