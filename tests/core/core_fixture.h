// What the core tests share: a clean category table, an unlimited allocation
// budget, a recorder of reported errors, one checker of list links, and
// players made to measure.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/player_list.h"
#include "core/records.h"
#include "core/report.h"

namespace zav::core::testing {

inline std::vector<std::uint16_t> reportedErrors;

inline void RecordError(std::uint16_t code) { reportedErrors.push_back(code); }

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCategoryTable();
    SetAllocationBudget(-1);
    reportedErrors.clear();
    SetErrorReporter(RecordError);
  }
  void TearDown() override {
    SetAllocationBudget(-1);
    SetErrorReporter(nullptr);
    ResetCategoryTable();
  }
  CategoryRecord& cat = Category(1);
};

// The elements from head to tail, after checking that the links agree:
// both ends null or neither, no prev before head nor next after tail, each
// next's prev pointing back, and the forward walk ending at tail.
template <class Node>
std::vector<Node*> Walk(Node* head, Node* tail) {
  std::vector<Node*> items;
  if (head == nullptr || tail == nullptr) {
    EXPECT_EQ(head, tail) << "one end of the list is null, the other not";
    return items;
  }
  EXPECT_EQ(head->prev, nullptr) << "head has a predecessor";
  EXPECT_EQ(tail->next, nullptr) << "tail has a successor";
  const Node* last = nullptr;
  for (Node* n = head; n != nullptr; n = n->next) {
    if (items.size() > 200000) {
      ADD_FAILURE() << "list does not end";
      break;
    }
    EXPECT_EQ(n->prev, last) << "broken prev at position " << items.size();
    items.push_back(n);
    last = n;
  }
  EXPECT_EQ(last, tail) << "forward walk does not end at the tail";
  return items;
}

inline std::vector<PlayerRecord*> Players(const CategoryRecord& c) { return Walk(c.firstPlayer, c.lastPlayer); }
inline std::vector<MatchRecord*> Matches(const CategoryRecord& c) { return Walk(c.firstMatch, c.lastMatch); }

struct PlayerSpec {
  std::string lastName;
  std::string firstName = "";
  std::uint16_t pool = 0;
  std::uint8_t inRunning = 1;
  std::int16_t points = 0;
  std::int16_t sets = 0;
  std::int16_t score = 0;
};

inline PlayerRecord* MakePlayer(const PlayerSpec& s) {
  PlayerRecord* p = NewRecord<PlayerRecord>();
  p->lastName.assign(s.lastName);
  p->firstName.assign(s.firstName);
  p->pool = s.pool;
  p->inRunning = s.inRunning;
  p->points = s.points;
  p->sets = s.sets;
  p->score = s.score;
  return p;
}

inline PlayerRecord* AddPlayer(CategoryRecord& c, const PlayerSpec& s) {
  PlayerRecord* p = MakePlayer(s);
  AppendPlayer(c, p);
  return p;
}

// "LAST First" of each player, in order.
template <class Range, class Get>
std::vector<std::string> NamesOf(const Range& items, Get player) {
  std::vector<std::string> names;
  for (auto* item : items) {
    const PlayerRecord* p = player(item);
    std::string name(p->lastName.view());
    if (!p->firstName.empty()) name += " " + std::string(p->firstName.view());
    names.push_back(name);
  }
  return names;
}

inline std::vector<std::string> PlayerNames(const CategoryRecord& c) {
  return NamesOf(Players(c), [](const PlayerRecord* p) { return p; });
}

inline std::vector<std::string> RefNames(PlayerRefNode* head, PlayerRefNode* tail) {
  return NamesOf(Walk(head, tail), [](const PlayerRefNode* n) { return n->player; });
}

}  // namespace zav::core::testing
