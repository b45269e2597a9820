#include "storage/save_files.h"

#include <cstring>

#include "core/category_table.h"
#include "storage/directory.h"
#include "storage/file_errors.h"
#include "storage/file_slots.h"
#include "tui/error_box.h"

namespace zav::storage {

namespace {

constexpr int kSlots[3] = {kCategoriesSlot, kPlayersSlot, kMatchesSlot};

bool WriteTemp(int file, const std::function<bool()>& produce) {
  return WriteWholeFile(kSlots[file], kSaveFileNames[file], kSaveTempNames[file], produce);
}

bool WriteCategories() {
  for (const core::CategoryRecord& c : core::CategoryTable) {
    EncodeCategory(c, RecordBuffer(kCategoriesSlot));
    if (!WriteItem(kCategoriesSlot)) return false;
  }
  return true;
}

bool WritePlayers() {
  for (int n = 1; n <= core::kCategoryCount; ++n)
    for (const core::PlayerRecord* p = core::Category(n).firstPlayer; p != nullptr; p = p->next) {
      EncodePlayer(n, *p, RecordBuffer(kPlayersSlot));
      if (!WriteItem(kPlayersSlot)) return false;
    }
  return true;
}

bool WriteMatches() {
  for (int n = 1; n <= core::kCategoryCount; ++n)
    for (const core::MatchRecord* m = core::Category(n).firstMatch; m != nullptr; m = m->next) {
      EncodeMatch(n, *m, RecordBuffer(kMatchesSlot));
      if (!WriteItem(kMatchesSlot)) return false;
    }
  return true;
}

// Removes the temporary files, last to first: while CATEGORI.ZA$ is there,
// a save cut short counts as not begun.
int RemoveTemps() {
  for (int file = 2; file >= 0; --file)
    if (const int e = RemoveFile(kSaveTempNames[file]); e != 0) return e;
  return 0;
}

// Puts back file `file` as it was before the save: a copy of its backup
// renamed over it, or no file when there was none.
int PutBack(int file) {
  tui::CurrentFileName = kSaveFileNames[file];
  if (!FileExists(kSaveBackupNames[file])) return RemoveFile(kSaveFileNames[file]);
  if (const int e = KeepBackup(kSaveBackupNames[file], kSaveTempNames[file]); e != 0) return e;
  return RenameFile(kSaveTempNames[file], kSaveFileNames[file]);
}

// The renames stopped part-way: the three files are put back from the
// backups, which hold the old set once the renames have begun. The marker
// is on disk first and goes last, so a program killed in between does all
// of it again at the next save or restore. 0 or the errno.
int PutBackOldSet() {
  tui::CurrentFileName = kSaveFileNames[0];
  if (!FileExists(kSaveUndoName)) {
    if (const int e = CreateEmptyFile(kSaveUndoName); e != 0) return e;
    if (const int e = SyncDirectory(); e != 0) return e;
  }
  for (int file = 0; file < 3; ++file)
    if (const int e = PutBack(file); e != 0) return e;
  tui::CurrentFileName = kSaveFileNames[0];
  if (const int e = SyncDirectory(); e != 0) return e;
  if (const int e = RemoveTemps(); e != 0) return e;
  if (const int e = RemoveFile(kSaveUndoName); e != 0) return e;
  return SyncDirectory();
}

// The renames had begun: the rest are done. 0 or the errno.
int FinishRenames() {
  for (int file = 1; file < 3; ++file) {
    tui::CurrentFileName = kSaveFileNames[file];
    if (!FileExists(kSaveTempNames[file])) continue;
    if (const int e = RenameFile(kSaveTempNames[file], kSaveFileNames[file]); e != 0) return e;
  }
  return SyncDirectory();
}

bool RenamesBegun() {
  return !FileExists(kSaveTempNames[0]) && (FileExists(kSaveTempNames[1]) || FileExists(kSaveTempNames[2]));
}

// 0, or the errno of the step that failed, with its file's name shown.
int Commit() {
  for (int file = 0; file < 3; ++file) {
    tui::CurrentFileName = kSaveFileNames[file];
    if (const int e = KeepBackup(kSaveFileNames[file], kSaveBackupNames[file]); e != 0) return e;
  }
  for (int file = 0; file < 3; ++file) {
    tui::CurrentFileName = kSaveFileNames[file];
    if (const int e = RenameFile(kSaveTempNames[file], kSaveFileNames[file]); e != 0) {
      const std::string name = tui::CurrentFileName;
      // Should the old set not come back now, the marker or the temporary
      // files left tell RecoverInterruptedSave what to finish.
      if (file > 0) PutBackOldSet();
      tui::CurrentFileName = name;
      return e;
    }
  }
  tui::CurrentFileName = kSaveFileNames[2];
  return SyncDirectory();
}

template <class Add>
bool ReadAll(int slot, int file, bool fixedCount, Add add) {
  BindFile(slot, kSaveFileNames[file]);
  if (!OpenFile(slot)) return false;
  for (int n = 1; fixedCount ? n <= core::kCategoryCount : !AtEnd(slot); ++n) {
    if (!ReadItem(slot)) {
      CloseFile(slot);
      return false;
    }
    if (const std::uint16_t code = add(n, RecordBuffer(slot)); code != 0) {
      CloseFile(slot);
      RetryAfterError(kSaveFileNames[file], code);  // an OK box: nothing to try again
      return false;
    }
  }
  // No save writes more than the twenty categories.
  const bool extra = fixedCount && !AtEnd(slot);
  CloseFile(slot);
  if (extra) RetryAfterError(kSaveFileNames[file], kIncoherentSave);
  return !extra;
}

}  // namespace

bool SaveCategories() { return WriteTemp(0, WriteCategories); }
bool SavePlayers() { return WriteTemp(1, WritePlayers); }
bool SaveMatches() { return WriteTemp(2, WriteMatches); }

bool CommitSave() {
  for (;;) {
    const int e = Commit();
    if (e == 0) return true;
    DiscardSave();
    const bool retry = RetryAfterError(tui::CurrentFileName, ErrorCode(e, Transfer::kWrite));
    if (!RecoverInterruptedSave() || !retry) return false;
    if (!SaveCategories() || !SavePlayers() || !SaveMatches()) {
      DiscardSave();
      return false;
    }
  }
}

void DiscardSave() {
  if (FileExists(kSaveTempNames[0])) RemoveTemps();
}

bool RecoverInterruptedSave() {
  for (;;) {
    int e = 0;
    if (FileExists(kSaveUndoName))
      e = PutBackOldSet();
    else if (RenamesBegun())
      e = FinishRenames();
    else
      e = RemoveTemps();
    if (e == 0) return true;
    if (!RetryAfterError(tui::CurrentFileName, ErrorCode(e, Transfer::kWrite))) return false;
  }
}

bool SaveFiles() {
  if (!RecoverInterruptedSave()) return false;
  NumberPlayers(core::CategoryTable);
  if (SaveCategories() && SavePlayers() && SaveMatches() && CommitSave()) return true;
  DiscardSave();
  return false;
}

bool RestoreFiles() {
  if (!RecoverInterruptedSave()) return false;
  StagedTournament staged;
  if (!RestoreCategories(staged) || !RestorePlayers(staged) || !RestoreMatches(staged)) return false;
  staged.ReplaceTable();
  return true;
}

bool RestoreCategories(StagedTournament& staged) {
  return ReadAll(kCategoriesSlot, 0, true,
                 [&](int n, const std::uint8_t* r) { return staged.AddCategory(n, r); });
}

bool RestorePlayers(StagedTournament& staged) {
  return ReadAll(kPlayersSlot, 1, false, [&](int, const std::uint8_t* r) { return staged.AddPlayer(r); });
}

bool RestoreMatches(StagedTournament& staged) {
  if (!ReadAll(kMatchesSlot, 2, false, [&](int, const std::uint8_t* r) { return staged.AddMatch(r); }))
    return false;
  staged.Finish();
  return true;
}

}  // namespace zav::storage
