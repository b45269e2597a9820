/*
 * Plays scripted key presses into the options dialog and checks what it draws, where the focus
 * goes and what ends up in the global Settings. Inputs and Then callbacks are queued before
 * OptionsDialog is called, because the dialog consumes them while it runs and returns when a
 * queued key closes it. Callbacks therefore see the screen between two inputs, whereas Settings,
 * timers and mouse state are compared after the return. Items are numbered from 1 in the order of
 * kCells, with 19 for OK and 20 for Annuler.
 */
#include "options/options_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/ticks.h"
#include "settings/settings.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/input_loop.h"
#include "tui/mouse.h"
#include "tui/timers.h"

namespace zav::options {
namespace {

using testing::Extended;
using testing::Input;
using testing::kEnter;
using testing::kEscape;
using testing::Key;
using testing::kTab;
using settings::PrinterType;
using settings::Settings;
namespace scan = tui::scan;

const Input kSpace = Key(' ', 0x39);
const Input kShiftTab = Extended(scan::kShiftTab);
const Input kUp = Extended(scan::kUp);
const Input kDown = Extended(scan::kDown);
const Input kPgUp = Extended(scan::kPgUp);
const Input kPgDn = Extended(scan::kPgDn);
const Input kCtrlUp = Extended(scan::kCtrlUp);

// The scan code is 0 for these keys, so the dialog has to recognise them by their character alone.
std::vector<Input> Typed(std::string_view text) {
  std::vector<Input> keys;
  for (char c : text) keys.push_back(Key(static_cast<std::uint8_t>(c), 0));
  return keys;
}

// Appends code by code, so zero bytes and codes above 127 survive: {27, 45, 0} gives three bytes,
// where a string literal passed as a C string would end at the 0.
std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

// A cell of each item, in item order.
constexpr int kCells[][2] = {{6, 3},  {6, 4},  {54, 4}, {6, 5},  {44, 5},  {33, 7},  {33, 8},
                             {33, 9}, {33, 10}, {33, 11}, {38, 12}, {38, 13}, {32, 14}, {32, 15},
                             {29, 16}, {29, 17}, {6, 18}, {6, 19}, {23, 21}, {43, 21}};

class OptionsDialogTest : public testing::ScreenTest {
 protected:
  // Focus() compares with an attribute of the colour scheme, so tests that check the focus rely on
  // this choice; the mono dump does not.
  void SetUp() override {
    UseScheme(true);
    tui::PrepareTimers();
  }

  // The item with the focus bar (colour scheme: 6 / 15), 0 when none.
  int Focus() {
    // One cell per item is enough to recognise the bar. The index is turned into an item number,
    // so a hit on {29, 16}, index 14, returns 15.
    for (int k = 0; k < static_cast<int>(std::size(kCells)); ++k)
      if (Attr(kCells[k][0], kCells[k][1]) == 0x6F) return k + 1;
    return 0;
  }

  // Runs the dialog on the inputs (the last one closes it), noting the
  // focus after each of the others.
  std::vector<int> Run(const std::vector<Input>& inputs) {
    // Gives one focus fewer than there are inputs: after the last one the dialog is gone and its
    // bar can no longer be read. The callbacks write to this local by reference, which works
    // because OptionsDialog consumes the script before the function returns.
    std::vector<int> foci;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      Script(std::vector{inputs[i]});
      if (i + 1 < inputs.size()) script().Then([&] { foci.push_back(Focus()); });
    }
    OptionsDialog();
    EXPECT_TRUE(script().ScriptEmpty());
    return foci;
  }

