#include "core/pool_ties.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>

#include "core/allocation.h"
#include "core/linked_list.h"
#include "core/report.h"
#include "core/results.h"

namespace zav::core {

namespace {

// What a player did in the matches between the players of his group.
struct Entry {
  PlayerRefNode* node = nullptr;
  std::uint32_t group = 0;  // the group being decided, or 0
  std::int64_t wins = 0;
  std::int64_t setsWon = 0, setsLost = 0;
  std::int64_t pointsWon = 0, pointsLost = 0;
};

// A player's entry, found by the player's address.
struct PlayerIndex {
  const PlayerRecord* player = nullptr;
  std::uint32_t entry = 0;
};

template <class T>
std::unique_ptr<T[]> NewArray(std::size_t n) {
  return std::unique_ptr<T[]>(TakeAllocation() ? new (std::nothrow) T[n] : nullptr);
}

bool AddressBefore(const PlayerRecord* a, const PlayerRecord* b) { return std::less<const PlayerRecord*>()(a, b); }

// Ratios compared by cross-multiplication: +1 when a is above b, -1 below,
// 0 equal. Nothing lost is above every ratio with something lost.
int CompareRatio(std::int64_t wonA, std::int64_t lostA, std::int64_t wonB, std::int64_t lostB) {
  if (lostA == 0 || lostB == 0) return (lostA == 0) - (lostB == 0);
  const std::int64_t left = wonA * lostB, right = wonB * lostA;
  return (left > right) - (left < right);
}

int CompareStep(int step, const Entry& a, const Entry& b) {
  switch (step) {
    case 0:
      return (a.wins > b.wins) - (a.wins < b.wins);
    case 1:
      return CompareRatio(a.setsWon, a.setsLost, b.setsWon, b.setsLost);
    default:
      return CompareRatio(a.pointsWon, a.pointsLost, b.pointsWon, b.pointsLost);
  }
}

constexpr int kSteps = 3;

class TieBreaker {
 public:
  TieBreaker(Entry* entries, std::uint32_t* order, const PlayerIndex* index, std::uint32_t players,
             const MatchRecord* const* matches, std::uint32_t matchCount)
      : entries_(entries), order_(order), index_(index), players_(players), matches_(matches),
        matchCount_(matchCount) {}

  // The positions begin to end of the order hold one group of equal players
  // of `pool`. Decides the group as far as the three steps go; the groups
  // it leaves still equal are given to `still`, to be decided in turn.
  template <class Still>
  void Decide(std::uint32_t begin, std::uint32_t end, std::uint16_t pool, Still still) {
    Count(begin, end, pool);
    for (int step = 0; step < kSteps; ++step) {
      const auto above = [&](std::uint32_t a, std::uint32_t b) {
        return CompareStep(step, entries_[a], entries_[b]) > 0;
      };
      std::stable_sort(order_ + begin, order_ + end, above);
      if (!above(order_[begin], order_[end - 1])) continue;  // all equal on this step
      for (std::uint32_t first = begin; first < end;) {
        std::uint32_t last = first + 1;
        while (last < end && !above(order_[first], order_[last])) ++last;
        if (last - first >= 2) still(first, last);
        first = last;
      }
      return;
    }
  }

 private:
  Entry* Find(const PlayerRecord* p) const {
    const PlayerIndex* end = index_ + players_;
    const PlayerIndex* i = std::lower_bound(index_, end, p, [](const PlayerIndex& x, const PlayerRecord* y) {
      return AddressBefore(x.player, y);
    });
    return i != end && i->player == p ? &entries_[i->entry] : nullptr;
  }

  // The group's figures, from the matches between its players alone.
  void Count(std::uint32_t begin, std::uint32_t end, std::uint16_t pool) {
    const std::uint32_t group = ++groups_;
    for (std::uint32_t i = begin; i < end; ++i) {
      Entry& e = entries_[order_[i]];
      e = Entry{e.node, group};
    }
    const auto poolOf = [](const MatchRecord* m) { return m->player1->pool; };
    const MatchRecord* const* from = std::lower_bound(
        matches_, matches_ + matchCount_, pool, [&](const MatchRecord* m, std::uint16_t p) { return poolOf(m) < p; });
    for (; from != matches_ + matchCount_ && poolOf(*from) == pool; ++from) {
      Entry* a = Find((*from)->player1);
      Entry* b = Find((*from)->player2);
      if (a == nullptr || b == nullptr || a->group != group || b->group != group) continue;
      int setsA = 0, setsB = 0;
      ForEachCountedSet(**from, [&](std::int64_t x, std::int64_t y) {
        ++(x > y ? setsA : setsB);
        a->pointsWon += x;
        a->pointsLost += y;
        b->pointsWon += y;
        b->pointsLost += x;
      });
      a->setsWon += setsA;
      a->setsLost += setsB;
      b->setsWon += setsB;
      b->setsLost += setsA;
      if (setsA > setsB) ++a->wins;
      if (setsB > setsA) ++b->wins;
    }
  }

