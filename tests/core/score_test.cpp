#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/score.h"

namespace zav::core {
namespace {

// Each case is checked under both rules: the code of the classic check,
// then the code of the current one.
struct Case {
  std::initializer_list<int> scores;  // a1, b1, a2, b2, ... the rest 0
  int classic;
  int current;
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
    EXPECT_EQ(ValidateScore(sets, Rules::kClassic), c.classic) << "classic";
    EXPECT_EQ(ValidateScore(sets, Rules::kCurrent), c.current) << "current";
  }
}

TEST(ValidateScore, ElevenPointMatchesUnderBothRules) {
  ExpectCodes({
      // A real match of today, set by set: every set accepted under the
      // current rules, the first refused under the classic ones.
      {{11, 7, 9, 11, 13, 11}, 1, 0},
      {{11, 0, 11, 9}, 2, 0},                        // 11-0 is a classic set too
      {{4, 11, 11, 8, 7, 11, 11, 3, 12, 14}, 1, 0},  // five sets, 2-3
      {{11, 9, 11, 9, 11, 9}, 1, 0},                 // three sets
      {{15, 13, 21, 19, 11, 2}, 1, 0},               // beyond 11 by exactly two
      {{11, 5}, 1, 6},                               // one set alone
      {{11, 5, 5, 11}, 1, 6},                        // 1-1
      {{11, 5, 11, 5, 11, 5, 11, 5}, 1, 6},          // four sets won
      {{11, 5, 0, 0, 11, 5}, 1, 6},                  // the scan stops at 0-0
      // Refused under the current rules, each with its set's number.
      {{11, 10, 11, 5}, 1, 1},
      {{11, 5, 13, 10}, 1, 2},
      {{11, 5, 5, 11, 21, 15}, 1, 3},
      {{11, 5, 5, 11, 11, 3, 21, 19, 13, 10}, 1, 5},
      {{12, 11}, 1, 1},  // beyond 11 by one
      {{12, 9}, 1, 1},   // beyond 11 by more than two
      {{10, 8}, 1, 1},   // below 11
      {{12, 0}, 1, 1},
      // Classic matches: the current check refuses them at their first set.
      {{21, 19, 21, 5}, 0, 2},                       // 21-19 is two beyond 11
      {{22, 20, 30, 28}, 0, 0},                      // and so are these
      {{11, 0, 0, 11, 21, 3}, 0, 3},
      {{21, 10, 10, 21, 21, 5}, 0, 1},
      {{21, 3, 21, 3, 21, 3}, 0, 1},
      {{21, 3, 3, 21, 21, 3, 3, 21, 21, 0}, 0, 1},
      {{5, 21, 3, 21}, 0, 1},
      {{99, 97, 21, 0}, 0, 2},  // the largest score the field takes
  });
}

TEST(ValidateScore, ImpossibleSetsNameTheFirst) {
  ExpectCodes({
      {{21, 20, 25, 3}, 1, 1},          // too close, and the scan stops there
      {{23, 20}, 1, 1},                 // beyond 21 by more than two
      {{22, 19}, 1, 1},
      {{12, 0}, 1, 1},                  // only 11-0 wins below 21
      {{11, 5}, 1, 6},
      {{7, 7}, 1, 1},                   // equal but not 0-0
      {{21, 5, 100, 98}, 2, 1},         // a score the field cannot hold
      {{11, 5, 100, 98}, 1, 2},
      {{21, 5, 21, 5, -2, 0}, 3, 1},    // a negative score from a restored file
      {{11, 5, 11, 5, -2, 0}, 1, 3},
      {{21, 5, 5, 21, 21, 5, 32767, -32768}, 4, 1},  // no wrap of the difference
      {{11, 5, 5, 11, 11, 5, 32767, -32765}, 1, 4},
      {{21, 5, 5, 21, 21, 5, 5, 21, 20, 21}, 5, 1},
  });
}

TEST(ValidateScore, ImpossibleNumberOfSets) {
  ExpectCodes({
      {{}, 6, 6},                                 // nothing typed
      {{21, 10}, 6, 1},                           // one set alone
      {{21, 10, 10, 21}, 6, 1},                   // 1-1
      {{21, 10, 21, 15, 21, 3, 21, 3}, 6, 1},     // four sets won
      {{21, 10, 0, 0, 21, 5}, 6, 1},              // a set after the first 0-0 counts for nothing
      {{11, 10, 0, 0, 11, 5}, 1, 1},
      {{11, 4, 11, 6, 0, 0, 11, 3}, 1, 6},        // even when the first two make a match
      {{21, 10, 21, 15, 0, 0, 21, 3}, 6, 1},
      {{13, 11, 11, 6, 0, 0, 0, 0, 0, 1}, 1, 6},
      {{21, 10, 21, 15, 0, 0, 0, 0, 0, 1}, 6, 1},
  });
}

}  // namespace
}  // namespace zav::core
