// F1 as the program runs it: the help file found, its index built, stamped
// and loaded only when needed, and the viewer reading each line by its
// position; then where the help file is looked for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "help/help.h"
#include "help/help_file_location.h"
#include "platform/clock.h"
#include "storage/index_files.h"
#include "storage/storage_fixture.h"

namespace zav::help {
namespace {

using storage::testing::kGiveUp;
using testing::Extended;
using testing::Input;

const Input kEnd = Extended(0x4F), kPgDn = Extended(0x51), kDown = Extended(0x50);

std::string Lines(int count, int longLine = 0) {
  std::string s;
  for (int k = 1; k <= count; ++k)
    s += (k == longLine ? std::string(300, 'x') : "ligne " + std::to_string(k)) + "\r\n";
  return s;
}

platform::FileTime TimeOf(const std::string& path) {
  platform::FileTime t;
  platform::GetFileTime(path.c_str(), t);
  return t;
}

class ShowHelpTest : public storage::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    storage::ResetLineTable();
    // The test program has no help file beside it: only the current
    // directory's counts, and its index goes to a cache of the test's own.
    storage::SetHelpFilePaths("ZAV.HLP", "ZAVHLP.NDX");
    ::setenv("XDG_CACHE_HOME", (std::filesystem::current_path() / "cache").c_str(), 1);
    index_ = CachedIndexPath("ZAV.HLP");
  }
  void TearDown() override {
    storage::ResetLineTable();
    storage::SetHelpFilePaths("ZAV.HLP", "ZAVHLP.NDX");
    ::unsetenv("XDG_CACHE_HOME");
    StorageTest::TearDown();
  }

  std::string index_;  // where the current directory's help file has its index

