/*
 * Draws a fixed text frame, writes the current figures into its blanks and waits for a key that
 * closes it. ShowDebugBox gets the figures through ReadDebugFigures, which calls whatever source
 * gSource points to, and passes them to DrawValues. Mouse and hardware texts come straight from
 * the tui state instead, so replacing the source does not change them. Colours are set before each
 * group of writes, so the order of the drawing steps matters.
 */
#include "help/debug_box.h"

#include <string>
#include <string_view>

#include "core/records.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "storage/file_result.h"
#include "tui/detection.h"
#include "tui/drawing.h"
#include "tui/error_box.h"
#include "tui/help_topics.h"
#include "tui/modal_screen.h"
#include "tui/mouse.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"
#include "tui/status_numbers.h"

namespace zav::help {

using namespace platform::literals;

namespace {

constexpr int kColumn = 6;
// An extended key code: it counts only together with the event's extended flag.
constexpr std::uint8_t kAltO = 0x18;

// Rows 1 to 20 of the box; row 21 is an empty side line, 22 the button's,
// 23 the bottom edge.
constexpr std::string_view kLines[] = {
    " ╔════════════════════════════════════════════════════════════════╗ "_cp,
    " ║                                                                ║ "_cp,
    " ║  HARDWARE                                                      ║ "_cp,
    " ║     Type d'ordinateur :                                        ║ "_cp,
    " ║     Carte vidéo :                                              ║ "_cp,
    " ║     Moniteur    :                                              ║ "_cp,
    " ║  SOURIS                                                        ║ "_cp,
    " ║     Type :                                                     ║ "_cp,
    " ║     Version :                                                  ║ "_cp,
    " ║     Compteur de curseur :                                      ║ "_cp,
    " ║  MEMOIRE                                                       ║ "_cp,
    " ║     Mémoire disponible (bytes)             :                   ║ "_cp,
    " ║     Plus grand bloc allouable (bytes)      :                   ║ "_cp,
    " ║     Nombre de joueurs allouables           :                   ║ "_cp,
    " ║     Nombre de matches allouables           :                   ║ "_cp,
    " ║     Nombre de joueurs extraits allouables  :                   ║ "_cp,
    " ║     CS :           DS :           SS :           SP :          ║ "_cp,
    " ║  DISQUE                                                        ║ "_cp,
    " ║     Espace libre sur le disque (Kb) :                          ║ "_cp,
    " ║     Nom de fichier courant :                                   ║ "_cp,
    " ║                                                                ║ "_cp,
    " ║                         <            >                         ║ "_cp,
    " ╚════════════════════════════════════════════════════════════════╝ "_cp,
};
// The last column a value may use, inside the right edge.
constexpr int kLastValueColumn = 71;

// The known flags travel with the figures, so that a failed query can be shown as such and not as
// a zero.
DebugFigures ReadSystemFigures() {
  DebugFigures f;
  f.memoryKnown = platform::FreeMemory(f.freeMemory, f.largestBlock);
  f.diskKnown = platform::FreeDiskSpace(".", f.freeDiskBytes);
  const platform::Registers r = platform::CurrentRegisters();
  f.cs = r.cs, f.ds = r.ds, f.ss = r.ss, f.sp = r.sp;
  return f;
}

// Never null: it starts on the system reader, and the setter puts that reader back when given
// null.
DebugFigures (*gSource)() = ReadSystemFigures;

std::string Hex4(std::uint16_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s(4, '0');
  // Fills from the right, one hexadecimal digit for each four bits. 0x2F writes F, then 2, then
  // two zeros, giving "002F", so the width stays at four.
  for (int i = 3; i >= 0; --i, value >>= 4) s[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return s;
}

// Cuts the text at the last value column, so a long one cannot overwrite the frame. From column 54
// there is room for 71 - 54 + 1 = 18 characters.
void Value(int column, int row, std::string_view text) {
  tui::WriteAt(column, row, text.substr(0, static_cast<std::size_t>(kLastValueColumn - column + 1)));
}

// One flag covers all the memory rows, including the counts divided out of freeMemory, so they
// turn to "?" together.
void Count(int column, int row, const DebugFigures& f, std::uint64_t value) {
  Value(column, row, f.memoryKnown ? std::to_string(value) : std::string("?"));
}

// The positions are screen cells tied to the labels in kLines: entry i is drawn on row i + 1 from
// column 6. The machine label's colon falls in column 31, so its value starts at 33 after one
// blank. Moving a label means moving its value here.
void DrawValues(const DebugFigures& f) {
  const tui::DetectionTexts& d = tui::Detected;
  Value(33, 4, d.machine);
  Value(27, 5, d.adapter);
  Value(27, 6, d.display);
  const bool mouse = tui::MouseInfo.inUse;
  Value(20, 8, mouse ? d.mouseType : "(Driver désactivé ou Erreur de détection)"_cp);
  Value(23, 9, mouse ? d.mouseVersion : "?");
  // The counter is asked of drivers above version 7.01 only.
  const int version = tui::MouseInfo.versionMajor * 100 + tui::MouseInfo.versionMinor;
  Value(35, 10, mouse && version > 701 ? std::to_string(tui::MouseInfo.cursorCounter) : "?");
  Count(54, 12, f, f.freeMemory);
  Count(54, 13, f, f.largestBlock);
  // An estimate from the total free memory and the bare record size; allocation overhead and
  // fragmentation are not counted.
  Count(54, 14, f, f.freeMemory / sizeof(core::PlayerRecord));
  Count(54, 15, f, f.freeMemory / sizeof(core::MatchRecord));
  Count(54, 16, f, f.freeMemory / sizeof(core::PlayerRefNode));
  Value(18, 17, Hex4(f.cs));
  Value(33, 17, Hex4(f.ds));
  Value(48, 17, Hex4(f.ss));
  Value(63, 17, Hex4(f.sp));
  // Whole kilobytes, rounded down: 2047 bytes show as 1.
  Value(47, 19, f.diskKnown ? std::to_string(f.freeDiskBytes / 1024) : std::string("(Erreur)"));
  Value(38, 20, storage::LastFileName());
}

}  // namespace

DebugFigures ReadDebugFigures() { return gSource(); }
void SetDebugFiguresSource(DebugFigures (*source)()) { gSource = source != nullptr ? source : ReadSystemFigures; }

void ShowDebugBox() {
  const std::uint8_t box = tui::Pick(tui::kBoxForeground);
  // Ctrl-F4 does nothing here: the box does not open over itself.
  tui::ModalScreen screen(tui::topic::kDebugBox);
  screen.SetCtrlF4Topic(tui::kNoHelpTopic);
  tui::SetColours({tui::kDebugBoxBackground, box});
  for (int i = 0; i < static_cast<int>(std::size(kLines)); ++i) tui::WriteAt(kColumn, 1 + i, kLines[i]);
  tui::PaintShadow(74, 2, 23, 0, 0);
  tui::SetColours({tui::kDebugBoxBackground, tui::kBoxTitle});
  // Written after the frame because it replaces part of the top edge. Its ten characters fill
  // columns 35 to 44, the middle of the box.
  tui::WriteAt(35, 1, " Débogage "_cp);
  tui::ShowStatus(tui::kDebugBoxStatus);
  // Read once per opening; the loop below does not refresh them.
  DrawValues(ReadDebugFigures());
  tui::SetColours({tui::kDebugBoxButton, tui::kFocusForeground});
  // Twelve characters that fill the gap between the "<" in column 33 and the ">" in column 46 of
  // the frame.
  tui::WriteAt(34, 22, "    (O)k    ");
  for (;;) {
    const tui::InputEvent ev = screen.Wait();
    if (ev.kind != tui::InputEvent::Kind::kKey) continue;
    // Enter or the letter O in either case closes the box. Extended keys are excluded here because
    // their codes overlap those of plain characters.
    if (!ev.extended && (ev.code == 13 || ev.code == 'O' || ev.code == 'o')) break;
    if (ev.extended && ev.code == kAltO) break;
  }
}

}  // namespace zav::help
