// Writing and reading the three save files through the file slots.
//
// A save never destroys the last good one: each file is written complete
// and synced under a temporary name (CATEGORI.ZA$...), and only when all
// three are on disk are they renamed into place, the previous set kept as
// CATEGORI.ZA~, JOUEURS.ZA~, MATCHES.ZA~, and the directory synced. A
// failure before the renames leaves the old set untouched; a failed rename
// puts the old files back. Since the renames go in file order, a save cut
// short among them (the program killed, the power gone) leaves the last
// temporary files, complete; RecoverInterruptedSave finishes it.
//
// A restore reads the three files into a StagedTournament and replaces the
// table only once all three were read and checked.
#pragma once
#include "storage/save_records.h"

namespace zav::storage {

inline constexpr const char* kSaveFileNames[3] = {"CATEGORI.ZAV", "JOUEURS.ZAV", "MATCHES.ZAV"};
inline constexpr const char* kSaveTempNames[3] = {"CATEGORI.ZA$", "JOUEURS.ZA$", "MATCHES.ZA$"};
inline constexpr const char* kSaveBackupNames[3] = {"CATEGORI.ZA~", "JOUEURS.ZA~", "MATCHES.ZA~"};

// The steps of a save, over the table with its players numbered: each
// writes its temporary file (the error box names the real file).
bool SaveCategories();
bool SavePlayers();
bool SaveMatches();
// After the three steps: puts the new set in place. On failure the error
// box shows the code; Recommencer writes the three files and tries again.
bool CommitSave();
// Removes the temporary files of a save given up.
void DiscardSave();

// Completes a save cut short among its renames, or removes the temporary
// files of one cut short before them. Run before every save and restore.
void RecoverInterruptedSave();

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
