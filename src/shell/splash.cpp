/*
 * Shows the opening screen and, separately, loads redrawn key symbols into the adapter's font.
 * RunSplash puts up the frame, logo and waiting message before calling prepare, so the user has
 * something to look at meanwhile; the product texts and the key prompt follow once it returns.
 * LoadKeyHintGlyphs depends only on the adapter it is given.
 */
#include "shell/splash.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/detection.h"
#include "tui/help_topics.h"
#include "tui/input_loop.h"
#include "tui/mouse.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"

namespace zav::shell {

using namespace platform::literals;
using namespace tui;

namespace {

// Three letters of 14 columns with 3 between them, from column 16.
constexpr std::string_view kLogo[8] = {
    "██████████████        ▄██▄        ██          ██"_cp,
    "         ▄██▀        ██▀▀██       ██          ██"_cp,
    "       ▄██▀         ██    ██       ██        ██ "_cp,
    "     ▄██▀          ██      ██       ██      ██  "_cp,
    "   ▄██▀            ██████████        ██    ██   "_cp,
    " ▄██▀             ██        ██        ██  ██    "_cp,
    "██▀              ██          ██        ████     "_cp,
    "██████████████   ██          ██         ▀▀      "_cp,
};

constexpr auto kInitialising = "Initialisations en cours..."_cp;
constexpr auto kProduct = "Zavelmatch"_cp;
constexpr auto kVersion = "Version 1.20"_cp;
constexpr auto kCredit = "Vormo Software - Belgique - 1996"_cp;
constexpr auto kPressKey = " Pressez une touche... "_cp;
// The maker's line replaces the message under it completely.
static_assert(kCredit.size() >= kInitialising.size() + 1);

void DrawFrame() {
  WriteAt(0, 0, BoxLine("╔"_cp, "═"_cp, 76, "╗"_cp));
  for (int r = 1; r <= 23; ++r) WriteAt(0, r, BoxLine("║"_cp, " ", 76, "║"_cp));
  WriteAt(0, 24, BoxLine("╚"_cp, "═"_cp, 76, "╝"_cp));
}

// The key hints as 14-line bitmaps (top row first); 16-line adapters get an
// empty row above and below.
constexpr std::uint8_t kHintCodes[6] = {223, 30, 24, 220, 31, 25};
// Row k is the shape for kHintCodes[k], so the two tables must be reordered together.
constexpr std::uint8_t kHintBitmaps[6][14] = {
    {0x00, 0x00, 0x7E, 0x18, 0x3C, 0x7E, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x3C, 0x7E, 0x18, 0x18, 0x7E, 0x18, 0x7E, 0x18, 0x18, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x3C, 0x7E, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x7E, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x18, 0x7E, 0x18, 0x7E, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x00, 0x00},
    {0x00, 0x00, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x00, 0x00},
};

}  // namespace

void RunSplash(void (*prepare)()) {
  SetBackground(Pick(kSplashBackground));
  SetForeground(Pick(kSplashLogo));
  DrawFrame();
  for (int r = 0; r < 8; ++r) WriteAt(16, 7 + r, kLogo[r]);
  SetForeground(Pick(kSplashText));
  WriteAt(26, 18, kInitialising);

  if (prepare != nullptr) prepare();

  SetForeground(kSplashName);
  // Centres the name on 80 columns: 10 characters give (80 - 10) / 2, column 35.
  WriteAt(static_cast<int>(80 - kProduct.size()) / 2, 16, kProduct);
  WriteAt(34, 17, kVersion);
  SetForeground(Pick(kSplashText));
  // Starts one column left of the waiting message, hence the extra character in the assertion:
  // that message fills columns 26 to 52, and this line covers 25 to 56.
  WriteAt(25, 18, kCredit);
  WriteAt(53, 24, kPressKey);

  // F1 (the help at its first line) and Ctrl-F4 come back to the wait;
  // any other key ends it.
  FlushKeys();
  // Keys struck during the preparation were flushed just before, so they cannot end this wait.
  NextEvent(kPollScreenSaver | kPollHelpKeys, topic::kStartUp);
}

void LoadKeyHintGlyphs(tui::VideoPair primary) {
  int rows = 0;
  if (primary.adapter == kAdapterEga)
    rows = 14;
  else if (primary.adapter == kAdapterMcga || primary.adapter == kAdapterVga || primary.adapter == kAdapterSvga)
    rows = 16;
  // Adapters other than those tested above leave rows at 0, and no glyph is loaded.
  if (rows == 0) return;
  for (int k = 0; k < 6; ++k) {
    // Zeroed for each symbol. With 16 lines, bitmap rows 0 to 13 land in 1 to 14, and 0 and 15
    // stay blank.
    std::uint8_t glyph[16] = {};
    for (int r = 0; r < 14; ++r) glyph[rows == 16 ? r + 1 : r] = kHintBitmaps[k][r];
    // One call per symbol, because the codes are not consecutive.
    LoadGlyphs(glyph, kHintCodes[k], 1, rows);
  }
}

}  // namespace zav::shell
