// The save and the restore of the whole tournament as the user sees them:
// a small box that marks each of the three files as it is done.
#pragma once

namespace zav::storage {

// The manual save (false: waits for OK, whether it succeeded or not) or
// the automatic one (true: shows its box only while writing). Either way
// the autosave delay starts again. True when the new files are in place.
bool SaveAll(bool automatic);

// Reads the three save files and replaces the tournament with them, or,
// when any of them cannot be read or checked, leaves it as it was; waits
// for OK. True when the tournament was replaced.
bool RestoreAll();

// Whether the tournament differs from what was last saved or restored
// (or from the empty tournament of start-up): the automatic save and the
// save at a signal run only then, so they never write an untouched
// morning's empty tournament over yesterday's files.
bool TournamentChanged();
void MarkTournamentUnchanged();

// Start-up: the empty tournament as the reference, and the automatic save
// connected to the input loops (it saves only a changed tournament).
void PrepareSaving();

// When the program is ended by a signal: saves a changed tournament with
// no screen and no question (the terminal may be gone).
void SaveBeforeEnd();

}  // namespace zav::storage
