/*
 * Holds the category slots; clearing one frees its lists before the overwrite drops the pointers
 * to them.
 */
#include "core/category_table.h"

#include "core/match_list.h"
#include "core/player_list.h"

namespace zav::core {

CategoryRecord CategoryTable[kCategoryCount];

void ClearCategory(CategoryRecord& c) {
  FreeMatches(c);
  FreePlayers(c);
  c = CategoryRecord{};
}

void ResetCategoryTable() {
  for (CategoryRecord& c : CategoryTable) ClearCategory(c);
}

}  // namespace zav::core
