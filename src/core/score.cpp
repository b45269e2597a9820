#include "core/score.h"

namespace zav::core {

namespace {

constexpr int kMaxScore = 99;

enum class SetResult { kNotPlayed, kWonByFirst, kWonBySecond, kImpossible };

// Computed in int, so that no difference of two 16-bit values wraps.
SetResult ReadSet(int a, int b) {
  if (a == 0 && b == 0) return SetResult::kNotPlayed;
  if (a < 0 || b < 0 || a > kMaxScore || b > kMaxScore) return SetResult::kImpossible;
  if (a == 11 && b == 0) return SetResult::kWonByFirst;
  if (a == 0 && b == 11) return SetResult::kWonBySecond;
  if (a > 21 && a - b == 2) return SetResult::kWonByFirst;
  if (b > 21 && b - a == 2) return SetResult::kWonBySecond;
  if (a == 21 && a - b >= 2) return SetResult::kWonByFirst;
  if (b == 21 && b - a >= 2) return SetResult::kWonBySecond;
  return SetResult::kImpossible;
}

}  // namespace

int ValidateScore(const SetScore (&scores)[kSetsPerMatch]) {
  int wins1 = 0, wins2 = 0;
  int k = 0;
  for (; k < kSetsPerMatch; ++k) {
    const SetResult r = ReadSet(scores[k].score1, scores[k].score2);
    if (r == SetResult::kNotPlayed) break;
    if (r == SetResult::kImpossible) return k + 1;
    if (r == SetResult::kWonByFirst) ++wins1;
    if (r == SetResult::kWonBySecond) ++wins2;
  }
  for (; k < kSetsPerMatch; ++k) {
    if (scores[k].score1 != 0 || scores[k].score2 != 0) return kImpossibleSetCount;
  }
  const int winner = wins1 > wins2 ? wins1 : wins2;
  if (wins1 != wins2 && (winner == 2 || winner == 3)) return kScoreValid;
  return kImpossibleSetCount;
}

std::string ScoreText(std::int16_t score) {
  std::string text = std::to_string(score);
  return text.size() <= 2 ? text : "**";
}

}  // namespace zav::core
