/*
 * Checks the bytes sent to the printer: the control codes put around each kind of line, and what
 * happens when a byte is refused. UsePrinter writes the settings, then ResetPrinter loads the
 * model's codes and sends the three that switch effects off, so it must run before PrintFileLine.
 * A recorder collects the bytes and can be told to fail at a given position, while scripted keys
 * answer the error box. The settings and the active codes are globals, reset before and after each
 * test.
 */
#include "print/printer_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_fixture.h"
#include "support/printer_recorder.h"
#include "support/screen_fixture.h"
#include "tui/screen_layer.h"

namespace zav::print {
namespace {

using zav::testing::Key;

// Building from numbers keeps zero bytes: Bytes({27, 45, 0}) has length 3, where a string made
// from a C literal would stop at the zero.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// The codes of each printer model, in decimal as the printer manuals give them.
struct ModelCodes {
  settings::PrinterType type;
  // The rows of kModels are filled by position, so the order of these fields must match them.
  std::string compressedOn, compressedOff, boldOn, boldOff, underlineOn, underlineOff;
};
// The last row repeats the user codes that the first test hands to UsePrinter, and the two must be
// changed together. Its codes differ in length and one starts with a zero byte, so code that stops
// at a zero would be caught.
const ModelCodes kModels[] = {
    {settings::PrinterType::kHpDeskJet, Bytes({27, 40, 115, 50, 48, 72}), Bytes({27, 40, 115, 49, 48, 72}), Bytes({27, 40, 115, 51, 66}),
     Bytes({27, 40, 115, 48, 66}), Bytes({27, 38, 100, 51, 68}), Bytes({27, 38, 100, 64})},
    {settings::PrinterType::kProPrinter, Bytes({15}), Bytes({18}), Bytes({27, 69}), Bytes({27, 70}), Bytes({27, 45, 1}), Bytes({27, 45, 0})},
    {settings::PrinterType::kEpsonLx, Bytes({27, 15}), Bytes({18}), Bytes({27, 69}), Bytes({27, 70}), Bytes({27, 45, 1}), Bytes({27, 45, 0})},
    {settings::PrinterType::kUserDefined, Bytes({1, 2}), Bytes({3}), Bytes({4, 5, 6}), Bytes({7}), Bytes({0, 8}), Bytes({9})},
};

class PrinterOutputTest : public zav::testing::ScreenTest {
 protected:
  void SetUp() override {
    UseScheme(true);
    ActiveCodes = {};
    settings::ResetSettings();
  }
  void TearDown() override {
    settings::ResetSettings();
    ActiveCodes = {};
    ScreenTest::TearDown();
  }
  void UsePrinter(settings::PrinterType type, const settings::PrinterCodes& user = {}) {
    settings::Settings.printerType = type;
    settings::Settings.printerCodes = user;
  }
  zav::testing::PrinterRecorder printer;
};

TEST_F(PrinterOutputTest, EachModelWrapsTheLinesInItsCodes) {
  // The samples mark the limits of the line rules: "- Pas une poule" is compressed just like "-
  // Poule n 1 :", while "--" alone stays plain and an empty line is sent as a bare CR LF.
  const std::vector<std::string> file = {
      "ZAV Version 1.20", "07-03-1996.", "--- Cat", "", "- Poule n 1 :", "- Pas une poule", "DUPONT", "ZAV again", "--",
  };
  for (const ModelCodes& m : kModels) {
    SCOPED_TRACE(static_cast<int>(m.type));
    // The user codes are given with each model, so the test also shows that the built-in models
    // ignore them.
    UsePrinter(m.type, {Bytes({1, 2}), Bytes({3}), Bytes({4, 5, 6}), Bytes({7}), Bytes({0, 8}), Bytes({9})});
    printer.bytes.clear();
    ASSERT_TRUE(ResetPrinter());
    // PrintFileLine keeps its memory of the first ZAV line in this flag, so it must last for the
    // whole file and start false for each one. That is why "ZAV again" gets a form feed before it
    // and the first ZAV line does not.
    bool creditSeen = false;
    for (const std::string& line : file) ASSERT_TRUE(PrintFileLine(line, creditSeen));
    const std::string crlf = "\r\n";
    const std::string expected =
        m.compressedOff + m.boldOff + m.underlineOff +                                           // reset
        m.compressedOff + m.boldOn + m.underlineOn + "ZAV Version 1.20" + crlf + m.underlineOff + m.boldOff +
        "07-03-1996." + crlf +                                                                   //
        m.boldOn + "--- Cat" + crlf + m.boldOff +                                                //
        crlf +                                                                                   //
        m.compressedOn + "- Poule n 1 :" + crlf + m.compressedOff +                              //
        m.compressedOn + "- Pas une poule" + crlf + m.compressedOff +                            //
        "DUPONT" + crlf +                                                                        //
        "\f" + m.compressedOff + m.boldOn + m.underlineOn + "ZAV again" + crlf + m.underlineOff + m.boldOff +
        "--" + crlf;
    EXPECT_EQ(printer.bytes, expected);
  }
}

TEST_F(PrinterOutputTest, OtherTypesKeepTheCodesAlreadyLoaded) {
  UsePrinter(settings::PrinterType::kProPrinter);
  ASSERT_TRUE(ResetPrinter());
  UsePrinter(settings::PrinterType::kNone);
  // Drops the bytes of the first reset, so that what is compared comes from the second one alone.
  // The type is then kNone, yet the off codes of kProPrinter are sent.
  printer.bytes.clear();
  ASSERT_TRUE(ResetPrinter());
  EXPECT_EQ(printer.bytes, Bytes({18, 27, 70, 27, 45, 0}));
}

TEST_F(PrinterOutputTest, AFaultShowsItsCodeAndRecommencerSendsTheSameByteAgain) {
  struct Case {
    std::uint8_t fault;
    const char* text;
  };
  const Case cases[] = {
      {64, "2064 : Dernier caractère non reçu (ACK)."},
      {8, "2008 : Erreur de transmission."},
      {32, "2032 : Plus de papier."},
  };
  for (const Case& c : cases) {
    printer.bytes.clear();
    // Position 1 is the "b", refused twice, so two boxes appear and two answers are needed, one in
    // each letter case. The number shown is 2000 plus the fault: 64 gives 2064.
    printer.FailAt(1, c.fault, 2);
    std::vector<std::string> shown;
    auto look = [&] { shown.push_back(Text(14, 10, 50)); };
    script().Then(look).Key('r', 0x13).Then(look).Key('R', 0x13);
    EXPECT_TRUE(PrintText("abc"));
    EXPECT_EQ(printer.bytes, "abc");
    ASSERT_EQ(shown.size(), 2u);
    for (const std::string& s : shown) EXPECT_NE(s.find(c.text), std::string::npos) << s;
    EXPECT_EQ(Text(0, 9, 80).find("Erreur d'imprimante"), std::string::npos);  // the box is gone
  }
}

TEST_F(PrinterOutputTest, AbandonnerStopsTheText) {
  printer.FailAt(2, 32);
  script().Key('a', 0x1E);
  EXPECT_FALSE(PrintText("abcdef"));
  EXPECT_EQ(printer.bytes, "ab");
  // The two bytes accepted and the refused "c" make three attempts, so nothing after the give-up
  // was tried.
  EXPECT_EQ(printer.attempts, 3);
  EXPECT_TRUE(PrintText(""));
}

}  // namespace
}  // namespace zav::print
