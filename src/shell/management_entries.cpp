#include "shell/management_entries.h"

#include "core/category_table.h"
#include "tui/player_picker.h"

namespace zav::shell {

core::PlayerRecord* PickPlayer(int category) { return tui::PickPlayer(core::Category(category)); }

// The round's screens are not there yet: these do nothing for now.
void ShowCategoryRanking(int /*category*/) {}
void DivideCategoryIntoPools(int /*category*/) {}
bool CreateCategoryMatches(int /*category*/) { return false; }
void EncodeCategoryResults(int /*category*/) {}
void PassCategoryToNextRound(int /*category*/) {}

}  // namespace zav::shell
