// The help side of the index files: ZAVHLP.NDX is current while it carries
// the modification time of the ZAV.HLP it was built from.
#include <string>

#include "platform/clock.h"
#include "storage/index_files.h"

namespace zav::storage {

namespace {
std::string gTextPath(kHelpFileName), gIndexPath(kHelpIndexName);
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

bool PrepareHelpIndex() {
  if (LineTable.loadedIndex == kHelpIndexLoaded) return true;
  if (HelpIndexStale()) {
    if (!BuildIndex(kHelpIndexKind)) return false;
    StampHelpIndex();
  }
  return LoadIndex(kHelpIndexKind);
}

}  // namespace zav::storage
