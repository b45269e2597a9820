/*
 * Checks ranges instead of exact values, since date and time change from run to run; a date before
 * 2020 fails.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace zav::platform {
namespace {

TEST(ClockTest, SystemDateAndTimeAreInRange) {
  SystemDate d = GetSystemDate();
  SystemTime t = GetSystemTime();
  EXPECT_GE(d.year, 2020);
  EXPECT_GE(d.month, 1);
  EXPECT_LE(d.month, 12);
  EXPECT_GE(d.day, 1);
  EXPECT_LE(d.day, 31);
  EXPECT_LT(t.hour, 24);
  EXPECT_LT(t.hundredths, 100);
}

}  // namespace
}  // namespace zav::platform
