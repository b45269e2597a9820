#include "print/preview.h"

#include <string>

#include "platform/text.h"
#include "settings/settings.h"
#include "storage/file_slots.h"
#include "storage/index_files.h"
#include "tui/drawing.h"
#include "tui/error_box.h"
#include "tui/help_topics.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/modal_screen.h"
#include "tui/palette.h"
#include "tui/status_line.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::print {

namespace {

using namespace zav::platform::literals;
using storage::LineTable;
namespace scan = tui::scan;

constexpr int kHelpTopic = tui::topic::kPrinting;
constexpr int kFirstRow = 2, kLastRow = 22, kRows = kLastRow - kFirstRow + 1;
constexpr int kTextColumn = 3, kTextWidth = 73;
constexpr int kScrollBarColumn = 77;

// One preview: the category's file open in the print slot, the first line
// shown and whether drawing still works.
struct PreviewState {
  int category = 0;
  int top = 1;
  bool failed = false;
};

int LineCount() { return LineTable.lineCount; }
// The last top that still fills the window.
int LastTop() { return LineCount() - (kRows - 1); }

// File line n on screen row `row`, cut at the frame.
void DrawLine(PreviewState& p, int n, int row) {
  if (p.failed) return;
  if (!storage::ReadIndexedLine(storage::kPrintSlot, n)) {
    p.failed = true;
    return;
  }
  tui::SetColours({tui::kViewerBackground, tui::kViewerText});
  tui::WriteAt(kTextColumn, row, std::string(kTextWidth, ' '));
  tui::WriteAt(kTextColumn, row, std::string_view(storage::LineBuffer(storage::kPrintSlot)).substr(0, kTextWidth));
}

// From row 2 down, as far as the file goes; rows past its end keep what
// they showed.
void DrawPage(PreviewState& p) {
  for (int n = p.top, row = kFirstRow; n <= LineCount() && row <= kLastRow && !p.failed; ++n, ++row)
    DrawLine(p, n, row);
}

void DrawFrame() {
  tui::SetColours({tui::kViewerBackground, tui::kViewerText});
  tui::WriteAt(0, 1, tui::BoxLine("╔"_cp, "═"_cp, 75, "╗"_cp));
  const std::string side = tui::BoxLine("║"_cp, " ", 75, "▒"_cp);
  for (int row = kFirstRow; row <= kLastRow; ++row) tui::WriteAt(0, row, side);
  tui::WriteAt(0, 23, tui::BoxLine("╚"_cp, "═"_cp, 75, "╝"_cp));
  tui::SetForeground(tui::kViewerTitle);
  tui::WriteAt(24, 1, " Visualisation avant impression "_cp);
  tui::DrawScrollMarks(kScrollBarColumn, kFirstRow, kLastRow);
}

void ToFirst(PreviewState& p) {
  if (p.top < 2) return;
  p.top = 1;
  DrawPage(p);
}

void PageUp(PreviewState& p) {
  if (p.top < 2) return;
  p.top = p.top < kRows + 1 ? 1 : p.top - (kRows - 1);
  DrawPage(p);
}

// The window's rows move one down; the new first row gets its line.
void LineUp(PreviewState& p) {
  if (p.top < 2) return;
  tui::SetColours({tui::kViewerBackground, tui::kViewerText});
  tui::SetWindow(2, kFirstRow, 76, kLastRow);
  tui::InsertLine(0);
  tui::ResetWindow();
  --p.top;
  DrawLine(p, p.top, kFirstRow);
}

void LineDown(PreviewState& p) {
  if (LineCount() < kRows + 1 || p.top >= LastTop()) return;
  tui::SetColours({tui::kViewerBackground, tui::kViewerText});
  tui::SetWindow(2, kFirstRow, 76, kLastRow);
  tui::DeleteLine(0);
  tui::ResetWindow();
  ++p.top;
  DrawLine(p, p.top + kRows - 1, kLastRow);
}

void PageDown(PreviewState& p) {
  const int before = p.top;
  if (LineCount() > 2 * (kRows - 1)) {
    if (p.top < LineCount() - 2 * (kRows - 1))
      p.top += kRows - 1;
    else if (p.top < LastTop())
      p.top = LastTop();
  } else if (LineCount() >= kRows + 1 && p.top < LastTop()) {
    p.top = LastTop();
  }
  if (p.top != before) DrawPage(p);
}

void ToLast(PreviewState& p) {
  if (LineCount() < kRows + 1 || p.top >= LastTop()) return;
  p.top = LastTop();
  DrawPage(p);
}

void AskToPrint(PreviewState& p) {
  if (settings::Settings.printerType == settings::PrinterType::kNone) {
    tui::MessageBox(tui::kNoPrinterBox);
  } else if (tui::MessageBox(tui::kConfirmPrintBox)) {
    PrintFile(p.category);
  }
}

struct KeyAction {
  bool extended;
  std::uint8_t code;
  void (*act)(PreviewState&);
};
constexpr KeyAction kKeys[] = {
    {true, scan::kHome, ToFirst},      {true, scan::kCtrlHome, ToFirst}, {true, scan::kCtrlPgUp, ToFirst},
    {true, scan::kPgUp, PageUp},       {true, scan::kUp, LineUp},        {true, scan::kDown, LineDown},
    {true, scan::kPgDn, PageDown},     {true, scan::kEnd, ToLast},       {true, scan::kCtrlEnd, ToLast},
    {true, scan::kCtrlPgDn, ToLast},   {false, 'I', AskToPrint},         {false, 'i', AskToPrint},
    {true, 0x17, AskToPrint},  // Alt-I
};

// Clicks on the scroll bar, by row.
struct ClickAction {
  int row;
  void (*act)(PreviewState&);
};
constexpr ClickAction kClicks[] = {
    {2, ToFirst}, {3, PageUp}, {4, LineUp}, {20, LineDown}, {21, PageDown}, {22, ToLast},
};

void Act(PreviewState& p, const tui::InputEvent& ev) {
  if (ev.kind == tui::InputEvent::Kind::kClick) {
    if (ev.column != kScrollBarColumn) return;
    for (const ClickAction& c : kClicks)
      if (c.row == ev.row) c.act(p);
    return;
  }
  for (const KeyAction& k : kKeys)
    if (k.extended == ev.extended && k.code == ev.code) k.act(p);
}

}  // namespace

void PrintCategory(int category) {
  if (storage::BuildIndex(storage::kPrintIndexKind, category) && storage::LoadIndex(storage::kPrintIndexKind))
    Preview(category);
}

void Preview(int category) {
  tui::ModalScreen screen(kHelpTopic);
  tui::ShowTitle(tui::kPrintingTitle);
  DrawFrame();
  const std::string name = storage::PrintFileName(category);
  tui::CurrentFileName = name;
  tui::ShowStatus(tui::kPreviewStatus);

  PreviewState p;
  p.category = category;
  storage::BindFile(storage::kPrintSlot, name);
  if (!storage::OpenFile(storage::kPrintSlot)) return;
  DrawPage(p);
  while (!p.failed) {
    const tui::InputEvent ev = screen.Wait();
    // Help shown meanwhile has put its own index in the line table.
    if (LineTable.loadedIndex != storage::kPrintIndexLoaded && !storage::LoadIndex(storage::kPrintIndexKind)) break;
    if (!ev.extended && ev.code == 27 && ev.kind == tui::InputEvent::Kind::kKey) break;
    Act(p, ev);
  }
  storage::CloseFile(storage::kPrintSlot);
}

}  // namespace zav::print
