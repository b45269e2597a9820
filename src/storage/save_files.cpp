#include "storage/save_files.h"

#include <cstring>

#include "core/category_table.h"
#include "storage/directory.h"
#include "storage/file_errors.h"
#include "storage/file_slots.h"
#include "storage/save_set.h"

namespace zav::storage {

namespace {

constexpr int kSlots[3] = {kCategoriesSlot, kPlayersSlot, kMatchesSlot};

// Errors of the steps on names rather than open files: each result names
// the file the failing step was about.
FileResult NameResult(const char* name, int error) {
  SetLastFileName(name);
  return {name, error == 0 ? std::uint16_t{0} : ErrorCode(error, Transfer::kWrite)};
}

FileResult WriteTemp(int file, const std::function<FileResult()>& produce, const AskAgain& again) {
  return WriteWholeFile(kSlots[file], kSaveTempNames[file], kSaveTempNames[file], produce, again);
}

FileResult WriteCategories(const CategoryArray& table, const AskAgain& again) {
  for (const core::CategoryRecord& c : table) {
    EncodeCategory(c, RecordBuffer(kCategoriesSlot));
    if (FileResult r = WriteItem(kCategoriesSlot, again); !r) return r;
  }
  return Succeeded(kSaveTempNames[0]);
}

FileResult WritePlayers(const CategoryArray& table, const AskAgain& again) {
  for (int n = 1; n <= core::kCategoryCount; ++n)
    for (const core::PlayerRecord* p = table[n - 1].firstPlayer; p != nullptr; p = p->next) {
      EncodePlayer(n, *p, RecordBuffer(kPlayersSlot));
      if (FileResult r = WriteItem(kPlayersSlot, again); !r) return r;
    }
  return Succeeded(kSaveTempNames[1]);
}

FileResult WriteMatches(const CategoryArray& table, const AskAgain& again) {
  for (int n = 1; n <= core::kCategoryCount; ++n)
    for (const core::MatchRecord* m = table[n - 1].firstMatch; m != nullptr; m = m->next) {
      EncodeMatch(n, *m, RecordBuffer(kMatchesSlot));
      if (FileResult r = WriteItem(kMatchesSlot, again); !r) return r;
    }
  return Succeeded(kSaveTempNames[2]);
}

// Removes the temporary files, last to first: while CATEGORI.ZA$ is there,
// a save cut short counts as not begun.
FileResult RemoveTemps() {
  for (int file = 2; file >= 0; --file)
    if (const int e = RemoveFile(kSaveTempNames[file]); e != 0) return NameResult(kSaveTempNames[file], e);
  return NameResult(kSaveTempNames[0], 0);
}

// Puts back file `file` as it was before the save: a copy of its backup
// renamed over it, or no file when there was none.
FileResult PutBack(int file) {
  if (!FileExists(kSaveBackupNames[file])) return NameResult(kSaveFileNames[file], RemoveFile(kSaveFileNames[file]));
  if (const int e = KeepBackup(kSaveBackupNames[file], kSaveTempNames[file]); e != 0)
    return NameResult(kSaveTempNames[file], e);
  return NameResult(kSaveFileNames[file], RenameFile(kSaveTempNames[file], kSaveFileNames[file]));
}

// The renames stopped part-way: the three files are put back from the
// backups, which hold the old set once the renames have begun. The marker
// is on disk first and goes last, so a program killed in between does all
// of it again at the next save or restore.
FileResult PutBackOldSet() {
  if (!FileExists(kSaveUndoName)) {
    if (const int e = CreateEmptyFile(kSaveUndoName); e != 0) return NameResult(kSaveUndoName, e);
    if (const int e = SyncDirectory(); e != 0) return NameResult(kSaveUndoName, e);
  }
  for (int file = 0; file < 3; ++file)
    if (FileResult r = PutBack(file); !r) return r;
  if (const int e = SyncDirectory(); e != 0) return NameResult(kSaveFileNames[0], e);
  if (FileResult r = RemoveTemps(); !r) return r;
  if (const int e = RemoveFile(kSaveUndoName); e != 0) return NameResult(kSaveUndoName, e);
  return NameResult(kSaveUndoName, SyncDirectory());
}

// The renames had begun: the rest are done.
FileResult FinishRenames() {
  for (int file = 1; file < 3; ++file) {
    if (!FileExists(kSaveTempNames[file])) continue;
    if (const int e = RenameFile(kSaveTempNames[file], kSaveFileNames[file]); e != 0)
      return NameResult(kSaveTempNames[file], e);
  }
  return NameResult(kSaveFileNames[2], SyncDirectory());
}

bool RenamesBegun() {
  return !FileExists(kSaveTempNames[0]) && (FileExists(kSaveTempNames[1]) || FileExists(kSaveTempNames[2]));
}

// The .ZAV files kept as the backup set, under the mark that says it is
// being replaced. The mark is on disk before the first backup goes and its
// removal before any rename, so a mark found means the .ZAV files still
// hold the set the backups were being made from.
FileResult KeepBackupSet() {
  if (!FileExists(kBackupMarkName)) {
    if (const int e = CreateEmptyFile(kBackupMarkName); e != 0) return NameResult(kBackupMarkName, e);
    if (const int e = SyncDirectory(); e != 0) return NameResult(kBackupMarkName, e);
  }
  for (int file = 0; file < 3; ++file)
    if (const int e = KeepBackup(kSaveFileNames[file], kSaveBackupNames[file]); e != 0)
      return NameResult(kSaveBackupNames[file], e);
  if (const int e = SyncDirectory(); e != 0) return NameResult(kSaveBackupNames[2], e);
  if (const int e = RemoveFile(kBackupMarkName); e != 0) return NameResult(kBackupMarkName, e);
  return NameResult(kBackupMarkName, SyncDirectory());
}

// A backup set left half replaced is replaced whole.
FileResult BackupSetFinished() {
  if (!FileExists(kBackupMarkName) || FileExists(kSaveUndoName) || RenamesBegun()) return Succeeded(kBackupMarkName);
  return KeepBackupSet();
}

FileResult Commit() {
  if (FileResult r = KeepBackupSet(); !r) return r;
  for (int file = 0; file < 3; ++file) {
    if (const int e = RenameFile(kSaveTempNames[file], kSaveFileNames[file]); e != 0) {
      // Should the old set not come back now, the marker or the temporary
      // files left tell RecoverInterruptedSave what to finish.
      if (file > 0) PutBackOldSet();
      return NameResult(kSaveTempNames[file], e);
    }
  }
  return NameResult(kSaveFileNames[2], SyncDirectory());
}

// A file that ends inside a record, or a category file of fewer than 20
// records, is a read error: reading it again may find it whole.
bool Whole(int file, std::size_t size) {
  switch (file) {
    case 0: return size >= core::kCategoryCount * kCategoryRecordSize;
    case 1: return size % kPlayerRecordSize == 0;
    default: return size % kMatchRecordSize == 0;
  }
}

// Reads the whole file at `path` (file `file` of the set) and stages its
// records.
template <class Stage>
FileResult ReadAll(int file, const std::string& path, const AskAgain& again, Stage stage) {
  std::string bytes;
  FileResult read;
  do {
    read = ReadWholeFile(path, bytes);
    if (read && !Whole(file, bytes.size())) read.code = kReadPastEnd;
  } while (!read && again(read));
  if (!read) return read;
  const FileResult staged{read.file, stage(bytes)};
  if (!staged) again(staged);  // an OK box: nothing to try again
  return staged;
}

}  // namespace

FileResult SaveCategories(const CategoryArray& table, const AskAgain& again) {
  return WriteTemp(0, [&] { return WriteCategories(table, again); }, again);
}
FileResult SavePlayers(const CategoryArray& table, const AskAgain& again) {
  return WriteTemp(1, [&] { return WritePlayers(table, again); }, again);
}
FileResult SaveMatches(const CategoryArray& table, const AskAgain& again) {
  return WriteTemp(2, [&] { return WriteMatches(table, again); }, again);
}

FileResult CommitSave(const CategoryArray& table, const AskAgain& again) {
  for (;;) {
    const FileResult committed = Commit();
    if (committed) return committed;
    DiscardSave();
    const bool retry = again(committed);
    if (FileResult r = RecoverInterruptedSave(again); !r) return r;
    if (!retry) return committed;
    FileResult written = SaveCategories(table, again);
    if (written) written = SavePlayers(table, again);
    if (written) written = SaveMatches(table, again);
    if (!written) {
      DiscardSave();
      return written;
    }
  }
}

void DiscardSave() {
  if (FileExists(kSaveTempNames[0])) RemoveTemps();
}

FileResult RecoverInterruptedSave(const AskAgain& again) {
  for (;;) {
    // Best done at once, but no reason to stop: the mark stays until it is,
    // and a save's commit does it again.
    BackupSetFinished();
    const FileResult r =
        FileExists(kSaveUndoName) ? PutBackOldSet() : RenamesBegun() ? FinishRenames() : RemoveTemps();
    if (r || !again(r)) return r;
  }
}

FileResult RecoverBeforeRestore(const AskAgain& again) {
  if (!LocateSaveSet().recoveryPending) return Succeeded();
  bool readOnly = false;
  const FileResult r = RecoverInterruptedSave([&](const FileResult& failed) {
    readOnly = failed.code == kWriteProtected;
    return !readOnly && again(failed);
  });
  return readOnly ? Succeeded(r.file) : r;
}

FileResult SaveFiles(const AskAgain& again) { return WriteSaveSet(core::CategoryTable, again); }

FileResult RestoreFiles(const AskAgain& again) {
  if (FileResult r = RecoverBeforeRestore(again); !r) return r;
  const SaveSetSources sources = LocateSaveSet();
  StagedTournament staged;
  FileResult r = RestoreCategories(staged, sources.paths[0], again);
  if (r) r = RestorePlayers(staged, sources.paths[1], again);
  if (r) r = RestoreMatches(staged, sources.paths[2], again);
  if (r) staged.ReplaceTable();
  return r;
}

FileResult RestoreCategories(StagedTournament& staged, const std::string& path, const AskAgain& again) {
  return ReadAll(0, path, again, [&](std::string_view bytes) { return StageCategoryFile(staged, bytes); });
}

FileResult RestorePlayers(StagedTournament& staged, const std::string& path, const AskAgain& again) {
  return ReadAll(1, path, again, [&](std::string_view bytes) { return StagePlayerFile(staged, bytes); });
}

FileResult RestoreMatches(StagedTournament& staged, const std::string& path, const AskAgain& again) {
  return ReadAll(2, path, again, [&](std::string_view bytes) { return StageMatchFile(staged, bytes); });
}

}  // namespace zav::storage
