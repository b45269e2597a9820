/*
 * Plays a queue of scripted events into the keyboard buffer and the mouse driver as the program
 * waits, and reads the outcome back from the video buffer. The builder methods only append; Wait
 * acts on the front event and removes it once it is finished. A burst or a pass of ticks can stay
 * at the front over several waits, and Poll moves a started burst on between them. The clock
 * advances only inside Wait, so a test does not depend on real time.
 */
#include "support/script_console.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/cp437_utf8.h"
#include "platform/mouse_driver.h"
#include "platform/text.h"
#include "platform/video.h"

namespace zav::platform {

namespace {

int Columns() { return Bios.columns; }
int Rows() { return Bios.rowsMinusOne + 1; }

}  // namespace

// A cell takes two bytes, character then attribute. With 80 columns, column 10 of row 5 has its
// character at (5 * 80 + 10) * 2 = 820 and its attribute at 821. The result can be longer than
// length, as one cell may need several UTF-8 bytes.
std::string ScreenText(int row, int column, int length) {
  std::string out;
  for (int c = column; c < column + length; ++c)
    AppendUtf8(out, kCp437ToUnicode[VideoBuffer[(row * Columns() + c) * 2]]);
  return out;
}

ScriptConsole::ScriptConsole(DisplayInfo info) : info_(info) {}

ScriptConsole& ScriptConsole::Key(std::uint8_t character, std::uint8_t scan) {
  Event e;
  e.kind = Kind::kKey;
  e.key = {character, scan};
  events_.push_back(e);
  return *this;
}

ScriptConsole& ScriptConsole::Text(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    // DecodeUtf8 moves i on, which is why the loop has no step of its own. A character that code
    // page 437 lacks gives a negative number and queues no key.
    int b = UnicodeToCp437(DecodeUtf8(utf8.data(), utf8.size(), i));
    if (b >= 0) Key(static_cast<std::uint8_t>(b), 0);
  }
  return *this;
}

ScriptConsole& ScriptConsole::Burst(std::vector<KeyWord> keys) {
  Event e;
  e.kind = Kind::kBurst;
  e.burst.assign(keys.begin(), keys.end());
  events_.push_back(std::move(e));
  return *this;
}

bool ScriptConsole::FeedBurst() {
  events_.front().started = true;
  std::deque<KeyWord>& keys = events_.front().burst;
  while (!keys.empty() && !KeyBufferFull()) {
    KeyStroke(keys.front());
    keys.pop_front();
  }
  return keys.empty();
}

void ScriptConsole::Poll() {
  // started is tested before FeedBurst because FeedBurst sets it: the other way round, a poll
  // would deliver a burst that no wait had reached.
  if (!events_.empty() && events_.front().kind == Kind::kBurst && events_.front().started && FeedBurst())
    events_.pop_front();
}

ScriptConsole& ScriptConsole::Click(int column, int row) {
  Event e;
  e.kind = Kind::kClick;
  e.column = column;
  e.row = row;
  events_.push_back(e);
  return *this;
}

ScriptConsole& ScriptConsole::Move(int column, int row) {
  Event e;
  e.kind = Kind::kMove;
  e.column = column;
  e.row = row;
  events_.push_back(e);
  return *this;
}

ScriptConsole& ScriptConsole::Pass(std::int64_t ticks) {
  Event e;
  e.kind = Kind::kPass;
  e.ticks = ticks;
  events_.push_back(e);
  return *this;
}

ScriptConsole& ScriptConsole::Then(std::function<void()> check) {
  Event e;
  e.kind = Kind::kThen;
  e.check = std::move(check);
  events_.push_back(std::move(e));
  return *this;
}

void ScriptConsole::Wait(std::int64_t timeoutTicks) {
  ++presents_;
  if (events_.empty()) throw ScriptExhausted("the screen waits for input and the script is empty:\n" + Dump());
  Event& e = events_.front();
  switch (e.kind) {
    case Kind::kKey:
      KeyStroke(e.key);
      break;
    case Kind::kBurst:
      // The event stays at the front with its remaining keys until a later Poll or Wait finds room
      // for them.
      if (!FeedBurst()) return;
      break;
    case Kind::kClick:
      MouseDriverEvent(kMouseLeftPressed, 1, e.column, e.row);
      break;
    case Kind::kMove:
      MouseDriverEvent(kMouseMoved, 0, e.column, e.row);
      break;
    case Kind::kPass: {
      // A wait with a timeout wakes at it, as the terminal's does.
      std::int64_t step = timeoutTicks >= 0 && timeoutTicks < e.ticks ? timeoutTicks : e.ticks;
      // At least one tick goes by, or a program waiting with timeout 0 would never get past this
      // event. Pass(10) under a timeout of 4 takes three waits, of 4, 4 and 2 ticks; a negative
      // timeout takes all 10 at once.
      if (step < 1) step = 1;
      now_ += static_cast<std::uint64_t>(step);
      e.ticks -= step;
      if (e.ticks > 0) return;
      break;
    }
    case Kind::kThen: {
      // The check is moved out and its event removed before it runs, since e dies with pop_front
      // and the check may itself add to the script or throw.
      auto check = std::move(e.check);
      events_.pop_front();
      check();
      return;
    }
  }
  events_.pop_front();
}

std::string ScriptConsole::TextAt(int column, int row, int length) const {
  return ScreenText(row, column, length);
}

std::uint8_t ScriptConsole::AttrAt(int column, int row) const {
  return VideoBuffer[(row * Columns() + column) * 2 + 1];
}

std::uint8_t ScriptConsole::CharAt(int column, int row) const {
  return VideoBuffer[(row * Columns() + column) * 2];
}

std::string ScriptConsole::Dump() const {
  std::string out;
  for (int r = 0; r < Rows(); ++r) out += ScreenText(r, 0, Columns()) + "\n";
  return out;
}

std::string ScriptConsole::AttrDump() const {
  std::string out;
  char hex[3];
  for (int r = 0; r < Rows(); ++r) {
    for (int c = 0; c < Columns(); ++c) {
      std::snprintf(hex, sizeof hex, "%02X", AttrAt(c, r));
      out += hex;
    }
    out += "\n";
  }
  return out;
}

}  // namespace zav::platform
