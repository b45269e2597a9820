// Choosing one category slot in the main menu's list, for the commands that
// work on a single category.
#pragma once

namespace zav::shell {

// What ChooseCategory accepts.
inline constexpr int kChooseInUse = 1;   // a slot in use (Situation not 0)
inline constexpr int kChooseUnused = 2;  // an unused slot (Situation 0)

// The category 1..20 chosen, or 0 when cancelled. Entered and left with
// the mouse cursor hidden; the screen under it is put back.
int ChooseCategory(int mode);

}  // namespace zav::shell
