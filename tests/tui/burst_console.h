// A console whose every wait first lets ticks go by and then delivers its
// input in the same call, as a terminal does when a key arrives during a
// long sleep: the ticks are still to be handed out when the input is taken.
#pragma once
#include <cstdint>
#include <deque>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "support/script_console.h"

namespace zav::testing {

class BurstConsole : public platform::Console {
 public:
  enum class Kind { kKey, kMove, kClick };
  struct Burst {
    std::int64_t ticks = 0;  // passing before the input
    Kind kind = Kind::kKey;
    std::uint8_t character = 0;
    int column = 0, row = 0;
  };
  std::deque<Burst> bursts;

  void Present() override {}
  void Poll() override {}
  void Wait(std::int64_t) override {
    if (bursts.empty()) throw platform::ScriptExhausted("no input left");
    Burst b = bursts.front();
    bursts.pop_front();
    now_ += static_cast<std::uint64_t>(b.ticks);
    switch (b.kind) {
      case Kind::kKey: platform::KeyStroke({b.character, 0}); break;
      case Kind::kMove: platform::MouseDriverEvent(platform::kMouseMoved, 0, b.column, b.row); break;
      case Kind::kClick: platform::MouseDriverEvent(platform::kMouseLeftPressed, 1, b.column, b.row); break;
    }
  }
  std::uint64_t Ticks() override { return now_; }
  platform::DisplayInfo Info() override { return {}; }

 private:
  std::uint64_t now_ = 0;
};

}  // namespace zav::testing
