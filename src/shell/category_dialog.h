// Creating, changing and deleting a category: its name and starting stage.
#pragma once
#include "core/records.h"

namespace zav::shell {

bool CreateCategory(int category);
bool DeleteCategory(int category);
bool ChangeCategory(int category);
// Mode 0 creation, 1 change: 0 cancelled, 1 accepted with the Situation
// unchanged, 2 accepted with the Situation changed.
int CategoryDialog(int mode, int category);
// The chosen Situation, or 0 when cancelled.
core::Situation PickSituation(int category);

}  // namespace zav::shell
