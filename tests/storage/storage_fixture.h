// File tests run in a fresh scratch directory, on a scripted screen (the
// error box needs one), with no fault planned.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "screens/file_error_dialogue.h"
#include "storage/file_slots.h"
#include "storage/system_calls.h"
#include "support/scratch_directory.h"
#include "support/screen_fixture.h"
#include "tui/error_box.h"

namespace zav::storage::testing {

using zav::testing::Key;
inline const zav::testing::Input kRetry = Key('r', 0x13);
inline const zav::testing::Input kGiveUp = Key('a', 0x1E);
// File operations ask the user, as the screens do.
inline const AskAgain kAsk = screens::FileErrorDialogue;

class StorageTest : public zav::testing::ScreenTest {
 protected:
  void SetUp() override {
    UseScheme(true);
    scratch_.emplace();
    dir_ = scratch_->path();
  }
  void TearDown() override {
    ResetFileSlots();
    ResetFaults();
    tui::CurrentFileName.clear();
    scratch_.reset();
    ScreenTest::TearDown();
  }

  static std::string ReadBytes(const std::string& path) { return zav::testing::ReadBytes(path); }
  static void WriteBytes(const std::string& path, const std::string& bytes) { zav::testing::WriteBytes(path, bytes); }

  std::optional<zav::testing::ScratchDirectory> scratch_;
  std::filesystem::path dir_;
};

}  // namespace zav::storage::testing
