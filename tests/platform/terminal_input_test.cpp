/*
 * Feeds raw terminal bytes to a key decoder and checks how they reach the bounded key buffer and
 * the mouse handler. The fixture installs a fake console whose Poll moves decoded input on as far
 * as the buffer has room, so the tests take keys and poll by turns. Order is what counts: a click
 * must not overtake keys typed before it, and neither a flush nor a hidden screen may leave input
 * queued.
 */
#include "platform/terminal_input.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"
#include "tui/screen_layer.h"

namespace zav::platform {
namespace {

constexpr char kDown[] = "\x1b[B";

// A backend whose only input is what the test fed its decoder.
class BurstConsole : public Console {
 public:
  KeyDecoder decoder;
  void Present() override {}
  void Poll() override { DeliverDecodedInput(decoder, false, 79, 24); }
  void Wait(std::int64_t) override { Poll(); }
  std::uint64_t Ticks() override { return 0; }
  DisplayInfo Info() override { return {}; }
};

std::uint16_t gClicks = 0;
void CountClick(std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t) { ++gClicks; }

class TerminalInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearKeyBuffer();
    ResetBiosVideo(80, 25, true);
    ResetMouseDriver(true);
    MouseDriverSetHandler(kMouseLeftPressed, CountClick);
    gClicks = 0;
    InstallConsole(&console_);
  }
  void TearDown() override {
    // The console is a member of the fixture, so its pointer must be withdrawn before the fixture
    // is destroyed.
    InstallConsole(nullptr);
    ClearKeyBuffer();
    ResetMouseDriver(false);
  }
  void Feed(const std::string& bytes) { console_.decoder.Feed(bytes); }
  BurstConsole console_;
};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(TerminalInput, ABurstLongerThanTheKeyBufferIsFedAsItDrains) {
  Feed(Repeat(kDown, 1000) + "\r");
  console_.Poll();
  EXPECT_TRUE(KeyBufferFull());
  EXPECT_EQ(console_.decoder.Queued(), 1001u - kKeyBufferSize);
  int downs = 0;
  int enters = 0;
  while (!KeyBufferEmpty()) {
    KeyWord k = TakeKeyWord();
    downs += k.character == 0 && k.scan == 80;
    enters += k.character == 13;
    // Each key taken frees one place and this poll refills it; without it the loop would end after
    // the first bufferful.
    console_.Poll();
  }
  EXPECT_EQ(downs, 1000);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(console_.decoder.Queued(), 0u);
}

TEST_F(TerminalInput, AClickWaitsBehindTheKeysTypedBeforeIt) {
  // The first poll leaves two letters ahead of the click. Each key taken lets one of them in, so
  // the click is due only after the second.
  Feed(Repeat("a", kKeyBufferSize + 2) + "\x1b[<0;5;5M" + "b");
  console_.Poll();
  EXPECT_EQ(gClicks, 0) << "the click came after keys still queued";
  TakeKeyWord();
  console_.Poll();
  EXPECT_EQ(gClicks, 0);
  TakeKeyWord();
  console_.Poll();
  EXPECT_EQ(gClicks, 1) << "its keys are in the buffer: the click follows";
  EXPECT_TRUE(KeyBufferFull()) << "the key after the click";
}

TEST_F(TerminalInput, NothingActsWhileTheScreenIsHidden) {
  Feed(Repeat("d\r", 20) + "\x1b[<0;5;5M");
  // Called directly because Poll passes false here. The 40 keys and the click must be consumed,
  // not kept.
  DeliverDecodedInput(console_.decoder, true, 79, 24);
  EXPECT_TRUE(KeyBufferEmpty());
  EXPECT_EQ(gClicks, 0);
  EXPECT_EQ(console_.decoder.Queued(), 0u) << "held-back input must not act once the screen is back";
}

TEST_F(TerminalInput, FlushKeysEmptiesTheBufferAndTheQueue) {
  Feed(Repeat(kDown, 200));
  console_.Poll();
  tui::FlushKeys();
  EXPECT_TRUE(KeyBufferEmpty());
  EXPECT_EQ(console_.decoder.Queued(), 0u);
}

}  // namespace
}  // namespace zav::platform
