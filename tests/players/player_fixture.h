// Shared by the player dialog and management menu tests: an empty
// tournament, the mouse in use, the scheme chosen, reported errors
// recorded, players made to measure and the keys the scripts use.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "core/report.h"
#include "support/script_console.h"
#include "platform/text.h"
#include "support/cp437_text.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/input_loop.h"
#include "tui/mouse.h"
#include "tui/status_texts.h"
#include "tui/timers.h"

namespace zav::players::testing {

inline std::vector<std::uint16_t> reportedErrors;
inline void RecordError(std::uint16_t code) { reportedErrors.push_back(code); }

using zav::testing::Cp437;

// Extended scan codes.
namespace key = tui::scan;

// One scripted input: a key (extended when character is 0), typed text or a
// click.
struct Input {
  enum Kind { kKey, kText, kClick } kind = kKey;
  std::uint8_t character = 0, scan = 0;
  const char* text = nullptr;
  int column = 0, row = 0;
};
inline Input K(std::uint8_t character, std::uint8_t scan) { return {Input::kKey, character, scan, nullptr, 0, 0}; }
inline Input X(std::uint8_t scan) { return K(0, scan); }
inline Input T(const char* text) { return {Input::kText, 0, 0, text, 0, 0}; }
inline Input C(int column, int row) { return {Input::kClick, 0, 0, nullptr, column, row}; }
inline const Input kEnter = K(13, 0x1C), kEsc = K(27, 1), kTab = K(9, 0x0F), kBackspace = K(8, 0x0E);
inline const Input kYes = K('o', 0x18), kNo = K('n', 0x31);

class PlayerScreenTest : public zav::testing::ScreenTest {
 protected:
  void Feed(const std::vector<Input>& inputs) {
    for (const Input& in : inputs) {
      if (in.kind == Input::kText)
        Type(in.text);
      else if (in.kind == Input::kClick)
        script().Click(in.column, in.row);
      else
        script().Key(in.character, in.scan);
    }
  }

  void SetUp() override { UseScheme(true); }
  void UseScheme(bool colours) {
    ScreenTest::UseScheme(colours);
    core::SetAllocationBudget(-1);
    reportedErrors.clear();
    core::SetErrorReporter(RecordError);
  }

  // A category in use, without players.
  core::CategoryRecord& UseCategory(int n, std::string_view name, core::Situation situation) {
    core::CategoryRecord& c = core::Category(n);
    c.name.assign(name);
    c.situation = situation;
    return c;
  }
  // Appends a player and counts him, as registration would.
  core::PlayerRecord* AddPlayer(core::CategoryRecord& c, std::string_view last, std::string_view first,
                                bool inRunning = true) {
    auto* p = core::NewRecord<core::PlayerRecord>();
    p->lastName.assign(last);
    p->firstName.assign(first);
    p->inRunning = inRunning ? 1 : 0;
    core::AppendPlayer(c, p);
    ++c.registeredCount;
    if (inRunning) ++c.inRunningCount;
    return p;
  }
  // Appends a match and counts it; played matches get a first set.
  core::MatchRecord* AddMatch(core::CategoryRecord& c, core::PlayerRecord* a, core::PlayerRecord* b,
                              bool played) {
    auto* m = core::NewRecord<core::MatchRecord>();
    m->player1 = a;
    m->player2 = b;
    if (played) m->setScores[0] = {21, 15};
    core::AppendMatch(c, m);
    ++c.matchCount;
    if (!played) ++c.unplayedCount;
    return m;
  }

  platform::ScriptConsole& Ext(std::uint8_t scan) { return script().Key(0, scan); }
  platform::ScriptConsole& Enter() { return script().Key(zav::testing::kEnter); }
  platform::ScriptConsole& Esc() { return script().Key(zav::testing::kEscape); }
  platform::ScriptConsole& Type(std::string_view utf8) { return script().Text(utf8); }

  // The bytes of a screen row.
  std::string Bytes(int column, int row, int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += static_cast<char>(script().CharAt(column + i, row));
    return s;
  }
  std::string StatusLine() { return Bytes(0, 24, tui::kStatusWidth); }
  std::string Title() { return Bytes(26, 0, tui::kTitleWidth); }
  static std::string StatusOf(int n) { return std::string(tui::StatusText(n)); }
  static std::string TitleOf(int n) { return std::string(tui::TitleText(n)); }
};

}  // namespace zav::players::testing
