#include "platform/ticks.h"

#include "platform/console.h"

namespace zav::platform {

namespace {
TickHandler gHandler = nullptr;
TickHorizon gHorizon = nullptr;
std::uint64_t gDispatched = 0;  // backend tick count already handed out
}  // namespace

void SetTickHandler(TickHandler handler) {
  gHandler = handler;
  if (Console* c = CurrentConsole()) gDispatched = c->Ticks();
}

TickHandler CurrentTickHandler() { return gHandler; }

void SetTickHorizon(TickHorizon horizon) { gHorizon = horizon; }

void DispatchTicks() {
  Console* c = CurrentConsole();
  if (c == nullptr) return;
  std::uint64_t now = c->Ticks();
  while (gDispatched < now) {
    ++gDispatched;
    if (gHandler != nullptr) gHandler();
  }
}

// Ticks the wait may sleep: none while nothing counts them, else until the
// horizon the handler's owner gives (at least one tick).
std::int64_t IdleTimeoutTicks() {
  if (gHandler == nullptr) return -1;
  if (gHorizon == nullptr) return 1;
  std::int64_t h = gHorizon();
  return h < 1 ? 1 : h;
}

}  // namespace zav::platform
