/*
 * Checks at five widths that WrapWords breaks at ordinary spaces, counts characters rather than
 * bytes, and cuts a word only when it is wider than the line.
 */
#include "platform/terminal_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zav::platform {
namespace {

using Lines = std::vector<std::string>;

TEST(WrapWords, BreaksBetweenWordsOnlyAndKeepsNoBreakSpacesTogether) {
  // "\xC2\xA0" is a no-break space, which comes out as a plain one. The literal is split before 25
  // because the hex escape would otherwise take in those digits.
  const std::string text = "Agrandissez la fen\xC3\xAAtre\xC2\xA0: ZAV demande 80\xC2\xA0\xC3\x97\xC2\xA0" "25.";
  struct Case {
    int width;
    Lines lines;
  } cases[] = {
      {80, {"Agrandissez la fen\xC3\xAAtre : ZAV demande 80 \xC3\x97 25."}},
      {40, {"Agrandissez la fen\xC3\xAAtre : ZAV demande", "80 \xC3\x97 25."}},
      {24, {"Agrandissez la fen\xC3\xAAtre :", "ZAV demande 80 \xC3\x97 25."}},
      {12, {"Agrandissez", "la fen\xC3\xAAtre :", "ZAV demande", "80 \xC3\x97 25."}},
      {5, {"Agran", "disse", "z la", "fen\xC3\xAAt", "re :", "ZAV", "deman", "de", "80 \xC3\x97", "25."}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapWords(text, c.width), c.lines) << "width " << c.width;
}

}  // namespace
}  // namespace zav::platform
