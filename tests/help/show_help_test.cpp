// F1 as the program runs it: the help file found, its index built, stamped
// and loaded only when needed, and the viewer reading each line by its
// position; then where the help file is looked for.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    // directory's counts.
    storage::SetHelpFilePaths("ZAV.HLP", "ZAVHLP.NDX");
  }
  void TearDown() override {
    storage::ResetLineTable();
    storage::SetHelpFilePaths("ZAV.HLP", "ZAVHLP.NDX");
    StorageTest::TearDown();
  }

  std::string Row(int row) {
    std::string s = Text(3, row, 73);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  // F1 at `topic`; `check` runs while the viewer shows it, then Escape.
  void F1(int topic, const std::function<void()>& check, const std::vector<Input>& before = {}) {
    Script(before);
    script().Then(check);
    script().Key(27, 0x01);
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
  ASSERT_TRUE(std::filesystem::exists("ZAVHLP.NDX"));
  EXPECT_EQ(std::filesystem::file_size("ZAVHLP.NDX"), 40u * 4);
  EXPECT_EQ(TimeOf("ZAVHLP.NDX"), TimeOf("ZAV.HLP"));
  EXPECT_EQ(storage::LineTable.loadedIndex, storage::kHelpIndexLoaded);

  // A second F1 neither builds nor loads: the index file is not touched,
  // and a position changed in the table stays as it is.
  struct stat built {};
  ::stat("ZAVHLP.NDX", &built);
  storage::LineTable.positions[1] = storage::LineTable.positions[3];
  F1(1, [this] { EXPECT_EQ(Row(2), "ligne 3"); });
  struct stat after {};
  ::stat("ZAVHLP.NDX", &after);
  EXPECT_EQ(after.st_ctim.tv_sec, built.st_ctim.tv_sec);
  EXPECT_EQ(after.st_ctim.tv_nsec, built.st_ctim.tv_nsec);

  // After a print preview the table holds another index: loaded again,
  // not rebuilt (its stamp still matches).
  storage::LineTable.loadedIndex = storage::kPrintIndexLoaded;
  storage::LineTable.lineCount = 3;
  SetTime("ZAVHLP.NDX", 1000000);
  F1(30, [this] { EXPECT_EQ(Row(2), "ligne 30"); });
  EXPECT_EQ(storage::LineTable.lineCount, 40);

  // A changed help file, even while its index is loaded, is indexed again.
  WriteBytes("ZAV.HLP", "nouvelle\r\n" + Lines(59));
  SetTime("ZAV.HLP", 2000000);
  F1(2, [this] { EXPECT_EQ(Row(2), "ligne 1"); });
  EXPECT_EQ(storage::LineTable.lineCount, 60);
  EXPECT_EQ(TimeOf("ZAVHLP.NDX").seconds, 2000000);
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
  script().Key(0, 0x51);  // PgDn: lines 21 to 41 now lie past the end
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
// <prefix>/share/zav, started from another folder.
class HelpLocationTest : public ::testing::Test {
 protected:
  testing::ScratchDirectory scratch_;
  std::string prefix_ = (scratch_.path() / "prefix").string();
  void SetUp() override {
    std::filesystem::create_directories(prefix_ + "/bin");
    std::filesystem::create_directories(prefix_ + "/share/zav");
    std::filesystem::create_directories("work");
  }
};

TEST_F(HelpLocationTest, CurrentDirectoryFirstThenTheInstallationThenBesideTheProgram) {
  const std::string program = prefix_ + "/bin/zav";
  std::filesystem::current_path("work");
  // Nowhere: the current directory's names, so the error names ZAV.HLP.
  HelpFilePaths p = LocateHelpFile(program);
  EXPECT_EQ(p.text, "ZAV.HLP");
  EXPECT_EQ(p.index, "ZAVHLP.NDX");

  testing::WriteBytes(prefix_ + "/bin/ZAV.HLP", "x\r\n");
  p = LocateHelpFile(program);
  EXPECT_EQ(p.text, prefix_ + "/bin/ZAV.HLP");
  EXPECT_EQ(p.index, prefix_ + "/bin/ZAVHLP.NDX");

  testing::WriteBytes(prefix_ + "/share/zav/ZAV.HLP", "x\r\n");
  p = LocateHelpFile(program);
  EXPECT_EQ(p.text, prefix_ + "/bin/../share/zav/ZAV.HLP");
  EXPECT_EQ(p.index, prefix_ + "/bin/../share/zav/ZAVHLP.NDX");

  testing::WriteBytes("ZAV.HLP", "x\r\n");
  p = LocateHelpFile(program);
  EXPECT_EQ(p.text, "ZAV.HLP");
  EXPECT_EQ(p.index, "ZAVHLP.NDX");
}

// Root may write any folder, so as root the look-up runs in a child that
// has become an ordinary user; the child sends back the two paths.
TEST_F(HelpLocationTest, AnIndexThatCannotGoBesideTheHelpFileIsKeptInTheCurrentDirectory) {
  testing::WriteBytes(prefix_ + "/share/zav/ZAV.HLP", "x\r\n");
  ::chmod(scratch_.path().c_str(), 0755);
  ::chmod((prefix_ + "/share/zav").c_str(), 0555);
  std::filesystem::current_path("work");
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeEnds[0]);
    const uid_t nobody = 65534;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                             ::setresuid(nobody, nobody, nobody) != 0))
      ::_exit(2);
    if (::access((prefix_ + "/share/zav").c_str(), W_OK) == 0) ::_exit(3);
    const HelpFilePaths p = LocateHelpFile(prefix_ + "/bin/zav");
    const std::string answer = p.text + "\n" + p.index;
    ::_exit(::write(pipeEnds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size()) ? 0 : 4);
  }
  ::close(pipeEnds[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod((prefix_ + "/share/zav").c_str(), 0755);
  // 2: the child could not become an ordinary user; 3: the folder stayed writable.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(answer, prefix_ + "/bin/../share/zav/ZAV.HLP\nZAVHLP.NDX");
}

}  // namespace
}  // namespace zav::help
