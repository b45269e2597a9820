// Watching the tournament folder for saves: inotify, no polling. A save
// ends with the renames of its files into CATEGORI.ZAV, JOUEURS.ZAV and
// MATCHES.ZAV; a passage to the next round appends to a history file.
#pragma once
#include <functional>

namespace zav::publish {

// Calls `changed` after each save (or history append) in the current
// folder, once the burst of renames is over and within a second of it,
// until SIGINT or SIGTERM (exit status 0) or until `changed` returns false
// (status 1). Status 1 also when the folder cannot be watched.
int WatchFolder(const std::function<bool()>& changed);

// Whether an event on `name` in the folder tells of a save or an append.
bool TellsOfASave(const char* name);

}  // namespace zav::publish