  std::string Row(int row) {
    std::string s = Text(3, row, 73);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  // F1 at `topic`; `check` runs while the viewer shows it, then Escape.
  void F1(int topic, const std::function<void()>& check, const std::vector<Input>& before = {}) {
    Script(before);
    script().Then(check);
    script().Key(zav::testing::kEscape);
    RunHelp(topic);
    EXPECT_TRUE(script().ScriptEmpty());
  }

  void SetTime(const std::string& path, std::int64_t seconds) {
    platform::FileTime t;
    t.seconds = seconds;
    ASSERT_TRUE(platform::SetFileTime(path.c_str(), t));
  }
};

TEST_F(ShowHelpTest, TheIndexIsBuiltOnceAndLoadedAgainOnlyWhenNeeded) {
  WriteBytes("ZAV.HLP", Lines(40));
  SetTime("ZAV.HLP", 1000000);
  F1(12, [this] { EXPECT_EQ(Row(2), "ligne 12"); });
  ASSERT_TRUE(std::filesystem::exists(index_));
  EXPECT_EQ(index_.rfind((std::filesystem::current_path() / "cache/zav/ZAVHLP-").string(), 0), 0u) << index_;
  EXPECT_FALSE(std::filesystem::exists("ZAVHLP.NDX"));  // never in the tournament folder
  EXPECT_EQ(std::filesystem::file_size(index_.c_str()), 40u * 4);
  EXPECT_EQ(TimeOf(index_.c_str()), TimeOf("ZAV.HLP"));
  EXPECT_EQ(storage::LineTable.loadedIndex, storage::kHelpIndexLoaded);

  // A second F1 neither builds nor loads: the index file is not touched,
  // and a position changed in the table stays as it is.
  struct stat built {};
  ::stat(index_.c_str(), &built);
  storage::LineTable.positions[1] = storage::LineTable.positions[3];
  F1(1, [this] { EXPECT_EQ(Row(2), "ligne 3"); });
  struct stat after {};
  ::stat(index_.c_str(), &after);
  EXPECT_EQ(after.st_ctim.tv_sec, built.st_ctim.tv_sec);
  EXPECT_EQ(after.st_ctim.tv_nsec, built.st_ctim.tv_nsec);

  // After a print preview the table holds another index: loaded again,
  // not rebuilt (its stamp still matches).
  storage::LineTable.loadedIndex = storage::kPrintIndexLoaded;
  storage::LineTable.lineCount = 3;
  SetTime(index_, 1000000);
  F1(30, [this] { EXPECT_EQ(Row(2), "ligne 30"); });
  EXPECT_EQ(storage::LineTable.lineCount, 40);

  // A changed help file, even while its index is loaded, is indexed again.
  WriteBytes("ZAV.HLP", "nouvelle\r\n" + Lines(59));
  SetTime("ZAV.HLP", 2000000);
  F1(2, [this] { EXPECT_EQ(Row(2), "ligne 1"); });
  EXPECT_EQ(storage::LineTable.lineCount, 60);
  EXPECT_EQ(TimeOf(index_.c_str()).seconds, 2000000);
}

TEST_F(ShowHelpTest, ALongLineKeepsTheFollowingLinesInPlace) {
  WriteBytes("ZAV.HLP", Lines(30, 5));
  F1(1, [this] {
    EXPECT_EQ(Row(6), std::string(73, 'x'));
    EXPECT_EQ(Row(7), "ligne 6");
    EXPECT_EQ(Row(22), "ligne 21");
  }, {});
  F1(1, [this] { EXPECT_EQ(Row(22), "ligne 30"); }, {kEnd});
}

TEST_F(ShowHelpTest, AHelpFileCutUnderTheViewerIsReadErrorHundredAndTheViewerCloses) {
  WriteBytes("ZAV.HLP", Lines(100));
  const std::string before = testing::FullDump();
  script().Then([] { std::filesystem::resize_file("ZAV.HLP", 50); });
  script().Key(zav::testing::kPgDn);  // PgDn: lines 21 to 41 now lie past the end
  script().Then([this] { EXPECT_NE(Text(0, 10, 80).find("100 : Erreur de lecture du disque."), std::string::npos); });
  Script(std::vector<Input>{kGiveUp});
  RunHelp(1);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(testing::FullDump(), before);
}

TEST_F(ShowHelpTest, NoHelpFileIsReportedAndNothingIsShown) {
  const std::string before = testing::FullDump();
  script().Then([this] {
    EXPECT_NE(Text(0, 9, 80).find(" Fichier ZAV.HLP : Erreur "), std::string::npos);
    EXPECT_NE(Text(0, 10, 80).find("2 : Fichier introuvable."), std::string::npos);
  });
  Script(std::vector<Input>{kGiveUp});
  RunHelp(503);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_EQ(testing::FullDump(), before);
  EXPECT_NE(storage::LineTable.loadedIndex, storage::kHelpIndexLoaded);
}

// A program installed as <prefix>/bin/zav with its help in
// <prefix>/share/zav, started from another folder; the user's cache in the
// scratch folder.
class HelpLocationTest : public ::testing::Test {
 protected:
  testing::ScratchDirectory scratch_;
  std::string prefix_ = (scratch_.path() / "prefix").string();
  std::string cache_ = (scratch_.path() / "cache").string();
  void SetUp() override {
    std::filesystem::create_directories(prefix_ + "/bin");
    std::filesystem::create_directories(prefix_ + "/share/zav");
    std::filesystem::create_directories("work");
    ::setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
  }
  void TearDown() override { ::unsetenv("XDG_CACHE_HOME"); }

