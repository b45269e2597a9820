/*
 * Groups players by pool with a counting sort: one pass sizes the groups, a running sum gives
 * their ends, and a backward pass places the players. Build must succeed before Players returns
 * anything but an empty span. The spans point into this object's array, so another Build
 * invalidates them.
 */
#include "core/pool_groups.h"

#include <new>

#include "core/allocation.h"
#include "core/report.h"

namespace zav::core {

namespace {

template <class T>
std::unique_ptr<T[]> NewArray(std::size_t size) {
  return std::unique_ptr<T[]>(TakeAllocation() ? new (std::nothrow) T[size]() : nullptr);
}

}  // namespace

bool PoolGroups::Build(const CategoryRecord& c) {
  first_ = c.poolCount == 0 ? 0 : 1;
  last_ = c.poolCount;
  const auto group = [&](const PlayerRecord& p) -> std::int64_t {
    if (c.poolCount == 0) return 0;
    if (p.pool < 1 || p.pool > c.poolCount) return -1;
    return std::int64_t{p.pool} - first_;
  };
  const std::size_t groups = last_ - first_ + 1;
  starts_ = NewArray<std::uint32_t>(groups + 1);
  if (starts_ == nullptr) {
    ReportError(kOutOfMemory);
    return false;
  }
  // Each group's size, then where each one ends: filling from the tail of
  // the list backwards leaves every group in list order, and its start
  // where the filling stopped.
  std::uint32_t grouped = 0;
  for (const PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
    if (const std::int64_t g = group(*p); g >= 0) {
      ++starts_[g];
      ++grouped;
    }
  // For pools 2, 1, 2 in list order, the sizes 1, 2 become the ends 1, 3, and the extra entry
  // holds the total, 3.
  for (std::size_t g = 1; g <= groups; ++g) starts_[g] += starts_[g - 1];
  players_ = NewArray<PlayerRecord*>(grouped > 0 ? grouped : 1);
  if (players_ == nullptr) {
    starts_.reset();
    ReportError(kOutOfMemory);
    return false;
  }
  // Continuing that example, the ends 1, 3 step down to the starts 0, 1; the extra entry stays 3
  // and closes the last group.
  for (PlayerRecord* p = c.lastPlayer; p != nullptr; p = p->prev)
    if (const std::int64_t g = group(*p); g >= 0) players_[--starts_[g]] = p;
  return true;
}

std::span<PlayerRecord*> PoolGroups::Players(std::uint32_t pool) const {
  if (starts_ == nullptr || pool < first_ || pool > last_) return {};
  const std::uint32_t g = pool - first_;
  return {players_.get() + starts_[g], players_.get() + starts_[g + 1]};
}

}  // namespace zav::core
