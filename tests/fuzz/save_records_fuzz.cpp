// libFuzzer target: any bytes as the three save files stage without a
// crash or a read past a field, and a tournament staged from them saves to
// bytes that stage again to the same tournament.
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     tests/fuzz/save_records_fuzz.cpp src/storage/save_records.cpp src/core/*.cpp -o /tmp/save_fuzz
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/category_table.h"
#include "storage/save_records.h"

namespace {

// The table's bytes after staging `all` into it, or empty when staging fails.
std::string StageAndSave(std::string_view categories, std::string_view players, std::string_view matches) {
  zav::storage::StagedTournament staged;
  if (zav::storage::StageFiles(staged, categories, players, matches) != 0) return {};
  staged.ReplaceTable();
  return zav::storage::TournamentBytes(zav::core::CategoryTable);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zav::storage;
  // Twenty categories first, so most inputs reach the players and matches;
  // one byte then says where the players end.
  std::string categories(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 640));
  std::string_view rest(reinterpret_cast<const char*>(data) + categories.size(), size - categories.size());
  std::size_t split = 0;
  if (!rest.empty()) {
    split = static_cast<std::uint8_t>(rest[0]) * kPlayerRecordSize / 4;
    rest.remove_prefix(1);
  }
  split = std::min(split, rest.size());
  const std::string bytes = StageAndSave(categories, rest.substr(0, split), rest.substr(split));
  if (!bytes.empty()) {
    std::size_t players = 0;
    for (const auto& c : zav::core::CategoryTable) players += c.registeredCount;
    const std::string_view all(bytes);
    const std::size_t p = players * kPlayerRecordSize;
    const std::string again = StageAndSave(all.substr(0, 640), all.substr(640, p), all.substr(640 + p));
    if (again != bytes) std::abort();
  }
  zav::core::ResetCategoryTable();
  return 0;
}
