/*
 * Draws rows of the category list and compares the screen cells with the expected text and
 * attributes. Slot n lies on screen row n + 2; the name starts at column 51 and the four-column
 * situation ends at column 75.
 */
#include "shell/category_list.h"

#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace zav::shell {
namespace {

using menutest::MenuTest;

TEST_F(MenuTest, CategoryRowsShowNameAndSituation) {
  struct Case {
    core::Situation situation;
    const char* text;
  };
  const Case cases[] = {{1, " 1/1"},  {2, " 1/2"},  {4, " 1/4"},  {8, " 1/8"},
                        {16, "1/16"}, {32, "1/32"}, {64, "1/64"}, {core::kFinished, "Fini"},
                        {core::kPools, "Elim"}};
  for (bool colours : {true, false}) {
    UseScheme(colours);
    DrawCategoryBox();
    const std::uint8_t attr = colours ? 0x1E : 0x70;
    int n = 1;
    for (const Case& c : cases) {
      UseSlot(n, "CADETS", c.situation);
      DrawCategoryRow(n);
      const int row = n + 2;
      // The nine cases keep n below 10, so the number is padded to two columns. CADETS is filled
      // up to 20 columns, and one blank separates it from the situation.
      EXPECT_EQ(Text(44, row, 35), std::string(" ║  ") + (n < 10 ? " " : "") + std::to_string(n) +
                                       " CADETS               " + c.text + " ║ ")
          << int(c.situation);
      EXPECT_EQ(Attr(51, row), attr);
      EXPECT_EQ(Attr(75, row), attr);
      ++n;
    }
  }
}

TEST_F(MenuTest, CategoryRowOfAnEmptiedSlotIsDottedAgain) {
  DrawCategoryBox();
  // Twenty letters fill the whole name field, so a cell that the second drawing left alone would
  // show up.
  UseSlot(12, "ABCDEFGHIJKLMNOPQRST", core::kPools);
  DrawCategoryRow(12);
  EXPECT_EQ(Text(51, 14, 25), "ABCDEFGHIJKLMNOPQRST Elim");
  core::ClearCategory(core::Category(12));
  DrawCategoryRow(12);
  EXPECT_EQ(Text(44, 14, 35), " ║  12 ....................      ║ ");
}

}  // namespace
}  // namespace zav::shell
