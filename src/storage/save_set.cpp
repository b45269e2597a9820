/*
 * Works out from the names in the folder which three files hold the tournament, loads them into
 * memory, and writes a table back as one set. Reading takes the paths from LocateSaveSet, fills
 * one buffer per file through ReadWholeFile, then stages categories, players and matches in that
 * order. Writing recovers first, then runs each save step only if the one before it succeeded.
 */
#include "storage/save_set.h"

#include <fcntl.h>

#include <vector>

#include "storage/directory.h"
#include "storage/file_errors.h"
#include "storage/save_files.h"
#include "storage/system_calls.h"

namespace zav::storage {

SaveSetSources LocateSaveSet() {
  SaveSetSources s;
  const bool temps = FileExists(kSaveTempNames[0]) || FileExists(kSaveTempNames[1]) || FileExists(kSaveTempNames[2]);
  // Tested before the temporary files are considered: while this name exists they are never chosen
  // as sources.
  if (FileExists(kSaveUndoName)) {
    // The old set is being put back: each file is its backup, or none.
    for (int file = 0; file < 3; ++file) s.paths[file] = kSaveBackupNames[file];
    s.recoveryPending = true;
    return s;
  }
  for (int file = 0; file < 3; ++file) s.paths[file] = kSaveFileNames[file];
  // With the first temporary file gone and the other two left, the sources are the first .ZAV file
  // and those two. While the first is still there, all the .ZAV files stay the sources and
  // recovery is only pending.
  if (!FileExists(kSaveTempNames[0]) && temps) {
    // The renames had begun: the temporary files left go in.
    for (int file = 1; file < 3; ++file)
      if (FileExists(kSaveTempNames[file])) s.paths[file] = kSaveTempNames[file];
  }
  s.recoveryPending = temps || FileExists(kBackupMarkName);
  return s;
}

bool BackupSetWhole() { return !FileExists(kBackupMarkName); }

bool SaveSetPresent(const SaveSetSources& sources) {
  for (const std::string& path : sources.paths)
    if (!FileExists(path)) return false;
  return true;
}

FileResult ReadWholeFile(const std::string& path, std::string& bytes) {
  const std::string name = BaseName(path);
  SetLastFileName(name);
  bytes.clear();
  const int fd = sys::Uninterrupted([&] { return sys::Open(path.c_str(), O_RDONLY); });
  if (fd < 0) return {name, ErrorCode(errno, Transfer::kOther)};
  std::vector<char> buffer(64 * 1024);
  int error = 0;
  for (;;) {
    // The offset is the number of bytes gathered so far, so a short read simply continues where it
    // stopped; 0 marks the end of the file.
    const ssize_t n = sys::Uninterrupted(
        [&] { return sys::PRead(fd, buffer.data(), buffer.size(), static_cast<off_t>(bytes.size())); });
    // Kept now, because sys::Close may change errno before the result is built.
    if (n < 0) error = errno;
    if (n <= 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(n));
  }
  sys::Close(fd);
  if (error != 0) return {name, ErrorCode(error, Transfer::kRead)};
  return Succeeded(name);
}

FileResult ReadSaveSet(StagedTournament& staged, const SaveSetSources& sources) {
  // All three files are read before any is staged, so one that cannot be read leaves `staged`
  // untouched.
  std::string bytes[3];
  for (int file = 0; file < 3; ++file)
    if (FileResult r = ReadWholeFile(sources.paths[file], bytes[file]); !r) return r;
  // The code names the first file whose records it refused.
  const std::uint16_t code = StageCategoryFile(staged, bytes[0]);
  if (code != 0) return {BaseName(sources.paths[0]), code};
  if (const std::uint16_t e = StagePlayerFile(staged, bytes[1]); e != 0) return {BaseName(sources.paths[1]), e};
  if (const std::uint16_t e = StageMatchFile(staged, bytes[2]); e != 0) return {BaseName(sources.paths[2]), e};
  return Succeeded(BaseName(sources.paths[2]));
}

FileResult ReadSaveSet(StagedTournament& staged) { return ReadSaveSet(staged, LocateSaveSet()); }

FileResult WriteSaveSet(core::CategoryRecord (&table)[core::kCategoryCount], const AskAgain& again) {
  if (FileResult r = RecoverInterruptedSave(again); !r) return r;
  NumberPlayers(table);
  FileResult r = SaveCategories(table, again);
  if (r) r = SavePlayers(table, again);
  if (r) r = SaveMatches(table, again);
  if (r) r = CommitSave(table, again);
  // A failure in any step since the numbering, the commit included, ends here; a failed recovery
  // has already returned above.
  if (!r) DiscardSave();
  return r;
}

}  // namespace zav::storage
