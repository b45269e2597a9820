// The two tables of numbered texts that frame every screen: the status
// line texts (79 characters) and the screen titles (28 characters), in
// code page 437. A number without a text gives blanks of the same width.
#pragma once
#include <string_view>

namespace zav::tui {

inline constexpr int kStatusWidth = 79;
inline constexpr int kTitleWidth = 28;

std::string_view StatusText(int number);
std::string_view TitleText(int number);

}  // namespace zav::tui
