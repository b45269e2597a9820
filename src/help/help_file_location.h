// Where the help file is found: in the current directory first, then where
// the program was installed (share/zav beside its bin folder), then beside
// the program itself (a build tree). Its index is kept beside it, or in
// the current directory when the help file's folder cannot be written.
#pragma once
#include <string>

namespace zav::help {

struct HelpFilePaths {
  std::string text = "ZAV.HLP";
  std::string index = "ZAVHLP.NDX";
};

// The paths for a program started from `programPath`; when no help file
// exists anywhere, the current directory's names (whose opening then
// reports the missing file).
HelpFilePaths LocateHelpFile(const std::string& programPath);

// The path of the running program.
std::string ProgramPath();

}  // namespace zav::help
