// What the machine, its video adapter and display are, as codes and texts
// for the debug box; the colour scheme follows from them.
#pragma once
#include <cstdint>
#include <string>

namespace zav::tui {

// Adapter codes (single bits) and display codes.
inline constexpr std::uint8_t kAdapterUnknown = 0, kAdapterMda = 1, kAdapterCga = 2, kAdapterHercules = 4,
                              kAdapterEga = 8, kAdapterMcga = 16, kAdapterVga = 32, kAdapterSvga = 64;
inline constexpr std::uint8_t kDisplayUnknown = 0, kDisplayMonochrome = 1, kDisplayColour = 2,
                              kDisplayAnalogMonochrome = 4, kDisplayAnalogColour = 8, kDisplayEgaHigh = 16;

// The texts recorded at start-up (code page 437).
struct DetectionTexts {
  std::string machine, adapter, display, mouseType, mouseVersion;
};
extern DetectionTexts Detected;

struct VideoPair {
  std::uint8_t adapter = 0, display = 0;
};

// Machine code from the system configuration (model, submodel, revision),
// or from the model byte alone when the configuration service fails.
std::uint8_t MachineFromConfiguration(std::uint8_t model, std::uint8_t submodel, std::uint8_t revision);
std::uint8_t MachineFromModelByte(std::uint8_t model);

// One display combination code into its pair; false for a code the table
// does not know (the pair is then 128, 128). `hercules` and `vesa` answer
// the adapter tests for codes 1, 7 and 8.
bool DecodeDisplayCombination(std::uint8_t code, bool hercules, bool vesa, VideoPair& pair);

std::string MachineText(std::uint8_t code);
std::string AdapterText(std::uint8_t code);
std::string DisplayText(std::uint8_t code);
std::string MouseTypeText(std::uint8_t code);
std::string MouseVersionText(std::uint8_t major, std::uint8_t minor);

// On this platform: the machine is taken as an AT-class PC (a PC's BIOS
// reports model FCh, submodel 0).
std::uint8_t DetectMachine();
// The adapter and display follow from the terminal: one with colours acts
// as a VGA with an analog colour display, one without as an MDA with a
// monochrome display.
bool DetectVideo(VideoPair& primary, VideoPair& secondary);

// Monochrome (0) when detection failed, for MDA and Hercules, and for the
// monochrome displays; colour (2) otherwise.
std::uint8_t SchemeFromDetection(bool detected, VideoPair primary);

}  // namespace zav::tui
