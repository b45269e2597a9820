/*
 * Judges a match in two passes over one index, first reading sets up to a 0-0 and then requiring
 * the rest to be empty, before comparing the sets won.
 */
#include "core/score.h"

namespace zav::core {

namespace {

constexpr int kMaxScore = 99;

enum class SetResult { kNotPlayed, kWonByFirst, kWonBySecond, kImpossible };

// Whether a wins the set against b, each already within 0 to 99.
bool WinsClassic(int a, int b) { return (a == 11 && b == 0) || (a > 21 && a - b == 2) || (a == 21 && a - b >= 2); }
// The two branches leave no gap at 11: 11-9 passes the first, 11-10 fails both, and 12-10 passes
// the second.
bool WinsCurrent(int a, int b) { return (a == 11 && b <= 9) || (a > 11 && a - b == 2); }

// Computed in int, so that no difference of two 16-bit values wraps.
SetResult ReadSet(int a, int b, Rules rules) {
  if (a == 0 && b == 0) return SetResult::kNotPlayed;
  if (a < 0 || b < 0 || a > kMaxScore || b > kMaxScore) return SetResult::kImpossible;
  // One test serves both players by swapping its arguments.
  const auto wins = rules == Rules::kCurrent ? WinsCurrent : WinsClassic;
  if (wins(a, b)) return SetResult::kWonByFirst;
  if (wins(b, a)) return SetResult::kWonBySecond;
  return SetResult::kImpossible;
}

}  // namespace

int ValidateScore(const SetScore (&scores)[kSetsPerMatch], Rules rules) {
  int wins1 = 0, wins2 = 0;
  int k = 0;
  for (; k < kSetsPerMatch; ++k) {
    const SetResult r = ReadSet(scores[k].score1, scores[k].score2, rules);
    if (r == SetResult::kNotPlayed) break;
    if (r == SetResult::kImpossible) return k + 1;
    if (r == SetResult::kWonByFirst) ++wins1;
    if (r == SetResult::kWonBySecond) ++wins2;
  }
  for (; k < kSetsPerMatch; ++k) {
    if (scores[k].score1 != 0 || scores[k].score2 != 0) return kImpossibleSetCount;
  }
  // Sets of 2-1 or 3-2 pass; 1-0, 2-2 and 4-1 do not.
  const int winner = wins1 > wins2 ? wins1 : wins2;
  if (wins1 != wins2 && (winner == 2 || winner == 3)) return kScoreValid;
  return kImpossibleSetCount;
}

std::string ScoreText(std::int16_t score) {
  std::string text = std::to_string(score);
  // The minus sign takes a cell too: -5 is shown, while -12 and 100 become "**".
  return text.size() <= 2 ? text : "**";
}

}  // namespace zav::core
