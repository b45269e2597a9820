/*
 * Follows a line index from text file to use: BuildIndex writes the start of each line to an index
 * file, LoadIndex reads them into the global LineTable, and ReadIndexedLine seeks with that table
 * in a text opened in a slot. Most tests go through the screens functions, which show a box, look
 * for Escape and ask about errors; the test of failures at every step calls the storage function
 * directly. The help index adds a rule of its own: it counts as current only while its file time
 * equals that of the help text.
 */
#include "screens/index_boxes.h"
#include "storage/index_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "storage/directory.h"
#include "storage/file_slots.h"
#include "storage/storage_fixture.h"
#include "storage/system_calls.h"
#include "support/cp437_text.h"

namespace zav::storage {
namespace {

using testing::kGiveUp;
using testing::kAsk;
using testing::kRetry;
// For builds called directly: no Escape ever comes.
const Interrupted kNoEscape = [] { return false; };

// A console on which something happens at the nth look for input, as
// while a long index is worked through: Escape typed, the screen read.
class AtPoll : public platform::ScriptConsole {
 public:
  // Takes over as the console for as long as the object lives.
  AtPoll(int n, std::function<void()> action) : n_(n), action_(std::move(action)) {
    platform::InstallConsole(this);
  }
  // Leaves no console installed, not the earlier one, so a test that goes on afterwards installs
  // script() again itself.
  ~AtPoll() override { platform::InstallConsole(nullptr); }
  void Poll() override {
    ++polls_;
    // Runs the action once, at the look where the count reaches 0: with 3, at the third. A count
    // that starts at -1 moves away from 0, so the object only counts looks.
    if (--n_ == 0) action_();
  }
  int polls() const { return polls_; }

 private:
  int n_;
  int polls_ = 0;
  std::function<void()> action_;
};
void TypeEscape() { platform::KeyStroke({27, 1}); }

// The bytes an index file should hold: 4 for each position, lowest first. 302 is 0x12E and becomes
// 2E 01 00 00.
std::string Positions(std::initializer_list<std::uint32_t> values) {
  std::string s;
  for (std::uint32_t v : values)
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}

// Lines are numbered from 1 and so are the table's entries; entry 0 is left out.
std::vector<std::uint32_t> Loaded() {
  return {LineTable.positions + 1, LineTable.positions + 1 + LineTable.lineCount};
}

class IndexFilesTest : public testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    // LineTable is global and would otherwise bring an earlier test's index along.
    ResetLineTable();
  }
  void TearDown() override {
    ResetLineTable();
    StorageTest::TearDown();
  }
  // The names in the scratch directory.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    // A set, so the order of the listing does not matter and a forgotten scratch file shows up as
    // an extra name.
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    return names;
  }
  static platform::FileTime TimeOf(const std::string& path) {
    platform::FileTime t;
    EXPECT_TRUE(platform::GetFileTime(path.c_str(), t)) << path;
    return t;
  }
  static void SetTime(const std::string& path, std::int64_t seconds, std::int64_t nanoseconds) {
    ASSERT_TRUE(platform::SetFileTime(path.c_str(), {seconds, nanoseconds}));
  }
};

TEST_F(IndexFilesTest, PrintFileNamesHaveTwoDigits) {
  EXPECT_EQ(PrintFileName(1), "CAT01.PRN");
  EXPECT_EQ(PrintFileName(12), "CAT12.PRN");
  EXPECT_EQ(PrintFileName(20), "CAT20.PRN");
}

