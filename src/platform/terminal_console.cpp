/*
 * Takes the terminal over, keeps track of its size and gives it back. Start saves the found
 * settings and prepares the give-back bytes before it changes anything, so a signal can undo the
 * takeover at any later moment. Signals reach the program as bytes in the wake_ pipe, which
 * HandleWake drains to take the terminal again, measure it and ask for a full redraw. The
 * capabilities in caps_ feed the colour setup, the writer and the give-back bytes, so they are
 * read first.
 */
#include "platform/terminal_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/keyboard.h"
#include "platform/terminal_signals.h"
#include "platform/terminal_terminfo.h"
#include "platform/ticks.h"
#include "platform/video.h"

namespace zav::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Mode 1003 reports every mouse movement and 1006 selects the SGR form of the reports; switching
// off goes in the reverse order.
constexpr char kMouseOn[] = "\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l";

// terminfo's own strings for the keys the program reads.
struct TerminfoKey {
  const char* name;
  KeyWord key;
};
// Each pair is a character and a PC scan code, with character 0 for keys that have none: cursor up
// is {0, 72}, keypad Enter {13, 28}. The names ending in 5 are the Ctrl forms.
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
  // Only the start of TERM is compared, so "xterm-256color" counts as xterm.
  for (const char* family : {"xterm", "tmux", "screen", "rxvt"})
    if (std::strncmp(term, family, std::strlen(family)) == 0) return true;
  return false;
}

int EscDelayFromEnvironment() {
  const char* s = std::getenv("ESCDELAY");
  if (s == nullptr || *s == 0) return 25;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  // Trailing text such as "50ms" and negative numbers give the default 25, while 20000 is cut to
  // 10000.
  if (*end != 0 || v < 0) return 25;
  return v > 10000 ? 10000 : static_cast<int>(v);
}

}  // namespace

TerminalConsole::TerminalConsole() : start_(Clock::now()), lastByte_(start_) {}

TerminalConsole::~TerminalConsole() { Stop(); }

StartResult TerminalConsole::Start() {
  if (started_) return StartResult::kStarted;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return StartResult::kNotATerminal;
  if (tcgetattr(STDIN_FILENO, &foundTermios_) != 0) return StartResult::kNotATerminal;
  // The locale must be set before the codeset is asked for, or nl_langinfo would answer for the
  // plain C locale.
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (!LoadTerminfo()) return StartResult::kUnknownTerminal;
  if (TerminfoString("cup").empty()) {
    UnloadTerminfo();
    return StartResult::kNoCursorAddressing;
  }
  // Non-blocking, because HandleWake reads until the pipe is empty and would otherwise hang there.
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) {
    UnloadTerminfo();
    return StartResult::kNotATerminal;
  }
  InstallTerminalSignals(wake_[1], foundTermios_);
  ReadCapabilities();
  mouse_ = TerminalHasMouse();

  // Needs caps_ and mouse_, filled just above, and must come before the first change to the
  // terminal.
  SetGiveBack();  // from here on a signal gives the terminal back

  // No signals from keys (Ctrl-C and Ctrl-\ arrive as bytes), no CR -> LF
  // on input, no LF -> CR LF on output (LF moves the cursor down).
  termios t = foundTermios_;
  t.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT);
  t.c_oflag &= ~static_cast<tcflag_t>(ONLCR | OCRNL | ONOCR | ONLRET);
  t.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO | IEXTEN);
  t.c_cflag |= CS8;
  // A read returns as soon as one byte is there, with no timer of its own; waiting is left to
  // poll.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &t);
  programTermios_ = t;

  takeBytes_ = TerminfoString("smcup") + TerminfoString("enacs");
  reporting_ = false;
  WriteAll(STDOUT_FILENO, takeBytes_.data(), takeBytes_.size());

  SetUpColours();
  escDelayMs_ = EscDelayFromEnvironment();
  // A fresh decoder drops what an earlier run left behind. It must be ready before ReadSize, which
  // may feed it keys typed while the terminal was being asked its size.
  decoder_ = KeyDecoder();
  decoder_.SetLatin1Fallback(!utf8_);
  for (const TerminfoKey& k : kTerminfoKeys) {
    std::string s = TerminfoString(k.name);
    if (!s.empty()) decoder_.AddSequence(s, k.key);
  }
  started_ = true;
  caps_.columns = caps_.rows = 0;  // the writer learns the terminal in ReadSize
  // Zero means nothing drawn yet, so ReadSize may fall back on terminfo's size instead of keeping
  // an earlier one.
  shownColumns_ = 0;
  ReadSize();
  redrawAll_ = true;
  noticeShown_ = false;
  return StartResult::kStarted;
}

