// File, memory and printer errors, by code, with the retry question.
#pragma once
#include <cstdint>
#include <string>

namespace zav::tui {

// The name of the file being worked on, set by every file operation and
// shown by the error box and the debug box (code page 437).
extern std::string CurrentFileName;

// Shows the box for `code`, waits, puts the screen back; true for
// "(R)ecommencer", false for "(A)bandonner" or an OK box.
bool ErrorBox(std::uint16_t code);

}  // namespace zav::tui
