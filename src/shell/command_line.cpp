#include "shell/command_line.h"

#include <cctype>
#include <string>

#include "tui/colour_scheme.h"

namespace zav::shell {

std::uint8_t ReadCommandLine(int argc, const char* const* argv) {
  std::uint8_t flags = 0;
  for (int i = 1; i < argc; ++i) {
    std::string word(argv[i]);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (word == "/MONO" || word == "MONO")
      flags |= kMonoSwitch;
    else if (word == "/GRIS" || word == "GRIS")
      flags |= kGreySwitch;
    else if (word == "/COULEUR" || word == "COULEUR" || word == "/COLOR" || word == "COLOR")
      flags |= kColourSwitch;
  }
  return flags;
}

std::uint8_t SchemeWithSwitches(std::uint8_t detected, std::uint8_t flags) {
  if (flags & (kMonoSwitch | kGreySwitch)) return tui::kMonochromeScheme;
  if (flags & kColourSwitch) return tui::kColourScheme;
  return detected;
}

}  // namespace zav::shell
