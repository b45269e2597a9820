// The opening screen, shown while the options are read and the mouse and
// timers are prepared.
#pragma once
#include "tui/detection.h"

namespace zav::shell {

// Draws the frame, the logo and "Initialisations en cours...", runs
// `prepare`, then shows the product texts and waits for a key.
void RunSplash(void (*prepare)());

// The six key hints (Home, Page Up, Up, End, Page Down, Down) redefined
// where the adapter can load glyphs.
void LoadKeyHintGlyphs(tui::VideoPair primary);

}  // namespace zav::shell
