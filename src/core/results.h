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
inline void RecomputeResults(int category) { RecomputeResults(Category(category)); }

}  // namespace zav::core
