// Where the help file is found: in the current directory first, then in
// the program's data folder (found from the program's own folder, so a
// relocated tree keeps its help), then beside the program (a build tree),
// then in the data folder the program was configured with. Its index is
// read beside it when it is current there; any other index is built in the
// user's cache folder, never beside the help file nor in the tournament
// folder.
#pragma once
#include <string>

namespace zav::help {

struct HelpFilePaths {
  std::string text = "ZAV.HLP";
  std::string index;
};

// The paths for a program started from `programPath`; when no help file
// exists anywhere, the current directory's ZAV.HLP (whose opening then
// reports the missing file).
HelpFilePaths LocateHelpFile(const std::string& programPath);

// The index kept in the cache for the help file at `textPath`: a name of
// its own for each help file, from its absolute path. Empty when the user
// has no cache folder.
std::string CachedIndexPath(const std::string& textPath);

// $XDG_CACHE_HOME/zav when that variable holds an absolute path, else
// ~/.cache/zav; empty without a home folder.
std::string UserCacheFolder();

// The path of the running program.
std::string ProgramPath();

}  // namespace zav::help
