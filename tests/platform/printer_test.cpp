#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>


namespace zav::platform {
namespace {

using Kind = PrinterDestination::Kind;

std::string Scratch(const std::string& name) {
  std::string path = ::testing::TempDir() + "zav_printer_" + std::to_string(getpid()) + "_" + name;
  unlink(path.c_str());
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Sends every byte; the first fault, or 0.
std::uint8_t SendAll(Printer& p, const std::string& bytes) {
  for (char c : bytes)
    if (std::uint8_t f = p.Send(static_cast<std::uint8_t>(c)); f != 0) return f;
  return 0;
}

std::unique_ptr<Printer> For(const std::string& value) { return MakePortPrinter(ParsePrinterDestination(value.c_str())); }

TEST(PrinterDestinationTest, TheVariableNamesADeviceAFileOrACommand) {
  struct Case {
    const char* value;
    Kind kind;
    std::string path;
    std::vector<std::string> argv;
  };
  const Case cases[] = {
      {"/dev/usb/lp0", Kind::kDevice, "/dev/usb/lp0", {}},
      {"file:out.prn", Kind::kFile, "out.prn", {}},
      {"file:", Kind::kNone, "", {}},
      {"|lp -o raw -d bureau", Kind::kCommand, "", {"lp", "-o", "raw", "-d", "bureau"}},
      {"|  lpr   -P  x ", Kind::kCommand, "", {"lpr", "-P", "x"}},
      {"|sh -c 'cat > \"a b\"' ''", Kind::kCommand, "", {"sh", "-c", "cat > \"a b\"", ""}},
      {"|", Kind::kNone, "", {}},
      {"|   ", Kind::kNone, "", {}},
      // No shell: these characters are plain arguments.
      {"|echo $HOME;rm", Kind::kCommand, "", {"echo", "$HOME;rm"}},
  };
  for (const Case& c : cases) {
    const PrinterDestination d = ParsePrinterDestination(c.value);
    EXPECT_EQ(d.kind, c.kind) << c.value;
    EXPECT_EQ(d.path, c.path) << c.value;
    EXPECT_EQ(d.argv, c.argv) << c.value;
  }
}

TEST(PrinterDestinationTest, WithoutTheVariableTheDefaultPrinterIsUsedWhenLpExists) {
  const std::string saved = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  const std::string dir = Scratch("bin");
  mkdir(dir.c_str(), 0755);
  setenv("PATH", dir.c_str(), 1);
  EXPECT_EQ(ParsePrinterDestination(nullptr).kind, Kind::kNone);
  EXPECT_EQ(ParsePrinterDestination("").kind, Kind::kNone);
  const std::string lp = dir + "/lp";
  std::ofstream(lp) << "#!/bin/sh\n";
  chmod(lp.c_str(), 0755);
  const PrinterDestination d = ParsePrinterDestination(nullptr);
  setenv("PATH", saved.c_str(), 1);
  unlink(lp.c_str());
  rmdir(dir.c_str());
  EXPECT_EQ(d.kind, Kind::kCommand);
  EXPECT_EQ(d.argv, (std::vector<std::string>{"lp", "-o", "raw"}));
  EXPECT_EQ(d.jobNameOption, "-t");
}

// The default lp names the job after the printing, as one word of its
// own; a command given in the variable is run as it was given.
TEST(PortPrinterTest, TheDefaultLpNamesItsJob) {
  const std::string saved = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  const std::string dir = Scratch("lpbin"), args = Scratch("lpargs");
  mkdir(dir.c_str(), 0755);
  const std::string lp = dir + "/lp";
  std::ofstream(lp) << "#!/bin/sh\nfor a; do printf '<%s>' \"$a\"; done > " << args << "\ncat > /dev/null\n";
  chmod(lp.c_str(), 0755);
  setenv("PATH", (dir + ":" + saved).c_str(), 1);
  SetPrintJobName("ZAV - CAT01 JUNIORS ÉLITE; $(x)");
  for (const char* value : {static_cast<const char*>(nullptr), "|lp -o raw"}) {
    auto p = MakePortPrinter(ParsePrinterDestination(value));
    p->Begin();
    EXPECT_EQ(SendAll(*p, "x\f"), 0);
    EXPECT_EQ(p->End(), 0);
    EXPECT_EQ(ReadAll(args), value == nullptr ? "<-o><raw><-t><ZAV - CAT01 JUNIORS ÉLITE; $(x)>" : "<-o><raw>");
  }
  SetPrintJobName("");
  setenv("PATH", saved.c_str(), 1);
  unlink(lp.c_str());
  unlink(args.c_str());
  rmdir(dir.c_str());
}

TEST(PortPrinterTest, AFileIsReplacedAtEachPrinting) {
  const std::string out = Scratch("out");
  auto p = For("file:" + out);
  p->Begin();
  EXPECT_EQ(SendAll(*p, "first printing\r\n"), 0);
  EXPECT_EQ(p->End(), 0);
  EXPECT_EQ(ReadAll(out), "first printing\r\n");
  p->Begin();
  EXPECT_EQ(SendAll(*p, "2nd\f"), 0);
  EXPECT_EQ(p->End(), 0);
  EXPECT_EQ(ReadAll(out), "2nd\f");
  unlink(out.c_str());
}

TEST(PortPrinterTest, ACommandReadsTheBytesAndItsOutputGoesNowhere) {
  const std::string out = Scratch("cmd");
  // A file of ours the command must not inherit.
  const int ours = open("/dev/null", O_RDONLY);
  ASSERT_GE(ours, 3);
  const std::string fd = std::to_string(ours);
  // The shell looks for our file before it makes a pipe of its own (which
  // could take the same number for a moment), then reports where its
  // output goes and copies its input.
  auto p = For("|sh -c 'h=; [ -e /proc/$$/fd/" + fd +
               " ] && h=inherited; { readlink /proc/$$/fd/1 /proc/$$/fd/2; [ -z \"$h\" ] || echo \"$h\"; } | cat > \"$0\"; cat >> \"$0\"' " +
               out);
  p->Begin();
  const std::string bytes = std::string("\x1b(s3B") + "ZAV \x82t\xe9\r\n\f";
  EXPECT_EQ(SendAll(*p, bytes), 0);
  EXPECT_EQ(p->End(), 0);
  close(ours);
  EXPECT_EQ(ReadAll(out), "/dev/null\n/dev/null\n" + bytes);
  unlink(out.c_str());
}

TEST(PortPrinterTest, FaultsMapAsThePrinterStatusBitsDid) {
  struct Case {
    std::string value;
    std::uint8_t sendFault, endFault;
  };
  const Case cases[] = {
      {"/nonexistent/lp0", kPrinterNotAnswering, 0},
      {"file:/nonexistent/dir/out", kPrinterNotAnswering, 0},
      {"|/nonexistent/command", kPrinterNotAnswering, 0},
      {"/dev/full", kPrinterOutOfPaper, 0},
      // A command that ends with a failure, before reading or after.
      {"|false", 0, kPrinterNotAnswering},
      {"|sh -c 'cat >/dev/null; exit 3'", 0, kPrinterNotAnswering},
  };
  for (const Case& c : cases) {
    auto p = For(c.value);
    p->Begin();
    EXPECT_EQ(SendAll(*p, "abc"), c.sendFault) << c.value;
    EXPECT_EQ(p->End(), c.endFault) << c.value;
  }
}

TEST(PortPrinterTest, ACommandThatStopsReadingLosesTheJobWhichTheEndTells) {
  struct sigaction found {};
  sigaction(SIGPIPE, nullptr, &found);
  const std::string out = Scratch("lost");
  auto p = For("|sh -c 'head -c 10 >> \"$0\"' " + out);
  for (int printing = 0; printing < 2; ++printing) {
    p->Begin();
    EXPECT_EQ(SendAll(*p, std::string(1 << 20, 'x')), 0);
    struct sigaction now {};
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);  // while printing
    EXPECT_EQ(p->End(), kPrinterNotAnswering);
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, found.sa_handler);  // given back afterwards
  }
  // Each printing ran the command once.
  EXPECT_EQ(ReadAll(out), std::string(20, 'x'));
  unlink(out.c_str());
}

class StalledPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fifo_ = Scratch("fifo");
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
    // A reader that never reads: the device takes a pipe's worth, then stalls.
    reader_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader_, 0);
  }
  void TearDown() override {
    SetPrinterStallLimit(20000);
    SetPrinterStopCheck(nullptr);
    close(reader_);
    unlink(fifo_.c_str());
  }
  std::string fifo_;
  int reader_ = -1;
};

