// Writing and reading the three save files through the file slots.
//
// A save never destroys the last good one: each file is written complete
// and synced under a temporary name (CATEGORI.ZA$...), and only when all
// three are on disk are they renamed into place, the previous set kept as
// CATEGORI.ZA~, JOUEURS.ZA~, MATCHES.ZA~, and the directory synced. A
// failure before the renames leaves the old set untouched. The names left
// in the directory always tell how far a save went, so that one cut short
// anywhere (the program killed, the power gone) ends as the old set or the
// new one at the next save or restore (RecoverInterruptedSave):
//   - CATEGORI.ZA$ there: the renames had not begun; the temporary files
//     are removed (last to first, so this stays true while they go);
//   - CATEGORI.ZA$ gone, JOUEURS.ZA$ or MATCHES.ZA$ there: the renames had
//     begun; the rest are done;
//   - RETOUR.ZA$ there: a rename had failed and the old set was being put
//     back from the backups; that is done again, whole.
//
// A restore reads the three files into a StagedTournament and replaces the
// table only once all three were read and checked.
#pragma once
#include "storage/save_records.h"

namespace zav::storage {

inline constexpr const char* kSaveFileNames[3] = {"CATEGORI.ZAV", "JOUEURS.ZAV", "MATCHES.ZAV"};
inline constexpr const char* kSaveTempNames[3] = {"CATEGORI.ZA$", "JOUEURS.ZA$", "MATCHES.ZA$"};
inline constexpr const char* kSaveBackupNames[3] = {"CATEGORI.ZA~", "JOUEURS.ZA~", "MATCHES.ZA~"};
// Present while the old set is being put back after a failed rename.
inline constexpr const char* kSaveUndoName = "RETOUR.ZA$";

// The steps of a save, over the table with its players numbered: each
// writes its temporary file (the error box names the real file).
bool SaveCategories();
bool SavePlayers();
bool SaveMatches();
// After the three steps: puts the new set in place. On failure the error
// box shows the code; Recommencer writes the three files and tries again.
bool CommitSave();
// Removes the temporary files of a save given up before its renames (and
// leaves those of one whose renames had begun to RecoverInterruptedSave).
void DiscardSave();

// Ends a save cut short as described above. Run before every save and
// restore, which go no further when it fails: an error box with
// Recommencer; false when given up.
bool RecoverInterruptedSave();

// The steps of a restore, each into `staged`; each shows its error box.
bool RestoreCategories(StagedTournament& staged);
bool RestorePlayers(StagedTournament& staged);
bool RestoreMatches(StagedTournament& staged);

// A whole save and a whole restore without their box (the save when the
// program is ended by a signal; tests): true when the new set is in place,
// when the table was replaced.
bool SaveFiles();
bool RestoreFiles();

}  // namespace zav::storage
