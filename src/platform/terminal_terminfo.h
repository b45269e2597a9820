// terminfo for the terminal console, kept apart because term.h defines a
// macro for every capability name (columns, lines, buttons...).
#pragma once
#include <string>

namespace zav::platform {

// Loads terminfo's entry for TERM; false when there is none.
bool LoadTerminfo();
// Frees the entry LoadTerminfo loaded.
void UnloadTerminfo();

// The capability's string for the current terminal without its padding
// marks ($<5>), or "" when it has none. Needs terminfo loaded.
std::string TerminfoString(const char* name);
bool TerminfoFlag(const char* name);
// The number, or -1 when the terminal has none.
int TerminfoNumber(const char* name);
// A parameterised string with its parameters put in (padding removed), or
// "" when `capability` is "" or cannot take them. Needs no terminal.
std::string TerminfoExpand(const std::string& capability, int first, int second = 0);

}  // namespace zav::platform