TEST_F(IndexFilesTest, EveryLineGetsItsPositionTheLastOneWithoutLineEndToo) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::uint32_t> positions;
  };
  // In the first case the lines take 3, 4 and 2 bytes with their ends, which gives the starts 0,
  // 3, 7 and 9. The 300 characters of the last case are read as one cut line, and the next starts
  // at 300 + 2 = 302.
  const std::vector<Case> cases = {
      {"CR LF lines, an empty one, a last one without end", "a\r\nbb\r\n\r\nccc", {0, 3, 7, 9}},
      {"LF lines", "a\nbb\n", {0, 2}},
      {"an empty file", "", {}},
      {"a line past 255 characters is one line", std::string(300, 'x') + "\r\nz\r\n", {0, 302}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("CAT03.PRN", c.text);
    // The 3 selects the text, CAT03.PRN; the print index has the same file name for every
    // category.
    ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 3));
    std::string expected;
    for (std::uint32_t p : c.positions) expected += Positions({p});
    EXPECT_EQ(ReadBytes("ZAVPRN.NDX"), expected);
    ASSERT_TRUE(screens::LoadIndex(kPrintIndexKind));
    EXPECT_EQ(Loaded(), c.positions);
    EXPECT_EQ(LineTable.loadedIndex, kPrintIndexLoaded);
  }
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(IndexFilesTest, TheLinesAreReadByTheirPositions) {
  WriteBytes("CAT03.PRN", "first\r\nsecond\r\nthird");
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 3));
  ASSERT_TRUE(screens::LoadIndex(kPrintIndexKind));
  BindFile(kPrintSlot, "CAT03.PRN");
  ASSERT_TRUE(OpenFile(kPrintSlot, kAsk));
  // Out of order, so each read depends on the table and not on where the last one stopped.
  for (int n : {3, 1, 2}) {
    ASSERT_TRUE(ReadIndexedLine(kPrintSlot, n, kAsk));
    EXPECT_EQ(LineBuffer(kPrintSlot), (std::vector<std::string>{"first", "second", "third"}[n - 1]));
  }
  CloseFile(kPrintSlot, kAsk);
}

TEST_F(IndexFilesTest, AStaleIndexIsReadError100) {
  WriteBytes("CAT03.PRN", "a long first line\r\nsecond\r\n");
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 3));
  ASSERT_TRUE(screens::LoadIndex(kPrintIndexKind));
  WriteBytes("CAT03.PRN", "short\r\n");  // the file changed under its index
  BindFile(kPrintSlot, "CAT03.PRN");
  ASSERT_TRUE(OpenFile(kPrintSlot, kAsk));
  std::string title, line;
  // Queued before the read, because the box appears and waits inside ReadIndexedLine.
  script()
      .Then([&] {
        title = Text(15, 9, 50);
        line = Text(14, 10, 52);
      })
      .Key(kGiveUp.character, kGiveUp.scan);
  EXPECT_FALSE(ReadIndexedLine(kPrintSlot, 2, kAsk));
  EXPECT_NE(title.find("Fichier CAT03.PRN : Erreur"), std::string::npos) << title;
  EXPECT_NE(line.find("100 : Erreur de lecture du disque."), std::string::npos) << line;
  // The first line is still there.
  ASSERT_TRUE(ReadIndexedLine(kPrintSlot, 1, kAsk));
  EXPECT_EQ(LineBuffer(kPrintSlot), "short");
  CloseFile(kPrintSlot, kAsk);
}

TEST_F(IndexFilesTest, AnIndexLongerThanTheTableLoadsItsFirstLines) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "x\r\n";
  WriteBytes("CAT01.PRN", text);
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 1));
  // The file gets all 3000 entries; only the table in memory is limited.
  EXPECT_EQ(ReadBytes("ZAVPRN.NDX").size(), 3000u * 4);
  ASSERT_TRUE(screens::LoadIndex(kPrintIndexKind));
  EXPECT_EQ(LineTable.lineCount, kMaxIndexedLines);
  // Each line takes 3 bytes, so line n starts at 3 × (n - 1). The last entry of the table is
  // filled and right.
  EXPECT_EQ(LineTable.positions[kMaxIndexedLines], 3u * (kMaxIndexedLines - 1));
  EXPECT_EQ(LineTable.loadedIndex, kPrintIndexLoaded);
}

