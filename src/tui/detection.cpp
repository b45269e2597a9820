/*
 * Translates BIOS-style hardware codes into the program's own codes, those codes into the French
 * texts shown for them, and a video pair into a colour scheme. DetectVideo reduces the console to
 * one of two display codes and has DecodeDisplayCombination turn it into a pair;
 * SchemeFromDetection then takes that pair along with the success flag. The decoders and text
 * functions depend on their arguments alone.
 */
#include "tui/detection.h"

#include "platform/console.h"
#include "platform/text.h"
#include "tui/colour_scheme.h"

namespace zav::tui {

using namespace platform::literals;

DetectionTexts Detected;

// The model byte decides first; the submodel counts only for 0xFA and 0xFC, the revision only for
// 0xFF. For example 0xFC with submodel 4 gives 10, "PS/2 modèle 50", while an unlisted submodel
// gives 7, "PC/AT".
std::uint8_t MachineFromConfiguration(std::uint8_t model, std::uint8_t submodel, std::uint8_t revision) {
  switch (model) {
    case 0xF8: return 12;
    case 0xF9: return 3;
    case 0xFA: return submodel == 0 ? 9 : submodel == 1 ? 8 : 102;
    case 0xFB: return 5;
    case 0xFC: return submodel == 2 ? 6 : submodel == 4 ? 10 : submodel == 5 ? 11 : 7;
    case 0xFD: return 4;
    case 0xFE: return 5;
    case 0xFF: return revision == 2 ? 2 : 1;
    default: return 0;
  }
}

// With the model byte alone, 0xFA and 0xFC each cover several machines, so they give the broader
// codes 102 and 101, whose texts name the whole group.
std::uint8_t MachineFromModelByte(std::uint8_t model) {
  switch (model) {
    case 0xF8: return 12;
    case 0xF9: return 3;
    case 0xFA: return 102;
    case 0xFB: return 5;
    case 0xFC: return 101;
    case 0xFD: return 4;
    case 0xFE: return 5;
    case 0xFF: return 1;
    default: return 0;
  }
}

// `hercules` matters only for code 1 and `vesa` only for codes 7 and 8.
bool DecodeDisplayCombination(std::uint8_t code, bool hercules, bool vesa, VideoPair& pair) {
  const std::uint8_t vgaKind = vesa ? kAdapterSvga : kAdapterVga;
  switch (code) {
    // No display counts as a successful answer: the pair 0, 0 is shown as "(Type inconnu)" for
    // both halves.
    case 0:
    case 0xFF: pair = {0, 0}; return true;
    case 1: pair = {hercules ? kAdapterHercules : kAdapterMda, kDisplayMonochrome}; return true;
    case 2: pair = {kAdapterCga, kDisplayColour}; return true;
    // A high-resolution colour display on an EGA is given its own text.
    case 4: pair = {kAdapterEga, kDisplayEgaHigh}; return true;
    case 5: pair = {kAdapterEga, kDisplayMonochrome}; return true;
    case 7: pair = {vgaKind, kDisplayAnalogMonochrome}; return true;
    case 8: pair = {vgaKind, kDisplayAnalogColour}; return true;
    case 10: pair = {kAdapterMcga, kDisplayColour}; return true;
    case 11: pair = {kAdapterMcga, kDisplayAnalogMonochrome}; return true;
    case 12: pair = {kAdapterMcga, kDisplayAnalogColour}; return true;
    // 128 is in neither AdapterText nor DisplayText, so both show "(Erreur de détection)" for this
    // pair.
    default: pair = {128, 128}; return false;
  }
}

std::string MachineText(std::uint8_t code) {
  std::string_view t;
  switch (code) {
    case 1: t = "PC"_cp; break;
    case 2: t = "PC avec BIOS XT"_cp; break;
    case 3: t = "PC convertible"_cp; break;
    case 4: t = "PC Junior"_cp; break;
    case 5: t = "PC/XT"_cp; break;
    case 6: t = "PC/XT avec µProc 80286"_cp; break;
    case 7: t = "PC/AT"_cp; break;
    case 8: t = "PS/2 modèle 25"_cp; break;
    case 9: t = "PS/2 modèle 30"_cp; break;
    case 10: t = "PS/2 modèle 50"_cp; break;
    case 11: t = "PS/2 modèle 60"_cp; break;
    case 12: t = "PS/2 modèle 80"_cp; break;
    case 101: t = "PC/AT ou PS/2 ou PC/XT avec µProc 286"_cp; break;
    case 102: t = "PS/2"_cp; break;
    case 255: t = "(Erreur de détection)"_cp; break;
    default: t = "(Type inconnu)"_cp; break;
  }
  return std::string(t);
}

// The fallback is the reverse of MachineText's: here 0 is the unknown type and an unlisted code,
// such as 3, is a detection error. DisplayText follows the same rule.
std::string AdapterText(std::uint8_t code) {
  std::string_view t;
  switch (code) {
    case 0: t = "(Type inconnu)"_cp; break;
    case 1: t = "MDA"_cp; break;
    case 2: t = "CGA"_cp; break;
    case 4: t = "Hercules"_cp; break;
    case 8: t = "EGA"_cp; break;
    case 16: t = "MCGA"_cp; break;
    case 32: t = "VGA"_cp; break;
    case 64: t = "SVGA compatible VESA"_cp; break;
    default: t = "(Erreur de détection)"_cp; break;
  }
  return std::string(t);
}

std::string DisplayText(std::uint8_t code) {
  std::string_view t;
  switch (code) {
    case 0: t = "(Type inconnu)"_cp; break;
    case 1: t = "Monochrome"_cp; break;
    case 2: t = "Couleur"_cp; break;
    case 4: t = "Monochrome analogique"_cp; break;
    case 8: t = "Couleur analogique"_cp; break;
    case 16: t = "EGA haute résolution"_cp; break;
    default: t = "(Erreur de détection)"_cp; break;
  }
  return std::string(t);
}

// There is no unknown type here: 0 gives the error text like any other unlisted code.
std::string MouseTypeText(std::uint8_t code) {
  std::string_view t;
  switch (code) {
    case 1: t = "Bus"_cp; break;
    case 2: t = "Serial"_cp; break;
    case 3: t = "InPort"_cp; break;
    case 4: t = "PS/2"_cp; break;
    case 5: t = "HP"_cp; break;
    default: t = "(Erreur de détection)"_cp; break;
  }
  return std::string(t);
}

// The minor number is not padded: 8 and 5 give "8.5", 6 and 20 give "6.20".
std::string MouseVersionText(std::uint8_t major, std::uint8_t minor) {
  return std::to_string(major) + "." + std::to_string(minor);
}

// Fixed arguments, so the answer is always 7, "PC/AT".
std::uint8_t DetectMachine() { return MachineFromConfiguration(0xFC, 0, 0); }

bool DetectVideo(VideoPair& primary, VideoPair& secondary) {
  primary = {};
  // Nothing below fills `secondary`, so it keeps this default value.
  secondary = {};
  platform::Console* console = platform::CurrentConsole();
  // Without a console, colour is assumed, which leads to code 8.
  bool colours = console == nullptr || console->Info().colours;
  // What the BIOS would answer for this display: code 8 (VGA, analog colour)
  // or 1 (MDA, monochrome); no VESA BIOS, no Hercules, no second adapter.
  return DecodeDisplayCombination(colours ? 8 : 1, false, false, primary);
}

std::uint8_t SchemeFromDetection(bool detected, VideoPair primary) {
  // Tested first: a failed decoding leaves 128, 128 in the pair, which says nothing about the
  // display and must not reach the tests below.
  if (!detected) return kMonochromeScheme;
  if (primary.adapter == kAdapterMda || primary.adapter == kAdapterHercules) return kMonochromeScheme;
  // Catches monochrome displays on adapters that can also do colour: display code 5, an EGA with a
  // monochrome display, is decided here and not by its adapter.
  if (primary.display == kDisplayMonochrome || primary.display == kDisplayAnalogMonochrome)
    return kMonochromeScheme;
  return kColourScheme;
}

}  // namespace zav::tui
