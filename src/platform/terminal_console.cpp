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
#include "platform/terminal_terminfo.h"
#include "platform/ticks.h"
#include "platform/video.h"

namespace zav::platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kMouseOn[] = "\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l";

// Shared with the signal handlers, which may only read them.
volatile sig_atomic_t gActive = 0;
volatile sig_atomic_t gWakeFd = -1;
termios gFoundTermios;
char gResetBytes[512];
std::size_t gResetLength = 0;

constexpr int kGiveBackSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGABRT, SIGSEGV, SIGTSTP};
constexpr int kWakeSignals[] = {SIGWINCH, SIGCONT};
struct sigaction gFoundActions[std::size(kGiveBackSignals) + std::size(kWakeSignals)];

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

void OnGiveBackSignal(int sig);

void SetHandler(int sig, void (*handler)(int), struct sigaction* found) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, found);
}

// Async-signal-safe: precomputed bytes and termios, write and tcsetattr.
void OnGiveBackSignal(int sig) {
  int savedErrno = errno;
  if (gActive) {
    WriteAll(STDOUT_FILENO, gResetBytes, gResetLength);
    tcsetattr(STDIN_FILENO, TCSANOW, &gFoundTermios);
  }
  SetHandler(sig, SIG_DFL, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  // Only a stop returns here: once continued, or at once when the stop was
  // discarded (an orphaned process group). The main flow takes the
  // terminal again.
  SetHandler(sig, OnGiveBackSignal, nullptr);
  if (gWakeFd >= 0) {
    char c = 'C';
    ssize_t ignored = write(gWakeFd, &c, 1);
    (void)ignored;
  }
  errno = savedErrno;
}

void OnWakeSignal(int sig) {
  int savedErrno = errno;
  char c = sig == SIGCONT ? 'C' : 'W';
  if (gWakeFd >= 0) {
    ssize_t ignored = write(gWakeFd, &c, 1);
    (void)ignored;
  }
  errno = savedErrno;
}

void InstallSignals() {
  std::size_t k = 0;
  for (int sig : kGiveBackSignals) SetHandler(sig, OnGiveBackSignal, &gFoundActions[k++]);
  for (int sig : kWakeSignals) SetHandler(sig, OnWakeSignal, &gFoundActions[k++]);
}

void RestoreSignals() {
  std::size_t k = 0;
  for (int sig : kGiveBackSignals) sigaction(sig, &gFoundActions[k++], nullptr);
  for (int sig : kWakeSignals) sigaction(sig, &gFoundActions[k++], nullptr);
}

void AppendReset(const std::string& bytes) {
  if (gResetLength + bytes.size() > sizeof gResetBytes) return;
  std::memcpy(gResetBytes + gResetLength, bytes.data(), bytes.size());
  gResetLength += bytes.size();
}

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

std::int64_t MicrosecondsSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t).count();
}

// Pair numbers: pair 0 is white on black (assumed as the default colours,
// so 8 x 8 fits the 64 pairs of an 8-colour terminal); fg ^ 7 puts it there.
short PairOf(int foreground, int background, int colours) {
  return static_cast<short>(background * colours + (foreground ^ 7));
}

}  // namespace

TerminalConsole::TerminalConsole() : start_(Clock::now()), lastByte_(start_) {}

TerminalConsole::~TerminalConsole() { Stop(); }

bool TerminalConsole::Start() {
  if (started_) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  if (tcgetattr(STDIN_FILENO, &gFoundTermios) != 0) return false;
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  gWakeFd = wake_[1];
  // Ours before curses starts, so that it installs none of its own.
  InstallSignals();
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    RestoreSignals();
    gWakeFd = -1;
    close(wake_[0]);
    close(wake_[1]);
    return false;
  }
  set_term(screen_);
  mouse_ = TerminalHasMouse();
  // CAN first: it ends any sequence a signal cut in the middle of.
  gResetLength = 0;
  AppendReset("\x18");
  if (mouse_) AppendReset(kMouseOff);
  AppendReset(TerminfoString("sgr0"));
  AppendReset(TerminfoString("cnorm"));
  std::string leave = TerminfoString("rmcup");
  AppendReset(leave.empty() ? "\r\n" : leave);

  gActive = 1;  // from here on a signal gives the terminal back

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
  gActive = 0;
  curs_set(1);
  endwin();
  if (mouse_) WriteAll(STDOUT_FILENO, kMouseOff, sizeof kMouseOff - 1);
  delscreen(screen_);
  screen_ = nullptr;
  tcsetattr(STDIN_FILENO, TCSANOW, &gFoundTermios);
  RestoreSignals();
  gWakeFd = -1;
  close(wake_[0]);
  close(wake_[1]);
  wake_[0] = wake_[1] = -1;
}

