// Reads the tournament of the current folder for publishing: the save set
// as a restore would see it (a save cut short taken as the set its recovery
// would leave), without writing anything and without the folder's lock,
// then each category's round history.
#pragma once
#include <string>

#include "publish/tournament_view.h"

namespace zav::publish {

// Fills `view`; empty when it went through, else what stopped it (a French
// sentence for standard error). The save set is read again when a save
// changed it while it was read. Replaces the category table with the set
// read.
std::string ReadTournament(TournamentView& view);

}  // namespace zav::publish
