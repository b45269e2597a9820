// The help viewer (" Aide "): the help text in the text viewer, 21 lines
// from the topic's line; "T" opens the table of contents.
#pragma once
#include "tui/text_viewer.h"

namespace zav::help {

// Where the viewer takes its lines from (the help file through its index).
using HelpText = tui::ViewerLines;

// Shows `text` from line max(topic, 1) until Escape or a failed read.
void RunViewer(int topic, const HelpText& text);

// The table of contents: the line of the chosen heading, 0 for Escape.
int HelpContents();

}  // namespace zav::help
