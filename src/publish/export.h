// `zav --export DIR` and `zav --export DIR --watch`: the tournament of the
// current folder published into DIR, without a terminal and without the
// folder's lock.
//
// DIR receives index.html, one page a category (categorie-NN.html),
// hall.html, players.csv, matches.csv and standings.csv. Every file is
// written whole under a temporary name and renamed over the one before only
// once all of them are written, so DIR never holds a page half-written.
#pragma once
#include <string>

namespace zav::publish {

enum class ExportOutcome { kDone, kBadInput, kCannotWrite };

struct ExportResult {
  ExportOutcome outcome = ExportOutcome::kDone;
  std::string message;  // for standard error when not done
};

// One export; with `refreshSeconds` the pages refresh themselves.
ExportResult ExportOnce(const std::string& dir, int refreshSeconds = 0);

// The command: one export, or with `watch` one, then one more within a
// second of every save of the folder until Ctrl-C or SIGTERM. The exit
// status.
int RunExport(const std::string& dir, bool watch);

}  // namespace zav::publish
