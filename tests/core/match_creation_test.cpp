/*
 * Exercises the making of a category's matches: appending and clearing, the check of pool numbers,
 * the pairing of a knockout round by hand, and the start of a pool division. A pairing runs from
 * StartPairing through two calls of ChoosePairingPlayer for each match to EndPairing, which keeps
 * or drops the result. MakeRound leaves old matches behind so that the tests can see them cleared,
 * and the counters are compared with the real list after most steps. Memory failures are forced
 * through the allocation budget, set only once the players exist.
 */
#include <gtest/gtest.h>

#include "core/match_creation.h"
#include "core/match_list.h"
#include "core/ref_list.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

using MatchCreation = CoreTest;
using Names = std::vector<std::string>;

// The counters must describe the list as it stands, at every step.
void ExpectCountersMatchList(const CategoryRecord& c) {
  std::uint16_t unplayed = 0;
  // Matches also checks the links in both directions, so a damaged list fails here even when the
  // counts agree.
  const std::vector<MatchRecord*> matches = Matches(c);
  for (const MatchRecord* m : matches)
    if (!HasResult(*m)) ++unplayed;
  EXPECT_EQ(c.matchCount, matches.size());
  EXPECT_EQ(c.unplayedCount, unplayed);
}

Names MatchNames(const CategoryRecord& c) {
  Names names;
  for (const MatchRecord* m : Matches(c))
    names.push_back(std::string(m->player1->lastName.view()) + "-" + std::string(m->player2->lastName.view()));
  return names;
}

// A knockout round of `situation` with the players named, all in the
// running and counted, plus matches of an earlier creation.
void MakeRound(CategoryRecord& c, Situation situation, const Names& names) {
  c.situation = situation;
  for (const std::string& n : names) AddPlayer(c, {n});
  c.registeredCount = c.inRunningCount = static_cast<std::uint16_t>(names.size());
  // These two matches carry a score, so before a creation starts the category counts 2 matches and
  // 0 unplayed.
  for (int i = 0; i < 2; ++i) {
    MatchRecord* m = NewRecord<MatchRecord>();
    m->player1 = c.firstPlayer;
    m->player2 = c.lastPlayer;
    m->setScores[0] = {21, 3};
    AppendNewMatch(c, m);
  }
}

TEST_F(MatchCreation, AppendAndClearKeepTheCounters) {
  AddPlayer(cat, {"A"});
  AddPlayer(cat, {"B"});
  MatchRecord* played = NewRecord<MatchRecord>();
  played->setScores[0] = {11, 0};
  played->player1 = played->player2 = cat.firstPlayer;
  MatchRecord* fresh = NewRecord<MatchRecord>();
  fresh->player1 = fresh->player2 = cat.lastPlayer;
  EXPECT_TRUE(AppendNewMatch(cat, played));
  EXPECT_TRUE(AppendNewMatch(cat, fresh));
  EXPECT_EQ(cat.matchCount, 2);
  // Of the two matches, the one at 11-0 has a result, so just the fresh one counts as unplayed.
  EXPECT_EQ(cat.unplayedCount, 1);
  ClearMatchList(cat);
  ExpectCountersMatchList(cat);
  EXPECT_EQ(cat.matchCount, 0);

  // The counter is set by hand to 65535 over an empty list. One more would wrap it to 0, so the
  // append has to refuse and leave the list alone.
  cat.matchCount = UINT16_MAX;
  MatchRecord* one = NewRecord<MatchRecord>();
  EXPECT_FALSE(AppendNewMatch(cat, one));
  EXPECT_TRUE(Matches(cat).empty());
  // A refused match still belongs to the caller, who must free it.
  FreeRecord(one);
}

