// The full-screen text viewer the help and the print preview share: a
// frame with its title on row 1, 21 lines of text from a line source,
// moved by the keys and the scroll bar (Home, End, Up, Down, PgUp, PgDn
// and their Ctrl forms), one extra key of the screen's own (T for the
// contents of the help, I to print from the preview), Escape to leave.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tui/input_loop.h"

namespace zav::tui {

// Where a viewer takes its lines from. Each read fails only after the
// file layer has reported why; the viewer then closes.
struct ViewerLines {
  std::function<bool()> open;
  std::function<void()> close;
  int count = 0;  // lines 1 to count
  std::function<bool(int line, std::string& text)> read;
};

struct TextViewerConfig {
  std::string_view title;  // in code page 437, centred on the frame's top
  int titleLine = 0;       // the title of the screen (ShowTitle)
  int statusLine = 0;
  int helpTopic = kNoHelpTopic;
  unsigned poll = kPollAll;
  // The extra key: the letter in either case, or Alt with it (its scan
  // code). Its action answers the line to show at the top, or 0 to stay.
  char extraKey = 0;
  std::uint8_t extraAltScan = 0;
  std::function<int()> extra;
  // Optional: run after each wait, before the key is handled; false ends
  // the viewer (what it reads from could not be had again).
  std::function<bool()> resume;
};

// Shows `lines` from line max(top, 1) until Escape, a failed read or a
// failed resume.
void RunTextViewer(int top, const TextViewerConfig& config, const ViewerLines& lines);

}  // namespace zav::tui
