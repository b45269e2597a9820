// The box shared by the message box and the error box: a 54 x 5 frame at
// (13, 9) with its shadow, a title on the top border, two text lines and
// one or two buttons on row 12, then a wait for a key or click that picks
// a button. The screen, window, colours and cursor come back on return.
#pragma once
#include <cstdint>
#include <string_view>

#include "tui/drawing.h"
#include "tui/palette.h"

namespace zav::tui {

struct BoxColours {
  ColourPair frame;  // and the text lines
  ColourPair title;
  ColourPair button;
  ColourPair selected;
};

// A box on `background` in the scheme: frame and text lines in the box
// foreground, title and buttons in white, the selected button on `focus`.
BoxColours SchemeBoxColours(SchemeColour background, SchemeColour focus);

struct BoxButton {
  int bracketColumn;           // "<   >" drawn in the frame colours
  std::string_view brackets;
  int labelColumn;             // the label's cells are the button's cells
  std::string_view label;
  char letter;                 // upper case; the lower case works too
  std::uint8_t altScan;        // the Alt-letter's scan code
  bool answer;
};

struct BoxContent {
  BoxColours colours;
  std::string_view title;
  int titleColumn;
  std::string_view line1, line2;  // empty lines are not written
  const BoxButton* buttons;       // 1 or 2; the first starts selected
  int buttonCount;
  int statusNumber;
};

// Called and returns with the mouse cursor hidden; shows it while waiting.
bool RunModalBox(const BoxContent& box);

}  // namespace zav::tui
