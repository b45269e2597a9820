/*
 * Puts the file slots through real files and compares the bytes on disk, the items read back and
 * the error boxes shown. A slot is bound to a name, opened or created, then moves one item per
 * call through its RecordBuffer or LineBuffer until it is closed; written items may stay buffered
 * until then, so a write error can first appear at CloseFile. Fault plans make chosen system calls
 * fail, stop short or be interrupted. Answers to error boxes are queued before the call that
 * fails, because the box waits for its key inside that call.
 */
#include "storage/file_slots.h"

#include <errno.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/terminal_signals.h"
#include "storage/directory.h"
#include "storage/file_errors.h"
#include "storage_fixture.h"

namespace zav::storage {
namespace {

using testing::kGiveUp;
using testing::kAsk;
using testing::kRetry;
using testing::StorageTest;

class FileSlotsTest : public StorageTest {
 protected:
  // Scripts one answer to an error box and records the code its first line shows.
  void AnswerBox(const zav::testing::Input& answer) {
    // Queued ahead of the answer, so the line is read while the box is still on the screen.
    script().Then([this] {
      std::string line = Text(16, 10, 48);
      // Only the padding on the right goes; the blanks on the left stay and show the centring.
      // "100 : Erreur de lecture du disque." has 34 characters, so in 48 columns it starts after 7
      // blanks. A blank line gives npos + 1 = 0 and becomes empty.
      line.erase(line.find_last_not_of(' ') + 1);
      shown_.push_back(line);
    });
    Script(std::vector{answer});
  }
  std::vector<std::string> shown_;

