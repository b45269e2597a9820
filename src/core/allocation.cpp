/*
 * Counts down the allocations TakeAllocation may still grant; a negative budget is never
 * decremented, so it stays unlimited.
 */
#include "core/allocation.h"

namespace zav::core {

namespace {
long budget = -1;
}

void SetAllocationBudget(long n) { budget = n; }

long AllocationBudget() { return budget; }

bool TakeAllocation() {
  if (budget < 0) return true;
  if (budget == 0) return false;
  --budget;
  return true;
}

}  // namespace zav::core
