// The backend of the tests: no terminal, a script of input events and a
// virtual clock. When the program waits for input and the script is empty,
// Wait() throws ScriptExhausted with the screen dump, so a test never hangs
// and its failure shows the screen.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/keyboard.h"

namespace zav::platform {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptConsole : public Console {
 public:
  explicit ScriptConsole(DisplayInfo info = {});

  // The script, in order. Each event is delivered by one Wait().
  ScriptConsole& Key(std::uint8_t character, std::uint8_t scan);
  ScriptConsole& Key(KeyWord key) { return Key(key.character, key.scan); }
  ScriptConsole& Text(std::string_view utf8);  // typed text, one key a character
  // Keys arriving in one write, as from a fast typist, a scanner or a
  // paste: all go into the keyboard buffer at once, as many as it holds,
  // the rest as it drains (the terminal's decoder feeds them so).
  ScriptConsole& Burst(std::vector<KeyWord> keys);
  ScriptConsole& Click(int column, int row);   // left-button press
  ScriptConsole& Move(int column, int row);
  ScriptConsole& Pass(std::int64_t ticks);     // let ticks go by
  ScriptConsole& Then(std::function<void()> check);  // runs when reached
  bool ScriptEmpty() const { return events_.empty(); }
  int Presents() const { return presents_; }

  // Reading the video buffer (80 x 25, or the mode's size).
  std::string TextAt(int column, int row, int length) const;  // UTF-8
  std::uint8_t AttrAt(int column, int row) const;
  std::uint8_t CharAt(int column, int row) const;
  std::string Dump() const;      // the text, one line a row
  std::string AttrDump() const;  // the attributes in hex, one line a row

  void Present() override { ++presents_; }
  void Poll() override;
  void Wait(std::int64_t timeoutTicks) override;
  std::uint64_t Ticks() override { return now_; }
  DisplayInfo Info() override { return info_; }
  void ReportMouse(bool on) override { mouseReported_ = on; }
  bool MouseReported() const { return mouseReported_; }

 private:
  enum class Kind { kKey, kBurst, kClick, kMove, kPass, kThen };
  struct Event {
    Kind kind = Kind::kKey;
    KeyWord key{};
    int column = 0, row = 0;
    std::int64_t ticks = 0;
    std::function<void()> check;
    std::deque<KeyWord> burst;
    bool started = false;  // a burst arrives at a wait, never before
  };
  // Feeds the burst at the front into the keyboard buffer as far as it has
  // room; true once all of it is in.
  bool FeedBurst();
  DisplayInfo info_;
  std::deque<Event> events_;
  std::uint64_t now_ = 0;
  int presents_ = 0;
  bool mouseReported_ = false;
};

// The screen as text, one line a row (cp437 shown as Unicode, UTF-8).
std::string ScreenText(int row, int column = 0, int length = 80);

}  // namespace zav::platform
