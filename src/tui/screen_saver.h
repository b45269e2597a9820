// The black screen shown after a delay without keys or mouse events.
#pragma once

namespace zav::tui {

// Blanks the screen until the next key stroke or mouse event, then puts the
// screen back exactly; the key or click that ended it is left for the screen.
// An automatic save that fell due meanwhile is dropped.
void RunScreenSaver();

}  // namespace zav::tui
