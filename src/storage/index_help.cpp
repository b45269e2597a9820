// The help side of the index files: ZAVHLP.NDX is current while it carries
// the modification time of the ZAV.HLP it was built from. One that must be
// built goes where the help found it a place (the user's cache folder),
// whose folders are made when missing.
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/clock.h"
#include "storage/index_files.h"

namespace zav::storage {

namespace {
std::string gTextPath(kHelpFileName), gIndexPath(kHelpIndexName);

// Makes the folders above `path` (private to the user, as a cache is);
// a failure is left for the index's opening to report.
void MakeFoldersAbove(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}
}  // namespace

void SetHelpFilePaths(std::string_view text, std::string_view index) {
  gTextPath = text;
  gIndexPath = index;
}
const std::string& HelpTextPath() { return gTextPath; }
const std::string& HelpIndexPath() { return gIndexPath; }

bool HelpIndexStale() {
  platform::FileTime text, index;
  if (!platform::GetFileTime(gTextPath.c_str(), text) ||
      !platform::GetFileTime(gIndexPath.c_str(), index))
    return true;
  if (text.IsZero() || index.IsZero()) return true;
  return !(text == index);
}

void StampHelpIndex() {
  platform::FileTime text;
  if (platform::GetFileTime(gTextPath.c_str(), text) && !text.IsZero())
    platform::SetFileTime(gIndexPath.c_str(), text);
}

void MakeHelpIndexFolders() { MakeFoldersAbove(gIndexPath); }

}  // namespace zav::storage
