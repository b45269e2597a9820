#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "tui/colour_scheme.h"

namespace zav::shell {
namespace {

using tui::kColourScheme;
using tui::kMonochromeScheme;

TEST(CommandLineTest, SwitchesInAnyCaseAndTheirPrecedence) {
  struct Case {
    std::vector<const char*> args;
    std::uint8_t detected;
    std::uint8_t flags;
    std::uint8_t scheme;
  };
  const std::vector<Case> cases = {
      {{}, kColourScheme, 0, kColourScheme},
      {{}, kMonochromeScheme, 0, kMonochromeScheme},
      {{"/mono"}, kColourScheme, kMonoSwitch, kMonochromeScheme},
      {{"Mono"}, kColourScheme, kMonoSwitch, kMonochromeScheme},
      {{"/GRIS"}, kColourScheme, kGreySwitch, kMonochromeScheme},
      {{"/couleur"}, kMonochromeScheme, kColourSwitch, kColourScheme},
      {{"color"}, kMonochromeScheme, kColourSwitch, kColourScheme},
      {{"/COLOR", "/MONO"}, kColourScheme, kColourSwitch | kMonoSwitch, kMonochromeScheme},
      {{"/GRIS", "/COULEUR"}, kColourScheme, kGreySwitch | kColourSwitch, kMonochromeScheme},
      {{"/monochrome", "-mono", "/COLOURS", "x"}, kColourScheme, 0, kColourScheme},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"zav"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::uint8_t flags = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(flags, c.flags) << argv.size();
    EXPECT_EQ(SchemeWithSwitches(c.detected, flags), c.scheme) << argv.size();
  }
}

}  // namespace
}  // namespace zav::shell
