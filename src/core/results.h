// The players' result counters (played, points, sets, score), rebuilt from
// the set scores of the category's matches each time a ranking is needed.
#pragma once
#include "core/category_table.h"
#include "core/records.h"

namespace zav::core {

// Clears the four counters of every player of the category, then, for each
// match with a result, counts it as played by both players, and for each
// set up to the first set of equal scores gives the set and the point
// difference to its winner and takes them from the other; the player who
// won more of the counted sets gets the point. Each sum is made in 32 bits
// and kept within the 16-bit counters, so a counter stops at its limit
// instead of wrapping to the other sign.
void RecomputeResults(CategoryRecord& c);

// Calls counted(a, b) with the two scores of each set a match counts for:
// set by set, up to the first set whose scores are equal (0-0 included).
template <class Counted>
void ForEachCountedSet(const MatchRecord& m, Counted counted) {
  for (const SetScore& set : m.setScores) {
    if (set.score1 == set.score2) break;
    counted(set.score1, set.score2);
  }
}
inline void RecomputeResults(int category) { RecomputeResults(Category(category)); }

}  // namespace zav::core
