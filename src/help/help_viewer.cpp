#include "help/help_viewer.h"

#include <string_view>

#include "help/viewer_moves.h"
#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/input_loop.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::help {

using namespace platform::literals;
using tui::InputEvent;

namespace {

constexpr int kFirstRow = 2, kLastRow = 22;   // the 21 text rows
constexpr int kTextColumn = 3, kTextWidth = 73;
constexpr int kScrollColumn = 77;
constexpr int kTitle = 800, kStatus = 801;
constexpr std::uint8_t kBackground = 7, kTextColour = 0, kTitleColour = 15;
constexpr std::uint8_t kAltT = 0x14;

struct Viewer {
  const HelpText& text;
  int top = 1;

  // Line `k` on `row`; blank past the end of the text.
  bool DrawLine(int row, int k) {
    std::string line;
    if (k <= text.count && !text.read(k, line)) return false;
    tui::SetColours({kBackground, kTextColour});
    tui::WriteAt(kTextColumn, row, std::string(kTextWidth, ' '));
    // A line is written to hold 73 characters; a longer one stops at the frame.
    tui::WriteAt(kTextColumn, row, std::string_view(line).substr(0, kTextWidth));
    return true;
  }

  bool DrawPage() {
    for (int row = kFirstRow; row <= kLastRow; ++row)
      if (!DrawLine(row, top + row - kFirstRow)) return false;
    return true;
  }

  // One line in at the top or the bottom, the others moved by one row.
  bool Scroll(bool up) {
    tui::SetColours({kBackground, kTextColour});
    tui::SetWindow(2, kFirstRow, 76, kLastRow);
    if (up)
      tui::InsertLine(0);
    else
      tui::DeleteLine(0);
    tui::ResetWindow();
    return up ? DrawLine(kFirstRow, top) : DrawLine(kLastRow, top + kLastRow - kFirstRow);
  }

  // False when a line could not be read.
  bool Move(ViewerMove move) {
    const int moved = MovedTop(move, top, text.count);
    if (moved == top) return true;
    const bool byOne = move == ViewerMove::kUp || move == ViewerMove::kDown;
    top = moved;
    return byOne ? Scroll(move == ViewerMove::kUp) : DrawPage();
  }

  bool Contents() {
    const int line = HelpContents();
    if (line == 0) return true;
    top = line;
    return DrawPage();
  }
};

void DrawFrame() {
  tui::SetColours({kBackground, kTextColour});
  tui::WriteAt(0, 1, tui::BoxLine("╔"_cp, "═"_cp, 75, "╗"_cp));
  const std::string side = tui::BoxLine("║"_cp, " ", 75, "▒"_cp);
  for (int row = kFirstRow; row <= kLastRow; ++row) tui::WriteAt(0, row, side);
  tui::WriteAt(0, 23, tui::BoxLine("╚"_cp, "═"_cp, 75, "╝"_cp));
  tui::SetColours({kBackground, kTitleColour});
  tui::WriteAt(37, 1, " Aide "_cp);
  tui::DrawScrollMarks(kScrollColumn, kFirstRow, kLastRow);
}

bool KeyMove(const InputEvent& ev, ViewerMove& move) {
  if (!ev.extended) return false;
  switch (ev.code) {
    case tui::scan::kHome: case tui::scan::kCtrlHome: case tui::scan::kCtrlPgUp:
      move = ViewerMove::kHome; return true;
    case tui::scan::kEnd: case tui::scan::kCtrlEnd: case tui::scan::kCtrlPgDn:
      move = ViewerMove::kEnd; return true;
    case tui::scan::kUp: move = ViewerMove::kUp; return true;
    case tui::scan::kDown: move = ViewerMove::kDown; return true;
    case tui::scan::kPgUp: move = ViewerMove::kPageUp; return true;
    case tui::scan::kPgDn: move = ViewerMove::kPageDown; return true;
    default: return false;
  }
}

bool ClickMove(const InputEvent& ev, ViewerMove& move) {
  if (ev.column != kScrollColumn) return false;
  switch (ev.row) {
    case kFirstRow: move = ViewerMove::kHome; return true;
    case kFirstRow + 1: move = ViewerMove::kPageUp; return true;
    case kFirstRow + 2: move = ViewerMove::kUp; return true;
    case kLastRow - 2: move = ViewerMove::kDown; return true;
    case kLastRow - 1: move = ViewerMove::kPageDown; return true;
    case kLastRow: move = ViewerMove::kEnd; return true;
    default: return false;
  }
}

}  // namespace

void RunViewer(int topic, const HelpText& text) {
  // No F1 or Ctrl-F4 here: the help does not open over itself.
  tui::ModalScreen screen(tui::kNoHelpTopic, tui::kPollScreenSaver | tui::kPollAutosave | tui::kPollClicks);
  tui::ShowTitle(kTitle);
  DrawFrame();
  tui::ShowStatus(kStatus);
  Viewer viewer{text, topic < 1 ? 1 : topic};
  if (!text.open()) return;
  bool ok = viewer.DrawPage();
  while (ok) {
    const InputEvent ev = screen.Wait();
    ViewerMove move{};
    if (ev.kind == InputEvent::Kind::kClick) {
      if (ClickMove(ev, move)) ok = viewer.Move(move);
    } else if (KeyMove(ev, move)) {
      ok = viewer.Move(move);
    } else if ((!ev.extended && (ev.code == 'T' || ev.code == 't')) || (ev.extended && ev.code == kAltT)) {
      ok = viewer.Contents();
    } else if (!ev.extended && ev.code == 27) {
      break;
    }
  }
  text.close();
}

}  // namespace zav::help
