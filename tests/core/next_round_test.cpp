/*
 * Checks the step from one round of a category to the next. Unplayed matches are looked for in the
 * match list itself, a wanted situation is weighed against the number of players in the running,
 * and the marks set on a ref list decide who goes on. The helpers keep the category's counters by
 * hand, so a test can also set them wrong on purpose.
 */
#include <gtest/gtest.h>

#include "core/match_list.h"
#include "core/next_round.h"
#include "core/ref_list.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

class NextRound : public CoreTest {
 protected:
  // Pairs the first player with the last, so players have to be registered before. A score in the
  // first set is what makes the match played.
  MatchRecord* AddMatch(bool played) {
    MatchRecord* m = NewRecord<MatchRecord>();
    m->player1 = cat.firstPlayer;
    m->player2 = cat.lastPlayer;
    if (played) m->setScores[0] = {21, 3};
    AppendMatch(cat, m);
    ++cat.matchCount;
    if (!played) ++cat.unplayedCount;
    return m;
  }
  void Register(int n) {
    for (int i = 0; i < n; ++i) AddPlayer(cat, {std::string(1, static_cast<char>('A' + i))});
    cat.registeredCount = cat.inRunningCount = static_cast<std::uint16_t>(n);
  }
};

TEST_F(NextRound, UnplayedMatchesAreFoundInTheMatchesNotTheCounter) {
  Register(2);
  EXPECT_FALSE(HasUnplayedMatch(cat));
  AddMatch(true);
  EXPECT_FALSE(HasUnplayedMatch(cat));
  MatchRecord* m = AddMatch(false);
  cat.unplayedCount = 0;  // a counter a damaged file got wrong
  EXPECT_TRUE(HasUnplayedMatch(cat));
  // A 0 on one side still makes a result, so no match is unplayed now, whatever the counter says.
  m->setScores[0] = {0, 21};
  cat.unplayedCount = 65535;
  EXPECT_FALSE(HasUnplayedMatch(cat));
}

TEST_F(NextRound, FirstResultCountNeverGoesBelowZero) {
  cat.unplayedCount = 1;
  CountFirstResult(cat);
  EXPECT_EQ(cat.unplayedCount, 0);
  // The second call finds the counter at 0 and must leave it there instead of wrapping round.
  CountFirstResult(cat);
  EXPECT_EQ(cat.unplayedCount, 0);
}

// The target of an ordinary situation is twice its number, and the players in the running must
// reach it: next 16 needs 32, which 40 players fill, while next 32 needs 64. A target of 0 does
// not settle the answer: kFinished fits with it, 3 does not.
TEST_F(NextRound, SituationsThatFitThePlayersInTheRunning) {
  struct Case {
    std::uint16_t inRunning;
    Situation next;
    bool fits;
    std::uint16_t target;
  } cases[] = {
      {40, 16, true, 32},  {40, 32, false, 64}, {16, 4, true, 8},    {16, 8, true, 16},
      {16, 16, false, 32}, {2, 1, true, 2},     {3, 2, false, 4},    {0, kPools, true, 1},
      {0, kFinished, true, 0}, {200, 64, true, 128}, {0, 1, false, 2}, {65535, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inRunning << " in the running, next " << int(c.next));
    cat.inRunningCount = c.inRunning;
    EXPECT_EQ(SituationFits(cat, c.next), c.fits);
    EXPECT_EQ(SelectionTarget(c.next), c.target);
  }
}

TEST_F(NextRound, PassageTakesTheMarksAndEmptiesTheRound) {
  Register(5);
  cat.situation = kPools;
  cat.firstPlayer->next->next->next->next->inRunning = 0;  // E already out
  cat.inRunningCount = 4;
  AddMatch(true);
  AddMatch(true);
  PlayerRefNode *head, *tail;
  // Kind 4 takes the players in the running in list order, so E is left out and the nodes are A,
  // B, C, D.
  ASSERT_EQ(BuildRefList(4, 0, cat, head, tail), 4);
  head->mark = 1;              // A
  head->next->next->mark = 1;  // C
  ApplyPassage(cat, 1, head);
  // The ref list still belongs to the caller after ApplyPassage.
  FreeRefList(head);
  std::string flags;
  for (PlayerRecord* p : Players(cat)) flags += p->inRunning ? '1' : '0';
  EXPECT_EQ(flags, "10100");
  EXPECT_EQ(cat.inRunningCount, 2);
  EXPECT_EQ(cat.situation, 1);
  EXPECT_TRUE(Matches(cat).empty());
  EXPECT_EQ(cat.matchCount, 0);
  EXPECT_EQ(cat.unplayedCount, 0);
  EXPECT_EQ(cat.registeredCount, 5);
}

TEST_F(NextRound, FinishedCategoryHasNobodyInTheRunning) {
  Register(3);
  cat.situation = 1;
  AddMatch(true);
  cat.firstPlayer->played = 1;
  // Nobody goes on from here, so no ref list is needed and null is accepted.
  ApplyPassage(cat, kFinished, nullptr);
  for (PlayerRecord* p : Players(cat)) EXPECT_EQ(p->inRunning, 0);
  EXPECT_EQ(cat.inRunningCount, 0);
  EXPECT_EQ(cat.situation, kFinished);
  EXPECT_EQ(cat.matchCount, 0);
  EXPECT_EQ(cat.firstMatch, nullptr);
  EXPECT_EQ(cat.firstPlayer->played, 1);  // the results stay for the records
}

}  // namespace
}  // namespace zav::core::testing
