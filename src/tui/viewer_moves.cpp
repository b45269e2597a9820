#include "tui/viewer_moves.h"

#include <algorithm>

namespace zav::tui {

int MovedTop(ViewerMove move, int top, int count) {
  // The window holds 21 lines: moving down needs a 22nd line below the top.
  const bool canGoDown = count >= 22 && top < count - 20;
  const bool canGoUp = top >= 2;
  switch (move) {
    case ViewerMove::kHome:
      return canGoUp ? 1 : top;
    case ViewerMove::kEnd:
      return canGoDown ? count - 20 : top;
    case ViewerMove::kUp:
      return canGoUp ? top - 1 : top;
    case ViewerMove::kDown:
      return canGoDown ? top + 1 : top;
    case ViewerMove::kPageUp:
      return canGoUp ? (top < 22 ? 1 : top - 20) : top;
    case ViewerMove::kPageDown:
      return canGoDown ? std::min(top + 20, count - 20) : top;
  }
  return top;
}

}  // namespace zav::tui
