/*
 * Defines the shared scheme variable, which starts out as colour.
 */
#include "tui/colour_scheme.h"

namespace zav::tui {

std::uint8_t ColourScheme = kColourScheme;

}  // namespace zav::tui
