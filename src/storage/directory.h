// Operations on file names rather than open files, for replacing a file
// whole and keeping its previous version. Each returns 0 or the errno
// (file_errors.h turns it into an error code); none shows a dialogue.
#pragma once
#include <sys/types.h>

#include <string>

namespace zav::storage {

// Removes `path`; a missing file is no error, on read-only media too.
int RemoveFile(const std::string& path);
// Puts `from` in place of `to` in one step.
int RenameFile(const std::string& from, const std::string& to);
// Makes `backup` a copy of `path` as it is now (a second name for the same
// file when the file system allows it), replacing an older backup. A
// missing `path` removes the backup and is no error.
int KeepBackup(const std::string& path, const std::string& backup);
// Writes the directory's entries (new names, renames) to the disk.
int SyncDirectory(const std::string& directory = ".");
// Cuts the file back to its first `length` bytes (a write given up
// half-way leaves nothing of itself).
int TruncateFile(const std::string& path, off_t length);
// Creates `path` empty (a file whose presence marks a state), on disk.
int CreateEmptyFile(const std::string& path);
// The last part of `path`, the name a box shows.
std::string BaseName(const std::string& path);
// True when `path` names something.
bool FileExists(const std::string& path);

}  // namespace zav::storage
