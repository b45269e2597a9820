/*
 * Does the list work that needs no item type, for the move templates to share: colours, bar,
 * one-line scroll and opening. It draws from the frame's geometry and currentRow, which the caller
 * sets before painting the bar.
 */
#include "tui/pick_list.h"

#include "tui/drawing.h"
#include "tui/palette.h"
#include "tui/status_line.h"

namespace zav::tui {

PickColours StandardPickColours() {
  return {Pick(kDialogBackground), Pick(kBoxForeground), Pick(kDialogFocus), kFocusForeground};
}

// Inclusive: topRow 5 with 10 lines gives 14.
int BottomRow(const PickListFrame& list) { return list.config.topRow + list.config.visibleLines - 1; }

namespace pick {

void SetLineColours(const PickListFrame& l) { SetColours(l.config.colours.line); }

void PaintBar(const PickListFrame& l, bool on) {
  const PickColours& c = l.config.colours;
  SetColours(on ? c.bar : c.line);
  GoTo(l.config.barColumn, l.currentRow);
  PaintAttribute(l.config.barWidth);
}

void ScrollRectangle(const PickListFrame& l, bool down) {
  SetLineColours(l);
  SetWindow(l.config.listLeft, l.config.topRow, l.config.listRight, BottomRow(l));
  // Down makes room on the first line for PickLineUp to draw; the other way frees the last line
  // for PickLineDown.
  if (down) InsertLine(0);
  else DeleteLine(0);
  ResetWindow();
}

void OpenScreen(PickListFrame& l, std::uint16_t count) {
  l.count = count;
  l.done = false;
  // Assignment alone would build the new screen first, and its snapshot would record the former
  // list.
  l.screen.reset();  // a list opened again puts its former screen back first
  l.screen = std::make_unique<ModalScreen>(l.config.helpKeys ? l.config.helpTopic : kNoHelpTopic,
                                           l.config.helpKeys ? kPollAll : kPollAll & ~kPollHelpKeys);
  if (l.config.statusLine >= 0) ShowStatus(l.config.statusLine);
  if (l.config.title >= 0) ShowTitle(l.config.title);
}

}  // namespace pick
}  // namespace zav::tui
