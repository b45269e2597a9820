// Index scratch files left by builds cut short (a hang-up, a kill): the
// name ends in the builder's process id, so a leftover is known to be
// nobody's once that process no longer runs.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "storage/directory.h"
#include "storage/index_files.h"

namespace zav::storage {

namespace {

// The process id of `name` when it is `index` "." digits "~"; 0 otherwise.
pid_t ScratchOwner(std::string_view name, std::string_view index) {
  if (name.size() < index.size() + 3 || name.substr(0, index.size()) != index || name[index.size()] != '.' ||
      name.back() != '~')
    return 0;
  const std::string_view digits = name.substr(index.size() + 1, name.size() - index.size() - 2);
  if (digits.size() > 9) return 0;
  pid_t pid = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

bool Running(pid_t pid) { return pid == getpid() || kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

void RemoveLeftoverIndexScratch() {
  DIR* dir = opendir(".");
  if (dir == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    for (std::string_view index : {kPrintIndexName, kHelpIndexName}) {
      const pid_t owner = ScratchOwner(name, index);
      if (owner > 0 && !Running(owner)) leftovers.emplace_back(name);
    }
  }
  closedir(dir);
  for (const std::string& name : leftovers) RemoveFile(name);
}

}  // namespace zav::storage
