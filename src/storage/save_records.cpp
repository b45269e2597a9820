/*
 * Turns the tournament's records into the fixed-size records of the save files and back. Going
 * out, the players are numbered first, because a match record holds only its players' numbers.
 * Coming back, categories, players and matches are staged in that order, since a player needs its
 * category in use and a match needs its players in the number index. The staged lists belong to
 * the StagedTournament until ReplaceTable hands them to the table; if it is destroyed earlier, it
 * frees them.
 */
#include "storage/save_records.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/allocation.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/report.h"
#include "storage/file_errors.h"
#include "storage/little_endian.h"
#include "storage/save_set_checks.h"

namespace zav::storage {

namespace {

// The field is zeroed over its full width first, so no leftover bytes follow a short text. Equal
// tournaments thus encode to equal bytes, which the comparison in TournamentChanged relies on.
template <std::size_t Max>
void PutText(std::uint8_t* at, const core::BoundedString<Max>& text) {
  const std::string_view v = text.view();
  std::memset(at, 0, Max + 1);
  at[0] = static_cast<std::uint8_t>(v.size());
  std::memcpy(at + 1, v.data(), v.size());
}

// A longer length byte than the field holds is cut to the field.
template <std::size_t Max>
void GetText(const std::uint8_t* at, core::BoundedString<Max>& text) {
  const std::size_t length = std::min<std::size_t>(at[0], Max);
  text.assign(std::string_view(reinterpret_cast<const char*>(at + 1), length));
}

}  // namespace

void NumberPlayers(core::CategoryRecord (&table)[core::kCategoryCount]) {
  for (core::CategoryRecord& c : table) {
    std::uint16_t n = 0;
    for (core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) p->number = ++n;
  }
}

void EncodeCategory(const core::CategoryRecord& c, std::uint8_t* out) {
  PutText(out, c.name);
  out[21] = c.situation;
  Put16(out + 22, c.poolCount);
  Put16(out + 24, c.registeredCount);
  Put16(out + 26, c.inRunningCount);
  Put16(out + 28, c.matchCount);
  Put16(out + 30, c.unplayedCount);
}

void EncodePlayer(int category, const core::PlayerRecord& p, std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(category);
  Put16(out + 1, p.number);
  PutText(out + 3, p.lastName);
  PutText(out + 19, p.firstName);
  PutText(out + 35, p.age);
  PutText(out + 38, p.club);
  out[59] = p.inRunning;
  Put16(out + 60, p.pool);
  Put16(out + 62, p.played);
  Put16(out + 64, p.points);
  Put16(out + 66, p.sets);
  Put16(out + 68, p.score);
}

void EncodeMatch(int category, const core::MatchRecord& m, std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(category);
  Put16(out + 1, m.pool);
  Put16(out + 3, m.player1 != nullptr ? m.player1->number : std::uint16_t{0});
  Put16(out + 5, m.player2 != nullptr ? m.player2->number : std::uint16_t{0});
  // Each set takes four bytes: set 0 is at 7 and 9, and the fifth at 23 and 25, which ends the
  // 27-byte record.
  for (int k = 0; k < core::kSetsPerMatch; ++k) {
    Put16(out + 7 + 4 * k, m.setScores[k].score1);
    Put16(out + 9 + 4 * k, m.setScores[k].score2);
  }
}

// Not a pure read: it renumbers the players in the table it is given.
std::string TournamentBytes(core::CategoryRecord (&table)[core::kCategoryCount]) {
  NumberPlayers(table);
  std::string bytes;
  // One buffer serves all three kinds, so it has the size of the largest, the player record.
  std::uint8_t record[kPlayerRecordSize];
  const auto add = [&](std::size_t size) { bytes.append(reinterpret_cast<const char*>(record), size); };
  for (const core::CategoryRecord& c : table) {
    EncodeCategory(c, record);
    add(kCategoryRecordSize);
  }
  for (int n = 1; n <= core::kCategoryCount; ++n)
    for (const core::PlayerRecord* p = table[n - 1].firstPlayer; p != nullptr; p = p->next) {
      EncodePlayer(n, *p, record);
      add(kPlayerRecordSize);
    }
  for (int n = 1; n <= core::kCategoryCount; ++n)
    for (const core::MatchRecord* m = table[n - 1].firstMatch; m != nullptr; m = m->next) {
      EncodeMatch(n, *m, record);
      add(kMatchRecordSize);
    }
  return bytes;
}

StagedTournament::~StagedTournament() {
  for (core::CategoryRecord& c : slots_) core::ClearCategory(c);
}

core::CategoryRecord* StagedTournament::InUseSlot(std::uint8_t number) {
  if (number < 1 || number > core::kCategoryCount) return nullptr;
  core::CategoryRecord& c = slots_[number - 1];
  return core::InUse(c) ? &c : nullptr;
}

// The number must be 1 to 20; it is not checked here. The four counters at bytes 24 to 31 are not
// read, as they are counted again from the staged lists.
std::uint16_t StagedTournament::AddCategory(int number, const std::uint8_t* record) {
  core::CategoryRecord& c = slots_[number - 1];
  const core::Situation situation = record[21];
  if (!SituationCanBeSaved(situation)) return kIncoherentSave;
  if (situation == core::kUnused) return 0;  // an unused slot holds nothing
  GetText(record, c.name);
  c.situation = situation;
  c.poolCount = Get16(record + 22);
  return 0;
}

// All checks run on a local copy before anything is allocated, so a refused record leaves the
// category as it was.
std::uint16_t StagedTournament::AddPlayer(const std::uint8_t* record) {
  core::CategoryRecord* c = InUseSlot(record[0]);
  if (c == nullptr) return kIncoherentSave;
  core::PlayerRecord read;
  read.number = Get16(record + 1);
  GetText(record + 3, read.lastName);
  GetText(record + 19, read.firstName);
  GetText(record + 35, read.age);
  GetText(record + 38, read.club);
  read.inRunning = record[59] != 0 ? 1 : 0;
  read.pool = Get16(record + 60);
  read.played = GetSigned16(record + 62);
  read.points = GetSigned16(record + 64);
  read.sets = GetSigned16(record + 66);
  read.score = GetSigned16(record + 68);
  // Category 3, player 7 gives 3 * 65536 + 7 = 196615, so equal numbers in different categories
  // don't collide.
  const std::uint32_t key = static_cast<std::uint32_t>(record[0]) << 16 | read.number;
  if (byNumber_.contains(key) || !PlayerCanJoin(*c, read)) return kIncoherentSave;
  core::PlayerRecord* p = core::NewRecord<core::PlayerRecord>();
  if (p == nullptr) return core::kOutOfMemory;
  *p = read;
  // Appended only after the copy, which overwrites the whole record, its list link included.
  core::AppendPlayer(*c, p);
  ++c->registeredCount;
  c->inRunningCount += p->inRunning;
  try {
    byNumber_.emplace(key, p);
  } catch (const std::bad_alloc&) {
    // The player is already in the category's list, so the destructor still frees it.
    return core::kOutOfMemory;
  }
  return 0;
}

std::uint16_t StagedTournament::AddMatch(const std::uint8_t* record) {
  core::CategoryRecord* c = InUseSlot(record[0]);
  if (c == nullptr) return kBadLink;
  const std::uint32_t key = static_cast<std::uint32_t>(record[0]) << 16;
  // Both numbers are looked up under the match's own category, so a match can't link to a player
  // of another one.
  const auto one = byNumber_.find(key | Get16(record + 3));
  const auto two = byNumber_.find(key | Get16(record + 5));
  if (one == byNumber_.end() || two == byNumber_.end()) return kBadLink;
  core::MatchRecord read;
  read.pool = Get16(record + 1);
  read.player1 = one->second;
  read.player2 = two->second;
  for (int k = 0; k < core::kSetsPerMatch; ++k) {
    read.setScores[k].score1 = GetSigned16(record + 7 + 4 * k);
    read.setScores[k].score2 = GetSigned16(record + 9 + 4 * k);
  }
  if (!MatchCanJoin(*c, read)) return kIncoherentSave;
  core::MatchRecord* m = core::NewRecord<core::MatchRecord>();
  if (m == nullptr) return core::kOutOfMemory;
  *m = read;
  core::AppendMatch(*c, m);
  ++c->matchCount;
  return 0;
}

// AddPlayer has already counted the players in the running, so the counts restart from zero here;
// without that they would double. The registered and match counts stay as the Add methods left
// them.
void StagedTournament::Finish() {
  for (core::CategoryRecord& c : slots_) {
    c.inRunningCount = 0;
    c.unplayedCount = 0;
    for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) c.inRunningCount += p->inRunning;
    for (const core::MatchRecord* m = c.firstMatch; m != nullptr; m = m->next)
      if (!core::HasResult(*m)) ++c.unplayedCount;
  }
}