TEST_F(StalledPrinterTest, NoProgressForAWhileIsFault64) {
  SetPrinterStallLimit(100);
  auto p = For(fifo_);
  p->Begin();
  EXPECT_EQ(SendAll(*p, std::string(1 << 20, 'x')), kPrinterNotAnswering);
  // Retrying after the reader took some bytes goes on.
  char buf[4096];
  ASSERT_GT(read(reader_, buf, sizeof buf), 0);
  EXPECT_EQ(p->Send('y'), 0);
  p->End();
}

// The user's stop, asked for at the nth check and from then on.
int gChecksBeforeStop = 0;
int gChecks = 0;
bool StopAtNthCheck() { return ++gChecks >= gChecksBeforeStop; }

TEST_F(StalledPrinterTest, AStopAskedDuringAStallEndsThePrintingAtOnceAndQuietly) {
  SetPrinterStallLimit(60000);
  gChecks = 0;
  gChecksBeforeStop = 3;
  SetPrinterStopCheck(StopAtNthCheck);
  auto p = For(fifo_);
  p->Begin();
  EXPECT_EQ(SendAll(*p, std::string(1 << 20, 'x')), kPrinterStopped);
  EXPECT_GT(gChecks, 3);  // a little more time for the destination
  // The form feed that follows is not waited for either.
  char buf[4096];
  ASSERT_GT(read(reader_, buf, sizeof buf), 0);
  EXPECT_EQ(p->Send('\f'), kPrinterStopped);
  EXPECT_EQ(p->End(), 0);
  // The next printing starts afresh.
  p->Begin();
  EXPECT_EQ(p->Send('y'), 0);
  EXPECT_EQ(p->End(), 0);
  SetPrinterStopCheck(nullptr);
}

TEST(PortPrinterTest, AStopAskedWhileACommandFinishesIsNoFault) {
  SetPrinterStallLimit(60000);
  gChecks = 0;
  gChecksBeforeStop = 2;
  SetPrinterStopCheck(StopAtNthCheck);
  // It takes all the bytes but is slow to end.
  auto p = For("|sh -c 'cat >/dev/null; sleep 5'");
  p->Begin();
  EXPECT_EQ(SendAll(*p, "abc\f"), 0);
  EXPECT_EQ(p->End(), 0);
  EXPECT_GT(gChecks, 2);
  SetPrinterStopCheck(nullptr);
  SetPrinterStallLimit(20000);
}

TEST(PortPrinterTest, ADeviceWithoutReaderIsNotAnswering) {
  const std::string fifo = Scratch("noreader");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto p = For(fifo);
  p->Begin();
  EXPECT_EQ(p->Send('a'), kPrinterNotAnswering);
  p->End();
  unlink(fifo.c_str());
}

}  // namespace
}  // namespace zav::platform
