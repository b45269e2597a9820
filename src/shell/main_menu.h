// The main menu: the nine commands beside the list of the 20 categories;
// the program's outermost loop.
#pragma once

namespace zav::shell {

// Draws the menu and runs it until the user confirms leaving. Entered and
// left with the mouse cursor hidden. `whenOpen`, when given, runs once
// over the drawn menu before its first key (start-up's notices).
void RunMainMenu(void (*whenOpen)() = nullptr);

}  // namespace zav::shell
