// The save and the restore of the whole tournament as the user sees them:
// a small box that marks each of the three files as it is done, the file
// error box after a failed step (storage does the steps, save_files.h).
#pragma once

namespace zav::screens {

// The manual save (false: waits for OK, whether it succeeded or not) or
// the automatic one (true: shows its box only while writing). Either way
// the autosave delay starts again. True when the new files are in place.
bool SaveAll(bool automatic);

// Reads the three save files and replaces the tournament with them, or,
// when any of them cannot be read or checked, leaves it as it was; waits
// for OK. True when the tournament was replaced. On read-only media a save
// cut short is read as its recovery would leave it, and nothing is written.
bool RestoreAll();

// Start-up: the empty tournament as the reference, and the automatic save
// connected to the input loops (it saves only a changed tournament).
void PrepareSaving();

}  // namespace zav::screens