void TerminalConsole::SetUpColours() {
  depth_ = ColourDepth::kNone;
  if (!has_colors() || start_color() != OK) return;
  int colours = 0;
  if (COLORS >= 16 && COLOR_PAIRS >= 128)
    colours = 16;
  else if (COLORS >= 8 && COLOR_PAIRS >= 64)
    colours = 8;
  else
    return;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < colours; ++fg) {
      short pair = PairOf(fg, bg, colours);
      if (pair != 0) init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
    }
  depth_ = colours == 16 ? ColourDepth::kSixteen : ColourDepth::kEight;
}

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

void TerminalConsole::DrawCell(int row, int column, char32_t glyph, std::uint8_t attribute, ColourDepth depth) {
  CellLook look = LookOf(attribute, depth);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;
  if (look.reverse) attrs |= A_REVERSE;
  if (look.underline) attrs |= A_UNDERLINE;
  short pair = 0;
  if (depth != ColourDepth::kNone)
    pair = PairOf(look.foreground, look.background, depth == ColourDepth::kSixteen ? 16 : 8);
  if (look.blank) {
    glyph = U' ';
    attrs = A_NORMAL;
  }
  // A character the locale cannot show in one cell gets its narrow form.
  if (wcwidth(static_cast<wchar_t>(glyph)) == 1) {
    wchar_t text[2] = {static_cast<wchar_t>(glyph), 0};
    cchar_t cell;
    setcchar(&cell, text, attrs, pair, nullptr);
    mvadd_wch(row, column, &cell);
    return;
  }
  NarrowGlyph narrow = NarrowFormOf(glyph);
  chtype c = narrow.acs != 0 ? NCURSES_ACS(narrow.acs) : static_cast<unsigned char>(narrow.ascii);
  mvaddch(row, column, c | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
}

void TerminalConsole::Present() {
  if (!started_) return;
  // A signal may have come while nobody polled: never draw on a terminal
  // that was given back or has changed size.
  HandleWake();
  const int needColumns = Bios.columns;
  const int needRows = Bios.rowsMinusOne + 1;
  if (columns_ < needColumns || rows_ < needRows) {
    ShowNotice(needColumns, needRows);
    return;
  }
  // Mode 7 shows its attributes the monochrome way, as a colour adapter does.
  const ColourDepth depth = Bios.mode == 7 ? ColourDepth::kNone : depth_;
  if (noticeShown_ || depth != shownDepth_ || needColumns != shownColumns_ ||
      shown_.size() != static_cast<std::size_t>(needColumns * needRows))
    redrawAll_ = true;
  if (redrawAll_) {
    erase();
    clearok(curscr, TRUE);
    shown_.assign(static_cast<std::size_t>(needColumns * needRows), Shown{});
    shownColumns_ = needColumns;
    shownDepth_ = depth;
    noticeShown_ = false;
    redrawAll_ = false;
  }

  char32_t glyphs[256];
  for (int code = 0; code < 256; ++code) {
    glyphs[code] = kCp437ToUnicode[code];
    if (const std::uint8_t* bitmap = LoadedGlyph(code))
      if (char32_t hint = KeyHintGlyph(bitmap)) glyphs[code] = hint;
  }
  const bool overlay = MouseDriver.present && MouseDriver.positionKnown && MouseDriver.hideCount == 0;
  for (int row = 0; row < needRows; ++row)
    for (int column = 0; column < needColumns; ++column) {
      const std::uint8_t* cell = &VideoBuffer[(row * needColumns + column) * 2];
      std::uint8_t attribute = cell[1];
      // The mouse cursor: all eight attribute bits inverted, on screen only.
      if (overlay && row == MouseDriver.row && column == MouseDriver.column) attribute ^= 0xFF;
      Shown now{glyphs[cell[0]], attribute};
      Shown& before = shown_[static_cast<std::size_t>(row * needColumns + column)];
      if (now.glyph == before.glyph && now.attribute == before.attribute) continue;
      before = now;
      DrawCell(row, column, now.glyph, attribute, depth);
    }

  if (CursorVisible() && Bios.cursorColumn < needColumns && Bios.cursorRow < needRows) {
    move(Bios.cursorRow, Bios.cursorColumn);
    curs_set(1);
  } else {
    curs_set(0);
  }
  refresh();
}

void TerminalConsole::ShowNotice(int needColumns, int needRows) {
  if (noticeShown_ && !redrawAll_) return;
  char text[160];
  std::snprintf(text, sizeof text,
                utf8_ ? "Agrandissez la fen\xC3\xAAtre : ZAV demande %d \xC3\x97 %d caract\xC3\xA8res "
                        "(actuellement %d \xC3\x97 %d)."
                      : "Agrandissez la fenetre : ZAV demande %d x %d caracteres (actuellement %d x %d).",
                needColumns, needRows, columns_, rows_);
  // Word-wrapped to the width, counting characters, not bytes.
  std::vector<std::string> lines(1);
  std::vector<int> widths(1, 0);
  std::string word;
  int wordWidth = 0;
  auto placeWord = [&]() {
    if (word.empty()) return;
    if (widths.back() > 0 && widths.back() + 1 + wordWidth > columns_) {
      lines.emplace_back();
      widths.push_back(0);
    }
    if (widths.back() > 0) {
      lines.back() += ' ';
      ++widths.back();
    }
    lines.back() += word;
    widths.back() += wordWidth;
    word.clear();
    wordWidth = 0;
  };
  for (const char* p = text; *p != 0; ++p) {
    if (*p == ' ') {
      placeWord();
      continue;
    }
    word += *p;
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++wordWidth;
  }
  placeWord();
  erase();
  int top = (rows_ - static_cast<int>(lines.size())) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int row = top + static_cast<int>(i);
    if (row < 0 || row >= rows_) continue;
    int left = (columns_ - widths[i]) / 2;
    mvaddnstr(row, left < 0 ? 0 : left, lines[i].c_str(), static_cast<int>(lines[i].size()));
  }
  curs_set(0);
  clearok(curscr, TRUE);
  refresh();
  noticeShown_ = true;
  redrawAll_ = false;
}

