// The round history of a category, kept beside its print file: started
// with it, and one line for each round closed, right after the round's
// report. A history that cannot be written is reported by the error box
// with the file's name (Recommencer tries again); it never stops what
// called it.
#pragma once
#include "core/records.h"

namespace zav::print {

// Starts the category's history again, empty (with its print file).
void StartRoundHistory(int category);

// Appends the round the category closes by passing to `reached`, with the
// ranking given to its report (marked with the players who go through).
void AppendRoundHistory(int category, const core::PlayerRefNode* ranking, core::Situation reached);

}  // namespace zav::print
