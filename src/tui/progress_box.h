// The small box shown while a file is worked through (an index built or
// read, a print file written or printed): three lines of 56 cells from
// (12, 11), a title on the top edge, a shadow and a status line. It is a
// modal screen that does not wait: what was under it comes back when it
// goes.
#pragma once
#include <string_view>

#include "tui/modal_screen.h"

namespace zav::tui {

class ProgressBox {
 public:
  // `line` is the middle line, 56 cells with its edges; a status number
  // of 0 leaves the status line as it is.
  ProgressBox(std::string_view line, std::string_view title, int titleColumn, int statusNumber = 0);

  // Takes the key waiting, if any (both bytes of an extended key); true
  // when it was Escape. Other keys are dropped.
  static bool EscapeTyped();

 private:
  ModalScreen screen_{kNoHelpTopic};
};

}  // namespace zav::tui
