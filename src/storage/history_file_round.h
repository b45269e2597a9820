// A category's round as a history line's values, taken from its records at
// the passage to the next round, before anything of it changes.
#pragma once
#include "core/records.h"
#include "storage/history_file_lines.h"

namespace zav::storage {

// The round `category` closes by passing to `reached`: its players in the
// running (in list order) with their results rebuilt from the matches,
// marked as `ranking` marks them (the ranking shown, empty when the round
// is declared finished), its matches, and for a final closed into FINIE the
// winner of its match.
HistoryRound ClosedRound(int category, core::CategoryRecord& c, const core::PlayerRefNode* ranking,
                         core::Situation reached);

}  // namespace zav::storage
