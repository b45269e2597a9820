// The numbered confirmations, warnings and refusals.
#pragma once
#include <optional>

#include "tui/message_texts.h"

namespace zav::tui {

// Shows box `number`, waits for the answer, puts the screen back; true for
// "Oui" or "OK", false for "Non". Called and returns with the mouse hidden.
bool MessageBox(int number);
// A box whose lines hold a moment, filled in as it opens; without one,
// the entry's line for an unknown moment stands in line 2.
bool MessageBox(int number, const std::optional<MessageMoment>& moment);

}  // namespace zav::tui
