/*
 * Checks how raw machine, display and mouse codes become the labels shown to the user and the
 * choice of colour scheme. The table tests pass the codes in directly and need no screen. The last
 * test goes through DetectVideo instead, so its answers depend on the console that StartScreen
 * installed.
 */
#include "tui/detection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"

namespace zav::tui {
namespace {

using namespace platform::literals;

TEST(DetectionTest, MachineModels) {
  EXPECT_EQ(MachineText(MachineFromConfiguration(0xFC, 4, 0)), "PS/2 modèle 50"_cp);
  EXPECT_EQ(MachineText(MachineFromConfiguration(0xFA, 1, 0)), "PS/2 modèle 25"_cp);
  EXPECT_EQ(MachineText(MachineFromConfiguration(0xFF, 0, 2)), "PC avec BIOS XT"_cp);
  EXPECT_EQ(MachineText(MachineFromConfiguration(0x12, 0, 0)), "(Type inconnu)"_cp);
  // The model byte alone cannot tell these machines apart, so the label names them all; the first
  // check above has the same byte with two more values and gets one model.
  EXPECT_EQ(MachineText(MachineFromModelByte(0xFC)), "PC/AT ou PS/2 ou PC/XT avec µProc 286"_cp);
  EXPECT_EQ(MachineText(255), "(Erreur de détection)"_cp);
  EXPECT_EQ(MachineText(DetectMachine()), "PC/AT"_cp);
}

TEST(DetectionTest, DisplayCombinationsAndTheSchemeTheyGive) {
  struct Case {
    std::uint8_t code;
    bool hercules, vesa;
    bool ok;
    std::string adapter, display;
    std::uint8_t scheme;
  };
  // The two flags refine a code rather than replace it: code 8 is VGA or SVGA depending on vesa,
  // and code 1 is MDA or Hercules depending on hercules.
  const std::vector<Case> cases = {
      {8, false, true, true, std::string("SVGA compatible VESA"_cp), std::string("Couleur analogique"_cp),
       kColourScheme},
      {8, false, false, true, "VGA", std::string("Couleur analogique"_cp), kColourScheme},
      {7, false, false, true, "VGA", std::string("Monochrome analogique"_cp), kMonochromeScheme},
      {1, false, false, true, "MDA", "Monochrome", kMonochromeScheme},
      {1, true, false, true, "Hercules", "Monochrome", kMonochromeScheme},
      {2, false, false, true, "CGA", "Couleur", kColourScheme},
      {4, false, false, true, "EGA", std::string("EGA haute résolution"_cp), kColourScheme},
      {5, false, false, true, "EGA", "Monochrome", kMonochromeScheme},
      {12, false, false, true, "MCGA", std::string("Couleur analogique"_cp), kColourScheme},
      {6, false, false, false, "", "", kMonochromeScheme},
  };
  for (const Case& c : cases) {
    VideoPair pair;
    bool ok = DecodeDisplayCombination(c.code, c.hercules, c.vesa, pair);
    EXPECT_EQ(ok, c.ok) << int(c.code);
    if (ok) {
      EXPECT_EQ(AdapterText(pair.adapter), c.adapter) << int(c.code);
      EXPECT_EQ(DisplayText(pair.display), c.display) << int(c.code);
    }
    // Checked for a refused code too: with ok false, as for code 6, the scheme must fall back to
    // monochrome.
    EXPECT_EQ(SchemeFromDetection(ok, pair), c.scheme) << int(c.code);
  }
}

TEST(DetectionTest, MouseTexts) {
  EXPECT_EQ(MouseTypeText(4), "PS/2");
  EXPECT_EQ(MouseTypeText(0), "(Erreur de détection)"_cp);
  EXPECT_EQ(MouseVersionText(7, 5), "7.5");
  // Both parts are printed in decimal and without padding, so 10 and 12 give "10.12" and 7 and 5
  // give "7.5".
  EXPECT_EQ(MouseVersionText(10, 12), "10.12");
}

class TerminalDetectionTest : public testing::ScreenTest {};

TEST_F(TerminalDetectionTest, ColourTerminalIsVgaWithoutColoursMda) {
  VideoPair primary, secondary;
  ASSERT_TRUE(DetectVideo(primary, secondary));
  EXPECT_EQ(AdapterText(primary.adapter), "VGA");
  EXPECT_EQ(DisplayText(primary.display), "Couleur analogique");
  EXPECT_EQ(SchemeFromDetection(true, primary), kColourScheme);
  // Replaces the console in mid-test. The same pairs are passed again, so the second detection has
  // to overwrite the colour results.
  StartScreen(false);
  ASSERT_TRUE(DetectVideo(primary, secondary));
  EXPECT_EQ(AdapterText(primary.adapter), "MDA");
  EXPECT_EQ(DisplayText(primary.display), "Monochrome");
  EXPECT_EQ(SchemeFromDetection(true, primary), kMonochromeScheme);
}

}  // namespace
}  // namespace zav::tui