  Entry* entries_;
  std::uint32_t* order_;
  const PlayerIndex* index_;
  std::uint32_t players_;
  const MatchRecord* const* matches_;
  std::uint32_t matchCount_;
  std::uint32_t groups_ = 0;
};

bool SameTie(const PlayerRefNode* a, const PlayerRefNode* b) {
  return a->player->pool != 0 && a->player->pool == b->player->pool && a->player->points == b->player->points;
}

}  // namespace

bool BreakPoolTies(const CategoryRecord& c, Rules rules, PlayerRefNode*& head, PlayerRefNode*& tail) {
  if (rules != Rules::kCurrent) return true;
  std::uint32_t players = 0;
  bool tied = false;
  for (const PlayerRefNode* n = head; n != nullptr; n = n->next) {
    ++players;
    if (n->next != nullptr && SameTie(n, n->next)) tied = true;
  }
  if (!tied) return true;
  std::uint32_t matchCount = 0;
  for (const MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) {
    if (m->player1 != nullptr && m->player2 != nullptr && m->player1->pool == m->player2->pool) ++matchCount;
  }

  auto entries = NewArray<Entry>(players);
  auto order = NewArray<std::uint32_t>(players);
  auto index = NewArray<PlayerIndex>(players);
  // The bounds of the groups still to decide: open[i] when a group starts
  // at position i and is not decided yet, start[i] when any group starts.
  auto start = NewArray<bool>(players + 1);
  auto open = NewArray<bool>(players);
  auto matches = NewArray<const MatchRecord*>(matchCount > 0 ? matchCount : 1);
  if (!entries || !order || !index || !start || !open || !matches) {
    ReportError(kOutOfMemory);
    return false;
  }

  std::uint32_t i = 0;
  for (PlayerRefNode* n = head; n != nullptr; n = n->next, ++i) {
    entries[i].node = n;
    order[i] = i;
    index[i] = {n->player, i};
    start[i] = i == 0 || !SameTie(n->prev, n);
    open[i] = start[i] && n->next != nullptr && SameTie(n, n->next);
  }
  start[players] = true;
  std::sort(index.get(), index.get() + players,
            [](const PlayerIndex& a, const PlayerIndex& b) { return AddressBefore(a.player, b.player); });
  std::uint32_t k = 0;
  for (const MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) {
    if (m->player1 != nullptr && m->player2 != nullptr && m->player1->pool == m->player2->pool) matches[k++] = m;
  }
  std::sort(matches.get(), matches.get() + matchCount,
            [](const MatchRecord* a, const MatchRecord* b) { return a->player1->pool < b->player1->pool; });

  // Groups are decided one after the other, each new group of players
  // still equal waiting its turn, so there is no recursion however deep
  // the ties go.
  TieBreaker breaker(entries.get(), order.get(), index.get(), players, matches.get(), matchCount);
  for (std::uint32_t first = 0; first < players;) {
    std::uint32_t end = first + 1;
    while (!start[end]) ++end;
    if (!open[first]) {
      first = end;
      continue;
    }
    open[first] = false;
    const std::uint16_t pool = entries[order[first]].node->player->pool;
    breaker.Decide(first, end, pool, [&](std::uint32_t from, std::uint32_t to) {
      start[from] = true;
      start[to] = true;
      open[from] = true;
    });
    // The loop stays at `first`: a group that split is met again part by
    // part from there.
  }
  // Every step left its split points; those inside a group that was not
  // split are harmless, since the group keeps its order.
  PlayerRefNode* newHead = nullptr;
  PlayerRefNode* newTail = nullptr;
  for (std::uint32_t p = 0; p < players; ++p) LinkAtEnd(newHead, newTail, entries[order[p]].node);
  head = newHead;
  tail = newTail;
  return true;
}

}  // namespace zav::core