void TerminalConsole::Stop() {
  if (!started_) return;
  started_ = false;
  GiveTerminalBack();
  // The handlers were given wake_[1], so they go before the pipe is closed.
  RestoreTerminalSignals();
  close(wake_[0]);
  close(wake_[1]);
  wake_[0] = wake_[1] = -1;
  UnloadTerminfo();
}

void TerminalConsole::SetGiveBack() {
  // CAN first: it ends any sequence a signal cut in the middle of.
  std::string bytes = "\x18";
  if (mouse_) bytes += kMouseOff;
  bytes += caps_.sgr0 + caps_.cnorm;
  // Without an alternate screen the prompt comes below the program's screen.
  std::string leave = TerminfoString("rmcup");
  // With 25 rows the cursor goes to row 24, the last one as cup counts from 0, and the line feed
  // then scrolls up a free line for the prompt.
  bytes += leave.empty() ? TerminfoExpand(caps_.cup, caps_.rows - 1, 0) + "\r\n" : leave;
  SetGiveBackBytes(bytes);
}

void TerminalConsole::ReadCapabilities() {
  TerminalCaps& c = caps_;
  struct {
    std::string* into;
    const char* name;
  } const strings[] = {
      {&c.cup, "cup"},     {&c.cuf, "cuf"},     {&c.cub, "cub"},     {&c.cuu, "cuu"},     {&c.cud, "cud"},
      {&c.cuf1, "cuf1"},   {&c.cub1, "cub1"},   {&c.cuu1, "cuu1"},   {&c.cud1, "cud1"},   {&c.cr, "cr"},
      {&c.home, "home"},   {&c.clear, "clear"}, {&c.sgr0, "sgr0"},   {&c.bold, "bold"},   {&c.blink, "blink"},
      {&c.rev, "rev"},     {&c.smul, "smul"},   {&c.setaf, "setaf"}, {&c.setab, "setab"}, {&c.setf, "setf"},
      {&c.setb, "setb"},   {&c.smacs, "smacs"}, {&c.rmacs, "rmacs"}, {&c.acsc, "acsc"},   {&c.civis, "civis"},
      {&c.cnorm, "cnorm"}, {&c.smam, "smam"},   {&c.rmam, "rmam"},   {&c.ech, "ech"},     {&c.el, "el"},
      {&c.csr, "csr"},     {&c.ind, "ind"},     {&c.ri, "ri"},       {&c.indn, "indn"},   {&c.rin, "rin"},
      {&c.il1, "il1"},     {&c.dl1, "dl1"},     {&c.il, "il"},       {&c.dl, "dl"},
  };
  // An empty string stands for a capability the terminal lacks; SetUpColours tests for that.
  for (const auto& s : strings) *s.into = TerminfoString(s.name);
  c.autoMargins = TerminfoFlag("am");
  c.newlineGlitch = TerminfoFlag("xenl");
  c.backColourErase = TerminfoFlag("bce");
}

bool TerminalConsole::ScreenTooSmall() const {
  return caps_.columns < Bios.columns || caps_.rows < Bios.rowsMinusOne + 1;
}

void TerminalConsole::ReadSize() {
  winsize ws{};
  int columns = 0;
  int rows = 0;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0) {
    columns = ws.ws_col;
    rows = ws.ws_row;
  }
  // A terminal that does not tell its size (0 x 0) is asked where the
  // cursor lands at the far corner; terminfo's size is the last resort.
  if ((columns <= 0 || rows <= 0) && !AskSize(columns, rows)) {
    // A failed question after the first drawing must not replace a known size with a guess.
    if (shownColumns_ > 0) return;  // keep the size found before
    columns = TerminfoNumber("cols");
    rows = TerminfoNumber("lines");
    if (columns <= 0 || rows <= 0) {
      columns = 80;
      rows = 25;
    }
  }
  // An unchanged size spares the writer and the glyph cells a rebuild.
  if (columns == caps_.columns && rows == caps_.rows) return;
  caps_.columns = columns;
  caps_.rows = rows;
  writer_.SetTerminal(caps_);
  glyphCellsKnown_ = false;  // what the line-drawing set has may differ
  // The give-back bytes can contain the last row's number, so they follow the size.
  SetGiveBack();
  redrawAll_ = true;
}

