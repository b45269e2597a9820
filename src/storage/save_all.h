// What was last saved or restored, for the saves that run only when the
// tournament changed, and the save when the program is ended by a signal.
// The save and restore boxes are screens (screens/save_restore.h).
#pragma once
#include <string>

namespace zav::storage {

// Whether the tournament differs from what was last saved or restored
// (or from the empty tournament of start-up): the automatic save and the
// save at a signal run only then, so they never write an untouched
// morning's empty tournament over yesterday's files.
bool TournamentChanged();
void MarkTournamentUnchanged();
// The tournament's bytes (TournamentBytes) as a save just put them on disk.
void MarkTournamentSaved(std::string bytes);
// The bytes last saved or restored.
const std::string& SavedTournamentBytes();

// When the program is ended by a signal: saves a changed tournament with
// no screen and no question (the terminal may be gone).
void SaveBeforeEnd();

}  // namespace zav::storage