int TerminalConsole::MillisecondsToTick(std::int64_t timeoutTicks) {
  if (timeoutTicks < 0) return -1;
  auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
  std::int64_t target = static_cast<std::int64_t>(Ticks()) + timeoutTicks;
  std::int64_t targetUs = target * 1000000 / kTicksPerSecond;
  std::int64_t ms = (targetUs - elapsed + 999) / 1000;
  if (ms < 0) return 0;
  return ms > 3600000 ? 3600000 : static_cast<int>(ms);
}

void TerminalConsole::Poll() {
  if (started_) TakeInput(0);
}

void TerminalConsole::Wait(std::int64_t timeoutTicks) {
  if (!started_) return;
  int ms = MillisecondsToTick(timeoutTicks);
  if (decoder_.Pending()) {
    std::int64_t left = std::int64_t{escDelayMs_} * 1000 - MicrosecondsSince(lastByte_);
    int escMs = left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
    if (ms < 0 || escMs < ms) ms = escMs;
  }
  TakeInput(ms);
}

void TerminalConsole::TakeInput(int timeoutMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_[0], POLLIN, 0}};
  int ready = poll(fds, 2, timeoutMs);
  if (ready < 0 && errno == EINTR) ready = poll(fds, 2, 0);
  if (ready > 0) {
    if (fds[1].revents & POLLIN) HandleWake();
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadTerminal();
  }
  if (decoder_.Pending() && MicrosecondsSince(lastByte_) >= std::int64_t{escDelayMs_} * 1000) decoder_.Expire();
  Deliver();
}

void TerminalConsole::ReadTerminal() {
  char buffer[4096];
  for (int round = 0; round < 16; ++round) {
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
      // The terminal is gone: end as a hang-up does.
      raise(SIGHUP);
      return;
    }
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    lastByte_ = Clock::now();
    if (static_cast<std::size_t>(n) < sizeof buffer) return;
    pollfd more{STDIN_FILENO, POLLIN, 0};
    if (poll(&more, 1, 0) <= 0) return;
  }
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

void TerminalConsole::Deliver() {
  InputEvent e;
  while (decoder_.Take(e)) {
    if (e.kind == InputEvent::Kind::kKey) {
      KeyStroke(e.key);
      continue;
    }
    if (noticeShown_) continue;  // no clicks on a screen the user cannot see
    const int lastColumn = Bios.columns - 1;
    const int lastRow = Bios.rowsMinusOne;
    MouseDriverEvent(e.mask, e.buttons, e.column > lastColumn ? lastColumn : e.column,
                     e.row > lastRow ? lastRow : e.row);
  }
}

}  // namespace zav::platform
