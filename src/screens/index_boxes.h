// The index files built and read as the user sees it: a progress box that
// Escape interrupts, and the file error box after a failed step (storage
// does the work, index_files.h).
#pragma once

namespace zav::screens {

// Builds the index of the help text (kind 5) or of the category's print
// file (kind 6). False on Escape or when a file operation was given up.
bool BuildIndex(int kind, int category = 0);
// Reads the index into the line table; a missing index fails silently.
bool LoadIndex(int kind);
// What F1 does before showing help: the help index built when stale and
// loaded unless it is already there. False when there is no help this time.
bool PrepareHelpIndex();

}  // namespace zav::screens
