/*
 * Checks the print file that a category builds up over its tournament: a heading from
 * InitPrintFile, then one section for each round added by AppendRoundReport. The Pass helper plays
 * the part of the passage to the next round, writing the report before the category changes. Fault
 * plans make a chosen system call fail, and scripted keys answer the error box, to show that a
 * give-up leaves the file as it was or absent. Screens are checked too, with a console that keeps
 * the first one presented.
 */
#include "print/print_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/next_round.h"
#include "core/ref_list.h"
#include "core/results.h"
#include "platform/clock.h"
#include "print/report_lines.h"
#include "print/round_report.h"
#include "print_fixture.h"
#include "storage/directory.h"
#include "storage/storage_fixture.h"
#include "storage/system_calls.h"

namespace zav::print {
namespace {

using storage::testing::kGiveUp;
using testing::AddMatch;
using testing::AddPlayer;
using testing::Cp;
using testing::MakeCategory;

class PrintFileTest : public storage::testing::StorageTest {
 protected:
  // The file as a golden holds it: today's date line as DD-MM-YYYY.
  static std::string WithoutDate(std::string file) {
    // The date line is the second of the file, just after the first CR LF. It is checked against
    // the system date before being replaced, so the goldens stay valid on any day without the date
    // going untested.
    const std::string today = DateLine(platform::GetSystemDate());
    const std::size_t at = file.find("\r\n") + 2;
    EXPECT_EQ(file.substr(at, today.size()), today);
    return file.replace(at, today.size(), "DD-MM-YYYY.");
  }
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
  }
  // Closes the round with the ranking the passage builds, every player of
  // it marked to go through unless in `out`, then moves to `next`.
  static bool Pass(int category, core::Situation next, const std::vector<core::PlayerRecord*>& out = {}) {
    core::CategoryRecord& c = core::Category(category);
    // The results are brought up to date first, because the ranking list built next is what the
    // report and the passage both work from.
    core::RecomputeResults(c);
    core::PlayerRefNode *head = nullptr, *tail = nullptr;
    core::BuildRefList(c.poolCount > 0 ? 7 : 6, 0, c, head, tail);
    for (core::PlayerRefNode* n = head; n != nullptr; n = n->next)
      n->mark = std::find(out.begin(), out.end(), n->player) == out.end() ? 1 : 0;
    // The report has to come before ApplyPassage, which moves the category on: afterwards the
    // round just played could no longer be described. If the report fails, the category stays in
    // its round, and the list is freed either way.
    const bool ok = AppendRoundReport(category, head);
    if (ok) core::ApplyPassage(c, next, head);
    core::FreeRefList(head);
    return ok;
  }
};

TEST_F(PrintFileTest, ACategoryStartsItsFileWithTheHeadingAgainEachTime) {
  MakeCategory(core::kPools, 0, 3, "JUNIORS");
  // The old content must vanish entirely: InitPrintFile starts the file over and does not add to
  // it.
  WriteBytes("CAT03.PRN", "an older history\r\n");
  ASSERT_TRUE(InitPrintFile(3));
  EXPECT_EQ(WithoutDate(ReadBytes("CAT03.PRN")),
            Lines({"ZAV Version 1.20 : Zavelmatch, par Vormo Software", "DD-MM-YYYY.", Cp("--- Catégorie : JUNIORS.")}));
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(PrintFileTest, PoolsAKnockoutRoundAndTheFinalMakeThePrintFile) {
  core::CategoryRecord& c = MakeCategory(core::kPools, 2, 3, "JUNIORS");
  ASSERT_TRUE(InitPrintFile(3));
  auto* dupont = AddPlayer(c, "DUPONT", "JEAN", 1, "9", "TC NORD");
  auto* martin = AddPlayer(c, "MARTIN", "LUC", 1, "12");
  auto* bernard = AddPlayer(c, "BERNARD", "ANNE", 1, "", "CTT SUD");
  auto* petit = AddPlayer(c, "PETIT", "PAUL", 2);
  auto* leroy = AddPlayer(c, "LEROY", "", 2, "10");
  auto* moreau = AddPlayer(c, "MOREAU", "EMMA", 2);
  AddMatch(c, dupont, martin, {{21, 14}, {21, 9}});
  AddMatch(c, dupont, bernard, {{19, 21}, {21, 17}, {21, 10}});
  AddMatch(c, martin, bernard, {{10, 21}, {21, 19}, {23, 21}});
  AddMatch(c, petit, leroy, {{21, 5}, {21, 7}});
  AddMatch(c, petit, moreau, {{21, 19}, {19, 21}, {21, 19}});
  AddMatch(c, leroy, moreau, {{11, 0}, {6, 21}, {21, 3}});
  // Three from each pool less the two named here leaves four players, enough for the two matches
  // of situation 2. The next call leaves out two more, and the last two play situation 1, the
  // final.
  ASSERT_TRUE(Pass(3, 2, {bernard, moreau}));

  AddMatch(c, dupont, leroy, {{21, 12}, {21, 15}});
  AddMatch(c, petit, martin, {{18, 21}, {21, 16}, {14, 21}});
  ASSERT_TRUE(Pass(3, 1, {leroy, petit}));

  AddMatch(c, martin, dupont, {{21, 19}, {8, 21}, {21, 18}});
  ASSERT_TRUE(Pass(3, core::kFinished));

  EXPECT_TRUE(script().ScriptEmpty());
  zav::testing::ExpectGolden("print_file_cat03.prn", WithoutDate(ReadBytes("CAT03.PRN")));
}

TEST_F(PrintFileTest, AReportGivenUpHalfWayLeavesNothingAndItsRetryWritesOneSection) {
  core::CategoryRecord& c = MakeCategory(8, 0, 4, "SENIORS");
  ASSERT_TRUE(InitPrintFile(4));
  const std::string heading = ReadBytes("CAT04.PRN");
  for (int i = 0; i < 16; ++i) AddPlayer(c, "JOUEUR" + std::to_string(i), "PRENOM");
  // Steps two players at a time, pairing 0 with 1, 2 with 3 and so on: 16 players give the 8
  // matches of situation 8. The test on p->next keeps the step from going through a null pointer.
  for (core::PlayerRecord* p = c.firstPlayer; p != nullptr && p->next != nullptr; p = p->next->next)
    AddMatch(c, p, p->next, {{21, 3}, {21, 4}});

  // Writes go out 100 bytes at a time and the third one fails: two of them
  // reached the file when the organizer gives up.
  storage::FaultPlan plan;
  // Small transfers split the report into several writes, so that the failure can fall after part
  // of it is already in the file.
  plan.maxTransfer = 100;
  plan.failAt = 6;  // open, size, last byte, two writes, then the failing one
  plan.error = ENOSPC;
  storage::SetFaultPlan(plan);
  script().Key(kGiveUp.character, kGiveUp.scan);
  EXPECT_FALSE(AppendRoundReport(4, nullptr));
  storage::ResetFaults();
  EXPECT_TRUE(script().ScriptEmpty());
  // The 200 bytes already written must be taken back. Otherwise the retry would add its section
  // after a torn one.
  EXPECT_EQ(ReadBytes("CAT04.PRN"), heading);

  ASSERT_TRUE(AppendRoundReport(4, nullptr));
  std::string section;
  // The expected section comes straight from the report writer, with the CR LF added by hand, so
  // this test checks how the file is handled and not the report's wording.
  WriteRoundReport(c, nullptr, [&](std::string_view line) {
    section += std::string(line) + "\r\n";
    return true;
  });
  EXPECT_EQ(ReadBytes("CAT04.PRN"), heading + section);
}

TEST_F(PrintFileTest, ACategoryWithoutPrintFileGetsOneAtItsFirstReport) {
  core::CategoryRecord& c = MakeCategory(1, 0, 12, "DAMES");
  auto* a = AddPlayer(c, "DUPONT", "JEANNE");
  auto* b = AddPlayer(c, "MARTIN", "LUCIE");
  AddMatch(c, a, b, {{21, 14}, {21, 9}});
  // A heading that could not be written leaves no file behind.
  storage::FaultPlan plan;
  plan.failAt = 2;  // the create, then the heading's write
  plan.error = ENOSPC;
  storage::SetFaultPlan(plan);
  script().Key(kGiveUp.character, kGiveUp.scan);
  EXPECT_FALSE(AppendRoundReport(12, nullptr));
  storage::ResetFaults();
  // If an empty or partial file stayed, the next report would find a file and add to it without
  // writing the heading.
  EXPECT_FALSE(storage::FileExists("CAT12.PRN"));

  ASSERT_TRUE(AppendRoundReport(12, nullptr));
  EXPECT_TRUE(script().ScriptEmpty());  // no error box
  const std::string file = WithoutDate(ReadBytes("CAT12.PRN"));
  // The heading ends at the first blank line. Adding 2 keeps the CR LF of its last line and drops
  // the one that makes the blank line.
  EXPECT_EQ(file.substr(0, file.find("\r\n\r\n") + 2),
            Lines({"ZAV Version 1.20 : Zavelmatch, par Vormo Software", "DD-MM-YYYY.", Cp("--- Catégorie : DAMES.")}));
  EXPECT_NE(file.find("--- Situation : FINALE.\r\n"), std::string::npos);
}

TEST_F(PrintFileTest, AFileThatCannotBeCreatedIsReportedAndGivenUp) {
  MakeCategory(core::kPools, 0, 5, "VETERANS");
  storage::FaultPlan plan;
  // Calls are counted from 1, so this is the very first one, the create.
  plan.failAt = 1;
  plan.error = EACCES;
  storage::SetFaultPlan(plan);
  std::string title;
  // The title is read before the key is sent, since the answer closes the box.
  script().Then([&] { title = Text(15, 9, 50); }).Key(kGiveUp.character, kGiveUp.scan);
  EXPECT_FALSE(InitPrintFile(5));
  EXPECT_NE(title.find(" Fichier CAT05.PRN : Erreur "), std::string::npos) << title;
}

// A console that keeps the screen as it was first shown: a progress box
// shows itself at once, before its work.
class FirstShown : public platform::ScriptConsole {
 public:
  FirstShown() { platform::InstallConsole(this); }
  ~FirstShown() override { platform::InstallConsole(nullptr); }
  void Present() override {
    // Later calls change nothing once `shown` is filled, so the dump holds the box as it stood
    // before the work and not its final state.
    if (shown.empty()) shown = zav::testing::FullDump();
  }
  std::string shown;
};

TEST_F(PrintFileTest, TheProgressBoxesShowWhileTheFileIsWritten) {
  core::CategoryRecord& c = MakeCategory(core::kPools, 0, 3, "JUNIORS");
  struct Case {
    const char* golden;
    bool colours;
    std::function<bool()> run;
  };
  // The order matters: the first case creates CAT03.PRN, so the second adds to an existing file.
  // Without one, AppendRoundReport would also have to write a heading.
  const Case cases[] = {
      {"print_file_init_colour.txt", true, [] { return InitPrintFile(3); }},
      {"print_file_update_mono.txt", false, [] { return AppendRoundReport(3, nullptr); }},
  };
  for (const Case& k : cases) {
    UseScheme(k.colours);
    c.situation = core::kPools;
    const std::string before = zav::testing::FullDump();
    std::string shown;
    {
      FirstShown console;
      ASSERT_TRUE(k.run());
      // Copied inside the block because the console, and its dump with it, is destroyed at the
      // closing brace.
      shown = console.shown;
    }
    // The destructor of FirstShown leaves no console installed, so the fixture's scripted one is
    // put back for the next case.
    platform::InstallConsole(&script());
    zav::testing::ExpectGolden(k.golden, shown);
    EXPECT_EQ(zav::testing::FullDump(), before);
  }
}

}  // namespace
}  // namespace zav::print
