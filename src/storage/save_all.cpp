/*
 * Encodes the whole table and compares it byte for byte with the bytes kept at the last save or
 * restore, so an edit that is undone again counts as no change.
 */
#include "storage/save_all.h"

#include <utility>

#include "core/category_table.h"
#include "storage/save_files.h"
#include "storage/save_records.h"

namespace zav::storage {

namespace {
std::string gReference;  // the tournament's bytes when last saved or restored
}  // namespace

bool TournamentChanged() { return TournamentBytes(core::CategoryTable) != gReference; }

void MarkTournamentUnchanged() { gReference = TournamentBytes(core::CategoryTable); }

void MarkTournamentSaved(std::string bytes) { gReference = std::move(bytes); }

const std::string& SavedTournamentBytes() { return gReference; }

void SaveBeforeEnd() {
  std::string bytes = TournamentBytes(core::CategoryTable);
  if (bytes == gReference) return;
  // A failed save keeps the old reference, so the tournament still counts as changed.
  if (SaveFiles(NeverAgain)) gReference = std::move(bytes);
}

}  // namespace zav::storage
