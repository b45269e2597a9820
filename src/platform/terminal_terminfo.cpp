#include "platform/terminal_terminfo.h"

#include <curses.h>
#include <term.h>

#include <cstring>

namespace zav::platform {

std::string TerminfoString(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  std::string out;
  for (const char* p = s; *p != 0; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

}  // namespace zav::platform
