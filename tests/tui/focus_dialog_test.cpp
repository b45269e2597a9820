// The focus dialog's rules that the category and player dialogs do not use:
// an edit started again, a tick box, an item out of the ring, the wrap
// without Enter and a click area of its own.
#include "tui/focus_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_fixture.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"

namespace zav::tui {
namespace {

using testing::Click;
using testing::Extended;
using testing::Input;
using testing::kEnter;
using testing::kEscape;
using testing::Key;
using testing::kTab;

const Input kSpace = Key(' ', 0x39);
const Input kUp = Extended(scan::kUp);
Input Digit(char c) { return Key(static_cast<std::uint8_t>(c), 0); }

enum Item { kNumber = 1, kTick, kText, kOk, kCancel };

// A number that is never 0, a box that takes the text out of the ring when
// it shows ".", OK clickable one cell either side of its label.
constexpr FocusItem kItems[] = {
    {.column = 10, .row = 5, .width = 3, .status = 901, .accepts = Accepts::kDigits,
     .check = [](FocusDialog&, int, std::string& t) { return t == "0" ? EditVerdict::kRetry : KeepUnlessBlank(t); }},
    {.kind = ItemKind::kBox, .column = 10, .row = 6, .width = 1, .status = 701,
     .act = [](FocusDialog& d, int item) { d.values[item - 1] = d.values[item - 1] == "X" ? "." : "X"; }},
    {.column = 10, .row = 7, .width = 4, .status = 902,
     .skipped = [](const FocusDialog& d) { return d.values[kTick - 1] != "X"; }},
    {.kind = ItemKind::kOk, .column = 10, .row = 8, .width = 4, .status = 500, .label = "[OK]", .clickColumn = 9,
     .clickWidth = 6},
    {.kind = ItemKind::kCancel, .column = 20, .row = 8, .width = 6, .status = 902, .label = "Cancel"},
};

struct Case {
  const char* what;
  bool wrapPushesEnter;
  std::vector<Input> inputs;
  int result;
  std::vector<std::string> values;  // number, tick, text
};

class FocusDialogTest : public testing::ScreenTest {
 protected:
  void SetUp() override { UseScheme(true); }

  void Check(const Case& c) {
    SCOPED_TRACE(c.what);
    FocusDialog d;
    d.config = {.colours = {1, 15, 6, 15}, .wrapPushesEnter = c.wrapPushesEnter};
    d.items = kItems;
    d.values = {"12", "X", "ab", "", ""};
    d.accept = [](FocusDialog& dialog) {
      dialog.result = 7;
      return true;
    };
    Script(c.inputs);
    EXPECT_EQ(RunFocusDialog(d), c.result);
    EXPECT_TRUE(script().ScriptEmpty()) << "the dialog closed before its last input";
    d.values.resize(3);
    EXPECT_EQ(d.values, c.values);
  }
};

TEST_F(FocusDialogTest, ItemsAndTheirRing) {
  const Case cases[] = {
      {"a refused number is edited again, at once",
       true,
       {Digit('0'), kEnter, Digit('5'), kEnter, kEnter, kEnter},
       7,
       {"5", ".", "ab"}},
      // Space unticks the box and moves on: the text is out of the ring.
      {"a box acts on Space and the next item is skipped", true, {kEnter, kSpace, kEnter}, 7, {"12", ".", "ab"}},
      {"keys that leave a field leave a box untouched", true, {kEnter, kTab, kEscape, kEnter}, 0, {"12", "X", "ab"}},
      // Up from the number wraps to cancel; Tab comes round to the number:
      // with Enter pushed it is edited at once, without it Enter edits it.
      {"the wrap pushes Enter", true, {kUp, kTab, Digit('3'), kEnter, kEscape, kEnter}, 0,
       {"3", "X", "ab"}},
      {"the wrap without Enter", false, {kUp, kTab, kEnter, Digit('4'), kEnter, kEscape, kEnter}, 0,
       {"4", "X", "ab"}},
      {"OK answers a click beside its label", true, {kEscape, Click(14, 8)}, 7, {"12", "X", "ab"}},
      {"a click off every item does nothing", true, {kEscape, Click(16, 8), kEnter}, 0, {"12", "X", "ab"}},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(FocusDialogTest, AClickTheDialogDidNotTakeDoesNotReachTheScreenUnderIt) {
  // A dialog that does not read the mouse, a click on its OK, then
  // Escape and Enter on cancel: the screen under it must not act on it.
  FocusDialog d;
  d.config = {.colours = {1, 15, 6, 15}, .clicks = false};
  d.items = kItems;
  d.values = {"12", "X", "ab", "", ""};
  d.accept = [](FocusDialog&) { return true; };
  Script(std::vector<Input>{kEscape, Click(12, 8), kEnter});
  EXPECT_EQ(RunFocusDialog(d), 0);
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_FALSE(MouseEvents.clickPending);
}

}  // namespace
}  // namespace zav::tui
