/*
 * Hands a category's firstMatch and lastMatch to the shared list helpers, so both ends stay in
 * step; deletion ignores a null match and unlinks before freeing.
 */
#include "core/match_list.h"

#include "core/allocation.h"
#include "core/linked_list.h"

namespace zav::core {

void AppendMatch(CategoryRecord& c, MatchRecord* match) { LinkAtEnd(c.firstMatch, c.lastMatch, match); }

void DeleteMatchRecord(CategoryRecord& c, MatchRecord* match) {
  if (match == nullptr) return;
  Unlink(c.firstMatch, c.lastMatch, match);
  FreeRecord(match);
}

void FreeMatches(CategoryRecord& c) { FreeAll(c.firstMatch, c.lastMatch, FreeRecord<MatchRecord>); }

}  // namespace zav::core