  // Fills record i with one repeated letter, so a lost or shifted record shows in the bytes. The
  // slot is left closed but still bound to the name.
  void WriteRecords(int slot, const char* name, int count) {
    BindFile(slot, name);
    ASSERT_TRUE(CreateFile(slot, kAsk));
    for (int i = 0; i < count; ++i) {
      std::memset(RecordBuffer(slot), 'a' + i % 26, RecordSize(slot));
      ASSERT_TRUE(WriteItem(slot, kAsk));
    }
    ASSERT_TRUE(CloseFile(slot, kAsk));
  }
  // Needs an open slot. AtEnd is asked before each read, so an empty file gives no lines rather
  // than one empty line. It returns a value, which rules out the ASSERT macros.
  std::vector<std::string> ReadLines(int slot) {
    std::vector<std::string> lines;
    while (!AtEnd(slot)) {
      EXPECT_TRUE(ReadItem(slot, kAsk));
      lines.push_back(LineBuffer(slot));
    }
    return lines;
  }
};

TEST_F(FileSlotsTest, RecordsComeBackInOrderAndAShortLastRecordIsReadPastEnd) {
  WriteRecords(kMatchesSlot, "MATCHES.ZAV", 3);
  EXPECT_EQ(ReadBytes("MATCHES.ZAV").size(), 3u * 27);
  // Three records of 27 bytes make 81; the extra 3 bytes are the start of a fourth record that
  // never completes.
  WriteBytes("MATCHES.ZAV", ReadBytes("MATCHES.ZAV") + "xyz");

  BindFile(kMatchesSlot, "MATCHES.ZAV");
  ASSERT_TRUE(OpenFile(kMatchesSlot, kAsk));
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(AtEnd(kMatchesSlot));
    ASSERT_TRUE(ReadItem(kMatchesSlot, kAsk));
    // Byte 26 is the last of a 27-byte record, so this also shows that the record was filled to
    // its end.
    EXPECT_EQ(RecordBuffer(kMatchesSlot)[26], 'a' + i);
  }
  EXPECT_FALSE(AtEnd(kMatchesSlot));
  // Emptied first, so the check below can only pass if the failing read sets the name.
  tui::CurrentFileName.clear();
  // A retry goes back to the start of the short record, finds the same 3 bytes and fails again,
  // hence two equal boxes.
  AnswerBox(kRetry);  // the same short record again
  AnswerBox(kGiveUp);
  EXPECT_FALSE(ReadItem(kMatchesSlot, kAsk));
  EXPECT_EQ(shown_, std::vector<std::string>(2, "       100 : Erreur de lecture du disque."));
  EXPECT_EQ(tui::CurrentFileName, "MATCHES.ZAV");
  EXPECT_TRUE(CloseFile(kMatchesSlot, kAsk));
}

TEST_F(FileSlotsTest, TextLinesEndAtLfOrCrLfKeep255CharactersAndStopAt1Ah) {
  const std::string longLine(300, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A line ends at LF, and one CR just before it is dropped. With 254 y and a CR, the CR is the
  // 255th character kept and must still be removed once the LF follows. The 1Ah literal is split
  // in two because the hex escape would otherwise swallow the letters e and f after it.
  const std::vector<Case> cases = {
      {"CR LF and LF", "ab\r\ncd\nef\r\n", {"ab", "cd", "ef"}},
      {"a CR alone is a character", "a\rb\n\r\n", {"a\rb", ""}},
      {"last line without an end", "ab\ncd", {"ab", "cd"}},
      {"empty file", "", {}},
      {"1Ah ends the file", "ab\ncd\x1A" "ef\n", {"ab", "cd"}},
      {"1Ah at a line start", "ab\n\x1A" "cd\n", {"ab"}},
      {"a long line is cut and the next one found", longLine + "\r\nnext\n",
       {std::string(255, 'x'), "next"}},
      {"a CR as the 255th character before LF ends the line",
       std::string(254, 'y') + "\r\nz\n", {std::string(254, 'y'), "z"}},
      {"a CR past the kept part is skipped", std::string(255, 'y') + "\r\r\nz\n",
       {std::string(255, 'y'), "z"}},
  };
  for (const Case& c : cases) {
    WriteBytes("T.TXT", c.bytes);
    BindFile(kHelpSlot, "T.TXT");
    ASSERT_TRUE(OpenFile(kHelpSlot, kAsk)) << c.what;
    EXPECT_EQ(ReadLines(kHelpSlot), c.lines) << c.what;
    ASSERT_TRUE(ReadItem(kHelpSlot, kAsk)) << c.what;  // reading at the end gives an empty line
    EXPECT_EQ(LineBuffer(kHelpSlot), "") << c.what;
    CloseFile(kHelpSlot, kAsk);
  }
}

TEST_F(FileSlotsTest, PositionsOfLinesSeekBackExactly) {
  std::string bytes;
  std::vector<std::uint32_t> starts;
  for (int i = 0; i < 3000; ++i) {
    starts.push_back(static_cast<std::uint32_t>(bytes.size()));
    // Line i has i % 300 letters and a CR LF, so the starts run 0, 2, 5, 9 and so on, and some
    // lines are longer than the 255 characters a read keeps.
    bytes += std::string(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26)) + "\r\n";
  }
  // The end of the file is stored as one more start, so that entry i + 1 exists for the last line
  // too.
  starts.push_back(static_cast<std::uint32_t>(bytes.size()));
  WriteBytes("CAT01.PRN", bytes);
  BindFile(kPrintSlot, "CAT01.PRN");
  ASSERT_TRUE(OpenFile(kPrintSlot, kAsk));
  for (int i = 0; i < 3000; ++i) {
    // The position is that of the next unread line, whatever the slot has read ahead; after a cut
    // line it lies beyond the part that was dropped.
    ASSERT_EQ(TextPosition(kPrintSlot), starts[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(ReadItem(kPrintSlot, kAsk));
  }
  EXPECT_TRUE(AtEnd(kPrintSlot));
  for (int i : {2999, 0, 1234, 299}) {
    ASSERT_TRUE(SeekText(kPrintSlot, starts[static_cast<std::size_t>(i)], kAsk));
    ASSERT_TRUE(ReadItem(kPrintSlot, kAsk));
    EXPECT_EQ(LineBuffer(kPrintSlot).size(), static_cast<std::size_t>(std::min(i % 300, 255)));
    EXPECT_EQ(TextPosition(kPrintSlot), starts[static_cast<std::size_t>(i) + 1]);
  }
}

TEST_F(FileSlotsTest, IndexRecordsSeekByRecordNumber) {
  BindFile(kIndexSlot, "ZAVPRN.NDX");
  ASSERT_TRUE(CreateFile(kIndexSlot, kAsk));
  for (std::uint32_t i = 0; i < 20000; ++i) {
    std::memcpy(RecordBuffer(kIndexSlot), &i, 4);
    ASSERT_TRUE(WriteItem(kIndexSlot, kAsk));
  }
  ASSERT_TRUE(CloseFile(kIndexSlot, kAsk));
  ASSERT_TRUE(OpenFile(kIndexSlot, kAsk));
  // On this slot SeekText counts records, not bytes: record 16384 of 4 bytes lies at byte 65536.
  // The last number is the final record, which is why the slot is at its end after the loop.
  for (std::uint32_t i : {7u, 16384u, 19999u}) {
    ASSERT_TRUE(SeekText(kIndexSlot, i, kAsk));
    ASSERT_TRUE(ReadItem(kIndexSlot, kAsk));
    std::uint32_t v = 0;
    std::memcpy(&v, RecordBuffer(kIndexSlot), 4);
    EXPECT_EQ(v, i);
  }
  EXPECT_TRUE(AtEnd(kIndexSlot));
}

TEST_F(FileSlotsTest, WritingAndAppendingLinesEndsThemWithCrLf) {
  BindFile(kPrintSlot, "CAT02.PRN");
  ASSERT_TRUE(CreateFile(kPrintSlot, kAsk));
  LineBuffer(kPrintSlot) = "one";
  ASSERT_TRUE(WriteItem(kPrintSlot, kAsk));
  LineBuffer(kPrintSlot) = std::string(300, 'z');  // a line holds 255 characters
  ASSERT_TRUE(WriteItem(kPrintSlot, kAsk));
  ASSERT_TRUE(CloseFile(kPrintSlot, kAsk));
  WriteBytes("CAT02.PRN", ReadBytes("CAT02.PRN") + "\x1A");  // an editor's end mark
  // Appending has to drop the 1Ah. Left in place, it would end the file for a reader and hide the
  // line added after it.
  ASSERT_TRUE(AppendFile(kPrintSlot, kAsk));
  LineBuffer(kPrintSlot) = "two";
  ASSERT_TRUE(WriteItem(kPrintSlot, kAsk));
  ASSERT_TRUE(CloseFile(kPrintSlot, kAsk));
  EXPECT_EQ(ReadBytes("CAT02.PRN"), "one\r\n" + std::string(255, 'z') + "\r\ntwo\r\n");
}

TEST_F(FileSlotsTest, InterruptedAndShortTransfersLoseNothing) {
  FaultPlan plan;
  plan.maxTransfer = 7;
  plan.interruptEveryOther = true;
  // The plan stays in force for the rest of the test, so writing, reading and WriteWholeFile all
  // meet it. At 7 bytes a transfer, one record of 70 bytes needs at least ten.
  SetFaultPlan(plan);
  WriteRecords(kPlayersSlot, "JOUEURS.ZAV", 1000);
  std::string expected;
  for (int i = 0; i < 1000; ++i) expected += std::string(70, static_cast<char>('a' + i % 26));
  EXPECT_EQ(ReadBytes("JOUEURS.ZAV"), expected);
  BindFile(kPlayersSlot, "JOUEURS.ZAV");
  ASSERT_TRUE(OpenFile(kPlayersSlot, kAsk));
  std::string back;
  while (!AtEnd(kPlayersSlot)) {
    ASSERT_TRUE(ReadItem(kPlayersSlot, kAsk));
    back.append(reinterpret_cast<const char*>(RecordBuffer(kPlayersSlot)), 70);
  }
  EXPECT_EQ(back, expected);
  // The callback writes the single record still in the buffer from the last read. The file written
  // is J.TMP; the other name is the one errors show.
  EXPECT_TRUE(WriteWholeFile(kPlayersSlot, "JOUEURS.ZAV", "J.TMP", [] { return WriteItem(kPlayersSlot, kAsk); }, kAsk));
}

TEST_F(FileSlotsTest, RetryAfterAFailedWriteRewritesTheRecordsInPlace) {
  // Pieces of 10 bytes: the third piece of the first flush fails once.
  FaultPlan plan;
  plan.maxTransfer = 10;
  plan.error = ENOSPC;
  BindFile(kCategoriesSlot, "CATEGORI.ZAV");
  // Created before the plan is set, so the open is not counted and operation 3 is a write.
  ASSERT_TRUE(CreateFile(kCategoriesSlot, kAsk));
  plan.failAt = 3;
  SetFaultPlan(plan);
  // Queued before the loop, since the failing flush may come from any WriteItem or from CloseFile.
  AnswerBox(kRetry);
  std::string expected;
  for (int i = 0; i < 20; ++i) {
    std::memset(RecordBuffer(kCategoriesSlot), '0' + i % 10, 32);
    expected += std::string(32, static_cast<char>('0' + i % 10));
    ASSERT_TRUE(WriteItem(kCategoriesSlot, kAsk));
  }
  EXPECT_TRUE(CloseFile(kCategoriesSlot, kAsk));
  // Two pieces, 20 bytes, were on disk when the third failed, in the middle of the first 32-byte
  // record. The retry must neither repeat nor skip them: the file holds exactly 20 × 32 = 640
  // bytes.
  EXPECT_EQ(ReadBytes("CATEGORI.ZAV"), expected);
  EXPECT_EQ(shown_, std::vector<std::string>{"       101 : Erreur d'écriture du disque."});
}

TEST_F(FileSlotsTest, LinuxErrorsShowTheCodesTheBoxKnows) {
  struct Case {
    const char* what;
    int error;
    Transfer transfer;
    std::uint16_t code;
  };
  // The direction matters for EIO, which is 160 on a write and 161 on a read. The two generic
  // cases come out as 200 plus the Linux error number: EINVAL is 22 and gives 222, EPIPE is 32 and
  // gives 232.
  const Case cases[] = {
      {"missing", ENOENT, Transfer::kOther, 2},         {"no such directory", ENOTDIR, Transfer::kOther, 3},
      {"name too long", ENAMETOOLONG, Transfer::kOther, 3}, {"too many open", EMFILE, Transfer::kOther, 4},
      {"denied", EACCES, Transfer::kOther, 5},          {"not permitted", EPERM, Transfer::kOther, 5},
      {"a directory", EISDIR, Transfer::kRead, 5},      {"disk full", ENOSPC, Transfer::kWrite, 101},
      {"quota", EDQUOT, Transfer::kWrite, 101},         {"too big", EFBIG, Transfer::kWrite, 101},
      {"read-only", EROFS, Transfer::kOther, 150},      {"I/O on write", EIO, Transfer::kWrite, 160},
      {"I/O on read", EIO, Transfer::kRead, 161},       {"no text: generic", EINVAL, Transfer::kOther, 222},
      {"broken pipe: generic", EPIPE, Transfer::kWrite, 232},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorCode(c.error, c.transfer), c.code) << c.what;

  // And through the slots, as the user sees them.
  BindFile(kCategoriesSlot, "CATEGORI.ZAV");
  AnswerBox(kGiveUp);
  EXPECT_FALSE(OpenFile(kCategoriesSlot, kAsk));
  // A plain file used as a directory in the path makes the create fail with ENOTDIR, code 3.
  WriteBytes("FILE", "");
  BindFile(kCategoriesSlot, "CATEGORI.ZAV", "FILE/CATEGORI.ZAV");
  AnswerBox(kGiveUp);
  EXPECT_FALSE(CreateFile(kCategoriesSlot, kAsk));
  // A directory now has the file's own name, so creating over it is refused with code 5.
  ASSERT_EQ(mkdir("CATEGORI.ZAV", 0755), 0);
  BindFile(kCategoriesSlot, "CATEGORI.ZAV");
  AnswerBox(kGiveUp);
  EXPECT_FALSE(CreateFile(kCategoriesSlot, kAsk));
  AnswerBox(kGiveUp);
  ASSERT_TRUE(OpenFile(kCategoriesSlot, kAsk));  // a directory opens, and then cannot be read
  EXPECT_FALSE(ReadItem(kCategoriesSlot, kAsk));
  EXPECT_EQ(shown_, (std::vector<std::string>{
                        "            2 : Fichier introuvable.",
                        "    3 : Chemin d'accès au fichier incorrect.",
                        "         5 : Accès au fichier interdit.",
                        "         5 : Accès au fichier interdit.",
                    }));
}

TEST_F(FileSlotsTest, AFailureNamesItsFileAndAsksOnlyWhereTheCallerAsks) {
  // An empty script: any box shown would wait and throw.
  BindFile(kOptionsSlot, "ZAV.INI");
  // NeverAgain takes the place of kAsk and declines every retry without a box, so the error comes
  // straight back in the result.
  const FileResult missing = OpenFile(kOptionsSlot, NeverAgain);
  EXPECT_EQ(missing.file, "ZAV.INI");
  EXPECT_EQ(missing.code, 2);
  // The third argument is the path really opened, the second the name reported. The missing
  // directory gives code 2, and the result names the file without its directory.
  BindFile(kIndexSlot, "ZAVHLP.NDX", "nowhere/ZAVHLP.NDX");
  const FileResult uncreated = CreateFile(kIndexSlot, NeverAgain);
  EXPECT_EQ(uncreated.file, "ZAVHLP.NDX");
  EXPECT_EQ(uncreated.code, 2);
  EXPECT_EQ(LastFileName(), "ZAVHLP.NDX") << "for the debug box";
  // Asked, the user gives up: the same result, after one box.
  AnswerBox(kGiveUp);
  const FileResult givenUp = CreateFile(kIndexSlot, kAsk);
  EXPECT_EQ(givenUp.file, "ZAVHLP.NDX");
  EXPECT_EQ(givenUp.code, 2);
  EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(FileSlotsTest, AFailedSyncWritesTheWholeFileAgainOrRemovesIt) {
  int produced = 0;
  // Produces the whole content from the start on each call, which is what lets WriteWholeFile
  // begin again. The counter tells how often that happened.
  const auto lines = [&] {
    ++produced;
    for (int i = 0; i < 3; ++i) {
      LineBuffer(kPrintSlot) = "line " + std::to_string(i);
      if (FileResult r = WriteItem(kPrintSlot, kAsk); !r) return r;
    }
    return FileResult{};
  };
  // Operations: open, write, sync (fails), close.
  FaultPlan plan;
  plan.failAt = 3;
  SetFaultPlan(plan);
  AnswerBox(kRetry);
  ASSERT_TRUE(WriteWholeFile(kPrintSlot, "CAT03.PRN", "CAT03.TMP", lines, kAsk));
  EXPECT_EQ(produced, 2);
  // The lines are there once, not twice, so the second attempt replaced the first. They stay in
  // CAT03.TMP: WriteWholeFile does not move them to CAT03.PRN, although the box names that file.
  EXPECT_EQ(ReadBytes("CAT03.TMP"), "line 0\r\nline 1\r\nline 2\r\n");
  EXPECT_EQ(shown_, std::vector<std::string>{"    160 : Erreur d'écriture sur périphérique."});
  EXPECT_EQ(tui::CurrentFileName, "CAT03.PRN");

  // Setting the plan starts the count of operations again, so 4 is the close of this second run.
  // CAT03.TMP still exists from the first run, and giving up must remove it.
  plan.failAt = 4;  // the close
  SetFaultPlan(plan);
  AnswerBox(kGiveUp);
  EXPECT_FALSE(WriteWholeFile(kPrintSlot, "CAT03.PRN", "CAT03.TMP", lines, kAsk));
  EXPECT_FALSE(FileExists("CAT03.TMP"));
}

TEST_F(FileSlotsTest, ABrokenPipeOrAFileOverItsLimitNeverKillsTheProgram) {
  // With SIGPIPE and SIGXFSZ ignored, the failing write returns EPIPE or EFBIG, which the slot can
  // report; by default either signal ends the process.
  platform::IgnoreSignalsOfFailedWrites();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  const std::string path = "/proc/self/fd/" + std::to_string(fds[1]);
  BindFile(kPrintSlot, "LPT1", path);
  ASSERT_TRUE(AppendFile(kPrintSlot, kAsk) || CreateFile(kPrintSlot, kAsk));
  LineBuffer(kPrintSlot) = "x";
  // Succeeds although nobody reads the pipe, because the line only reaches the slot's buffer. The
  // error comes when CloseFile flushes it.
  ASSERT_TRUE(WriteItem(kPrintSlot, kAsk));
  AnswerBox(kGiveUp);
  EXPECT_FALSE(CloseFile(kPrintSlot, kAsk));
  close(fds[1]);

  // The size limit holds for a whole process and its hard part cannot simply be raised again, so
  // it is set in a child.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct rlimit limit = {100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    BindFile(kPlayersSlot, "BIG.ZAV");
    bool ok = CreateFile(kPlayersSlot, NeverAgain).ok();
    // Three records of 70 bytes make 210, over the limit of 100.
    for (int i = 0; i < 3 && ok; ++i) ok = WriteItem(kPlayersSlot, NeverAgain).ok();
    // CloseFile stands first so that it runs even after a failed write; the flush that goes over
    // the limit may happen only there.
    ok = CloseFile(kPlayersSlot, NeverAgain) && ok;
    // Exit code 0 means the failure was reported, 1 that everything seemed to succeed. _exit keeps
    // the child from running the test program's own exit work.
    _exit(ok ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Signal dispositions belong to the process and would otherwise carry over into later tests.
  signal(SIGPIPE, SIG_DFL);
  signal(SIGXFSZ, SIG_DFL);
}

}  // namespace
}  // namespace zav::storage
