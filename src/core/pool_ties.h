// The order of players equal on points inside a pool, under the current
// rules: only the matches between the equal players decide, as the
// international federation's group rule has it.
#pragma once
#include "core/category_table.h"
#include "core/records.h"
#include "core/rules.h"

namespace zav::core {

// `head` to `tail` is a ranking by separate pools (pool after pool, each in
// ranking order). Under the current rules, each run of players of one pool
// equal on points is ordered again by the matches between them alone:
// first the matches won among them, then the ratio of sets won to sets
// lost among them, then the ratio of points won to points lost among them,
// a ratio with nothing lost above every other (and equal to another with
// nothing lost). When a step separates some of them, the steps start
// again for each group still equal, on the matches between its players
// alone; players equal after the three steps keep the order they had.
// Classic rules: nothing changes. A player without a pool is left in place.
//
// False when the working arrays cannot be allocated: error 1001 is
// reported and the list keeps the order it came with.
bool BreakPoolTies(const CategoryRecord& c, Rules rules, PlayerRefNode*& head, PlayerRefNode*& tail);

}  // namespace zav::core
