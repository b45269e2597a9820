// The passage of a category to its next round: the organizer picks the
// next Situation, selects on the ranking who goes through, the round's
// report goes to the print file, and only then the category changes.
#pragma once
#include "core/records.h"

namespace zav::matches {

// All or nothing: refused while a match has no result (box 482); a
// cancelled picker, an abandoned selection or a report that could not be
// written leave the category as it was (only the players' result counters
// may have been recomputed).
void PassToNextRound(int category);

// The picker of the next Situation (255, 64 ... 1, or 254), 0 when the
// organizer cancels. A knockout round needs 2 x its value players in the
// running (box 483 otherwise).
core::Situation NextRoundPicker(int category);

// What writes the round's report; the print file's unless a test puts
// another in its place (null puts the print file's back).
using RoundReportWriter = bool (*)(int category, const core::PlayerRefNode* ranking);
void SetRoundReportWriter(RoundReportWriter writer);

}  // namespace zav::matches
