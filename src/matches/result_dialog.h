// The dialog in which the ten scores of one match are typed and checked.
#pragma once
#include "core/records.h"

namespace zav::matches {

// Opens on the match's stored scores; true when a valid result was
// accepted and stored in the match, false when the organizer cancelled
// (the match unchanged). An impossible result is explained (boxes 471 to
// 476) and the dialog stays open on its OK button.
bool ResultDialog(int category, core::MatchRecord& match);

}  // namespace zav::matches
