// Writing and reading the three save files through the file slots.
//
// A save never destroys the last good one: each file is written complete
// and synced under a temporary name (CATEGORI.ZA$...), and only when all
// three are on disk are they renamed into place, the previous set kept as
// CATEGORI.ZA~, JOUEURS.ZA~, MATCHES.ZA~, and the directory synced. A
// failure before the renames leaves the old set untouched. The names left
// in the directory always tell how far a save went, so that one cut short
// anywhere (the program killed, the power gone) ends as the old set or the
// new one at the next save or restore (RecoverInterruptedSave), and can be
// read as such without writing anything (LocateSaveSet, save_set.h):
//   - CATEGORI.ZA$ there: the renames had not begun; the temporary files
//     are removed (last to first, so this stays true while they go);
//   - CATEGORI.ZA$ gone, JOUEURS.ZA$ or MATCHES.ZA$ there: the renames had
//     begun; the rest are done;
//   - RETOUR.ZA$ there: a rename had failed and the old set was being put
//     back from the backups; that is done again, whole;
//   - SECOURS.ZA$ there: the backups were being replaced by the .ZAV files
//     (whose renames had not begun); that is done again, whole, so the
//     backup set too is all from one save, and marked until then.
//
// A restore reads the three files into a StagedTournament and replaces the
// table only once all three were read and checked.
#pragma once
#include <string>

#include "storage/file_result.h"
#include "storage/save_records.h"

namespace zav::storage {

inline constexpr const char* kSaveFileNames[3] = {"CATEGORI.ZAV", "JOUEURS.ZAV", "MATCHES.ZAV"};
inline constexpr const char* kSaveTempNames[3] = {"CATEGORI.ZA$", "JOUEURS.ZA$", "MATCHES.ZA$"};
inline constexpr const char* kSaveBackupNames[3] = {"CATEGORI.ZA~", "JOUEURS.ZA~", "MATCHES.ZA~"};
// Present while the old set is being put back after a failed rename.
inline constexpr const char* kSaveUndoName = "RETOUR.ZA$";
// Present while the backup set is being replaced: the *.ZA~ files may then
// come from two saves, or one be missing, and are no whole save.
inline constexpr const char* kBackupMarkName = "SECOURS.ZA$";

using CategoryArray = core::CategoryRecord[core::kCategoryCount];

// The steps of a save, over `table` with its players numbered: each writes
// its temporary file, the results naming it. `again` decides whether a
// failed operation is done again.
FileResult SaveCategories(const CategoryArray& table, const AskAgain& again);
FileResult SavePlayers(const CategoryArray& table, const AskAgain& again);
FileResult SaveMatches(const CategoryArray& table, const AskAgain& again);
// After the three steps: puts the new set in place. When it fails and
// `again` says so, the three files are written again and it tries again.
FileResult CommitSave(const CategoryArray& table, const AskAgain& again);
// Removes the temporary files of a save given up before its renames (and
// leaves those of one whose renames had begun to RecoverInterruptedSave).
void DiscardSave();

// Ends a save cut short as described above. Run before every save, which
// goes no further when it fails. Nothing to do writes nothing.
FileResult RecoverInterruptedSave(const AskAgain& again);
// Before a restore: the same, but a folder that cannot be written (read-only
// media) is no failure: the restore then reads the set as the recovery
// would leave it (save_set.h), writing nothing.
FileResult RecoverBeforeRestore(const AskAgain& again);

// The steps of a restore, each reading its file of `sources` into `staged`.
FileResult RestoreCategories(StagedTournament& staged, const std::string& path, const AskAgain& again);
FileResult RestorePlayers(StagedTournament& staged, const std::string& path, const AskAgain& again);
FileResult RestoreMatches(StagedTournament& staged, const std::string& path, const AskAgain& again);

// A whole save of the table and a whole restore into it, without a box:
// the save succeeds when the new set is in place, the restore when the
// table was replaced.
FileResult SaveFiles(const AskAgain& again);
FileResult RestoreFiles(const AskAgain& again);

}  // namespace zav::storage
