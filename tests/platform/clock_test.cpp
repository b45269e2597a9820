#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace zav::platform {
namespace {

TEST(ClockTest, FileStampRoundTripsInTheDosPackedForm) {
  std::string path = ::testing::TempDir() + "zav_stamp_test.txt";
  std::ofstream(path) << "x";
  // 7 March 1996, 14:35:42 (seconds are kept in steps of two).
  FileStamp stamp{static_cast<std::uint16_t>((1996 - 1980) << 9 | 3 << 5 | 7),
                  static_cast<std::uint16_t>(14 << 11 | 35 << 5 | 42 / 2)};
  ASSERT_TRUE(SetFileStamp(path.c_str(), stamp));
  FileStamp read;
  ASSERT_TRUE(GetFileStamp(path.c_str(), read));
  EXPECT_EQ(read, stamp);
  std::remove(path.c_str());
  EXPECT_FALSE(GetFileStamp(path.c_str(), read));
}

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
