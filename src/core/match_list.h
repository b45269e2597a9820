// The match list of a category; as for players, the counters are the
// callers'. Each takes the category's slot or its number 1..20.
#pragma once
#include "core/category_table.h"
#include "core/records.h"

namespace zav::core {

void AppendMatch(CategoryRecord& c, MatchRecord* match);
// Unlinks the match and frees it.
void DeleteMatchRecord(CategoryRecord& c, MatchRecord* match);
// Frees every match; the list is left empty.
void FreeMatches(CategoryRecord& c);

inline void AppendMatch(int category, MatchRecord* match) { AppendMatch(Category(category), match); }
inline void DeleteMatchRecord(int category, MatchRecord* match) { DeleteMatchRecord(Category(category), match); }
inline void FreeMatches(int category) { FreeMatches(Category(category)); }

}  // namespace zav::core
