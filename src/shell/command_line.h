// The colour-scheme switches of the command line.
#pragma once
#include <cstdint>
#include <string_view>

namespace zav::shell {

inline constexpr std::uint8_t kMonoSwitch = 1, kGreySwitch = 2, kColourSwitch = 4;

// Bit 0 monochrome, bit 1 grey, bit 2 colour; other arguments are ignored.
std::uint8_t ReadCommandLine(int argc, const char* const* argv);

// The scheme after the switches: monochrome beats grey beats colour, and
// without a switch the detected scheme stands. Grey screens use the
// monochrome colours.
std::uint8_t SchemeWithSwitches(std::uint8_t detected, std::uint8_t flags);

}  // namespace zav::shell
