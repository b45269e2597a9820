// The save set as a whole, for the programs and screens that need the
// tournament on disk without the restore's box: the start-up question, the
// export, the import.
//
//   LocateSaveSet   which file holds each of the three as the recovery of
//                   a save cut short would leave them, judged from the
//                   names in the folder alone (save_files.h tells how);
//   ReadSaveSet     reads and checks those files into a StagedTournament,
//                   writing nothing at all: a save cut short is finished
//                   or rolled back in memory only, so it works on
//                   read-only media and beside a running program;
//   WriteSaveSet    the atomic whole-set save of a table with no screen:
//                   all three files or none, the previous set kept as the
//                   backup set.
#pragma once
#include <string>

#include "core/category_table.h"
#include "storage/file_result.h"
#include "storage/save_records.h"

namespace zav::storage {

struct SaveSetSources {
  // CATEGORI.ZAV, JOUEURS.ZAV, MATCHES.ZAV as they would be once the
  // folder is recovered: the file itself, a temporary file still to be
  // renamed over it, or its backup being put back.
  std::string paths[3];
  // True when a save was cut short (the sources are not all the .ZAV files,
  // or temporary files are left to remove).
  bool recoveryPending = false;
};

SaveSetSources LocateSaveSet();
// True when all three files of the set are there.
bool SaveSetPresent(const SaveSetSources& sources);

// False while the backup set (*.ZA~) is marked as being replaced: its
// files may then come from two saves. The next save or restore that can
// write makes it whole again.
bool BackupSetWhole();

// The whole of `path` into `bytes`; the result names `path`.
FileResult ReadWholeFile(const std::string& path, std::string& bytes);

// The three files of `sources` read and staged (staged.Finish() done) as a
// restore reads them; the result names the file at fault. Writes nothing.
FileResult ReadSaveSet(StagedTournament& staged, const SaveSetSources& sources);
FileResult ReadSaveSet(StagedTournament& staged);

// Saves `table` (its players numbered first) as the whole set, after
// recovering a save cut short; `again` decides whether a failed step is
// done again. With NeverAgain nothing is ever shown.
FileResult WriteSaveSet(core::CategoryRecord (&table)[core::kCategoryCount], const AskAgain& again = NeverAgain);

}  // namespace zav::storage
