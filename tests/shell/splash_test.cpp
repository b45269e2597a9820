/*
 * Plays scripted keys to the splash screen and compares its look with stored dumps in both
 * schemes. Other tests check which keys end the wait, what is on screen while the preparation
 * callback runs, and when glyphs load. The keys are queued before RunSplash is called, because it
 * waits for them before it returns.
 */
#include "shell/splash.h"

#include <gtest/gtest.h>

#include "platform/video.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/screen_layer.h"

namespace zav::shell {
namespace {

class SplashTest : public testing::ScreenTest {
 protected:
  // Shows the splash and records the screen while it waits.
  std::string ShownSplash() {
    std::string dump;
    script().Then([&] { dump = testing::FullDump(); }).Key('x', 45);
    RunSplash(nullptr);
    return dump;
  }
};

TEST_F(SplashTest, ColourScheme) {
  tui::ColourScheme = tui::kColourScheme;
  testing::ExpectGolden("splash_colour.txt", ShownSplash());
}

TEST_F(SplashTest, MonochromeScheme) {
  StartScreen(false);
  tui::ColourScheme = tui::kMonochromeScheme;
  testing::ExpectGolden("splash_mono.txt", ShownSplash());
}

TEST_F(SplashTest, HelpKeysReturnToTheWaitAndOtherKeysEndIt) {
  struct Case {
    std::uint8_t character, scan;
    bool ends;
  };
  const Case cases[] = {{0, 0x3B, false}, {0, 0x61, false}, {27, 1, true}, {0, 0x48, true}, {'a', 30, true}};
  for (const Case& c : cases) {
    script().Key(c.character, c.scan);
    // A help key leaves the splash waiting, so an Enter follows to end it. If the help key did end
    // it, that Enter would stay queued and the ScriptEmpty check would fail.
    if (!c.ends) script().Key(zav::testing::kEnter);
    RunSplash(nullptr);
    EXPECT_TRUE(script().ScriptEmpty()) << int(c.scan);
  }
}

TEST_F(SplashTest, PreparationRunsBehindTheFirstMessage) {
  static std::string seen;
  script().Key(zav::testing::kEnter);
  // ScreenText takes the row first, Text the column: both read row 18, where another line has
  // replaced the message once RunSplash returns.
  RunSplash([] { seen = platform::ScreenText(18, 26, 27); });
  EXPECT_EQ(seen, "Initialisations en cours...");
  EXPECT_EQ(Text(25, 18, 32), "Vormo Software - Belgique - 1996");
  EXPECT_EQ(Text(35, 16, 10), "Zavelmatch");
  EXPECT_EQ(Text(34, 17, 12), "Version 1.20");
  EXPECT_EQ(Text(53, 24, 23), " Pressez une touche... ");
}

TEST_F(SplashTest, KeyHintGlyphsLoadOnVgaOnly) {
  LoadKeyHintGlyphs({tui::kAdapterVga, tui::kDisplayAnalogColour});
  const std::uint8_t* home = platform::LoadedGlyph(223);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home[0], 0x00);
  EXPECT_EQ(home[3], 0x7E);  // the bar, one row lower than in the 14-line form
  EXPECT_NE(platform::LoadedGlyph(25), nullptr);
  platform::ResetLoadedGlyphs();
  LoadKeyHintGlyphs({tui::kAdapterMda, tui::kDisplayMonochrome});
  EXPECT_EQ(platform::LoadedGlyph(223), nullptr);
}

}  // namespace
}  // namespace zav::shell
