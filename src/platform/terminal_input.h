// How the terminal console hands decoded input to the PC: the decoder's
// queue is the console's own, and keys leave it only as the 32-key BIOS
// buffer has room, so a burst (a paste, a held key) loses nothing.
#pragma once
#include <cstddef>

#include "platform/key_decoder.h"

namespace zav::platform {

// The console stops reading the terminal while this many events wait
// (the rest stays in the terminal's own buffer until the program drains).
inline constexpr std::size_t kMaxQueuedEvents = 4096;

// Feeds queued events, in order, to KeyStroke() and MouseDriverEvent()
// while the key buffer has room; a mouse event is clamped to the cells
// 0..lastColumn, 0..lastRow. With `hidden` (the program's screen is not
// shown) every waiting event is dropped instead: nothing acts unseen.
void DeliverDecodedInput(KeyDecoder& decoder, bool hidden, int lastColumn, int lastRow);

}  // namespace zav::platform
