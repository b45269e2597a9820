#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/score.h"

namespace zav::core {
namespace {

struct Case {
  std::initializer_list<int> scores;  // a1, b1, a2, b2, ... the rest 0
  int code;
};

void ExpectCodes(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SetScore sets[kSetsPerMatch] = {};
    std::string shown;
    int i = 0;
    for (int s : c.scores) {
      (i % 2 == 0 ? sets[i / 2].score1 : sets[i / 2].score2) = static_cast<std::int16_t>(s);
      shown += std::to_string(s) + (i % 2 == 0 ? "-" : " ");
      ++i;
    }
    SCOPED_TRACE(shown);
    EXPECT_EQ(ValidateScore(sets), c.code);
  }
}

TEST(ValidateScore, CompleteMatches) {
  ExpectCodes({
      {{21, 19, 21, 5}, 0},                    // 21 to at most 19
      {{22, 20, 30, 28}, 0},                   // beyond 21 by exactly two
      {{11, 0, 0, 11, 21, 3}, 0},              // 11-0 either way; 2-1 in sets
      {{21, 10, 10, 21, 21, 5}, 0},            // the order of the sets is not checked
      {{21, 3, 21, 3, 21, 3}, 0},              // three sets
      {{21, 3, 3, 21, 21, 3, 3, 21, 21, 0}, 0},  // five sets
      {{5, 21, 3, 21}, 0},                     // player 2 wins
      {{99, 97, 21, 0}, 0},                    // the largest score the field takes
  });
}

TEST(ValidateScore, ImpossibleSetsNameTheFirst) {
  ExpectCodes({
      {{21, 20, 25, 3}, 1},          // too close, and the scan stops there
      {{23, 20}, 1},                 // beyond 21 by more than two
      {{22, 19}, 1},
      {{12, 0}, 1},                  // only 11-0 wins below 21
      {{11, 5}, 1},
      {{7, 7}, 1},                   // equal but not 0-0
      {{21, 5, 100, 98}, 2},         // a score the field cannot hold
      {{21, 5, 21, 5, -2, 0}, 3},    // a negative score from a restored file
      {{21, 5, 5, 21, 21, 5, 32767, -32768}, 4},  // no wrap of the difference
      {{21, 5, 5, 21, 21, 5, 5, 21, 20, 21}, 5},
  });
}

TEST(ValidateScore, ImpossibleNumberOfSets) {
  ExpectCodes({
      {{}, 6},                                 // nothing typed
      {{21, 10}, 6},                           // one set alone
      {{21, 10, 10, 21}, 6},                   // 1-1
      {{21, 10, 21, 15, 21, 3, 21, 3}, 6},     // four sets won
      {{21, 10, 0, 0, 21, 5}, 6},              // a set after the first 0-0 counts for nothing
      {{21, 10, 21, 15, 0, 0, 21, 3}, 6},      // even when the first two make a match
      {{21, 10, 21, 15, 0, 0, 0, 0, 0, 1}, 6},
  });
}

}  // namespace
}  // namespace zav::core
