// Every heap record of the program is allocated here, so that tests can make
// allocations fail on purpose: once the budget is spent, NewRecord yields a
// null pointer exactly as an exhausted heap does. The budget is unlimited
// unless a test sets one.
#pragma once
#include <new>

namespace zav::core {

// n further allocations succeed, then every one fails; negative: unlimited.
void SetAllocationBudget(long n);

// What is left of the budget (negative when unlimited).
long AllocationBudget();

// Spends one unit of the budget; false when it is spent.
bool TakeAllocation();

// A zero-initialised record, or null when the budget or the heap is spent.
template <class T>
T* NewRecord() {
  if (!TakeAllocation()) return nullptr;
  return new (std::nothrow) T{};
}

template <class T>
void FreeRecord(T* record) {
  delete record;
}

}  // namespace zav::core