void StagedTournament::ReplaceTable() {
  for (int i = 0; i < core::kCategoryCount; ++i) {
    core::ClearCategory(core::CategoryTable[i]);
    core::CategoryTable[i] = slots_[i];
    // The copy above shares the list pointers with the table. Emptying the slot leaves the table
    // as sole owner; otherwise the destructor would free records still in use.
    slots_[i] = core::CategoryRecord{};
  }
  // Its pointers lead to players the table now owns.
  byNumber_.clear();
}

namespace {
const std::uint8_t* BytesAt(std::string_view file, std::size_t at) {
  return reinterpret_cast<const std::uint8_t*>(file.data()) + at;
}
}  // namespace

// The file must be exactly 20 * 32 = 640 bytes: 639 gives kReadPastEnd at once, while 641 gives
// kIncoherentSave, but only after the twenty records, so an error in one of them is returned
// first.
std::uint16_t StageCategoryFile(StagedTournament& staged, std::string_view categories) {
  if (categories.size() < kCategoryFileSize) return kReadPastEnd;
  for (int n = 1; n <= core::kCategoryCount; ++n)
    if (const std::uint16_t e = staged.AddCategory(n, BytesAt(categories, (n - 1) * kCategoryRecordSize)); e != 0)
      return e;
  // No save writes more than the twenty categories.
  return categories.size() > kCategoryFileSize ? kIncoherentSave : 0;
}

