// The numbered confirmations, warnings and refusals.
#pragma once

namespace zav::tui {

// Shows box `number`, waits for the answer, puts the screen back; true for
// "Oui" or "OK", false for "Non". Called and returns with the mouse hidden.
bool MessageBox(int number);

}  // namespace zav::tui
