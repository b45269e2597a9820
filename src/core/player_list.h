// The player list of a category. These operations keep the list well formed
// (head, tail, prev, next) and nothing else: the counters are the callers'.
// Each takes the category's slot or its number 1..20.
#pragma once
#include "core/category_table.h"
#include "core/records.h"

namespace zav::core {

// Links the player at the end.
void AppendPlayer(CategoryRecord& c, PlayerRecord* player);
// Links the player before the first player that comes after it in name
// order, so after the players of equal name; at the end when none comes
// after it.
void InsertPlayerByName(CategoryRecord& c, PlayerRecord* player);
// Unlinks the player and frees it; its matches are the caller's business.
void DeletePlayerRecord(CategoryRecord& c, PlayerRecord* player);
// Frees every player; the list is left empty.
void FreePlayers(CategoryRecord& c);
// Name order, stable.
void SortPlayersByName(CategoryRecord& c);
// played, points, sets and score to 0 for every player.
void ClearResults(CategoryRecord& c);

inline void AppendPlayer(int category, PlayerRecord* player) { AppendPlayer(Category(category), player); }
inline void InsertPlayerByName(int category, PlayerRecord* player) { InsertPlayerByName(Category(category), player); }
inline void DeletePlayerRecord(int category, PlayerRecord* player) { DeletePlayerRecord(Category(category), player); }
inline void FreePlayers(int category) { FreePlayers(Category(category)); }
inline void SortPlayersByName(int category) { SortPlayersByName(Category(category)); }
inline void ClearResults(int category) { ClearResults(Category(category)); }

}  // namespace zav::core