TEST_F(IndexFilesTest, EscapeStopsABuildOrALoadAndNothingCountsAsLoaded) {
  WriteBytes("CAT01.PRN", "a\r\n");
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 1));
  std::string text;
  // Long enough for the build and the load to reach their third look for a key.
  for (int i = 0; i < 2000; ++i) text += "line\r\n";
  WriteBytes("CAT02.PRN", text);
  {
    AtPoll console(3, TypeEscape);
    EXPECT_FALSE(screens::BuildIndex(kPrintIndexKind, 2));
  }
  platform::InstallConsole(&script());
  EXPECT_EQ(ReadBytes("ZAVPRN.NDX"), Positions({0}));  // the earlier index, whole
  // The stopped build has removed its scratch file as well.
  EXPECT_EQ(Names(), (std::set<std::string>{"CAT01.PRN", "CAT02.PRN", "ZAVPRN.NDX"}));
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 2));
  // Loaded completely first, so the last check shows that the stopped load withdraws an index that
  // did count as loaded.
  ASSERT_TRUE(screens::LoadIndex(kPrintIndexKind));
  {
    AtPoll console(3, TypeEscape);
    EXPECT_FALSE(screens::LoadIndex(kPrintIndexKind));
  }
  platform::InstallConsole(&script());
  EXPECT_EQ(LineTable.loadedIndex, kNoIndexLoaded);
}

// Looking for a key is a system call: a long text is worked through with a
// look every few hundred lines, not one a line.
TEST_F(IndexFilesTest, ALongTextIsIndexedWithFewLooksForAKey) {
  std::string text;
  for (int i = 0; i < 2400; ++i) text += "line\r\n";
  WriteBytes("CAT02.PRN", text);
  AtPoll console(-1, [] {});
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 2));
  ASSERT_TRUE(screens::LoadIndex(kPrintIndexKind));
  EXPECT_EQ(LineTable.lineCount, 2400);
  // Building and loading pass 2400 lines each, so fewer than 100 looks means more than 48 lines a
  // look on average.
  EXPECT_LT(console.polls(), 100) << "2 × 2400 lines";
}

TEST_F(IndexFilesTest, ABuildFailedOrKilledAtAnyPointLeavesTheEarlierIndexWhole) {
  WriteBytes("CAT01.PRN", "a\r\n");
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 1));
  const std::string earlier = ReadBytes("ZAVPRN.NDX");
  std::string text;
  for (int i = 0; i < 40; ++i) text += "ligne\r\n";
  WriteBytes("CAT02.PRN", text);
  // An empty plan makes nothing fail but starts the count of operations, which gives the number of
  // steps the loop below has to try.
  SetFaultPlan(FaultPlan{});
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 2));
  const long total = OperationCount();
  const std::string built = ReadBytes("ZAVPRN.NDX");
  ASSERT_EQ(built.size(), 40u * 4);
  for (long n = 1; n <= total; ++n) {
    SCOPED_TRACE("operation " + std::to_string(n));
    // Both halves of a round begin with the earlier index in place, since a successful build
    // replaces it.
    WriteBytes("ZAVPRN.NDX", earlier);
    FaultPlan plan;
    plan.failAt = n;
    SetFaultPlan(plan);
    const bool ok = BuildIndex(kPrintIndexKind, 2, NeverAgain, kNoEscape).ok();
    // Faults end before the files are examined, so the checks themselves cannot fail from the
    // plan.
    ResetFaults();
    // Either result is allowed at a given step, but the file must agree with it: the new index
    // after a success, the earlier one after a failure.
    EXPECT_EQ(ReadBytes("ZAVPRN.NDX"), ok ? built : earlier);
    EXPECT_EQ(Names(), (std::set<std::string>{"CAT01.PRN", "CAT02.PRN", "ZAVPRN.NDX"}));

    WriteBytes("ZAVPRN.NDX", earlier);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Clears failAt from the first half, so that the child is killed at step n and not also
      // given an error there.
      plan = {};
      plan.killAt = n;
      SetFaultPlan(plan);
      // Reached only if step n never came; the parent then sees an exit instead of a signal and
      // the test fails.
      _exit(BuildIndex(kPrintIndexKind, 2, NeverAgain, kNoEscape) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string after = ReadBytes("ZAVPRN.NDX");
    // The kill may fall before or after the new index takes its name, so both are right, but never
    // a partial one.
    EXPECT_TRUE(after == earlier || after == built);
    // The scratch name carries the pid of the builder. Left there, it would show up in the next
    // round's list of names.
    RemoveFile("ZAVPRN.NDX." + std::to_string(child) + "~");  // what a killed build leaves
  }
}