TEST_F(MatchCreation, PoolNumbersOfPlayersInTheRunningAreChecked) {
  struct Case {
    std::uint16_t poolCount;
    std::uint16_t pool;
    std::uint8_t inRunning;
    bool valid;
  };
  // A player in the running needs a pool from 1 to poolCount: with 3 pools, 0 and 4 fail. Players
  // out of the running are not checked, and a poolCount of 0 accepts any number, here 7. The last
  // case holds the upper limit at the largest 16-bit value.
  const Case cases[] = {
      {3, 1, 1, true},  {3, 3, 1, true},  {3, 0, 1, false}, {3, 4, 1, false},
      {3, 0, 0, true},  {3, 9, 0, true},  {0, 7, 1, true},  {65535, 65535, 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "poolCount " << k.poolCount << " pool " << k.pool << " inRunning "
                                      << int(k.inRunning));
    FreePlayers(cat);
    cat.poolCount = k.poolCount;
    // The first player is valid in every case, so a wrong number is found only if the check goes
    // on to the second.
    AddPlayer(cat, {"OK", "", 1, 1});
    AddPlayer(cat, {"X", "", k.pool, k.inRunning});
    cat.inRunningCount = static_cast<std::uint16_t>(1 + k.inRunning);
    EXPECT_EQ(PoolNumbersValid(cat), k.valid);
  }
  // The flag decides, whatever a restored inRunningCount says.
  FreePlayers(cat);
  cat.poolCount = 2;
  AddPlayer(cat, {"X", "", 5, 1});
  cat.inRunningCount = 0;
  EXPECT_FALSE(PoolNumbersValid(cat));
}

TEST_F(MatchCreation, PairingAQuarterFinalByHand) {
  MakeRound(cat, 4, {"A", "B", "C", "D", "E", "F", "G", "H"});
  Pairing p;
  // Starting drops the two earlier matches and lists the 8 players that four matches need.
  ASSERT_EQ(StartPairing(cat, p), PairingStart::kReady);
  ExpectCountersMatchList(cat);
  EXPECT_EQ(cat.matchCount, 0);
  EXPECT_EQ(p.left, 8);
  // Always the last player still to pair with the first: H-A, G-B, ...
  for (int k = 0; k < 4; ++k) {
    // The first choice only opens a match: it stays out of the list and the counters until the
    // second choice completes it, so matchCount is still k.
    EXPECT_EQ(ChoosePairingPlayer(cat, p, p.players.tail), PairingStep::kOpened);
    ExpectCountersMatchList(cat);
    EXPECT_EQ(cat.matchCount, k);
    EXPECT_EQ(ChoosePairingPlayer(cat, p, p.players.head), PairingStep::kCompleted);
    ExpectCountersMatchList(cat);
    EXPECT_EQ(p.created, k + 1);
    // Both players chosen leave the list, so left falls 8, 6, 4, 2, 0 along with its length.
    EXPECT_EQ(RefNames(p.players.head, p.players.tail).size(), p.left);
  }
  EXPECT_EQ(p.left, 0);
  EXPECT_EQ(p.players.head, nullptr);
  EndPairing(cat, p, true);
  // The player chosen first becomes player1, hence H-A and not A-H.
  EXPECT_EQ(MatchNames(cat), (Names{"H-A", "G-B", "F-C", "E-D"}));
  for (const MatchRecord* m : Matches(cat)) EXPECT_EQ(m->pool, 0);
  EXPECT_EQ(cat.unplayedCount, 4);
}

// However the pairing stops short, the category keeps no match and both
// counters read 0.
TEST_F(MatchCreation, AnAbandonedPairingKeepsNothing) {
  // The counts stop the pairing in different states: nothing chosen, one match open, one
  // completed, and one completed with another open.
  for (int chosen : {0, 1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << chosen << " players chosen");
    // SetUp runs once for the whole test, so each pass has to clear the players of the one before.
    ResetCategoryTable();
    MakeRound(cat, 2, {"A", "B", "C", "D"});
    Pairing p;
    ASSERT_EQ(StartPairing(cat, p), PairingStart::kReady);
    for (int k = 0; k < chosen; ++k) ChoosePairingPlayer(cat, p, p.players.head);
    EndPairing(cat, p, false);
    EXPECT_TRUE(Matches(cat).empty());
    ExpectCountersMatchList(cat);
    EXPECT_EQ(p.created, 0);
    EXPECT_EQ(p.pending, nullptr);
    EXPECT_EQ(p.players.head, nullptr);
  }
}

