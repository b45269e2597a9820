// The colour scheme chosen at start-up: every screen picks its colours
// from one of two fixed sets by it.
#pragma once
#include <cstdint>

namespace zav::tui {

inline constexpr std::uint8_t kMonochromeScheme = 0;
inline constexpr std::uint8_t kColourScheme = 2;

extern std::uint8_t ColourScheme;

inline bool InColour() { return ColourScheme == kColourScheme; }

// The colour for this scheme: `mono` in the monochrome scheme, else `colour`.
inline std::uint8_t Pick(std::uint8_t mono, std::uint8_t colour) { return InColour() ? colour : mono; }

}  // namespace zav::tui
