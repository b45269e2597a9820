/*
 * Keeps waiting keys in a ring: gHead is the oldest, gCount says how many follow, and the free
 * slot is worked out from both.
 */
#include "platform/keyboard.h"

namespace zav::platform {

namespace {
KeyWord gBuffer[kKeyBufferSize];
int gHead = 0;
int gCount = 0;
ActivityHook gActivity = nullptr;
}  // namespace

void SetActivityHook(ActivityHook hook) { gActivity = hook; }

void SignalActivity() {
  if (gActivity != nullptr) gActivity();
}

void KeyStroke(KeyWord key) {
  // The hook runs even when the buffer is full and the key is then dropped.
  SignalActivity();
  PushKeyWord(key);
}

bool PushKeyWord(KeyWord key) {
  if (gCount == kKeyBufferSize) return false;
  // With gHead 30 and gCount 5 the key goes to slot 35 % 32 = 3.
  gBuffer[(gHead + gCount) % kKeyBufferSize] = key;
  ++gCount;
  return true;
}

bool KeyBufferEmpty() { return gCount == 0; }

bool KeyBufferFull() { return gCount == kKeyBufferSize; }

// Empty gives a zero word, which a queued zero word would equal; KeyBufferEmpty tells them apart.
KeyWord PeekKeyWord() { return gCount == 0 ? KeyWord{} : gBuffer[gHead]; }

KeyWord TakeKeyWord() {
  if (gCount == 0) return {};
  KeyWord k = gBuffer[gHead];
  gHead = (gHead + 1) % kKeyBufferSize;
  --gCount;
  return k;
}

void ClearKeyBuffer() {
  gHead = 0;
  gCount = 0;
}

}  // namespace zav::platform
