/*
 * Checks how printer codes are turned to text and back, and how an options file fills the global
 * Settings record and is written from it. The first two tests need no file; the others go through
 * StorageTest and real files. In the table tests each case starts from ResetSettings, then
 * ReadOptions, so a key the file does not give shows its default. WriteOptions is judged by its
 * exact bytes, by reading them back, and by what stays on disk when one of its operations fails.
 */
#include "storage/options_file.h"

#include <string>
#include <vector>

#include "settings/settings.h"
#include "storage/directory.h"
#include "storage_fixture.h"

namespace zav::storage {
namespace {

using testing::StorageTest;
using settings::PrinterType;
using settings::Settings;

// Takes numbers and builds the string byte by byte, so a code of 0 stays in it; a literal passed
// as const char* would end there.
std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

TEST(CodeText, ParsesAsTheOptionsFileAndTheDialogWriteIt) {
  struct Case {
    const char* text;
    std::string codes;
  };
  // A blank ends an item, and an item that is not wholly digits counts as 0, so "6a" gives 0 and
  // not 6. Values wrap at 256: 300 - 256 = 44, and 99999999999 leaves 255. A trailing blank starts
  // no further item, while a leading one ends an empty item.
  const Case cases[] = {
      {"", ""},
      {"27 69 ", Bytes({27, 69})},          // as FormatCodeText writes it
      {"27 69", Bytes({27, 69})},           // a last item without its blank
      {"27  69", Bytes({27, 0, 69})},       // an empty item between two blanks
      {" 27", Bytes({0, 27})},
      {"x 27 6a ", Bytes({0, 27, 0})},      // not a number
      {"-5 +5 ", Bytes({0, 0})},            // digits only
      {"256 300 ", Bytes({0, 44})},         // low eight bits
      {"99999999999 ", Bytes({255})},       // no overflow on long digit runs
      {"000000000000000000000000000027 ", Bytes({27})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseCodeText(c.text), c.codes);
  }
}

TEST(CodeText, FormatAndParseGiveEveryByteBackAndStopAtTheLongestSequence) {
  // Holds the values 1 to 255 once each, which is also exactly the longest sequence the parser
  // returns.
  std::string all;
  for (int b = 0; b < 255; ++b) all.push_back(static_cast<char>(b + 1));
  EXPECT_EQ(FormatCodeText(Bytes({27, 40, 115})), "27 40 115 ");
  EXPECT_EQ(FormatCodeText(""), "");
  EXPECT_EQ(ParseCodeText(FormatCodeText(all)), all);
  // The numbers 7, 8 and 9 would be codes 256 to 258; they are dropped and the first 255 stay as
  // they were.
  EXPECT_EQ(ParseCodeText(FormatCodeText(all) + "7 8 9 "), all);  // 255 bytes at most
}

class OptionsFileTest : public StorageTest {};

TEST_F(OptionsFileTest, FileContentsGiveTheseSettings) {
  // The line is 7 + 300 = 307 characters before the text that a case below adds to it. No line end
  // comes between, so that text belongs to the same long line.
  const std::string longCode = "BoldOn=" + std::string(300, '7');
  struct Case {
    const char* what;
    std::string file;  // nullptr-like: "<none>" means no file at all
    // A plain function pointer, so the lambdas in the table cannot capture; they judge only the
    // record handed to them.
    void (*expect)(const settings::SettingsRecord&);
  };
  const settings::SettingsRecord defaults;
  const Case cases[] = {
      {"no file", "<none>", [](const settings::SettingsRecord& s) {
         EXPECT_EQ(s.rules, core::Rules::kClassic);
         EXPECT_TRUE(s.mouseWanted);
         EXPECT_EQ(s.autosaveDelay, 15);
         EXPECT_EQ(s.screenSaverDelay, 3);
         EXPECT_EQ(s.printerType, PrinterType::kNone);
         EXPECT_TRUE(s.saveOptions);
       }},
      {"empty file", "", [](const settings::SettingsRecord& s) {
         EXPECT_TRUE(s.mouseWanted);
         EXPECT_EQ(s.autosaveDelay, 15);
         EXPECT_TRUE(s.saveOptions);
       }},
      {"every key, CR LF",
       "Version=1.20\r\nMouseDriver=OFF\r\nAutoSaveDelay=07\r\nScreenSaveDelay=12\r\nPrinter=USERDEFINED\r\n"
       "CompressedOn=15 \r\nCompressedOff=18 \r\nBoldOn=27 69 \r\nBoldOff=27 70 \r\nUnderlineOn=27 45 1 \r\n"
       "UnderlineOff=27 45 0 \r\nSaveOptions=OFF\r\n",
       [](const settings::SettingsRecord& s) {
         EXPECT_FALSE(s.mouseWanted);
         EXPECT_EQ(s.autosaveDelay, 7);
         EXPECT_EQ(s.screenSaverDelay, 12);
         EXPECT_EQ(s.printerType, PrinterType::kUserDefined);
         // The six code lines above spell the ProPrinter's sequences, so the built-in table serves
         // as the expected value although the type read is user-defined.
         EXPECT_EQ(s.printerCodes, settings::BuiltInPrinterCodes(PrinterType::kProPrinter));
         EXPECT_FALSE(s.saveOptions);
       }},
      {"LF alone, a stray CR, no end on the last line",
       "AutoSaveDelay=5\nPrinter=USERDEFINED\nBoldOn=27 69 \r\r\nBoldOff=27 70 \r",
       [](const settings::SettingsRecord& s) {
         EXPECT_EQ(s.autosaveDelay, 5);
         // The second CR must not count as one more item: that would add a third code, 0, after 27
         // and 69.
         EXPECT_EQ(s.printerCodes[settings::kBoldOn], Bytes({27, 69}));
         // The last line has a CR but no LF; it is still read, and its CR is not taken as a code.
         EXPECT_EQ(s.printerCodes[settings::kBoldOff], Bytes({27, 70}));
       }},
      {"delays that are not numbers", "AutoSaveDelay=xx\r\nScreenSaveDelay=5 \r\n", [](const settings::SettingsRecord& s) {
         EXPECT_EQ(s.autosaveDelay, 15);
         // The blank after the 5 falls within the two characters looked at, so "5 " is not a
         // number and the default of 3 stays.
         EXPECT_EQ(s.screenSaverDelay, 3);
       }},
      {"delays with signs or nothing", "AutoSaveDelay=+5\r\nScreenSaveDelay=\r\n", [](const settings::SettingsRecord& s) {
         EXPECT_EQ(s.autosaveDelay, 15);
         EXPECT_EQ(s.screenSaverDelay, 3);
       }},
      {"only two characters of a delay", "AutoSaveDelay=120\r\nScreenSaveDelay=00\r\n", [](const settings::SettingsRecord& s) {
         // Two characters are taken and the rest is ignored: "120" gives 12. A value of "00" is
         // valid and gives 0, not the default.
         EXPECT_EQ(s.autosaveDelay, 12);
         EXPECT_EQ(s.screenSaverDelay, 0);
       }},
      {"anything but ON is off", "MouseDriver=on\r\nSaveOptions=YES\r\n", [](const settings::SettingsRecord& s) {
         // Both settings default to true, so false here shows that the lines were read and their
         // values were not taken as ON.
         EXPECT_FALSE(s.mouseWanted);
         EXPECT_FALSE(s.saveOptions);
       }},
      {"keys in another case and unknown lines",
       "mousedriver=OFF\r\nAUTOSAVEDELAY=01\r\n MouseDriver=OFF\r\nPrinter = EPSONLX\r\n[ZAV]\r\nColours=ON\r\n",
       [](const settings::SettingsRecord& s) {
         // A key must match exactly from the first character up to the "=": another case, a blank
         // before the key or one before the "=" leaves the default.
         EXPECT_TRUE(s.mouseWanted);
         EXPECT_EQ(s.autosaveDelay, 15);
         EXPECT_EQ(s.printerType, PrinterType::kNone);
       }},
      {"a known model overrides the code lines", "Printer=EPSONLX\r\nBoldOn=1 2 3 \r\nCompressedOn=9 \r\n",
       [](const settings::SettingsRecord& s) {
         EXPECT_EQ(s.printerType, PrinterType::kEpsonLx);
         // The code lines come after the Printer line and still have no effect, because a known
         // model uses its built-in sequences.
         EXPECT_EQ(s.printerCodes, settings::BuiltInPrinterCodes(PrinterType::kEpsonLx));
       }},
      {"an unknown model keeps the type read before", "Printer=HPDESKJET\r\nPrinter=LASER\r\nPrinter=NONE\r\n",
       [](const settings::SettingsRecord& s) { EXPECT_EQ(s.printerType, PrinterType::kHpDeskJet); }},
      {"a model name as a prefix of the value", "Printer=PROPRINTER XL\r\n",
       [](const settings::SettingsRecord& s) { EXPECT_EQ(s.printerType, PrinterType::kProPrinter); }},
      {"a long line keeps 255 characters; its rest is not a line",
       longCode + "AutoSaveDelay=01\r\nPrinter=USERDEFINED\r\n", [](const settings::SettingsRecord& s) {
         // "BoldOn=" and 248 sevens: one number, its low eight bits.
         EXPECT_EQ(s.printerCodes[settings::kBoldOn].size(), 1u);
         // The AutoSaveDelay text lies past the 255th character. Were the rest of the line read as
         // a new line, the delay would be 1.
         EXPECT_EQ(s.autosaveDelay, 15);
         EXPECT_EQ(s.printerType, PrinterType::kUserDefined);
       }},
      {"a long line is cut after its 255th character",
       "Printer=USERDEFINED\r\nUnderlineOn=" + [] {
         std::string codes;  // the 255th character is the "2" of "23"
         // "UnderlineOn=" is 12 characters and 121 pairs make 242, so 254 come before "23". Only
         // its "2" fits, which gives 121 ones and a final 2.
         for (int i = 0; i < 121; ++i) codes += "1 ";
         return codes + "23 \r\n";
       }(),
       [](const settings::SettingsRecord& s) {
         EXPECT_EQ(s.printerCodes[settings::kUnderlineOn], std::string(121, '\x01') + '\x02');
       }},
      {"a 1Ah ends the file", "AutoSaveDelay=01\r\n\x1A" "ScreenSaveDelay=09\r\n", [](const settings::SettingsRecord& s) {
         // The delay before the 1Ah byte is taken; the 09 after it is not, so the screen saver
         // keeps its default of 3.
         EXPECT_EQ(s.autosaveDelay, 1);
         EXPECT_EQ(s.screenSaverDelay, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset, a value set by the case before would pass for one read from this file.
    settings::ResetSettings();
    RemoveFile(kOptionsFile);
    if (c.file != "<none>") WriteBytes(kOptionsFile, c.file);
    ReadOptions();
    c.expect(Settings);
  }
  (void)defaults;
}

TEST_F(OptionsFileTest, WritesTheseExactBytes) {
  // The default printer is kNone, which has no code lines; a user-defined one adds six to these
  // seven.
  EXPECT_EQ(OptionsLines(Settings).size(), 7u);
  WriteOptions();
  EXPECT_EQ(ReadBytes(kOptionsFile),
            "Version=1.20\r\nMouseDriver=ON\r\nAutoSaveDelay=15\r\nScreenSaveDelay=03\r\nPrinter=NONE\r\n"
            "SaveOptions=ON\r\nRules=CLASSIC\r\n");

  Settings.mouseWanted = false;
  Settings.autosaveDelay = 1;
  Settings.screenSaverDelay = 0;
  Settings.printerType = PrinterType::kUserDefined;
  // The order is that of the file's lines, CompressedOn to UnderlineOff. The empty sequence must
  // still give its "BoldOff=" line, and a code of 0 must be written as "0".
  Settings.printerCodes = {Bytes({27, 15}), Bytes({18}), Bytes({27, 69}), "", Bytes({27, 45, 1}), Bytes({255, 0})};
  Settings.saveOptions = false;
  Settings.rules = core::Rules::kCurrent;
  WriteOptions();
  EXPECT_EQ(ReadBytes(kOptionsFile),
            "Version=1.20\r\nMouseDriver=OFF\r\nAutoSaveDelay=01\r\nScreenSaveDelay=00\r\nPrinter=USERDEFINED\r\n"
            "CompressedOn=27 15 \r\nCompressedOff=18 \r\nBoldOn=27 69 \r\nBoldOff=\r\nUnderlineOn=27 45 1 \r\n"
            "UnderlineOff=255 0 \r\nSaveOptions=OFF\r\nRules=CURRENT\r\n");

  // Read back, the same settings.
  const settings::SettingsRecord written = Settings;
  // Clears the record so that the equality below can only come from what the file gives back.
  settings::ResetSettings();
  ReadOptions();
  EXPECT_TRUE(Settings == written);

  // A sequence too long for its line keeps the whole numbers that fit:
  // "CompressedOn=" and sixty "200 " are 253 characters.
  Settings.printerCodes[settings::kCompressedOn] = std::string(100, '\xC8');
  // A sixty-first "200 " would bring the line to 257 characters, past the 255 that a read keeps,
  // so the writer leaves out that number whole instead of cutting it.
  WriteOptions();
  settings::ResetSettings();
  ReadOptions();
  EXPECT_EQ(Settings.printerCodes[settings::kCompressedOn], std::string(60, '\xC8'));

  // Only a user-defined printer has its code lines written.
  Settings.printerType = PrinterType::kHpDeskJet;
  WriteOptions();
  EXPECT_EQ(ReadBytes(kOptionsFile).find("Bold"), std::string::npos);
  EXPECT_NE(ReadBytes(kOptionsFile).find("Printer=HPDESKJET\r\n"), std::string::npos);
}

// The rules line comes after every line of before; a file without it, or
// with a value it does not know, means the classic rules.
TEST_F(OptionsFileTest, TheRulesRoundTripWithAndWithoutTheirLine) {
  const std::string older =
      "Version=1.20\r\nMouseDriver=OFF\r\nAutoSaveDelay=05\r\nScreenSaveDelay=02\r\nPrinter=EPSONLX\r\n"
      "SaveOptions=ON\r\n";
  struct Case {
    const char* what;
    std::string file;
    core::Rules read;
  };
  // The whole value has to match, unlike a printer model, which may be a prefix: "CURRENTLY" means
  // classic. When the line appears twice, the last one counts.
  const Case cases[] = {
      {"no rules line", older, core::Rules::kClassic},
      {"current", older + "Rules=CURRENT\r\n", core::Rules::kCurrent},
      {"classic", older + "Rules=CLASSIC\r\n", core::Rules::kClassic},
      {"LF alone, no end", older + "Rules=CURRENT", core::Rules::kCurrent},
      {"unknown value", older + "Rules=MODERN\r\n", core::Rules::kClassic},
      {"the value in another case", older + "Rules=current\r\n", core::Rules::kClassic},
      {"more after the value", older + "Rules=CURRENTLY\r\n", core::Rules::kClassic},
      {"the later line wins", "Rules=CURRENT\r\n" + older + "Rules=CLASSIC\r\n", core::Rules::kClassic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings::ResetSettings();
    WriteBytes(kOptionsFile, c.file);
    ReadOptions();
    EXPECT_EQ(Settings.rules, c.read);
    // The other settings must come out the same whatever the rules line holds and wherever it
    // stands.
    EXPECT_FALSE(Settings.mouseWanted);
    EXPECT_EQ(Settings.autosaveDelay, 5);
    EXPECT_EQ(Settings.printerType, PrinterType::kEpsonLx);
    // Written back: the lines of before unchanged, the rules last.
    const settings::SettingsRecord read = Settings;
    WriteOptions();
    // The writer sets the order, not the file that was read: a rules line that stood first, or had
    // no line end, comes back last and ended by CR LF.
    EXPECT_EQ(ReadBytes(kOptionsFile),
              older + (c.read == core::Rules::kCurrent ? "Rules=CURRENT\r\n" : "Rules=CLASSIC\r\n"));
    settings::ResetSettings();
    ReadOptions();
    EXPECT_TRUE(Settings == read);
  }
}

TEST_F(OptionsFileTest, TheEarlierFileBecomesTheBackup) {
  WriteBytes(kOptionsFile, "AutoSaveDelay=07\r\n");
  WriteBytes(kOptionsBackup, "older\r\n");
  WriteOptions();
  EXPECT_EQ(ReadBytes(kOptionsBackup), "AutoSaveDelay=07\r\n");
  // The new file holds the delay from Settings, 15, and not the 07 of the file it replaces: a
  // write does not merge the two.
  EXPECT_NE(ReadBytes(kOptionsFile).find("AutoSaveDelay=15\r\n"), std::string::npos);
  EXPECT_FALSE(FileExists(kOptionsScratch));

  // With no file before, no backup after.
  RemoveFile(kOptionsFile);
  WriteOptions();
  EXPECT_TRUE(FileExists(kOptionsFile));
  // The first write left a backup, so this shows that a write with no earlier file also removes
  // the backup it finds.
  EXPECT_FALSE(FileExists(kOptionsBackup));
}

TEST_F(OptionsFileTest, AFailedWriteLosesNothingAndShowsNothing) {
  // Every operation of the write in turn fails: the options file is always
  // whole, and no error box is shown.
  const std::string before = "AutoSaveDelay=07\r\n";
  // Differs from the 07 in the earlier file, so the bytes tell whether the old or the new file is
  // in place.
  Settings.autosaveDelay = 9;
  long operations = 0;
  {
    WriteBytes(kOptionsFile, before);
    SetFaultPlan({});
    WriteOptions();
    // The count from one undisturbed write is the range of operation numbers that the loop below
    // makes fail.
    operations = OperationCount();
  }
  // With a count of zero the loop would not run and the test would pass without checking anything.
  ASSERT_GT(operations, 3);
  for (long failAt = 1; failAt <= operations; ++failAt) {
    SCOPED_TRACE(failAt);
    RemoveFile(kOptionsBackup);
    WriteBytes(kOptionsFile, before);
    WriteBytes(kOptionsBackup, "older\r\n");
    SetFaultPlan({.failAt = failAt});
    WriteOptions();
    // Faults are lifted before the disk is looked at, so that the checks themselves cannot be made
    // to fail.
    ResetFaults();
    // The file is whole, old or new; the backup is an earlier file or none.
    const std::string now = ReadBytes(kOptionsFile);
    EXPECT_TRUE(now == before || now.find("AutoSaveDelay=09\r\n") != std::string::npos) << now;
    const std::string backup = ReadBytes(kOptionsBackup);
    EXPECT_TRUE(backup == "older\r\n" || backup == before || !FileExists(kOptionsBackup)) << backup;
    // If the write did not replace the options file, it must not have cost the user the backup
    // either.
    if (now == before) {
      EXPECT_TRUE(FileExists(kOptionsBackup));
    }
    EXPECT_FALSE(FileExists(kOptionsScratch));
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

}  // namespace
}  // namespace zav::storage
