/*
 * Looks up terminal capabilities in the entry setupterm leaves in the global cur_term, so loading
 * comes before any lookup by name.
 */
#include "platform/terminal_terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstring>

namespace zav::platform {

namespace {

std::string WithoutPadding(const char* s) {
  std::string out;
  for (const char* p = s; *p != 0; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        // The loop's ++p then skips the '>': "ab$<5>c" gives "abc", while an unclosed "$<" is
        // kept.
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

}  // namespace

bool LoadTerminfo() {
  int error = 0;
  // Given a null error pointer, setupterm would exit the program on failure.
  return setupterm(nullptr, STDOUT_FILENO, &error) == OK;
}

void UnloadTerminfo() {
  if (cur_term != nullptr) del_curterm(cur_term);
  cur_term = nullptr;
}

std::string TerminfoString(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return WithoutPadding(s);
}

bool TerminfoFlag(const char* name) { return tigetflag(name) > 0; }

int TerminfoNumber(const char* name) {
  int n = tigetnum(name);
  // tigetnum's -2, for a name that is no numeric capability, also becomes -1.
  return n < 0 ? -1 : n;
}

std::string TerminfoExpand(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  const char* s = tiparm(capability.c_str(), first, second);
  // Copied at once, since the next tiparm call may overwrite its buffer.
  return s == nullptr ? std::string() : WithoutPadding(s);
}

}  // namespace zav::platform
