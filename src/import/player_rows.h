// The players of a CSV table checked against a category: columns found by
// their header, the catégorie filter, the capitals of the player dialog,
// and every reason a row cannot be registered, with its line.
#pragma once
#include <string>
#include <vector>

#include "core/records.h"
#include "import/csv_text.h"

namespace zav::import {

struct ImportPlan {
  std::vector<core::PlayerRecord> players;  // in the file's order
  std::vector<CsvProblem> problems;         // nothing may be written when any
  int otherCategories = 0;                  // rows of another catégorie, skipped
};

// The most players a category may hold: 2 x s in a knockout round s (the
// player dialog's refusal), 65535 at the pool stage.
int PlayerLimit(const core::CategoryRecord& c);

// Checks the rows of `table` (its first record the header) for category
// `c`, which is in use and not finished. A row is refused for a missing
// last name, a field longer than its place (15, 15, 2, 20), a character
// code page 437 has no form for, an age that is not 0 to 99, a line break
// in a field, a player already in the category or met before in the file
// (same last and first name once capitalised), or one player too many.
ImportPlan PlanImport(const CsvTable& table, const core::CategoryRecord& c);

// Registers the planned players in `c`, each in name order, in the
// running and in no pool; the counters follow. False when memory runs out,
// the category then as it was.
bool AddPlayers(core::CategoryRecord& c, const std::vector<core::PlayerRecord>& players);

// The header's name of a column, matched without case or accents:
// "Prénom", "PRENOM", "first name" and "First_Name" are one name.
std::string ColumnKey(std::u32string_view header);

}  // namespace zav::import
