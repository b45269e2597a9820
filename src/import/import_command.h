// `zav --import FILE --category N [--dry-run]`: the players of a CSV file
// added to category N of the current folder's save set, without a
// terminal. The folder's lock is taken as by the program; the set is read
// as a restore would leave it; every line at fault is reported; nothing is
// written unless the whole file can be registered, and then the set is
// saved whole, the previous one kept as the backup set.
#pragma once
#include <cstdio>
#include <string>

namespace zav::import {

struct ImportRequest {
  std::string file;  // the CSV file
  int category = 0;  // 1 to 20
  bool dryRun = false;
};

// The exit status: 0 when the players were added (or, with dryRun, would
// be), 1 otherwise. Reports go to `err`, the summary to `out`.
int RunImport(const ImportRequest& request, std::FILE* out, std::FILE* err);

}  // namespace zav::import
