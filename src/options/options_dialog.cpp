/*
 * Runs the options form on a FocusDialog widget, with a working copy of the settings in
 * OptionsState. OptionsDialog fills that copy and the field texts, installs the drawing and
 * accepting functions and hands control to the widget. The handlers named in kItems do the
 * editing: those of the boxes and TakeDelay change the working copy and redraw what depends on it,
 * while TakeCode just marks a code text as edited. Accept carries the copy into settings::Settings
 * and parses the marked texts. Item numbers, kItems and the values must stay in step: item n has
 * index n - 1 in both.
 */
#include "options/options_dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "settings/settings.h"
#include "storage/options_file.h"
#include "tui/drawing.h"
#include "tui/focus_dialog.h"
#include "tui/help_topics.h"
#include "tui/mouse.h"
#include "tui/palette.h"
#include "tui/status_line.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"
#include "tui/timers.h"

namespace zav::options {
namespace {

using namespace zav::platform::literals;
using settings::PrinterType;
using tui::SetColours;
using tui::WriteAt;

constexpr int kDialogHelp = tui::topic::kOptions;
constexpr std::size_t kCodeWidth = 35;

// The numbers start at 1 and follow the order of kItems, so a new entry needs the same place in
// both. Each delay field must come directly after its box, because SwitchDelay and TakeDelay reach
// the one from the other by adding or subtracting 1.
enum Item {
  kMouseBox = 1,
  kAutosaveBox,
  kAutosaveDelay,
  kScreenSaverBox,
  kScreenSaverDelay,
  kFirstPrinter,  // 6 to 10: the printer types in the order of kPrinterOrder
  kLastPrinter = kFirstPrinter + 4,
  kFirstCode,  // 11 to 16: the six code texts
  kLastCode = kFirstCode + 5,
  kRulesBox,
  kSaveBox,
  kOk,
  kCancel,
};

// The position ties a box to its type: item 6 takes index 0 and item 10 index 4. The order must
// also match the labels DrawFrame writes on rows 7 to 11.
constexpr std::array<PrinterType, 5> kPrinterOrder{PrinterType::kHpDeskJet, PrinterType::kProPrinter,
                                                   PrinterType::kEpsonLx, PrinterType::kNone,
                                                   PrinterType::kUserDefined};

// The dialog's state beside the widget's: the working copy of the settings
// and, for each code text, whether the user edited it.
struct OptionsState : tui::FocusDialog {
  settings::SettingsRecord working;
  // Once set by TakeCode, a mark stays set while the dialog lives, even if the old text is typed
  // again.
  std::array<bool, settings::kPrinterCodeCount> codeEdited{};
};

// The cast is unchecked. It holds because OptionsDialog installs these handlers on an
// OptionsState; on a plain FocusDialog it would be undefined behaviour.
OptionsState& State(tui::FocusDialog& d) { return static_cast<OptionsState&>(d); }
const OptionsState& State(const tui::FocusDialog& d) { return static_cast<const OptionsState&>(d); }

std::uint8_t FrameBackground() { return tui::Pick(tui::kDialogBackground); }
std::uint8_t FrameForeground() { return tui::Pick(tui::kBoxForeground); }

bool UserDefined(const tui::FocusDialog& d) { return State(d).working.printerType == PrinterType::kUserDefined; }

// ---- items ----------------------------------------------------------------

void Redraw(tui::FocusDialog& d, int first, int last) {
  for (int item = first; item <= last; ++item) tui::DrawItemValue(d, item);
}

void SwitchMouse(tui::FocusDialog& d, int item) {
  State(d).working.mouseWanted = !State(d).working.mouseWanted;
  tui::DrawItemValue(d, item);
}

// A delay as its field edits it: empty when off.
std::string DelayField(std::uint8_t minutes) { return minutes == 0 ? "" : std::to_string(minutes); }

// The box ticked gives the delay its default, unticked switches it off.
void SwitchDelay(tui::FocusDialog& d, int box, std::uint8_t& delay, std::uint8_t ticked) {
  // A delay of 0 is itself the off state, with no separate flag, so switching off forgets the
  // number: 30 becomes 0, and the next tick brings the default, not 30.
  delay = delay != 0 ? 0 : ticked;
  // The field is item box + 1, whose index in values is box, hence no subtraction here.
  d.values[static_cast<std::size_t>(box)] = DelayField(delay);  // the field after the box
  Redraw(d, box, box + 1);
}

// Ticking gives 15 minutes for the autosave and 3 for the screen saver.
void SwitchAutosave(tui::FocusDialog& d, int item) { SwitchDelay(d, item, State(d).working.autosaveDelay, 15); }
void SwitchScreenSaver(tui::FocusDialog& d, int item) { SwitchDelay(d, item, State(d).working.screenSaverDelay, 3); }

void ChoosePrinter(tui::FocusDialog& d, int item) {
  State(d).working.printerType = kPrinterOrder[static_cast<std::size_t>(item - kFirstPrinter)];
  // The former choice must lose its tick, so the whole group is redrawn. The six code fields
  // follow because they show their texts for the user-defined type and dots for the others.
  Redraw(d, kFirstPrinter, kLastCode);
}

void SwitchRules(tui::FocusDialog& d, int item) {
  core::Rules& rules = State(d).working.rules;
  rules = rules == core::Rules::kCurrent ? core::Rules::kClassic : core::Rules::kCurrent;
  tui::DrawItemValue(d, item);
}

void SwitchSave(tui::FocusDialog& d, int item) {
  State(d).working.saveOptions = !State(d).working.saveOptions;
  tui::DrawItemValue(d, item);
}

std::uint8_t& DelayOf(tui::FocusDialog& d, int item) {
  return item == kAutosaveDelay ? State(d).working.autosaveDelay : State(d).working.screenSaverDelay;
}

// The number typed becomes the delay; an empty field is 0, which switches
// the function off (its box then shows it).
tui::EditVerdict TakeDelay(tui::FocusDialog& d, int item, std::string& edited) {
  int minutes = 0;
  // The field is two wide and takes digits, so the result is at most 99 and fits the byte. "07"
  // gives 0, then 7, and is rewritten as "7"; "00" gives 0 and becomes an empty text.
  for (char c : edited) minutes = minutes * 10 + (c - '0');
  DelayOf(d, item) = static_cast<std::uint8_t>(minutes);
  edited = DelayField(DelayOf(d, item));
  // The box is the item just before its field, and its tick is derived from the delay.
  tui::DrawItemValue(d, item - 1);
  return tui::EditVerdict::kKeep;
}

// Any text (an empty one too) replaces the former; a text left as shown
// keeps its whole sequence on OK, however long.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The comparison needs the text from before the edit, still held in values. Trimming both sides
// keeps a visit without changes from marking a code whose shown text ends in blanks.
tui::EditVerdict TakeCode(tui::FocusDialog& d, int item, std::string& edited) {
  // The editor hands the text back without its trailing blanks.
  if (WithoutTrailingBlanks(edited) != WithoutTrailingBlanks(d.values[static_cast<std::size_t>(item - 1)]))
    State(d).codeEdited[static_cast<std::size_t>(item - kFirstCode)] = true;
  return tui::EditVerdict::kKeep;
}

// These conditions decide which fields are passed over: a delay while its box is unticked, the
// codes while the printer is not the user-defined one. They read the working copy, so a switched
// box takes effect at once.
bool AutosaveOff(const tui::FocusDialog& d) { return State(d).working.autosaveDelay == 0; }
bool ScreenSaverOff(const tui::FocusDialog& d) { return State(d).working.screenSaverDelay == 0; }
bool NoCodes(const tui::FocusDialog& d) { return !UserDefined(d); }

// The fields also end on Ctrl-Up and Ctrl-Down, which leave the focus where
// it is with no item entered.
constexpr std::uint16_t kExitMask = tui::kFieldExitMask | tui::exit_key::kCtrlUp | tui::exit_key::kCtrlDown;

constexpr tui::FocusItem Box(int column, int row, int help, void (*act)(tui::FocusDialog&, int)) {
  return {.kind = tui::ItemKind::kBox, .column = column, .row = row, .width = 1, .status = tui::kOptionBoxStatus, .helpTopic = help,
          .act = act};
}
// Delay and Code items leave the kind at its default; DrawValue knows them by their item numbers
// and not by kind.
constexpr tui::FocusItem Delay(int column, int row, int help, bool (*skipped)(const tui::FocusDialog&)) {
  return {.column = column, .row = row, .width = 2, .status = tui::kOptionNumberStatus, .exitMask = kExitMask,
          .accepts = tui::Accepts::kDigits, .helpTopic = help, .check = TakeDelay, .skipped = skipped};
}
constexpr tui::FocusItem Code(int column, int row) {
  return {.column = column, .row = row, .width = static_cast<int>(kCodeWidth), .status = tui::kPrinterCodesStatus, .exitMask = kExitMask,
          .accepts = tui::Accepts::kBlankAndDigits, .helpTopic = tui::topic::kOptionPrinterCodes, .check = TakeCode,
          .skipped = NoCodes};
}

// Each position is that of the first character inside the brackets DrawFrame writes, so a label
// and its item must move together. On row 3 the text starts at column 4 with a blank and "<",
// which puts the dot at column 6.
constexpr tui::FocusItem kItems[] = {
    Box(6, 3, tui::topic::kOptionMouse, SwitchMouse),
    Box(6, 4, tui::topic::kOptionAutosave, SwitchAutosave),
    Delay(54, 4, tui::topic::kOptionAutosave, AutosaveOff),
    Box(6, 5, tui::topic::kOptionScreenSaver, SwitchScreenSaver),
    Delay(44, 5, tui::topic::kOptionScreenSaver, ScreenSaverOff),
    Box(33, 7, tui::topic::kOptionPrinter, ChoosePrinter),
    Box(33, 8, tui::topic::kOptionPrinter, ChoosePrinter),
    Box(33, 9, tui::topic::kOptionPrinter, ChoosePrinter),
    Box(33, 10, tui::topic::kOptionPrinter, ChoosePrinter),
    Box(33, 11, tui::topic::kOptionPrinter, ChoosePrinter),
    Code(38, 12),
    Code(38, 13),
    Code(32, 14),
    Code(32, 15),
    Code(29, 16),
    Code(29, 17),
    Box(6, 18, tui::topic::kOptionRules, SwitchRules),
    Box(6, 19, tui::topic::kOptionSaveOptions, SwitchSave),
    {.kind = tui::ItemKind::kOk, .column = 23, .row = 21, .width = 12, .status = tui::kOptionsOkStatus, .label = "     OK     "},
    {.kind = tui::ItemKind::kCancel, .column = 43, .row = 21, .width = 13, .status = tui::kOptionsCancelStatus, .label = "   Annuler   "},
};

// ---- drawing --------------------------------------------------------------

std::string_view Tick(bool on) { return on ? "√"_cp : std::string_view("."); }

bool Ticked(const OptionsState& s, int item) {
  switch (item) {
    // The label offers to switch the mouse off, so the tick stands for a mouse that is not wanted.
    case kMouseBox: return !s.working.mouseWanted;
    case kAutosaveBox: return s.working.autosaveDelay != 0;
    case kScreenSaverBox: return s.working.screenSaverDelay != 0;
    case kRulesBox: return s.working.rules == core::Rules::kCurrent;
    case kSaveBox: return s.working.saveOptions;
    // The default case is for the printer items, 6 to 10, which become indexes 0 to 4. DrawValue
    // calls this for boxes alone; a delay or code item would index outside the array.
    default: return s.working.printerType == kPrinterOrder[static_cast<std::size_t>(item - kFirstPrinter)];
  }
}

// The text is two characters wide for values up to 99, so a new number covers the old one: 0 gives
// two dots, 5 a blank and the digit, 15 both digits.
std::string DelayText(std::uint8_t minutes) {
  if (minutes == 0) return "..";
  const std::string digits = std::to_string(minutes);
  return digits.size() < 2 ? " " + digits : digits;
}

// Boxes and delays are drawn from the working copy, the code texts from values. The OK and Cancel
// items match no branch, so nothing is written for them.
void DrawValue(const tui::FocusDialog& d, int item) {
  const OptionsState& s = State(d);
  const tui::FocusItem& it = kItems[item - 1];
  SetColours({FrameBackground(), tui::kBoxValue});
  if (item == kAutosaveDelay || item == kScreenSaverDelay) {
    WriteAt(it.column, it.row, DelayText(item == kAutosaveDelay ? s.working.autosaveDelay : s.working.screenSaverDelay));
  } else if (item >= kFirstCode && item <= kLastCode) {
    std::string text = UserDefined(d) ? d.values[static_cast<std::size_t>(item - 1)] : std::string(kCodeWidth, '.');
    // Padding to the full 35 characters wipes what is left of a longer text or of the dots.
    text.resize(kCodeWidth, ' ');
    WriteAt(it.column, it.row, text);
  } else if (it.kind == tui::ItemKind::kBox) {
    WriteAt(it.column, it.row, Tick(Ticked(s, item)));
  }
}

// A line of the frame: the border, the text, blanks up to the right border.
std::string FrameLine(std::string_view text) {
  // In code page 437 a character is one byte, so size equals width: 2 for the left border, the
  // text cut or padded to 71, and 2 for the right, 75 in all. Text with accents must come from a
  // _cp literal, or the right border would shift.
  std::string line(" ║"_cp);
  line += text;
  line.resize(73, ' ');
  line += "║ "_cp;
  return line;
}

void DrawFrame(tui::FocusDialog&) {
  tui::ShowTitle(tui::kOptionsTitle);
  SetColours({FrameBackground(), FrameForeground()});
  WriteAt(2, 1, tui::BoxLine("╔"_cp, "═"_cp, 71, "╗"_cp));
  // The empty rows come before the labels. Rows 8 to 11, 13, 15, 17 and 21 get their text without
  // a border of its own and rely on the one drawn here.
  for (int row = 2; row <= 22; ++row) WriteAt(2, row, FrameLine(""));
  WriteAt(2, 23, tui::BoxLine("╚"_cp, "═"_cp, 71, "╝"_cp));
  WriteAt(2, 3, FrameLine(" <.> Désactiver la souris"_cp));
  WriteAt(2, 4, FrameLine(" <.> Sauvetage automatique sur disque toutes les <..> minutes"_cp));
  WriteAt(2, 5, FrameLine(" <.> Mettre l'écran en veilleuse après <..> minutes d'inactivité"_cp));
  WriteAt(2, 7, FrameLine("     Imprimante installée : <.> HP DeskJet générique (5xx)"_cp));
  WriteAt(32, 8, "<.> IBM générique (ProPrinter)"_cp);
  WriteAt(32, 9, "<.> EPSON générique (LX/FX)"_cp);
  WriteAt(32, 10, "<.> Aucune"_cp);
  WriteAt(32, 11, "<.> Autre (voir codes ci-dessous)"_cp);
  // The code fields open with "<" and have no closing bracket.
  WriteAt(2, 12, FrameLine("     Caractères compressés Oui : <"_cp));
  WriteAt(31, 13, "Non : <");
  WriteAt(2, 14, FrameLine("     Caractères gras Oui : <"_cp));
  WriteAt(25, 15, "Non : <");
  WriteAt(2, 16, FrameLine("     Soulignement Oui : <"));
  WriteAt(22, 17, "Non : <");
  WriteAt(2, 18, FrameLine(" <.> Règles actuelles (sets en 11 points, matches de poule par tours)"_cp));
  WriteAt(2, 19, FrameLine(" <.> Enregistrer les options à la fin du programme"_cp));
  WriteAt(22, 21, "<     OK     >");
  WriteAt(42, 21, "<   Annuler   >");
  tui::PaintShadow(77, 2, 23, 0, 0);
  SetColours({FrameBackground(), tui::kBoxTitle});
  WriteAt(35, 1, " Options ");
}

void DrawWaitBox() {
  SetColours({tui::Pick(tui::kSplashBackground), tui::Pick(tui::kSplashLogo)});
  WriteAt(22, 11, tui::BoxLine("╔"_cp, "═"_cp, 32, "╗"_cp));
  WriteAt(22, 12, " ║   Veuillez patienter, svp...   ║ "_cp);
  WriteAt(22, 13, tui::BoxLine("╚"_cp, "═"_cp, 32, "╝"_cp));
  tui::PaintShadow(58, 12, 13, 24, 36);
}

// ---- OK -------------------------------------------------------------------

void ApplyMouse(bool wanted) {
  // An unchanged wish ends here, so OK pressed for another option does not restart the mouse.
  if (wanted == settings::Settings.mouseWanted) return;
  settings::Settings.mouseWanted = wanted;
  // The driver's state from before is put back either way; a mouse that
  // cannot start stays wanted, only out of use.
  tui::ReleaseMouse();
  if (wanted) tui::InitMouse();
}

// Both delays are stored before the timers are touched: the timer calls take no arguments, so the
// new values must already be in Settings. If neither delay changed, the timers are left running as
// they are.
void ApplyDelays(std::uint8_t autosave, std::uint8_t screenSaver) {
  if (autosave == settings::Settings.autosaveDelay && screenSaver == settings::Settings.screenSaverDelay) return;
  settings::Settings.autosaveDelay = autosave;
  settings::Settings.screenSaverDelay = screenSaver;
  if (tui::TimersOff())
    tui::ReleaseTimers();
  else
    tui::PrepareTimers();
}

bool Accept(tui::FocusDialog& d) {
  OptionsState& s = State(d);
  // The message goes up before the work it announces.
  DrawWaitBox();
  ApplyMouse(s.working.mouseWanted);
  ApplyDelays(s.working.autosaveDelay, s.working.screenSaverDelay);
  settings::Settings.printerType = s.working.printerType;
  // An unmarked code keeps its stored sequence, since its shown text may have been cut to 35
  // characters. The printer type is not looked at, so a code edited under the user-defined type is
  // stored even when another type is chosen before OK.
  for (std::size_t code = 0; code < settings::kPrinterCodeCount; ++code)
    if (s.codeEdited[code]) settings::Settings.printerCodes[code] = storage::ParseCodeText(d.values[kFirstCode - 1 + code]);
  settings::Settings.saveOptions = s.working.saveOptions;
  // Read where a result is checked, a match list made or a ranking built:
  // what exists already stays as it is.
  settings::Settings.rules = s.working.rules;
  d.result = 1;
  return true;
}

}  // namespace

void OptionsDialog() {
  OptionsState d;
  d.working = settings::Settings;
  d.config = {.colours = {FrameBackground(), tui::kBoxValue, tui::Pick(tui::kDialogFocus), tui::kFocusForeground},
              .helpTopic = kDialogHelp,
              .clicks = false};
  d.items = kItems;
  // There is one text for each item, boxes and buttons included, so that the index is the item
  // number less 1 throughout. Here the delay and code fields alone are given a text.
  d.values.resize(std::size(kItems));
  d.values[kAutosaveDelay - 1] = DelayField(d.working.autosaveDelay);
  d.values[kScreenSaverDelay - 1] = DelayField(d.working.screenSaverDelay);
  for (std::size_t code = 0; code < settings::kPrinterCodeCount; ++code)
    d.values[kFirstCode - 1 + code] = storage::FormatCodeText(d.working.printerCodes[code]).substr(0, kCodeWidth);
  d.draw = DrawFrame;
  d.drawValue = DrawValue;
  d.accept = Accept;
  tui::RunFocusDialog(d);
}

}  // namespace zav::options
