/*
 * Forwards the management commands to the player and match modules. PickPlayer first turns the
 * category number into its record, which the picker takes; the other functions pass the number on
 * unchanged, and CreateCategoryMatches also returns the outcome of the creation.
 */
#include "shell/management_entries.h"

#include "core/category_table.h"
#include "matches/match_list_creation.h"
#include "matches/next_round.h"
#include "matches/ranking_screen.h"
#include "matches/results_list.h"
#include "players/pool_division.h"
#include "players/player_picker.h"

namespace zav::shell {

core::PlayerRecord* PickPlayer(int category) { return players::PickPlayer(core::Category(category)); }

void ShowCategoryRanking(int category) { matches::ShowRanking(category); }
void DivideCategoryIntoPools(int category) { players::DividePools(category); }
bool CreateCategoryMatches(int category) { return matches::CreateMatchList(category); }
void EncodeCategoryResults(int category) { matches::ResultsList(category); }
void PassCategoryToNextRound(int category) { matches::PassToNextRound(category); }

}  // namespace zav::shell
