// F1 and Ctrl-F4 from every screen: the help viewer at a topic and the
// debug box. Start-up connects both to the input-loop head.
#pragma once

namespace zav::help {

// Makes sure the help index is in the line table, then runs the viewer at
// `topic` (0 shows the help from its first line).
void RunHelp(int topic);
void RunDebugBox();

}  // namespace zav::help
