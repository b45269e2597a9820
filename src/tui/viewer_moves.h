// How the text viewer's top line moves over a file of `count` lines: the
// window shows 21 lines from the top line, a page moves by 20 and keeps one
// line of the former page, and the last useful top line is count - 20.
#pragma once

namespace zav::tui {

enum class ViewerMove { kHome, kEnd, kUp, kDown, kPageUp, kPageDown };

// The top line after the move; `top` itself when the move does nothing
// (already at the top, or at or past the last useful top line).
int MovedTop(ViewerMove move, int top, int count);

}  // namespace zav::tui
