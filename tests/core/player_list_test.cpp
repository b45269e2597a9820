/*
 * Checks the list of players of a category: adding at the end, inserting by name, deleting,
 * freeing, sorting and clearing results. Some calls name the category by the number 1 and the
 * checks then read it through cat, so both have to mean the same category. Equal names need a
 * second field to tell them apart, which is how the tests see whether the order among equals is
 * kept.
 */
#include <gtest/gtest.h>

#include "core/player_list.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

using PlayerList = CoreTest;

TEST_F(PlayerList, AppendKeepsCallOrder) {
  AddPlayer(cat, {"ZOLA"});
  EXPECT_EQ(PlayerNames(cat), std::vector<std::string>{"ZOLA"});
  AddPlayer(cat, {"ABEL"});
  AddPlayer(cat, {"MARTIN"});
  EXPECT_EQ(PlayerNames(cat), (std::vector<std::string>{"ZOLA", "ABEL", "MARTIN"}));
}

TEST_F(PlayerList, InsertByNameGoesAfterEqualNames) {
  // Registered one by one, in this order; the club tells equal names apart.
  struct {
    const char *last, *first, *club;
  } registrations[] = {
      {"DUPONT", "Jean", "1"}, {"DURAND", "", ""},       {"DUBOIS", "", ""}, {"DUPONT", "Jean", "2"},
      {"ABEL", "", ""},        {"DUPONT", "Anne", ""},   {"ZOLA", "", ""},   {"DUPONT", "Jean", "3"},
  };
  for (const auto& r : registrations) {
    PlayerRecord* p = MakePlayer({r.last, r.first});
    p->club.assign(r.club);
    // A new player goes behind those with the same last and first name, so the three Jean DUPONT
    // keep their order of registration, 1, 2, 3.
    InsertPlayerByName(1, p);
    Players(cat);
  }
  std::vector<std::string> order;
  for (PlayerRecord* p : Players(cat)) {
    order.push_back(std::string(p->lastName.view()) + " " + std::string(p->firstName.view()) + " " +
                    std::string(p->club.view()));
  }
  // Two spaces end a name such as "ABEL  " because the separators are added even when first name
  // and club are empty.
  EXPECT_EQ(order, (std::vector<std::string>{"ABEL  ", "DUBOIS  ", "DUPONT Anne ", "DUPONT Jean 1",
                                             "DUPONT Jean 2", "DUPONT Jean 3", "DURAND  ", "ZOLA  "}));
}

TEST_F(PlayerList, DeleteFixesNeighboursHeadAndTail) {
  struct Case {
    int size, deleted;
    std::vector<std::string> left;
  } cases[] = {
      {1, 0, {}},
      {3, 0, {"B", "C"}},
      {3, 1, {"A", "C"}},
      {3, 2, {"A", "B"}},
  };
  const char* names[] = {"A", "B", "C"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "delete " << c.deleted << " of " << c.size);
    // The case before leaves up to two players behind, so each case starts by emptying the list.
    FreePlayers(cat);
    std::vector<PlayerRecord*> made;
    for (int i = 0; i < c.size; ++i) made.push_back(AddPlayer(cat, {names[i]}));
    DeletePlayerRecord(1, made[c.deleted]);
    EXPECT_EQ(PlayerNames(cat), c.left);
  }
}

TEST_F(PlayerList, FreeEmptiesTheList) {
  for (const char* n : {"A", "B", "C"}) AddPlayer(cat, {n});
  FreePlayers(1);
  EXPECT_TRUE(Players(cat).empty());
  // Freeing a list that is already empty must be harmless.
  FreePlayers(1);
  EXPECT_TRUE(Players(cat).empty());
}

TEST_F(PlayerList, SortByNameIsStable) {
  // Equal names are told apart by their pool, which records the list order.
  struct Case {
    std::vector<std::string> before, after;
  } cases[] = {
      {{}, {}},
      {{"C", "B", "A"}, {"A", "B", "C"}},  // the tail and the head both change
      {{"B", "A", "B", "A", "C", "A"}, {"A", "A", "A", "B", "B", "C"}},
      {{"A", "A", "B", "C", "C"}, {"A", "A", "B", "C", "C"}},  // already sorted
      {{"\x90MILE", "Zoe", "ZOE", "EMILE"}, {"EMILE", "ZOE", "Zoe", "\x90MILE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.before));
    FreePlayers(cat);
    std::uint16_t position = 0;
    // The pool takes the position, counted from 1. In the third case the three A get pools 2, 4
    // and 6, and these must still rise after the sort.
    for (const std::string& n : c.before) AddPlayer(cat, {n, "", ++position});
    const std::vector<PlayerRecord*> original = Players(cat);
    SortPlayersByName(1);
    const std::vector<PlayerRecord*> sorted = Players(cat);
    EXPECT_EQ(PlayerNames(cat), c.after);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      if (sorted[i - 1]->lastName == sorted[i]->lastName) {
        EXPECT_LT(sorted[i - 1]->pool, sorted[i]->pool);
      }
    }
    if (c.before == c.after) {
      // Compares pointers, not names: a sorted list must keep the same records in the same places,
      // even where names are equal.
      EXPECT_EQ(sorted, original);
    }
  }
}

TEST_F(PlayerList, ClearResultsZeroesTheFourResultsOnly) {
  for (const char* n : {"A", "B"}) {
    // After the names come pool 2, in the running 1, then points 3, sets -4 and score 25. The
    // first two must survive the clearing.
    PlayerRecord* p = AddPlayer(cat, {n, "Jean", 2, 1, 3, -4, 25});
    // Set apart from the rest so that the fourth result is also not 0 beforehand.
    p->played = 5;
  }
  ClearResults(1);
  for (PlayerRecord* p : Players(cat)) {
    EXPECT_EQ(p->played, 0);
    EXPECT_EQ(p->points, 0);
    EXPECT_EQ(p->sets, 0);
    EXPECT_EQ(p->score, 0);
    EXPECT_EQ(p->pool, 2);
    EXPECT_EQ(p->inRunning, 1);
    EXPECT_EQ(p->firstName.view(), "Jean");
  }
  EXPECT_EQ(PlayerNames(cat), (std::vector<std::string>{"A Jean", "B Jean"}));
}

}  // namespace
}  // namespace zav::core::testing