TEST_F(MatchCreation, NoMatchForTheNextPairFreesEveryMatch) {
  MakeRound(cat, 2, {"A", "B", "C", "D"});
  Pairing p;
  ASSERT_EQ(StartPairing(cat, p), PairingStart::kReady);
  ChoosePairingPlayer(cat, p, p.players.head);
  ChoosePairingPlayer(cat, p, p.players.head);
  ASSERT_EQ(cat.matchCount, 1);
  // With A-B complete, choosing C needs a new match and the allocation fails. The completed match
  // is dropped too, so no half-made round remains.
  SetAllocationBudget(0);
  PlayerRefNode* c = p.players.head;
  EXPECT_EQ(ChoosePairingPlayer(cat, p, c), PairingStep::kOutOfMemory);
  EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{kOutOfMemory});
  EXPECT_TRUE(Matches(cat).empty());
  ExpectCountersMatchList(cat);
  EXPECT_EQ(p.created, 0);
  EXPECT_EQ(p.players.head, c);  // the player chosen is still to pair
  // A and B do not come back to the list; only C and D are left, and EndPairing must still be
  // called to release them.
  EXPECT_EQ(p.left, 2);
  EndPairing(cat, p, false);
}

// The list built decides, not inRunningCount: a restored counter may say 4
// when 3 players are flagged, or 2 players may be flagged outside a round.
TEST_F(MatchCreation, APairingListThatCannotFillTheRoundIsRefused) {
  struct Case {
    Situation situation;
    int flagged;
    PairingStart start;
  };
  // A round needs exactly twice its situation in flagged players: situation 2 takes 4, so 3 and 5
  // are refused. Pools are no knockout round and are refused with 2 flagged.
  const Case cases[] = {
      {2, 4, PairingStart::kReady}, {2, 3, PairingStart::kWrongCount}, {2, 5, PairingStart::kWrongCount},
      {1, 2, PairingStart::kReady}, {1, 0, PairingStart::kWrongCount}, {kPools, 2, PairingStart::kWrongCount},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "situation " << int(k.situation) << ", " << k.flagged << " in the running");
    ResetCategoryTable();
    MakeRound(cat, k.situation, {"A", "B", "C", "D", "E"});
    int n = 0;
    for (PlayerRecord* pl : Players(cat)) pl->inRunning = n++ < k.flagged ? 1 : 0;
    // The counter is given the number the round would want, so with 3 flagged in situation 2 it
    // says 4, and a check that relied on it would wrongly pass.
    cat.inRunningCount = static_cast<std::uint16_t>(2 * k.situation);
    Pairing p;
    EXPECT_EQ(StartPairing(cat, p), k.start);
    // The earlier matches are gone even when the start is refused.
    EXPECT_TRUE(Matches(cat).empty());
    ExpectCountersMatchList(cat);
    if (k.start != PairingStart::kReady) {
      EXPECT_EQ(p.players.head, nullptr);
      EXPECT_EQ(p.left, 0);
    }
    EndPairing(cat, p, false);
  }
}

TEST_F(MatchCreation, NoMemoryForThePairingList) {
  MakeRound(cat, 2, {"A", "B", "C", "D"});
  // Four players need four list nodes, so these budgets fail at the first, the second and the last
  // one; the part already built must not remain in the pairing.
  for (long budget : {0, 1, 3}) {
    SCOPED_TRACE(::testing::Message() << "budget " << budget);
    reportedErrors.clear();
    SetAllocationBudget(budget);
    Pairing p;
    EXPECT_EQ(StartPairing(cat, p), PairingStart::kOutOfMemory);
    EXPECT_EQ(reportedErrors, std::vector<std::uint16_t>{kOutOfMemory});
    EXPECT_EQ(p.players.head, nullptr);
    ExpectCountersMatchList(cat);
  }
}

TEST_F(MatchCreation, ADivisionStartsFromNothing) {
  MakeRound(cat, kPools, {"A", "B", "C"});
  cat.poolCount = 4;
  for (PlayerRecord* p : Players(cat)) {
    p->pool = 3;
    p->played = 2;
    p->points = 1;
    p->sets = -1;
    p->score = 7;
  }
  // The last player leaves the running but is still expected to be reset below, as the division
  // clears every player.
  cat.lastPlayer->inRunning = 0;
  StartDivision(cat, 2);
  EXPECT_EQ(cat.poolCount, 2);
  EXPECT_TRUE(Matches(cat).empty());
  ExpectCountersMatchList(cat);
  for (const PlayerRecord* p : Players(cat)) {
    EXPECT_EQ(p->pool, 0);
    EXPECT_EQ(p->played, 0);
    EXPECT_EQ(p->points, 0);
    EXPECT_EQ(p->sets, 0);
    EXPECT_EQ(p->score, 0);
  }
  // Still 3 although only two players are flagged now: StartDivision does not recount.
  EXPECT_EQ(cat.inRunningCount, 3);  // not the division's business
}

}  // namespace
}  // namespace zav::core::testing
