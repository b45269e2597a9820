/*
 * Runs a box with one or two buttons until one is picked, and gives back that button's answer.
 * RunModalBox opens a ModalScreen, draws the box over the screen it recorded, then turns each
 * event into a button index: Enter takes the selected one, while clicks, letters and Alt-letters
 * are looked up by helpers that give -1 when nothing matches. The loop goes on until the index is
 * 0 or more.
 */
#include "tui/drawing.h"
#include "tui/modal_box.h"

#include "platform/text.h"
#include "tui/input_loop.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::tui {
namespace {

using namespace zav::platform::literals;

constexpr int kButtonRow = 12;
constexpr int kEnter = 13;
constexpr int kTab = 9;

constexpr std::string_view kTopBorder = " ╔══════════════════════════════════════════════════╗ "_cp;
constexpr std::string_view kSideBorders = " ║                                                  ║ "_cp;
constexpr std::string_view kBottomBorder = " ╚══════════════════════════════════════════════════╝ "_cp;
// One byte per cell once converted: a blank, 52 cells of frame and a blank make 54, columns 13 to
// 66.
static_assert(kTopBorder.size() == 54 && kSideBorders.size() == 54 && kBottomBorder.size() == 54);

// Keys that move the selection to the other button of a two-button box.
struct KeyCode {
  bool extended;
  std::uint8_t code;
};
constexpr KeyCode kSwitchKeys[] = {
    {false, kTab},         {true, scan::kShiftTab}, {true, scan::kUp},
    {true, scan::kLeft},   {true, scan::kRight},    {true, scan::kDown},
};

// Changes only the colours of the label's cells, so the label must already be written; DrawBox
// does that.
void PaintButton(const BoxButton& button, ColourPair colours) {
  SetColours(colours);
  GoTo(button.labelColumn, kButtonRow);
  PaintAttribute(static_cast<int>(button.label.size()));
}

void DrawBox(const BoxContent& box) {
  const BoxColours& c = box.colours;
  SetColours(c.frame);
  WriteAt(13, 9, kTopBorder);
  for (int row = 10; row <= 12; ++row) WriteAt(13, row, kSideBorders);
  WriteAt(13, 13, kBottomBorder);

  // The shadow keeps the characters under it and greys them.
  PaintShadow(67, 10, 13, 15, 54);

  SetColours(c.title);
  WriteAt(box.titleColumn, 9, box.title);
  SetColours(c.frame);
  if (!box.line1.empty()) WriteAt(16, 10, box.line1);
  if (!box.line2.empty()) WriteAt(16, 11, box.line2);

  for (int i = 0; i < box.buttonCount; ++i) {
    SetColours(c.frame);
    WriteAt(box.buttons[i].bracketColumn, kButtonRow, box.buttons[i].brackets);
    SetColours(c.button);
    WriteAt(box.buttons[i].labelColumn, kButtonRow, box.buttons[i].label);
  }
  // Must agree with RunModalBox, which starts with selected at 0.
  PaintButton(box.buttons[0], c.selected);
}

bool IsSwitchKey(const InputEvent& ev) {
  for (const KeyCode& k : kSwitchKeys)
    if (k.extended == ev.extended && k.code == ev.code) return true;
  return false;
}

// The button a key names by its letter or Alt-letter, or -1.
int ButtonForKey(const BoxContent& box, const InputEvent& ev) {
  // Letter + 32 is the lower case in ASCII: 'O' is 79 and 'o' is 111. An extended code is compared
  // with altScan alone, since the same number can be a character or a scan code.
  for (int i = 0; i < box.buttonCount; ++i) {
    const BoxButton& b = box.buttons[i];
    if (ev.extended ? ev.code == b.altScan
                    : ev.code == static_cast<std::uint8_t>(b.letter) || ev.code == static_cast<std::uint8_t>(b.letter + 32))
      return i;
  }
  return -1;
}

// The button whose label cells hold the click, or -1 (the brackets are not
// part of a button).
int ButtonForClick(const BoxContent& box, const InputEvent& ev) {
  if (ev.row != kButtonRow) return -1;
  for (int i = 0; i < box.buttonCount; ++i) {
    const BoxButton& b = box.buttons[i];
    // The end is exclusive: a four-cell label at column 30 takes 30 to 33.
    if (ev.column >= b.labelColumn && ev.column < b.labelColumn + static_cast<int>(b.label.size())) return i;
  }
  return -1;
}

}  // namespace

BoxColours SchemeBoxColours(SchemeColour background, SchemeColour focus) {
  const std::uint8_t b = Pick(background);
  return {.frame = {b, Pick(kBoxForeground)},
          .title = {b, kBoxTitle},
          .button = {b, kBoxValue},
          .selected = {Pick(focus), kFocusForeground}};
}

bool RunModalBox(const BoxContent& box) {
  // Boxes poll the screen saver only: no automatic save, no help under a box.
  ModalScreen screen(kNoHelpTopic, kPollScreenSaver | kPollClicks);
  // Drawn after the ModalScreen is built: its snapshot would otherwise hold the box and leave it
  // on the screen.
  DrawBox(box);
  ShowStatus(box.statusNumber);

  int selected = 0;
  int chosen = -1;
  while (chosen < 0) {
    const InputEvent ev = screen.Wait();
    if (ev.kind == InputEvent::Kind::kClick) {
      chosen = ButtonForClick(box, ev);
    } else if (!ev.extended && ev.code == kEnter) {
      chosen = selected;
    } else if (IsSwitchKey(ev)) {
      // With a single button the switch keys do nothing; with two, 1 - selected turns 0 into 1 and
      // 1 into 0.
      if (box.buttonCount == 2) {
        PaintButton(box.buttons[selected], box.colours.button);
        selected = 1 - selected;
        PaintButton(box.buttons[selected], box.colours.selected);
      }
    } else {
      chosen = ButtonForKey(box, ev);
    }
  }
  return box.buttons[chosen].answer;
}

}  // namespace zav::tui
