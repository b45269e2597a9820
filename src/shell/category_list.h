// The list of the 20 category slots on the right of the main menu: its box
// and one row a category, drawn from the CategoryTable.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/records.h"

namespace zav::shell {

// The box colours, by colour scheme.
std::uint8_t CategoryBoxBackground();
std::uint8_t CategoryBoxForeground();

// The screen row of category 1..20.
constexpr int CategoryRow(int category) { return category + 2; }

// The frame, the header and the 20 numbered rows, every slot dotted.
void DrawCategoryBox();

// Rewrites row `category` (1..20) from its slot: dots when unused, else the
// name and the Situation.
void DrawCategoryRow(int category);

}  // namespace zav::shell
