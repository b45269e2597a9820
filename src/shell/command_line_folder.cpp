// The tournament folder of the command line, and the paths read from the
// folder zav was started in.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "shell/command_line.h"

namespace zav::shell {

namespace {

// getcwd fails with ERANGE while the buffer is too small, so it doubles from 256 to 512 and on;
// another failure returns an empty string, and MakeAbsolute then leaves the paths alone.
std::string StartFolder() {
  std::string buffer(256, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  // Drops the unused zero bytes, which would otherwise sit between the folder and the text
  // appended to it.
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

void MakeAbsolute(std::string& path, const std::string& start) {
  if (path.empty() || path.front() == '/' || start.empty()) return;
  // From /srv/open, pages becomes /srv/open/pages; a start of / gets no second slash.
  path = (start == "/" ? start : start + "/") + path;
}

}  // namespace

void ResolveFromStartFolder(CommandLine& line) {
  const std::string start = StartFolder();
  if (line.exportPages) MakeAbsolute(line.exportFolder, start);
  if (line.importPlayers) MakeAbsolute(line.importFile, start);
}

std::string EnterTournamentFolder(const CommandLine& line) {
  if (line.folder.empty()) return {};
  if (::chdir(line.folder.c_str()) == 0) return {};
  // Saved at once, because building the strings may change errno.
  const int error = errno;
  const std::string name = "le dossier « " + line.folder + " »";
  switch (error) {
    case ENOENT:
      return name + " n'existe pas";
    case ENOTDIR:
      return "« " + line.folder + " » n'est pas un dossier";
    case EACCES:
      return name + " ne peut pas être ouvert (accès refusé)";
    default:
      return name + " ne peut pas être ouvert (" + std::strerror(error) + ")";
  }
}

}  // namespace zav::shell