TEST_F(IndexFilesTest, ABuildTriedAgainAfterAFailedSyncIndexesTheWholeText) {
  WriteBytes("CAT03.PRN", "a\r\nb\r\n");
  // Operations: open the text, create the index, read, read the end, write, sync (fails).
  FaultPlan plan;
  plan.failAt = 6;
  SetFaultPlan(plan);
  script().Key(kRetry.character, kRetry.scan);
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 3));
  EXPECT_TRUE(script().ScriptEmpty());
  // The first attempt had already read the text to its end. The retry must go back to its start,
  // or these two positions would be missing.
  EXPECT_EQ(ReadBytes("ZAVPRN.NDX"), Positions({0, 3}));
}

TEST_F(IndexFilesTest, AMissingIndexFailsSilentlyAMissingTextFileAsks) {
  EXPECT_FALSE(screens::LoadIndex(kHelpIndexKind));  // no box waited: the script is empty
  EXPECT_EQ(LineTable.loadedIndex, kNoIndexLoaded);
  // CAT07.PRN does not exist, so the build asks once and this key is used up.
  script().Key(kGiveUp.character, kGiveUp.scan);
  EXPECT_FALSE(screens::BuildIndex(kPrintIndexKind, 7));
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(IndexFilesTest, TheBoxIsDrawnAndTheScreenComesBack) {
  WriteBytes("CAT03.PRN", "a\r\nb\r\n");
  for (bool colours : {true, false}) {
    UseScheme(colours);
    const std::string before = zav::testing::FullDump();
    std::string during;
    {
      // The box is up only while the build runs, so the screen is taken from inside, at the second
      // look for a key.
      AtPoll console(2, [&] { during = zav::testing::FullDump(); });
      ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 3));
    }
    platform::InstallConsole(&script());
    zav::testing::ExpectGolden(colours ? "index_box_colour.txt" : "index_box_mono.txt", during);
    EXPECT_EQ(zav::testing::FullDump(), before);
  }
}

TEST_F(IndexFilesTest, TheHelpIndexIsCurrentWhileItCarriesTheHelpTextsTimeExactly) {
  WriteBytes("ZAV.HLP", "aide\r\n");
  EXPECT_TRUE(HelpIndexStale());  // no index
  WriteBytes("ZAVHLP.NDX", "");
  SetTime("ZAV.HLP", 1700000000, 123456789);
  // An index file that exists is not enough; its time has to match.
  EXPECT_TRUE(HelpIndexStale());
  StampHelpIndex();
  EXPECT_EQ(TimeOf("ZAVHLP.NDX"), (platform::FileTime{1700000000, 123456789}));
  EXPECT_FALSE(HelpIndexStale());
  SetTime("ZAV.HLP", 1700000000, 123456790);  // a nanosecond later
  EXPECT_TRUE(HelpIndexStale());
  SetTime("ZAV.HLP", 0, 0);
  // The index keeps the time it had, as the next check shows.
  StampHelpIndex();  // a zero time is not copied
  EXPECT_EQ(TimeOf("ZAVHLP.NDX"), (platform::FileTime{1700000000, 123456789}));
  SetTime("ZAVHLP.NDX", 0, 0);
  // Both files now have time 0. They are equal, yet a zero time never makes an index current.
  EXPECT_TRUE(HelpIndexStale());
}

