#include "shell/management_entries.h"

#include "core/category_table.h"
#include "matches/match_list_creation.h"
#include "players/pool_division.h"
#include "tui/player_picker.h"

namespace zav::shell {

core::PlayerRecord* PickPlayer(int category) { return tui::PickPlayer(core::Category(category)); }

// The screens still to come do nothing for now.
void ShowCategoryRanking(int /*category*/) {}
void DivideCategoryIntoPools(int category) { players::DividePools(category); }
bool CreateCategoryMatches(int category) { return matches::CreateMatchList(category); }
void EncodeCategoryResults(int /*category*/) {}
void PassCategoryToNextRound(int /*category*/) {}

}  // namespace zav::shell
