// Index scratch files left by builds cut short (a hang-up, a kill): the
// name ends in the builder's process id. In a folder this program holds
// the lock of, no other program builds there, so every such file is a
// leftover.
#include <dirent.h>

#include <string>
#include <string_view>
#include <vector>

#include "storage/directory.h"
#include "storage/index_files.h"

namespace zav::storage {

namespace {

// Whether `name` is `index` "." digits "~".
bool IsScratchOf(std::string_view name, std::string_view index) {
  if (name.size() < index.size() + 3 || name.substr(0, index.size()) != index || name[index.size()] != '.' ||
      name.back() != '~')
    return false;
  const std::string_view digits = name.substr(index.size() + 1, name.size() - index.size() - 2);
  return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void RemoveLeftoverIndexScratch() {
  DIR* dir = opendir(".");
  if (dir == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    for (std::string_view index : {kPrintIndexName, kHelpIndexName})
      if (IsScratchOf(name, index)) leftovers.emplace_back(name);
  }
  closedir(dir);
  for (const std::string& name : leftovers) RemoveFile(name);
}

}  // namespace zav::storage
