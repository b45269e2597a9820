/*
 * Checks capitals on code page 437 text, where one letter is one byte. The first test walks the
 * 256 byte values of FoldUpperCase; the second runs three name functions, which change their
 * string in place, over a table of inputs and results.
 */
#include "platform/capitals.h"

#include <gtest/gtest.h>

#include <string>

#include "support/cp437_text.h"

namespace zav::platform {
namespace {

using zav::testing::Cp437;

TEST(FoldUpperCase, FoldsLettersAndLeavesEveryOtherByte) {
  const std::string from = Cp437("àâáéèêëîïìôòóûùúÿçäåæöüñabcdefghijklmnopqrstuvwxyz");
  const std::string to = Cp437("AAAEEEEIIIOOOUUUYCÄÅÆÖÜÑABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // The strings pair by position, so a letter lost on one side would shift the pairs after it.
  ASSERT_EQ(from.size(), to.size());
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int c = 0; c < 256; ++c) {
    std::size_t k = from.find(static_cast<char>(c));
    std::uint8_t expected = k == std::string::npos ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>(to[k]);
    EXPECT_EQ(FoldUpperCase(static_cast<std::uint8_t>(c)), expected) << "code " << c;
  }
}

TEST(Capitals, EachNameGetsTheCapitalsOfThePlayerDialog) {
  struct Case {
    void (*capitalise)(std::string&);
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {CapitaliseLastName, "lefèvre-müller", "LEFEVRE-MÜLLER"},
      {CapitaliseLastName, "d'ornée ça", "D'ORNEE CA"},
      {CapitaliseFirstName, "jean-éric", "Jean-éric"},  // only a to z change
      {CapitaliseFirstName, "anne-marie-sophie", "Anne-Marie-Sophie"},
      {CapitaliseFirstName, "élodie", "élodie"},
      {CapitaliseFirstName, "marc antoine", "Marc antoine"},
      {CapitaliseFirstName, "", ""},
      {CapitaliseClub, "tt ciney-dinant", "Tt ciney-dinant"},
      {CapitaliseClub, "épinal", "épinal"},
  };
  for (const Case& c : cases) {
    std::string text = Cp437(c.in);
    c.capitalise(text);
    EXPECT_EQ(text, Cp437(c.out)) << c.in;
  }
}

}  // namespace
}  // namespace zav::platform
