/*
 * Runs ReadDecimal over a table of texts and limits, where leading blanks and zeros are accepted
 * and any other stray character refuses the whole text.
 */
#include "tui/decimal_reader.h"

#include <gtest/gtest.h>

namespace zav::tui {
namespace {

TEST(DecimalReader, ReadsTheWholeNumberOrRefuses) {
  struct Case {
    const char* text;
    std::uint32_t max;
    bool ok;
    std::uint32_t value;
  };
  // The limit itself is allowed. 65538 would turn into 2 if cut to sixteen bits, so it must be
  // refused.
  const Case cases[] = {
      {"2", 65535, true, 2},          {"00012", 65535, true, 12},     {"  7", 65535, true, 7},
      {"65535", 65535, true, 65535},  {"65536", 65535, false, 0},     {"65538", 65535, false, 0},
      {"99999", 65535, false, 0},     {"", 65535, false, 0},          {"   ", 65535, false, 0},
      {"1 2", 65535, false, 0},       {"12a", 65535, false, 0},       {"-1", 65535, false, 0},
      {"4", 3, false, 0},             {"3", 3, true, 3},              {"0", 0, true, 0},
      {"99999999999999999999", 4294967295u, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    // No row expects this number, so a refusal that writes to value shows.
    std::uint32_t value = 12345;
    EXPECT_EQ(ReadDecimal(k.text, k.max, value), k.ok);
    EXPECT_EQ(value, k.ok ? k.value : 12345u);
  }
}

}  // namespace
}  // namespace zav::tui
