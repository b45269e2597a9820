// The help viewer (" Aide "): the help text in a full-screen frame, 21
// lines from the topic's line, moved by the keys and the scroll bar; "T"
// opens the table of contents.
#pragma once
#include <functional>
#include <string>

namespace zav::help {

// Where the viewer takes its lines from. Each read fails only after the
// file layer has reported why; the viewer then closes.
struct HelpText {
  std::function<bool()> open;
  std::function<void()> close;
  int count = 0;  // lines 1 to count
  std::function<bool(int line, std::string& text)> read;
};

// Shows `text` from line max(topic, 1) until Escape or a failed read.
void RunViewer(int topic, const HelpText& text);

// The table of contents: the line of the chosen heading, 0 for Escape.
int HelpContents();

}  // namespace zav::help