  static std::vector<Input> Join(std::initializer_list<std::vector<Input>> parts) {
    std::vector<Input> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  static std::vector<Input> Repeat(const Input& in, int n) { return std::vector<Input>(static_cast<std::size_t>(n), in); }

  // The callback is queued ahead of Run's keys, so the dump shows the dialog as it opens, before
  // Escape moves the focus. Closing through Annuler leaves Settings as the caller prepared them.
  std::string Opened() {
    std::string dump;
    script().Then([&] { dump = testing::FullDump(); });
    Run({kEscape, kEnter});
    return dump;
  }
};

TEST_F(OptionsDialogTest, LooksAsDrawnWithTheDefaultsAndWithAUserDefinedPrinter) {
  testing::ExpectGolden("options_dialog_colour.txt", Opened());
  Settings.mouseWanted = false;
  Settings.autosaveDelay = 5;
  Settings.screenSaverDelay = 0;
  Settings.printerType = PrinterType::kUserDefined;
  Settings.printerCodes = {Bytes({27, 15}), Bytes({18}), Bytes({27, 69}), Bytes({27, 70}), Bytes({27, 45, 1}),
                           std::string(20, '\xC8')};  // 20 times 200: longer than the field
  Settings.saveOptions = false;
  Settings.rules = core::Rules::kCurrent;
  testing::ExpectGolden("options_dialog_user_colour.txt", Opened());
  UseScheme(false);
  settings::ResetSettings();
  testing::ExpectGolden("options_dialog_mono.txt", Opened());
}

TEST_F(OptionsDialogTest, TheFocusSkipsWhatIsNotInUse) {
  struct Case {
    const char* what;
    void (*setup)();
    std::vector<Input> inputs;
    std::vector<int> foci;
  };
  // Each number is the focus after the input at the same position. With a predefined printer items
  // 11 to 16 are out of the ring, so Tab goes from 10 to 17, and from 20 it wraps to 1. Space on a
  // box also moves on: unticking item 2 removes its delay field 3 and lands on 4, while ticking it
  // again lands on 3.
  const Case cases[] = {
      {"defaults: no codes", [] {}, Repeat(kTab, 14), {2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 1}},
      {"defaults backwards", [] {}, Repeat(kShiftTab, 6), {20, 19, 18, 17, 10, 9}},
      {"both delays off",
       [] {
         Settings.autosaveDelay = 0;
         Settings.screenSaverDelay = 0;
       },
       Join({Repeat(kTab, 3), Repeat(kUp, 3)}), {2, 4, 6, 4, 2, 1}},
      {"a user-defined printer: the codes in the ring", [] { Settings.printerType = PrinterType::kUserDefined; },
       Join({Repeat(kTab, 17), Repeat(kShiftTab, 3)}),
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 17, 16, 15}},
      {"unticking the autosave takes its delay out, ticking it puts 15 back", [] {},
       {kTab, kSpace, kShiftTab, kSpace, kTab}, {2, 4, 2, 3, 4}},
      {"choosing Autre brings the codes in", [] {},
       Join({Repeat(kTab, 9), {kSpace}, {kTab}}), {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"page keys and Escape", [] {}, {kPgDn, kPgUp, kEscape, kTab, kDown}, {19, 1, 20, 1, 2}},
      {"the rules box between the printers and the last box", [] {},
       Join({{kPgDn}, Repeat(kUp, 3), {kDown, kSpace, kShiftTab, kSpace}}), {19, 18, 17, 10, 17, 18, 17, 18}},
      {"Ctrl-Up leaves a field with the focus in place, Enter enters it again", [] {},
       {kTab, kTab, kCtrlUp, kEnter, kDown}, {2, 3, 3, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Settings are global, so without the reset a case would inherit the setup of the one before
    // it.
    settings::ResetSettings();
    c.setup();
    std::vector<Input> inputs = c.inputs;
    inputs.insert(inputs.end(), {kEscape, kEnter});
    // Taken after setup, so the comparison below covers what the dialog changed and not what the
    // case prepared.
    const settings::SettingsRecord before = Settings;
    std::vector<int> foci = Run(inputs);
    // Run also reports the focus after the added Escape. With 14 Tabs there are 16 inputs and 15
    // foci, and the last one is cut off here.
    foci.resize(c.foci.size());
    EXPECT_EQ(foci, c.foci);
    EXPECT_TRUE(Settings == before);  // Annuler
  }
}

// Enter in a field stores its text and moves to the next item, which is why few Tabs are needed.
// Two Tabs reach 3, Enter goes to 4, Tab to 5, Enter to 6 and four Tabs to 10. Space there selects
// Autre and enters code field 11; six codes with Enter lead to 17, and the two Spaces to 18 and
// then OK.
TEST_F(OptionsDialogTest, OkAppliesEverySettingAndTheDelaysAtOnce) {
  // Autosave 1, screen saver 1, Autre with six codes, saving off.
  Run(Join({{kTab, kTab}, Typed("1"), {kEnter, kTab}, Typed("1"), {kEnter},  // delays
            Repeat(kTab, 4), {kSpace},                                           // 10: Autre
            Typed("27 15"), {kEnter}, Typed("18"), {kEnter}, Typed("27 69"), {kEnter}, Typed("27 70"), {kEnter},
            Typed("27 45 1"), {kEnter}, Typed("27 45 0"), {kEnter},
            {kSpace, kSpace}, {kEnter}}));  // 17 ticked, 18 unticked, OK
  EXPECT_EQ(Settings.autosaveDelay, 1);
  EXPECT_EQ(Settings.screenSaverDelay, 1);
  EXPECT_EQ(Settings.printerType, PrinterType::kUserDefined);
  EXPECT_EQ(Settings.printerCodes, (settings::PrinterCodes{Bytes({27, 15}), Bytes({18}), Bytes({27, 69}), Bytes({27, 70}),
                                                      Bytes({27, 45, 1}), Bytes({27, 45, 0})}));
  EXPECT_FALSE(Settings.saveOptions);
  EXPECT_EQ(Settings.rules, core::Rules::kCurrent);
  EXPECT_TRUE(Settings.mouseWanted);
  // The timers run with the new delays from now on.
  EXPECT_EQ(tui::TimerState.autosaveThreshold, 1080);
  // The threshold counts 1080 ticks per minute, that is 18 a second for 60 seconds; a delay of 3
  // gives the 3240 checked in the next test.
  EXPECT_EQ(tui::TimerState.screenSaverThreshold, 1080);
  EXPECT_NE(platform::CurrentTickHandler(), nullptr);
}

TEST_F(OptionsDialogTest, BothDelaysOffRemoveTheTickHandlerAndOneOnInstallsItAgain) {
  // The boxes untick both delays, PgDn goes to OK.
  Run({kTab, kSpace, kSpace, kPgDn, kEnter});
  EXPECT_EQ(Settings.autosaveDelay, 0);
  EXPECT_EQ(Settings.screenSaverDelay, 0);
  EXPECT_EQ(platform::CurrentTickHandler(), nullptr);
  // Starts from both delays off, so the delay fields are skipped and the second Tab lands on 4.
  // Ticking that box fills in 3 without any typing.
  Run({kTab, kTab, kSpace, kPgDn, kEnter});  // 1, 2, 4 ticked: 3 minutes
  EXPECT_EQ(Settings.screenSaverDelay, 3);
  EXPECT_EQ(tui::TimerState.screenSaverThreshold, 3240);
  EXPECT_NE(platform::CurrentTickHandler(), nullptr);
  // An empty delay field is 0 too: its box shows it unticked.
  Settings.screenSaverDelay = 0;
  Settings.autosaveDelay = 15;
  std::string box;
  // Two Tabs reach the autosave field holding "15"; one Del per digit empties it, and Enter leaves
  // it so that the box is redrawn before it is read.
  Script(Join({{kTab, kTab}, {Extended(scan::kDel), Extended(scan::kDel)}, {kEnter}}));
  script().Then([&] { box = Text(5, 4, 3); });
  Script(std::vector{kPgDn, kEnter});
  OptionsDialog();
  EXPECT_EQ(box, "<.>");
  EXPECT_EQ(Settings.autosaveDelay, 0);
  EXPECT_EQ(platform::CurrentTickHandler(), nullptr);
}

TEST_F(OptionsDialogTest, AnnulerAndEscapeKeepEverySetting) {
  Settings.printerType = PrinterType::kUserDefined;
  Settings.printerCodes[settings::kCompressedOn] = Bytes({27, 15});
  const settings::SettingsRecord before = Settings;
  // The mouse unticked, the autosave off, then Escape in the first code text
  // after typing: its text comes back and the focus goes to Annuler.
  std::string shown;
  // The first Space acts on item 1 and the second on item 2, which takes field 3 out and lands on
  // 4. Seven Tabs then reach 11, the first code field, in the ring because the printer is
  // user-defined.
  Script(Join({{kSpace, kSpace}, Repeat(kTab, 7), Typed("99"), {kEscape}}));
  script().Then([&] {
    shown = Text(38, 12, 6);
    EXPECT_EQ(Focus(), 20);
  });
  Script(std::vector{kEnter});
  OptionsDialog();
  EXPECT_EQ(shown, "27 15 ");
  EXPECT_TRUE(Settings == before);
}

// The 35 visible characters hold just nine of the twenty codes, so rebuilding an untouched field
// from its display would lose eleven. The expected values require the original bytes to be kept
// unless the text was edited.
TEST_F(OptionsDialogTest, ACodeTextLeftAsShownKeepsItsWholeSequence) {
  Settings.printerType = PrinterType::kUserDefined;
  const std::string longCodes(20, '\xC8');  // "200 " twenty times: 80 characters, 35 shown
  Settings.printerCodes = {longCodes, Bytes({18}), longCodes, "", "", ""};
  // Every code field entered and left with Enter, the third one retyped.
  Run(Join({Repeat(kTab, 10), {kEnter, kEnter}, Typed("27 69 "), {kEnter, kEnter, kEnter, kEnter, kPgDn, kEnter}}));
  // Entered and left without typing, so all twenty bytes must still be there.
  EXPECT_EQ(Settings.printerCodes[settings::kCompressedOn], longCodes);
  EXPECT_EQ(Settings.printerCodes[settings::kCompressedOff], Bytes({18}));
  EXPECT_EQ(Settings.printerCodes[settings::kBoldOn], Bytes({27, 69}));
  EXPECT_EQ(Settings.printerCodes[settings::kBoldOff], "");
}

// The box of item 1 works in reverse: it shows the tick when the mouse is to be off, and OK then
// sets mouseWanted to false. The pointer must keep showing while the dialog waits, since the
// change takes effect with OK.
TEST_F(OptionsDialogTest, TheMouseSwitchedOffAndOnKeepsTheScreenContract) {
  ASSERT_TRUE(tui::MouseInfo.inUse);
  const std::string before = testing::FullDump();
  const int hidden = platform::MouseDriver.hideCount;
  bool shownWhileWaiting = false;
  std::string box;
  Script(std::vector{kSpace, kPgDn});
  script().Then([&] {
    shownWhileWaiting = tui::MouseShowing();
    box = Text(5, 3, 3);
  });
  // PgDn has already put the focus on OK, so this single Enter accepts. A lone input adds no focus
  // callback of its own.
  Run({kEnter});
  EXPECT_TRUE(shownWhileWaiting);
  EXPECT_EQ(box, "<√>");
  EXPECT_FALSE(Settings.mouseWanted);
  EXPECT_FALSE(tui::MouseInfo.inUse);
  EXPECT_EQ(testing::FullDump(), before);

  Run({kSpace, kPgDn, kEnter});
  EXPECT_TRUE(Settings.mouseWanted);
  EXPECT_TRUE(tui::MouseInfo.inUse);
  // The hide count must be back at its starting value after switching off and on again; an
  // unbalanced hide or show would change it.
  EXPECT_EQ(platform::MouseDriver.hideCount, hidden);
  EXPECT_FALSE(tui::MouseShowing());
  EXPECT_EQ(testing::FullDump(), before);
}

// The help hooks are lambdas without captures, so they reach their list through this static. It
// outlives a test, hence the clear() at the start of each one using it.
std::vector<int>& HelpTopics() {
  static std::vector<int> topics;
  return topics;
}

TEST_F(OptionsDialogTest, StatusLinesAndHelpTopicsFollowTheFocus) {
  std::vector<std::string> status;
  HelpTopics().clear();
  tui::SetHelpHooks([](int topic) { HelpTopics().push_back(topic); }, nullptr);
  const Input kF1 = Extended(scan::kF1);
  // Visits items 1, 2, 3, 3, 19 and 20, noting the status line after each key. F1 leaves the focus
  // where it is, so the third and fourth lines are the same.
  for (const Input& in : {kF1, kTab, kTab, kF1, kPgDn, kTab}) {
    Script(std::vector{in});
    script().Then([&] { status.push_back(Text(1, 24, 30)); });
  }
  Script(std::vector{kF1, kEscape, kEnter});
  OptionsDialog();
  // The hooks are global as well and would otherwise go on recording topics in later tests.
  tui::SetHelpHooks(nullptr, nullptr);
  EXPECT_EQ(HelpTopics(), (std::vector<int>{859, 868, 826}));
  ASSERT_EQ(status.size(), 6u);
  const char* starts[] = {"Pressez ENTER", "Pressez ENTER", "Entrez un nombre", "Entrez un nombre",
                          "Enregistrer les options", "Retourner au menu principal"};
  // rfind with position 0 can match only at the start, which makes this a prefix test; the rest of
  // the status line is not compared.
  for (std::size_t i = 0; i < status.size(); ++i) EXPECT_EQ(status[i].rfind(starts[i], 0), 0u) << status[i];
}

// The rules box has its own line of the manual and the boxes' status line.
TEST_F(OptionsDialogTest, TheRulesBoxHasItsTopicAndStatusLine) {
  HelpTopics().clear();
  tui::SetHelpHooks([](int topic) { HelpTopics().push_back(topic); }, nullptr);
  std::string status;
  // PgDn goes to OK at 19 and two Ups lead back over 18 to the rules box at 17, where F1 asks for
  // its topic.
  Script(std::vector{kPgDn, kUp, kUp, Extended(scan::kF1)});
  script().Then([&] {
    status = Text(0, 24, 80);
    EXPECT_EQ(Focus(), 17);
  });
  Script(std::vector{kEscape, kEnter});
  OptionsDialog();
  tui::SetHelpHooks(nullptr, nullptr);
  EXPECT_EQ(HelpTopics(), (std::vector<int>{848}));
  EXPECT_EQ(status.rfind(" Pressez ENTER ou BARRE D'ESPACEMENT pour (dé)sélectionner l'option", 0), 0u) << status;
}

}  // namespace
}  // namespace zav::options
