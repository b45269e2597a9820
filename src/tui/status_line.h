// The status line (row 24) and the screen title (row 0, column 26), by
// number. Both leave the caller's window, colours and cursor as they were.
#pragma once

namespace zav::tui {

void ShowStatus(int number);
void ShowTitle(int number);

}  // namespace zav::tui
