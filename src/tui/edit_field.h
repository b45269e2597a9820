// The one field editor: edits a bounded string in place at the cursor, in
// the current colours, within a fixed width, and leaves on Enter, Escape or
// one of the keys of its exit mask so that the dialog can move its focus.
// Texts are code page 437 bytes.
#pragma once
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace zav::tui {

// Bits of the exit mask. Each leaving key returns its own bit as the exit
// code; Enter always leaves with 0 and Escape with kEscape (4).
namespace exit_key {
inline constexpr std::uint16_t kUpperCase = 1;  // not a key: fold typed letters
inline constexpr std::uint16_t kEscape = 4, kCtrlEnd = 8, kCtrlHome = 16, kCtrlPgDn = 32, kCtrlPgUp = 64,
                               kCtrlDown = 128, kCtrlUp = 256, kCtrlEnter = 512, kShiftTab = 1024,
                               kTab = 2048, kPgDn = 4096, kPgUp = 8192, kDown = 16384, kUp = 32768;
inline constexpr std::uint16_t kEnter = 0;
}  // namespace exit_key

// What the dialogs pass: Tab, Shift-Tab, Up, Down, PgUp, PgDn, Ctrl-Home,
// Ctrl-End, Ctrl-PgUp, Ctrl-PgDn; the second one also upper-cases.
inline constexpr std::uint16_t kFieldExitMask =
    exit_key::kTab | exit_key::kShiftTab | exit_key::kUp | exit_key::kDown | exit_key::kPgUp | exit_key::kPgDn |
    exit_key::kCtrlHome | exit_key::kCtrlEnd | exit_key::kCtrlPgUp | exit_key::kCtrlPgDn;
static_assert(kFieldExitMask == 64632);
inline constexpr std::uint16_t kUpperCaseFieldExitMask = kFieldExitMask | exit_key::kUpperCase;

// One flag per character code.
using CharacterSet = std::bitset<256>;
CharacterSet AllCharacters();
CharacterSet DigitCharacters();          // 0 to 9
CharacterSet BlankAndDigitCharacters();  // the blank and 0 to 9

// The exit code a key would leave a field with (Enter 0, Escape 4, the
// keys of the mask table), or -1 for any other key.
int ExitCodeOfKey(bool extended, std::uint8_t code);

// Edits `value` at the cursor in a field of `maxLength` cells. On Enter or
// a key of `exitMask`, `result` gets the text without its trailing blanks;
// on Escape it gets `value` as it was. Returns the exit code. F1 opens
// `helpTopic` unless it is 0. The caller shows the cursor before and hides
// it after (ShowFieldCursor, HideFieldCursor).
std::uint16_t EditField(std::string_view value, std::string& result, std::uint8_t maxLength,
                        std::uint16_t exitMask, int helpTopic, const CharacterSet& accepted);

}  // namespace zav::tui
