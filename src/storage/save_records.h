// The records of the three save files, byte for byte, and the staging of a
// restore. No screen and no file here: only bytes and the tournament's
// records, so the parsing can be checked on any bytes.
//
// CATEGORI.ZAV: 20 records of 32 bytes, category 1 first, unused slots too.
// JOUEURS.ZAV: 70 bytes a player, the players of category 1 in list order,
// then category 2... MATCHES.ZAV: 27 bytes a match, in the same order; a
// match names its players by their `number` in its category. Integers are
// little-endian; a text is a length byte and its maximum of characters.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/category_table.h"
#include "core/records.h"
#include "storage/save_set_checks.h"

namespace zav::storage {

inline constexpr std::size_t kCategoryRecordSize = 32, kPlayerRecordSize = 70, kMatchRecordSize = 27;
inline constexpr std::size_t kCategoryFileSize = core::kCategoryCount * kCategoryRecordSize;
inline constexpr std::uint16_t kBadLink = 1002;  // "Erreur liaison entre joueurs et matches."

// Numbers the players of every category 1, 2, 3... in list order, as the
// match records name them.
void NumberPlayers(core::CategoryRecord (&table)[core::kCategoryCount]);

// One record of each file (the players numbered first).
void EncodeCategory(const core::CategoryRecord& c, std::uint8_t* out);
void EncodePlayer(int category, const core::PlayerRecord& p, std::uint8_t* out);
void EncodeMatch(int category, const core::MatchRecord& m, std::uint8_t* out);

// The three files' bytes for the table as it stands (players numbered
// first): what a save would write, one file after the other.
std::string TournamentBytes(core::CategoryRecord (&table)[core::kCategoryCount]);

// A tournament being read from the save files. Nothing read is trusted: a
// match naming a player its category lacks (or a category that is not in
// use) is refused as kBadLink; a player of a category outside 1 to 20 or
// not in use, and whatever else no save can hold (save_set_checks.h), as
// kIncoherentSave; a length byte above its field's maximum is cut to the
// maximum; an `inRunning` other than 0 is 1; the counters are recounted
// from the lists. The table is replaced only by ReplaceTable.
class StagedTournament {
 public:
  StagedTournament() = default;
  StagedTournament(const StagedTournament&) = delete;
  StagedTournament& operator=(const StagedTournament&) = delete;
  ~StagedTournament();

  // Each: 0, kBadLink, kIncoherentSave, or core::kOutOfMemory.
  std::uint16_t AddCategory(int number, const std::uint8_t* record);
  std::uint16_t AddPlayer(const std::uint8_t* record);
  std::uint16_t AddMatch(const std::uint8_t* record);
  // Counts the players in the running and the matches without result.
  void Finish();

  const core::CategoryRecord& Slot(int number) const { return slots_[number - 1]; }
  // Frees the table's records and puts the staged ones in their place.
  void ReplaceTable();

 private:
  core::CategoryRecord* InUseSlot(std::uint8_t number);
  core::CategoryRecord slots_[core::kCategoryCount];
  // (category << 16 | number) -> the first player of that number.
  std::unordered_map<std::uint32_t, core::PlayerRecord*> byNumber_;
};

// Stages the three files' bytes as a restore reads them: 0, or the code
// the restore would show (kReadPastEnd for a file that ends inside a
// record or a category file of fewer than 20 records, kIncoherentSave for
// one of more).
std::uint16_t StageFiles(StagedTournament& staged, std::string_view categories, std::string_view players,
                         std::string_view matches);
// The same, one file at a time, in this order (the last one finishes).
std::uint16_t StageCategoryFile(StagedTournament& staged, std::string_view categories);
std::uint16_t StagePlayerFile(StagedTournament& staged, std::string_view players);
std::uint16_t StageMatchFile(StagedTournament& staged, std::string_view matches);

}  // namespace zav::storage