bool TerminalConsole::AskSize(int& columns, int& rows) {
  std::string ask = TerminfoString("u7");
  if (ask.empty()) ask = "\x1b[6n";
  // The terminal stops the cursor at its last cell, so the position it reports is its size: ESC [
  // 25 ; 80 R means 25 rows of 80 columns.
  ask = "\x1b[999;999H" + ask;
  WriteAll(STDOUT_FILENO, ask.data(), ask.size());
  // The answer is ESC [ row ; column R; what came before it was typed.
  std::string got;
  const auto until = Clock::now() + std::chrono::milliseconds(500);
  while (Clock::now() < until) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    // The milliseconds left are rounded down, so one is added to keep the last fraction from
    // becoming a busy loop of zero waits.
    if (poll(&in, 1, static_cast<int>(left) + 1) <= 0) break;
    char buffer[256];
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
    // The last ESC [ is tried, as typed keys such as ESC [ A may precede the answer. An answer cut
    // short fails the scan and the loop reads on.
    std::size_t at = got.rfind("\x1b[");
    int r = 0;
    int c = 0;
    char end = 0;
    if (at != std::string::npos && std::sscanf(got.c_str() + at, "\x1b[%d;%d%c", &r, &c, &end) == 3 && end == 'R') {
      decoder_.Feed(std::string_view(got).substr(0, at));
      if (r <= 0 || c <= 0) return false;
      rows = r;
      columns = c;
      return true;
    }
  }
  // Without an answer, all that was read counts as typed input and goes to the decoder.
  decoder_.Feed(got);
  return false;
}

std::uint64_t TerminalConsole::Ticks() {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_).count();
  // Multiplying before dividing keeps the part of a second that would otherwise be lost.
  return static_cast<std::uint64_t>(ns) * kTicksPerSecond / 1000000000u;
}

void TerminalConsole::ReportMouse(bool on) {
  // Asking for the state already in force writes nothing.
  if (!mouse_ || on == reporting_) return;
  reporting_ = on;
  const std::string_view mode = on ? kMouseOn : kMouseOff;
  if (started_) WriteAll(STDOUT_FILENO, mode.data(), mode.size());
}

DisplayInfo TerminalConsole::Info() {
  DisplayInfo info;
  info.columns = caps_.columns;
  info.rows = caps_.rows;
  info.colours = depth_ != ColourDepth::kNone;
  info.mouse = mouse_;
  return info;
}

void TerminalConsole::HandleWake() {
  char signals[64];
  bool woken = false;
  bool resumed = false;
  ssize_t n;
  // Emptying the pipe lets several signals end in a single measurement and redraw.
  while ((n = read(wake_[0], signals, sizeof signals)) > 0) {
    woken = true;
    for (ssize_t i = 0; i < n; ++i)
      if (signals[i] == 'C') resumed = true;
  }
  // Checked even when the pipe was empty, so a pending end does not depend on its byte being read
  // here.
  if (PendingEndSignal() != 0) AnswerPendingEnd();
  if (!woken) return;
  // Comes before ReadSize, whose question to the terminal needs the program's input settings to
  // read the reply.
  if (resumed) Resume();
  ReadSize();
  // Set even if the size is the same, since the screen may have been given back in between.
  redrawAll_ = true;
}

// After a stop the terminal was given back; take it again.
void TerminalConsole::Resume() {
  tcsetattr(STDIN_FILENO, TCSANOW, &programTermios_);
  std::string bytes = takeBytes_;
  // The give-back bytes switched the mouse reports off, so they are switched on again if they were
  // in use.
  if (reporting_) bytes += kMouseOn;
  WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

}  // namespace zav::platform
