/*
 * Runs a full-screen page of text as a modal loop: each event is turned into a new top line, and
 * only the rows that this changes are read again. The top line kept in Viewer is the sole scroll
 * state; MovedTop works out its next value, and Move stores it before drawing because the drawing
 * reads it. A failed read travels back as false from DrawLine to the loop in RunTextViewer, which
 * then closes the line source.
 */
#include "tui/text_viewer.h"

#include <cctype>

#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/modal_screen.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"
#include "tui/viewer_moves.h"

namespace zav::tui {

using namespace platform::literals;

namespace {

constexpr int kFirstRow = 2, kLastRow = 22;  // the 21 text rows
constexpr int kTextColumn = 3, kTextWidth = 73;
constexpr int kScrollColumn = 77;
constexpr int kScreenWidth = 80;
constexpr std::uint8_t kEscape = 27;

// Called again before text is drawn, since DrawFrame leaves the title's colours set.
void TextColours() { SetColours({kViewerBackground, kViewerText}); }

struct Viewer {
  const ViewerLines& lines;
  int top = 1;

  // Line `k` on `row`; blank past the end of the text.
  bool DrawLine(int row, int k) {
    std::string line;
    // The read comes before any painting, so a failed read does not blank the row. Past the last
    // line nothing is read and the empty string leaves the row blank.
    if (k <= lines.count && !lines.read(k, line)) return false;
    TextColours();
    // Blanks go first because a shorter line would leave the end of the former one on the row.
    WriteAt(kTextColumn, row, std::string(kTextWidth, ' '));
    // A line is written to hold 73 characters; a longer one stops at the frame.
    WriteAt(kTextColumn, row, std::string_view(line).substr(0, kTextWidth));
    return true;
  }

  bool DrawPage() {
    for (int row = kFirstRow; row <= kLastRow; ++row)
      if (!DrawLine(row, top + row - kFirstRow)) return false;
    return true;
  }

  // One line in at the top or the bottom, the others moved by one row.
  bool Scroll(bool up) {
    TextColours();
    SetWindow(2, kFirstRow, 76, kLastRow);
    if (up)
      InsertLine(0);
    else
      DeleteLine(0);
    ResetWindow();
    return up ? DrawLine(kFirstRow, top) : DrawLine(kLastRow, top + kLastRow - kFirstRow);
  }

  // False when a line could not be read.
  bool Move(ViewerMove move) {
    const int moved = MovedTop(move, top, lines.count);
    // A move that changes nothing counts as success and costs no read.
    if (moved == top) return true;
    const bool byOne = move == ViewerMove::kUp || move == ViewerMove::kDown;
    top = moved;
    return byOne ? Scroll(move == ViewerMove::kUp) : DrawPage();
  }

  // Unlike End, this does not hold the top line back to count - 20: a line near the end is shown
  // on the first row with blank rows below it.
  bool GoTo(int line) {
    if (line == 0) return true;
    top = line;
    return DrawPage();
  }
};

void DrawFrame(std::string_view title) {
  TextColours();
  WriteAt(0, 1, BoxLine("╔"_cp, "═"_cp, 75, "╗"_cp));
  const std::string side = BoxLine("║"_cp, " ", 75, "▒"_cp);
  for (int row = kFirstRow; row <= kLastRow; ++row) WriteAt(0, row, side);
  WriteAt(0, 23, BoxLine("╚"_cp, "═"_cp, 75, "╝"_cp));
  SetColours({kViewerBackground, kViewerTitle});
  // Code page 437 has one byte for each character, so the size is the width: a title of 20
  // characters starts at column 30.
  WriteAt((kScreenWidth - static_cast<int>(title.size())) / 2, 1, title);
  DrawScrollMarks(kScrollColumn, kFirstRow, kLastRow);
}

struct KeyMove {
  std::uint8_t scan;
  ViewerMove move;
};
constexpr KeyMove kKeyMoves[] = {
    {scan::kHome, ViewerMove::kHome},   {scan::kCtrlHome, ViewerMove::kHome}, {scan::kCtrlPgUp, ViewerMove::kHome},
    {scan::kEnd, ViewerMove::kEnd},     {scan::kCtrlEnd, ViewerMove::kEnd},   {scan::kCtrlPgDn, ViewerMove::kEnd},
    {scan::kUp, ViewerMove::kUp},       {scan::kDown, ViewerMove::kDown},     {scan::kPgUp, ViewerMove::kPageUp},
    {scan::kPgDn, ViewerMove::kPageDown},
};

// The scroll bar's cells, from its top: Home, PgUp, Up; at its foot Down,
// PgDn, End.
struct ClickMove {
  int row;
  ViewerMove move;
};
constexpr ClickMove kClickMoves[] = {
    {kFirstRow, ViewerMove::kHome},    {kFirstRow + 1, ViewerMove::kPageUp},  {kFirstRow + 2, ViewerMove::kUp},
    {kLastRow - 2, ViewerMove::kDown}, {kLastRow - 1, ViewerMove::kPageDown}, {kLastRow, ViewerMove::kEnd},
};

// Null when the event is no move; otherwise a pointer into one of the constant tables, which
// outlive the call. On the scroll bar only rows 2 to 4 and 20 to 22 answer.
const ViewerMove* MoveOf(const InputEvent& ev) {
  if (ev.kind == InputEvent::Kind::kClick) {
    if (ev.column != kScrollColumn) return nullptr;
    for (const ClickMove& c : kClickMoves)
      if (c.row == ev.row) return &c.move;
    return nullptr;
  }
  if (!ev.extended) return nullptr;
  for (const KeyMove& k : kKeyMoves)
    if (k.scan == ev.code) return &k.move;
  return nullptr;
}

bool IsExtraKey(const TextViewerConfig& config, const InputEvent& ev) {
  if (ev.kind != InputEvent::Kind::kKey || config.extraKey == 0) return false;
  if (ev.extended) return ev.code == config.extraAltScan;
  // toupper and tolower need a value in the range of unsigned char; a plain char may be negative.
  const auto letter = static_cast<unsigned char>(config.extraKey);
  return ev.code == std::toupper(letter) || ev.code == std::tolower(letter);
}

}  // namespace

void RunTextViewer(int top, const TextViewerConfig& config, const ViewerLines& lines) {
  ModalScreen screen(config.helpTopic, config.poll);
  ShowTitle(config.titleLine);
  DrawFrame(config.title);
  ShowStatus(config.statusLine);
  Viewer viewer{lines, top < 1 ? 1 : top};
  // A source that failed to open is not closed; every later way out of the loop reaches close().
  if (!lines.open()) return;
  bool ok = viewer.DrawPage();
  while (ok) {
    const InputEvent ev = screen.Wait();
    if (config.resume && !config.resume()) break;
    if (const ViewerMove* move = MoveOf(ev)) {
      ok = viewer.Move(*move);
    } else if (IsExtraKey(config, ev)) {
      ok = viewer.GoTo(config.extra ? config.extra() : 0);
    } else if (ev.kind == InputEvent::Kind::kKey && !ev.extended && ev.code == kEscape) {
      break;
    }
  }
  lines.close();
}

}  // namespace zav::tui
