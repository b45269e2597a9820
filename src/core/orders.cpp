/*
 * Strict comparisons between texts and players; each returns false on full equality, so an equal
 * pair is never reordered by a stable sort.
 */
#include "core/orders.h"

#include <algorithm>
#include <cstddef>

namespace zav::core {

bool TextBefore(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // A plain char may be signed, which would put codes from 128 up before the letters.
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

bool NameBefore(const PlayerRecord& a, const PlayerRecord& b) {
  if (a.lastName.view() != b.lastName.view()) return TextBefore(a.lastName, b.lastName);
  return TextBefore(a.firstName, b.firstName);
}

bool RankingBefore(const PlayerRecord& a, const PlayerRecord& b) {
  // A later figure is looked at only when the earlier ones are equal.
  if (a.points != b.points) return a.points > b.points;
  if (a.sets != b.sets) return a.sets > b.sets;
  return a.score > b.score;
}

bool PoolBefore(const PlayerRecord& a, const PlayerRecord& b) { return a.pool < b.pool; }

}  // namespace zav::core
