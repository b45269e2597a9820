// File tests run in a fresh scratch directory, on a scripted screen (the
// error box needs one), with no fault planned.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/file_slots.h"
#include "storage/system_calls.h"
#include "support/screen_fixture.h"
#include "tui/error_box.h"

namespace zav::storage::testing {

using zav::testing::Key;
inline const zav::testing::Input kRetry = Key('r', 0x13);
inline const zav::testing::Input kGiveUp = Key('a', 0x1E);

class StorageTest : public zav::testing::ScreenTest {
 protected:
  void SetUp() override {
    UseScheme(true);
    char pattern[] = "/tmp/zav-storage-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    ResetFileSlots();
    ResetFaults();
    tui::CurrentFileName.clear();
    std::filesystem::current_path(home_);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }

  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path dir_, home_;
};

}  // namespace zav::storage::testing
