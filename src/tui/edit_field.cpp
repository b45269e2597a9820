#include "tui/edit_field.h"

#include <algorithm>
#include <array>

#include "platform/capitals.h"
#include "platform/text.h"
#include "tui/input_loop.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"

namespace zav::tui {

using namespace platform::literals;

namespace {

// The editor's state while a field is open.
struct Editor {
  std::string text;  // the value padded with blanks to `length` characters
  int length = 0;
  int start = 0, row = 0;  // first cell of the field, relative to the window
  int position = 1;        // 1-based cell under the cursor
  bool fresh = true;       // the first typed character replaces the value
  int shapeStart = 0, shapeEnd = 0;
  std::uint16_t exitMask = 0;
  int helpTopic = 0;
};

struct Outcome {
  bool leaves = false;
  std::uint16_t code = 0;
};

constexpr Outcome kStay{};
constexpr Outcome Leave(std::uint16_t code) { return {true, code}; }

void PlaceCursor(const Editor& e) { GoTo(e.start + e.position - 1, e.row); }

void ShowCursor(const Editor& e) {
  PlaceCursor(e);
  SetCursorShape(e.shapeStart, e.shapeEnd);
}

void Redraw(const Editor& e) {
  HideCursor();
  GoTo(e.start, e.row);
  WriteText(e.text);
  ShowCursor(e);
}

// A leaving key leaves only when its bit is in the mask.
Outcome ExitKey(const Editor& e, std::uint16_t bit) { return (e.exitMask & bit) != 0 ? Leave(bit) : kStay; }

Outcome Home(Editor& e) {
  if (e.position >= 2) {
    e.position = 1;
    PlaceCursor(e);
    e.fresh = false;
  }
  return kStay;
}

Outcome Left(Editor& e) {
  if (e.position >= 2) {
    --e.position;
    PlaceCursor(e);
    e.fresh = false;
  }
  return kStay;
}

Outcome Right(Editor& e) {
  if (e.position < e.length) {
    ++e.position;
    PlaceCursor(e);
    e.fresh = false;
  }
  return kStay;
}

Outcome End(Editor& e) {
  std::size_t last = e.text.find_last_not_of(' ');
  int afterLast = last == std::string::npos ? 1 : static_cast<int>(last) + 2;
  e.position = std::max(1, std::min(afterLast, e.length));
  PlaceCursor(e);
  e.fresh = false;
  return kStay;
}

Outcome Delete(Editor& e) {
  if (e.position <= e.length) {
    e.text.erase(static_cast<std::size_t>(e.position - 1), 1);
    e.text.push_back(' ');
  }
  Redraw(e);
  e.fresh = false;
  return kStay;
}

Outcome Backspace(Editor& e) {
  if (e.position >= 2) {
    e.text.erase(static_cast<std::size_t>(e.position - 2), 1);
    e.text.push_back(' ');
    --e.position;
    Redraw(e);
    e.fresh = false;
  }
  return kStay;
}

Outcome Type(Editor& e, std::uint8_t c) {
  if (e.length == 0) return kStay;
  if (e.fresh) {
    e.text.assign(static_cast<std::size_t>(e.length), ' ');
    e.position = 1;
    e.fresh = false;
  }
  if ((e.exitMask & exit_key::kUpperCase) != 0) c = platform::FoldUpperCase(c);
  char typed = static_cast<char>(c);
  if (e.position < e.length) {
    // Insert: what stood in the last cell falls off.
    e.text.pop_back();
    e.text.insert(static_cast<std::size_t>(e.position - 1), 1, typed);
    ++e.position;
    Redraw(e);
  } else {
    // The last cell is overwritten and the cursor stays on it.
    e.text[static_cast<std::size_t>(e.position - 1)] = typed;
    PlaceCursor(e);
    WriteText(std::string_view(&typed, 1));
    PlaceCursor(e);
  }
  return kStay;
}

struct ExtendedAction {
  std::uint8_t scan;
  Outcome (*act)(Editor&);
};

// F1 and Ctrl-F4 are answered by the input-loop head, which hides the
// text cursor around them and shows it again.
constexpr std::array<ExtendedAction, 5> kExtendedActions{{
    {scan::kHome, Home},
    {scan::kLeft, Left},
    {scan::kRight, Right},
    {scan::kEnd, End},
    {scan::kDel, Delete},
}};

struct ExitKeyBit {
  std::uint8_t code;  // scan code, or the character for Tab and Ctrl-Enter
  std::uint16_t bit;
};

constexpr std::array<ExitKeyBit, 11> kExtendedExits{{
    {scan::kShiftTab, exit_key::kShiftTab},
    {scan::kUp, exit_key::kUp},
    {scan::kDown, exit_key::kDown},
    {scan::kPgUp, exit_key::kPgUp},
    {scan::kPgDn, exit_key::kPgDn},
    {scan::kCtrlHome, exit_key::kCtrlHome},
    {scan::kCtrlEnd, exit_key::kCtrlEnd},
    {scan::kCtrlPgUp, exit_key::kCtrlPgUp},
    {scan::kCtrlPgDn, exit_key::kCtrlPgDn},
    {scan::kCtrlUp, exit_key::kCtrlUp},
    {scan::kCtrlDown, exit_key::kCtrlDown},
}};

Outcome HandleExtended(Editor& e, std::uint8_t scanCode) {
  for (const ExtendedAction& a : kExtendedActions)
    if (a.scan == scanCode) return a.act(e);
  for (const ExitKeyBit& k : kExtendedExits)
    if (k.code == scanCode) return ExitKey(e, k.bit);
  return kStay;
}

constexpr std::uint8_t kBackspace = 8, kTab = 9, kCtrlEnter = 10, kEnter = 13, kEscape = 27;

Outcome HandleCharacter(Editor& e, std::uint8_t c, const CharacterSet& accepted) {
  switch (c) {
    case kBackspace: return Backspace(e);
    case kTab: return ExitKey(e, exit_key::kTab);
    case kCtrlEnter: return ExitKey(e, exit_key::kCtrlEnter);
    case kEnter: return Leave(exit_key::kEnter);
    case kEscape: return Leave(exit_key::kEscape);
    default: return accepted.test(c) ? Type(e, c) : kStay;
  }
}

}  // namespace

CharacterSet AllCharacters() { return CharacterSet().set(); }

CharacterSet DigitCharacters() {
  CharacterSet s;
  for (int c = '0'; c <= '9'; ++c) s.set(static_cast<std::size_t>(c));
  return s;
}

CharacterSet BlankAndDigitCharacters() { return DigitCharacters().set(' '); }

int ExitCodeOfKey(bool extended, std::uint8_t code) {
  if (extended) {
    for (const ExitKeyBit& k : kExtendedExits)
      if (k.code == code) return k.bit;
    return -1;
  }
  switch (code) {
    case kTab: return exit_key::kTab;
    case kCtrlEnter: return exit_key::kCtrlEnter;
    case kEnter: return exit_key::kEnter;
    case kEscape: return exit_key::kEscape;
    default: return -1;
  }
}

std::uint16_t EditField(std::string_view value, std::string& result, std::uint8_t maxLength,
                        std::uint16_t exitMask, int helpTopic, const CharacterSet& accepted) {
  const std::string original(value);
  Editor e;
  e.length = maxLength;
  e.start = ScreenState.cursorColumn;
  e.row = ScreenState.cursorRow;
  GetBiosCursorShape(e.shapeStart, e.shapeEnd);
  e.exitMask = exitMask;
  e.helpTopic = helpTopic == 0 ? kNoHelpTopic : helpTopic;
  e.text = original.substr(0, maxLength);
  e.text.resize(maxLength, ' ');

  WriteText(e.text);
  GoTo(e.start, e.row);

  Outcome out;
  while (!out.leaves) {
    // No clicks: a field reacts to the keyboard only.
    InputEvent ev = NextEvent(kPollScreenSaver | kPollAutosave | kPollHelpKeys, e.helpTopic);
    if (ev.kind != InputEvent::Kind::kKey) continue;
    out = ev.extended ? HandleExtended(e, ev.code) : HandleCharacter(e, ev.code, accepted);
  }
  // A click made while the field was edited is dropped, not acted on by the
  // screen once the edit is over (an OK clicked then ignored would accept
  // after an Escape).
  MouseEvents.clickPending = false;

  if (out.code == exit_key::kEscape) {
    result = original;
  } else {
    std::size_t last = e.text.find_last_not_of(' ');
    result = last == std::string::npos ? std::string() : e.text.substr(0, last + 1);
  }
  return out.code;
}

}  // namespace zav::tui
