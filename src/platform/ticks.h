// The timer tick, 18 a second, counted lazily: whenever the program polls,
// the ticks elapsed on the backend's clock are handed to the tick handler
// one by one. There are no threads.
#pragma once
#include <cstdint>

namespace zav::platform {

inline constexpr int kTicksPerSecond = 18;

using TickHandler = void (*)();
// Installs the handler (nullptr removes it); ticks before this call are
// not handed to it.
void SetTickHandler(TickHandler handler);
TickHandler CurrentTickHandler();

// Optional: how many ticks may pass before the handler would change
// something the program looks at; lets an idle wait sleep that long.
using TickHorizon = std::int64_t (*)();
void SetTickHorizon(TickHorizon horizon);

// Hands the elapsed ticks to the handler.
void DispatchTicks();

// How long an idle wait may sleep, in ticks (negative: until input).
std::int64_t IdleTimeoutTicks();

}  // namespace zav::platform
