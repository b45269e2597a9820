#include "platform/terminal_console.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/glyph_map.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/terminal_signals.h"
#include "platform/terminal_terminfo.h"
#include "platform/ticks.h"
#include "platform/video.h"

namespace zav::platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kMouseOn[] = "\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l";

// terminfo's own strings for the keys the program reads.
struct TerminfoKey {
  const char* name;
  KeyWord key;
};
constexpr TerminfoKey kTerminfoKeys[] = {
    {"kcuu1", {0, 72}},  {"kcud1", {0, 80}},  {"kcub1", {0, 75}},  {"kcuf1", {0, 77}},
    {"khome", {0, 71}},  {"kend", {0, 79}},   {"kpp", {0, 73}},    {"knp", {0, 81}},
    {"kich1", {0, 82}},  {"kdch1", {0, 83}},  {"kcbt", {0, 15}},   {"kent", {13, 28}},
    {"kf1", {0, 59}},    {"kf2", {0, 60}},    {"kf3", {0, 61}},    {"kf4", {0, 62}},
    {"kf5", {0, 63}},    {"kf6", {0, 64}},    {"kf7", {0, 65}},    {"kf8", {0, 66}},
    {"kf9", {0, 67}},    {"kf10", {0, 68}},   {"kf11", {0, 133}},  {"kf12", {0, 134}},
    {"kHOM5", {0, 119}}, {"kEND5", {0, 117}}, {"kPRV5", {0, 132}}, {"kNXT5", {0, 118}},
    {"kUP5", {0, 141}},  {"kDN5", {0, 145}},  {"kLFT5", {0, 115}}, {"kRIT5", {0, 116}},
};

// A terminal reports the mouse when terminfo says how (kmous) or when it
// is of a family that always does (SGR reporting is xterm's).
bool TerminalHasMouse() {
  if (!TerminfoString("kmous").empty()) return true;
  const char* term = std::getenv("TERM");
  if (term == nullptr) return false;
  for (const char* family : {"xterm", "tmux", "screen", "rxvt"})
    if (std::strncmp(term, family, std::strlen(family)) == 0) return true;
  return false;
}

int EscDelayFromEnvironment() {
  const char* s = std::getenv("ESCDELAY");
  if (s == nullptr || *s == 0) return 25;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (*end != 0 || v < 0) return 25;
  return v > 10000 ? 10000 : static_cast<int>(v);
}

}  // namespace

TerminalConsole::TerminalConsole() : start_(Clock::now()), lastByte_(start_) {}

TerminalConsole::~TerminalConsole() { Stop(); }

bool TerminalConsole::Start() {
  if (started_) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  if (tcgetattr(STDIN_FILENO, &foundTermios_) != 0) return false;
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  // Ours before curses starts, so that it installs none of its own.
  InstallTerminalSignals(wake_[1], foundTermios_);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    RestoreTerminalSignals();
    close(wake_[0]);
    close(wake_[1]);
    return false;
  }
  set_term(screen_);
  mouse_ = TerminalHasMouse();
  // CAN first: it ends any sequence a signal cut in the middle of.
  std::string giveBack = "\x18";
  if (mouse_) giveBack += kMouseOff;
  giveBack += TerminfoString("sgr0");
  giveBack += TerminfoString("cnorm");
  std::string leave = TerminfoString("rmcup");
  giveBack += leave.empty() ? "\r\n" : leave;
  SetGiveBackBytes(giveBack);  // from here on a signal gives the terminal back

  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  typeahead(-1);  // curses must never read or wait for the input we own
  keypad(stdscr, FALSE);
  // No signals from keys (Ctrl-C and Ctrl-\ arrive as bytes), no CR -> LF.
  termios t{};
  tcgetattr(STDIN_FILENO, &t);
  t.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT);
  t.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO | IEXTEN);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &t);
  def_prog_mode();
  programTermios_ = t;

  SetUpColours();
  ReadSize();
  escDelayMs_ = EscDelayFromEnvironment();
  decoder_ = KeyDecoder();
  decoder_.SetLatin1Fallback(!utf8_);
  for (const TerminfoKey& k : kTerminfoKeys) {
    std::string s = TerminfoString(k.name);
    if (!s.empty()) decoder_.AddSequence(s, k.key);
  }

  started_ = true;
  redrawAll_ = true;
  noticeShown_ = false;
  shown_.clear();
  erase();
  refresh();
  if (mouse_) WriteAll(STDOUT_FILENO, kMouseOn, sizeof kMouseOn - 1);
  return true;
}

void TerminalConsole::Stop() {
  if (!started_) return;
  started_ = false;
  curs_set(1);
  endwin();
  if (mouse_) WriteAll(STDOUT_FILENO, kMouseOff, sizeof kMouseOff - 1);
  delscreen(screen_);
  screen_ = nullptr;
  tcsetattr(STDIN_FILENO, TCSANOW, &foundTermios_);
  RestoreTerminalSignals();
  close(wake_[0]);
  close(wake_[1]);
  wake_[0] = wake_[1] = -1;
}

bool TerminalConsole::ScreenTooSmall() const { return columns_ < Bios.columns || rows_ < Bios.rowsMinusOne + 1; }

void TerminalConsole::ReadSize() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0 &&
      (ws.ws_col != COLS || ws.ws_row != LINES))
    resizeterm(ws.ws_row, ws.ws_col);
  columns_ = COLS;
  rows_ = LINES;
}

std::uint64_t TerminalConsole::Ticks() {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_).count();
  return static_cast<std::uint64_t>(ns) * kTicksPerSecond / 1000000000u;
}

DisplayInfo TerminalConsole::Info() {
  DisplayInfo info;
  info.columns = columns_;
  info.rows = rows_;
  info.colours = depth_ != ColourDepth::kNone;
  info.mouse = mouse_;
  return info;
}

void TerminalConsole::HandleWake() {
  char signals[64];
  bool woken = false;
  bool resumed = false;
  ssize_t n;
  while ((n = read(wake_[0], signals, sizeof signals)) > 0) {
    woken = true;
    for (ssize_t i = 0; i < n; ++i)
      if (signals[i] == 'C') resumed = true;
  }
  if (PendingEndSignal() != 0) AnswerPendingEnd();
  if (!woken) return;
  if (resumed) Resume();
  ReadSize();
  redrawAll_ = true;
}

// After a stop the terminal was given back; take it again.
void TerminalConsole::Resume() {
  tcsetattr(STDIN_FILENO, TCSANOW, &programTermios_);
  std::string again = TerminfoString("smcup");
  if (mouse_) again += kMouseOn;
  WriteAll(STDOUT_FILENO, again.data(), again.size());
  // The handler showed the cursor; curses must send its state again.
  int visibility = curs_set(1);
  if (visibility == 0) curs_set(0);
}

}  // namespace zav::platform
