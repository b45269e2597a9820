// terminfo strings for the terminal console, kept apart because term.h
// defines a macro for every capability name (columns, lines, buttons...).
#pragma once
#include <string>

namespace zav::platform {

// The capability's string for the current terminal without its padding
// marks ($<5>), or "" when it has none. Needs curses started.
std::string TerminfoString(const char* name);

}  // namespace zav::platform
