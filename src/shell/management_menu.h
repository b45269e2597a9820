// The menu of one category: its information panel, its players, and the
// commands that run its rounds.
#pragma once
#include <cstdint>

namespace zav::shell {

void ManagementMenu(int category);

// The fields of the information panel, as bits.
enum InfoField : unsigned {
  kInfoName = 1,
  kInfoSituation = 2,
  kInfoRegistered = 4,
  kInfoInRunning = 8,
  kInfoMatches = 16,
  kInfoUnplayed = 32,
  kInfoPools = 64,
  kInfoAll = 127,
};

// Repaints the given fields of the information panel from the category
// (1..20), and the player panel with its first players.
void ShowCategoryInfo(int category, unsigned fields);
void DrawPlayerPanel(int category);

}  // namespace zav::shell
