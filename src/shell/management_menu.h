// The menu of one category: its information panel, its players, and the
// commands that run its rounds.
#pragma once
#include <cstdint>

namespace zav::shell {

void ManagementMenu(int category);
// Repaints the selected fields of the information panel.
void ShowCategoryInfo(std::uint8_t fields);
void DrawPlayerPanel();

}  // namespace zav::shell