TEST_F(IndexFilesTest, AStampInTheHourThatClocksRepeatIsCopiedAsItIs) {
  const char* saved = getenv("TZ");
  // Copied because setenv may invalidate the pointer getenv returned.
  const std::string savedTz = saved != nullptr ? saved : "";
  setenv("TZ", "Europe/Brussels", 1);
  tzset();
  WriteBytes("ZAV.HLP", "aide\r\n");
  WriteBytes("ZAVHLP.NDX", "");
  // 25 October 2026, 02:30:01 summer time; the clocks show 02:30 again an
  // hour later. And 29 March 2026 01:30 UTC, just after 02:00 local was skipped.
  for (std::int64_t t : {1792888201LL, 1774747800LL}) {
    SetTime("ZAV.HLP", t, 1);
    // The time is copied as seconds since 1970. A detour over local time could not tell the two
    // 02:30 of that night apart.
    StampHelpIndex();
    EXPECT_EQ(TimeOf("ZAVHLP.NDX"), (platform::FileTime{t, 1}));
    EXPECT_FALSE(HelpIndexStale());
  }
  // An unset TZ and an empty one mean different things, so a variable that was not set is removed
  // again.
  if (saved != nullptr)
    setenv("TZ", savedTz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(IndexFilesTest, F1BuildsTheHelpIndexOnceAndLoadsItAgainAfterAPreview) {
  WriteBytes("ZAV.HLP", "un\r\ndeux\r\n");
  ASSERT_TRUE(screens::PrepareHelpIndex());
  // "un" with CR LF takes 4 bytes, so the second line starts at 4.
  EXPECT_EQ(ReadBytes("ZAVHLP.NDX"), Positions({0, 4}));
  EXPECT_FALSE(HelpIndexStale());
  EXPECT_EQ(LineTable.loadedIndex, kHelpIndexLoaded);
  EXPECT_EQ(Loaded(), (std::vector<std::uint32_t>{0, 4}));

  struct stat before {};
  stat("ZAVHLP.NDX", &before);
  // Serves as a marker: a reload would set the count back to 2.
  LineTable.lineCount = 0;  // a second F1 keeps the table as it is
  ASSERT_TRUE(screens::PrepareHelpIndex());
  EXPECT_EQ(LineTable.lineCount, 0);

  // A preview loads the print index; the next F1 reads the help index
  // again without building it.
  WriteBytes("CAT03.PRN", "x\r\n");
  ASSERT_TRUE(screens::BuildIndex(kPrintIndexKind, 3));
  ASSERT_TRUE(screens::LoadIndex(kPrintIndexKind));
  ASSERT_TRUE(screens::PrepareHelpIndex());
  EXPECT_EQ(Loaded(), (std::vector<std::uint32_t>{0, 4}));
  struct stat after {};
  stat("ZAVHLP.NDX", &after);
  // The change time is compared because the modification time is copied from the help text and
  // would look the same after a rebuild. The change time moves with each write and each stamp.
  EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
  EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);

  // A changed help text is indexed again.
  WriteBytes("ZAV.HLP", "un\r\ndeux\r\ntrois\r\n");
  SetTime("ZAV.HLP", 1800000000, 5);
  // With the help index marked as loaded, F1 keeps the table without a reload, as above. Clearing
  // the mark makes it look at the files again.
  LineTable.loadedIndex = kNoIndexLoaded;
  ASSERT_TRUE(screens::PrepareHelpIndex());
  EXPECT_EQ(Loaded(), (std::vector<std::uint32_t>{0, 4, 10}));
}

// A build cut short (a hang-up) leaves its scratch file; the next start in
// the folder removes those of processes no longer running, and only those.
// Run once the folder's lock is held: no other program builds an index
// there, so every scratch file is a leftover, whichever process it names.
TEST_F(IndexFilesTest, ScratchFilesOfBuildsCutShortAreRemovedAtStart) {
  const std::string alive = std::to_string(getppid()), own = std::to_string(getpid());
  // Near misses that must survive: a pid that is no number, a name without the final tilde, and an
  // index of another name.
  const std::set<std::string> kept = {"CAT01.PRN", "ZAVPRN.NDX", "ZAVPRN.NDX.12a~", "ZAVPRN.NDX." + alive,
                                      "OTHER.NDX." + alive + "~"};
  for (const std::string& name : kept) WriteBytes(name, "x");
  // The names to go are a known index name, a dot, digits and a tilde. The parent's pid belongs to
  // a running process, and its file is removed all the same: the name decides, not the process.
  for (const std::string& name : {"ZAVPRN.NDX." + alive + "~", "ZAVPRN.NDX." + own + "~", std::string("ZAVHLP.NDX.1~")})
    WriteBytes(name, "torn");
  RemoveLeftoverIndexScratch();
  EXPECT_EQ(Names(), kept);
}

}  // namespace
}  // namespace zav::storage
