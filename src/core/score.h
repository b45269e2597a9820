// The check on a match result: whether the ten scores can be those of a
// finished match.
#pragma once
#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/rules.h"

namespace zav::core {

// Codes of ValidateScore; the message box that explains a code is 470 plus
// the code.
inline constexpr int kScoreValid = 0;
inline constexpr int kImpossibleSetCount = 6;  // 1 to 5: the first impossible set

// 0 when the ten scores are a complete match: sets read in order up to the
// first 0-0 set, each won as the rules want it, and one player winning two
// or three sets and more than the other. Classic: a set is won 21 to at
// most 19, beyond 21 by exactly two, or 11-0. Current: 11 to at most 9, or
// beyond 11 by exactly two.
// A score outside 0 to 99 (a restored file may hold any 16-bit value) makes
// its set impossible; a set played after the first 0-0 set would be counted
// by nothing, so it makes the number of sets impossible.
int ValidateScore(const SetScore (&scores)[kSetsPerMatch], Rules rules);
inline int ValidateScore(const MatchRecord& m, Rules rules) { return ValidateScore(m.setScores, rules); }

// A score as the results list, the result dialog and the print file show
// it, in the two cells each gives a score: its decimal text when that fits,
// else "**", so that a score of a damaged file (any 16-bit value) neither
// spills over the next column nor shows cut to a wrong number.
std::string ScoreText(std::int16_t score);

}  // namespace zav::core
