// The report of a closed round, appended to the category's print file by
// the passage to the next round before anything of the category changes.
#pragma once
#include "core/records.h"

namespace zav::print {

// Appends the section of the round the category is closing: its players,
// its matches and, at the pool stage, the ranking given (pool after pool or
// for the whole category, as the ranking screen showed it). False when the
// file could not be written and the organizer gave up; the passage then
// stops and the category stays as it was.
bool AppendRoundReport(int category, const core::PlayerRefNode* ranking);

}  // namespace zav::print
