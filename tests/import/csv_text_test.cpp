/*
 * Pins down the two steps that turn an import file into records: DecodeText settles the encoding
 * and gives UTF-32 text, then ReadCsv takes the separator from the header and splits the text into
 * records and problems. The reading tests start from UTF-32 literals, so a decoding fault cannot
 * pass for a parsing one.
 */
#include "import/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zav::import {
namespace {

std::vector<std::vector<std::u32string>> Fields(const CsvTable& t) {
  std::vector<std::vector<std::u32string>> out;
  for (const CsvRecord& r : t.records) out.push_back(r.fields);
  return out;
}

TEST(DecodeText, ValidUtf8IsUtf8AndAnythingElseWindows1252) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string text;
  };
  // One invalid sequence sends the whole text to Windows-1252. In the bytes of Léon, E9 announces
  // a three-byte UTF-8 sequence but an o follows, so E9 is read as é.
  const Case cases[] = {
      {"UTF-8 with its byte-order mark", "\xEF\xBB\xBFnom;pr\xC3\xA9nom", U"nom;prénom"},
      {"UTF-8 without one", "L\xC3\xA9on \xE2\x82\xAC", U"Léon €"},
      {"Windows-1252 accents", "L\xE9on;Fran\xE7ois;M\xFCller", U"Léon;François;Müller"},
      {"Windows-1252 of the 80-9F row", "\x80\x8C\x9C\x9F", U"€ŒœŸ"},
      {"a lone continuation byte is not UTF-8", "caf\xA9", U"caf©"},
      {"an overlong form is not UTF-8", "\xC0\xAF", U"À¯"},
      {"a sequence cut by the end is not UTF-8", "abc\xC3", U"abcÃ"},
      {"plain ASCII", "a,b\r\n", U"a,b\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text) << c.name;
}

TEST(ReadCsv, TheHeaderLineChoosesTheSeparator) {
  struct Case {
    const char* name;
    std::u32string text;
    char32_t separator;
  };
  // The data rows hold rival separators on purpose: C,D under a semicolon header must not sway the
  // choice. A header without a separator gives the comma.
  const Case cases[] = {
      {"semicolons", U"nom;prénom;club\nA;B;C,D\n", U';'},
      {"commas", U"nom,prénom,club\nA,B,C;D\n", U','},
      {"tabs", U"nom\tprénom\tclub\nA\tB\tC;D,E\n", U'\t'},
      {"one column", U"nom\nA\n", U','},
      {"blank lines before the header", U"\r\n\nnom;club\n", U';'},
      {"a quoted separator in the header does not count", U"\"nom;x\",prénom\n", U','},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadCsv(c.text).separator, c.separator) << c.name;
}

TEST(ReadCsv, QuotingAsRfc4180AndEachRecordWithTheLineItStartsOn) {
  const CsvTable t = ReadCsv(
      U"nom;prénom;club\r\n"
      U"\"Dupont; fils\";\"Jean \"\"Jeannot\"\"\";\"\"\r\n"
      U"\r\n"
      U";;\r\n"
      U"\"Martin\";\"Anne\nMarie\";TT\r\n"
      U"Zola;Émile\n"
      U"last;one");
  EXPECT_TRUE(t.problems.empty());
  ASSERT_EQ(t.records.size(), 5u);
  EXPECT_EQ(Fields(t)[1], (std::vector<std::u32string>{U"Dupont; fils", U"Jean \"Jeannot\"", U""}));
  EXPECT_EQ(Fields(t)[2], (std::vector<std::u32string>{U"Martin", U"Anne\nMarie", U"TT"}));
  EXPECT_EQ(Fields(t)[3], (std::vector<std::u32string>{U"Zola", U"Émile"}));
  EXPECT_EQ(Fields(t)[4], (std::vector<std::u32string>{U"last", U"one"}));
  // Blank lines and rows of empty fields are left out; a line break inside
  // quotes counts as a line.
  EXPECT_EQ(t.records[0].line, 1);
  EXPECT_EQ(t.records[1].line, 2);
  EXPECT_EQ(t.records[2].line, 5);
  EXPECT_EQ(t.records[3].line, 7);
  EXPECT_EQ(t.records[4].line, 8);
}

TEST(ReadCsv, BadQuotingIsAProblemOfItsLine) {
  const CsvTable after = ReadCsv(U"nom,club\n\"Dupont\"x,TT\nMartin,TT\n");
  ASSERT_EQ(after.problems.size(), 1u);
  EXPECT_EQ(after.problems[0].line, 2);
  EXPECT_EQ(after.records.size(), 2u);  // the header and Martin

  const CsvTable open = ReadCsv(U"nom,club\nMartin,TT\n\"Dupont,TT\nA,B\n");
  ASSERT_EQ(open.problems.size(), 1u);
  EXPECT_EQ(open.problems[0].line, 3);
}

}  // namespace
}  // namespace zav::import
