// F1 and Ctrl-F4 from every screen: the help viewer at a topic and the
// debug box.
#pragma once

namespace zav::help {

void RunHelp(int topic);
void RunDebugBox();

}  // namespace zav::help
