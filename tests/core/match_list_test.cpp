/*
 * Appends, deletes and frees matches of one category and checks what is left. The pool field
 * serves as a serial number, so a list can be compared with a plain row of integers.
 */
#include <gtest/gtest.h>

#include "core/match_list.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

using MatchList = CoreTest;

// The pools of the matches, which here number them.
std::vector<int> Pools(const CategoryRecord& c) {
  std::vector<int> pools;
  for (MatchRecord* m : Matches(c)) pools.push_back(m->pool);
  return pools;
}

std::vector<MatchRecord*> AddMatches(CategoryRecord& c, int n) {
  std::vector<MatchRecord*> made;
  for (int i = 1; i <= n; ++i) {
    MatchRecord* m = NewRecord<MatchRecord>();
    m->pool = static_cast<std::uint16_t>(i);
    AppendMatch(1, m);
    made.push_back(m);
    EXPECT_EQ(Pools(c).size(), static_cast<std::size_t>(i));
  }
  return made;
}

TEST_F(MatchList, AppendDeleteAndFree) {
  struct Case {
    int size, deleted;
    std::vector<int> left;
  } cases[] = {
      {1, 0, {}},
      {3, 0, {2, 3}},
      {3, 1, {1, 3}},
      {3, 2, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "delete " << c.deleted << " of " << c.size);
    std::vector<MatchRecord*> made = AddMatches(cat, c.size);
    // The index counts from 0 and the pools from 1: in the third case, index 1 of 3 is the match
    // with pool 2, which leaves {1, 3}.
    DeleteMatchRecord(1, made[c.deleted]);
    EXPECT_EQ(Pools(cat), c.left);
    // Each case must end empty, or the size checks in AddMatches fail in the next one.
    FreeMatches(1);
    EXPECT_TRUE(Matches(cat).empty());
  }
}

}  // namespace
}  // namespace zav::core::testing
