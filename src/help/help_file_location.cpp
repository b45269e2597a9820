#include "help/help_file_location.h"

#include <unistd.h>

#include <climits>

namespace zav::help {

namespace {

constexpr const char* kTextName = "ZAV.HLP";
constexpr const char* kIndexName = "ZAVHLP.NDX";

bool IsFile(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

HelpFilePaths LocateHelpFile(const std::string& programPath) {
  HelpFilePaths paths;
  if (IsFile(kTextName) || programPath.empty()) return paths;
  const std::string bin = Folder(programPath);
  for (const std::string& folder : {bin + "/../share/zav", bin}) {
    const std::string text = folder + "/" + kTextName;
    if (!IsFile(text)) continue;
    paths.text = text;
    if (::access(folder.c_str(), W_OK) == 0) paths.index = folder + "/" + kIndexName;
    return paths;
  }
  return paths;
}

std::string ProgramPath() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace zav::help