// An empty file is valid and means no players. With 71 bytes the first record is staged, then the
// one byte left gives kReadPastEnd.
std::uint16_t StagePlayerFile(StagedTournament& staged, std::string_view players) {
  for (std::size_t at = 0; at < players.size(); at += kPlayerRecordSize) {
    if (players.size() - at < kPlayerRecordSize) return kReadPastEnd;
    if (const std::uint16_t e = staged.AddPlayer(BytesAt(players, at)); e != 0) return e;
  }
  return 0;
}

std::uint16_t StageMatchFile(StagedTournament& staged, std::string_view matches) {
  for (std::size_t at = 0; at < matches.size(); at += kMatchRecordSize) {
    if (matches.size() - at < kMatchRecordSize) return kReadPastEnd;
    if (const std::uint16_t e = staged.AddMatch(BytesAt(matches, at)); e != 0) return e;
  }
  // Reached for an empty match file too, so the counts are set even without matches.
  staged.Finish();
  return 0;
}

// Stops at the first error, leaving what was staged so far in `staged`; the table itself is not
// touched.
std::uint16_t StageFiles(StagedTournament& staged, std::string_view categories, std::string_view players,
                         std::string_view matches) {
  if (const std::uint16_t e = StageCategoryFile(staged, categories); e != 0) return e;
  if (const std::uint16_t e = StagePlayerFile(staged, players); e != 0) return e;
  return StageMatchFile(staged, matches);
}

}  // namespace zav::storage
