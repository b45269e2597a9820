// Bytes as a category's round history, through the reading of its lines:
// any bytes give rounds or an error naming a line, never a crash. A good
// reading written back reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "storage/history_file_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int category = 1 + data[0] % 20;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const zav::storage::HistoryReading reading = zav::storage::ReadHistory(text, category);
  if (!reading.error.empty()) {
    if (reading.errorLine == 0 || !reading.rounds.empty()) std::abort();
    return 0;
  }
  if (reading.goodLength > text.size()) std::abort();
  std::string again;
  for (const auto& round : reading.rounds) again += zav::storage::HistoryLine(round);
  const zav::storage::HistoryReading second = zav::storage::ReadHistory(again, category);
  if (!second.error.empty() || second.rounds.size() != reading.rounds.size()) std::abort();
  return 0;
}
