// The right window of the distribution screen: the players in the running
// of one pool, with their number.
#pragma once
#include <cstdint>

namespace zav::players {

// Column 40, rows 1 to 23.
inline constexpr int kPoolWindowColumn = 40;

// Lines and frame of the window, then its title and count, for the scheme
// in force.
std::uint8_t PoolWindowBackground();
std::uint8_t PoolWindowForeground();

// Fills the window with the first 21 players in the running whose pool is
// `pool`, in player list order (pool 0: those not placed yet), and writes
// the pool's number over the top border and their count over the bottom
// one. The caller's window, colours and cursor are put back.
void ShowPoolContents(int category, std::uint16_t pool);

}  // namespace zav::players