  // A help file with an index stamped as current beside it.
  void WriteIndexed(const std::string& folder) {
    testing::WriteBytes(folder + "/ZAV.HLP", "x\r\n");
    testing::WriteBytes(folder + "/ZAVHLP.NDX", std::string(4, '\0'));
    platform::FileTime t;
    ASSERT_TRUE(platform::GetFileTime((folder + "/ZAV.HLP").c_str(), t));
    ASSERT_TRUE(platform::SetFileTime((folder + "/ZAVHLP.NDX").c_str(), t));
  }
};

TEST_F(HelpLocationTest, CurrentDirectoryFirstThenTheInstallationThenBesideTheProgram) {
  const std::string program = prefix_ + "/bin/zav";
  std::filesystem::current_path("work");
  const std::string work = std::filesystem::current_path().string();
  // Nowhere: the current directory's name, so the error names ZAV.HLP.
  HelpFilePaths p = LocateHelpFile(program);
  EXPECT_EQ(p.text, "ZAV.HLP");
  EXPECT_EQ(p.index, CachedIndexPath(work + "/ZAV.HLP"));

  // Beside the program (a build tree), its index current there.
  WriteIndexed(prefix_ + "/bin");
  p = LocateHelpFile(program);
  EXPECT_EQ(p.text, prefix_ + "/bin/ZAV.HLP");
  EXPECT_EQ(p.index, prefix_ + "/bin/ZAVHLP.NDX");

  // The data folder seen from the program comes first; an index that is
  // not current there is kept in the cache instead.
  testing::WriteBytes(prefix_ + "/share/zav/ZAV.HLP", "x\r\n");
  testing::WriteBytes(prefix_ + "/share/zav/ZAVHLP.NDX", "");
  platform::SetFileTime((prefix_ + "/share/zav/ZAVHLP.NDX").c_str(), platform::FileTime{1000, 0});
  p = LocateHelpFile(program);
  EXPECT_EQ(p.text, prefix_ + "/bin/../share/zav/ZAV.HLP");
  EXPECT_EQ(p.index, CachedIndexPath(prefix_ + "/share/zav/ZAV.HLP"));
  WriteIndexed(prefix_ + "/share/zav");
  EXPECT_EQ(LocateHelpFile(program).index, prefix_ + "/bin/../share/zav/ZAVHLP.NDX");

  // The current directory's help file wins; its index never goes there.
  testing::WriteBytes("ZAV.HLP", "x\r\n");
  testing::WriteBytes("ZAVHLP.NDX", "");
  platform::SetFileTime("ZAVHLP.NDX", platform::FileTime{1000, 0});
  p = LocateHelpFile(program);
  EXPECT_EQ(p.text, "ZAV.HLP");
  EXPECT_EQ(p.index, CachedIndexPath(work + "/ZAV.HLP"));
  WriteIndexed(".");
  EXPECT_EQ(LocateHelpFile(program).index, "./ZAVHLP.NDX");  // read, never written
}

TEST_F(HelpLocationTest, EachHelpFileHasAnIndexOfItsOwnInTheUsersCache) {
  const std::string a = CachedIndexPath(prefix_ + "/share/zav/ZAV.HLP");
  EXPECT_EQ(a.rfind(cache_ + "/zav/ZAVHLP-", 0), 0u) << a;
  EXPECT_EQ(a.substr(a.size() - 4), ".NDX");
  EXPECT_NE(a, CachedIndexPath(prefix_ + "/bin/ZAV.HLP"));
  // One file, however it is named, has one index.
  std::filesystem::create_directories("t");
  testing::WriteBytes("t/ZAV.HLP", "x\r\n");
  const std::string viaWork = CachedIndexPath("t/ZAV.HLP");
  std::filesystem::current_path("t");
  EXPECT_EQ(CachedIndexPath("ZAV.HLP"), viaWork);
  EXPECT_EQ(CachedIndexPath("../t/./ZAV.HLP"), viaWork);

  // Without an absolute XDG_CACHE_HOME, the home's .cache.
  const char* home = std::getenv("HOME");
  const std::string savedHome = home != nullptr ? home : "";
  ::setenv("HOME", "/home/organisateur", 1);
  ::setenv("XDG_CACHE_HOME", "relatif/cache", 1);
  EXPECT_EQ(UserCacheFolder(), "/home/organisateur/.cache/zav");
  ::unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(UserCacheFolder(), "/home/organisateur/.cache/zav");
  ::setenv("XDG_CACHE_HOME", "/var/cache/moi", 1);
  EXPECT_EQ(UserCacheFolder(), "/var/cache/moi/zav");
  if (home != nullptr) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");
}

}  // namespace
}  // namespace zav::help
