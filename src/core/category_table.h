// The one store of the tournament: 20 category slots, numbered 1 to 20.
#pragma once
#include "core/records.h"

namespace zav::core {

inline constexpr int kCategoryCount = 20;

extern CategoryRecord CategoryTable[kCategoryCount];

// The slot of category number 1..20.
inline CategoryRecord& Category(int number) { return CategoryTable[number - 1]; }

inline bool InUse(const CategoryRecord& c) { return c.situation != kUnused; }

// Frees the slot's players and matches and returns it to unused: empty
// name, Situation 0, the counters 0, both lists empty.
void ClearCategory(CategoryRecord& c);

// Every slot cleared, as at start-up and at the start of a restore.
void ResetCategoryTable();

}  // namespace zav::core
