// What the passage to the next round does to a category, apart from its
// screens: whether the round is over, which Situations may follow, how many
// players go through, and the change itself.
#pragma once
#include <cstdint>

#include "core/category_table.h"
#include "core/records.h"

namespace zav::core {

// True when a match of the current round has no result yet. The matches
// decide, not unplayedCount, which a damaged file may carry wrong.
bool HasUnplayedMatch(const CategoryRecord& c);

// A match has just received its first result: one match fewer to play,
// never below 0.
void CountFirstResult(CategoryRecord& c);

// Players to select for a round of Situation s: 2 x s in a knockout round,
// 1 (any number) for the pool stage, 0 (no selection) for FINIE.
std::uint16_t SelectionTarget(Situation s);

// Whether the category may pass to Situation s: the pool stage and FINIE
// always; a knockout round when there are at least 2 x s players in the
// running.
bool SituationFits(const CategoryRecord& c, Situation s);

// The passage to Situation s, once the selection is made and the round's
// report written: every player of the selection takes its node's mark as
// inRunning flag (players outside it keep theirs) and inRunningCount is
// counted again; for FINIE every flag and the count become 0. Then the
// Situation is s and the matches are freed, both match counters 0. The
// result counters are left as they are.
void ApplyPassage(CategoryRecord& c, Situation s, const PlayerRefNode* selection);

}  // namespace zav::core
