// The BIOS keyboard buffer: key words (character, scan code) waiting to be
// read, filled by the backend's key strokes and by PushKey.
#pragma once
#include <cstdint>

namespace zav::platform {

struct KeyWord {
  std::uint8_t character = 0;  // 0 for an extended key
  std::uint8_t scan = 0;
};

inline constexpr int kKeyBufferSize = 32;

// A key stroke from the backend: calls the activity hook, then queues the
// key (dropped, as the BIOS does, when the buffer is full).
void KeyStroke(KeyWord key);
// Queues a key without counting it as a stroke (the program's own keys).
bool PushKeyWord(KeyWord key);
bool KeyBufferEmpty();
bool KeyBufferFull();
KeyWord PeekKeyWord();
KeyWord TakeKeyWord();
void ClearKeyBuffer();

// Called on every key stroke and mouse event (the screen-saver idle reset).
using ActivityHook = void (*)();
void SetActivityHook(ActivityHook hook);
void SignalActivity();

}  // namespace zav::platform
