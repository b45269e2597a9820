// Where each move of the text viewer puts its top line.
#include "tui/viewer_moves.h"

#include <gtest/gtest.h>

namespace zav::tui {
namespace {

// Lines count from 1 and a page is 20 lines. Forward moves stop at count - 20: page down from 61
// of 100 would reach 81 but gives 80, and with 21 lines nothing moves past 1. Backward moves stop
// at 1, so page up from 15 gives 1, not -5.
TEST(ViewerMoves, TopLineAfterEachMove) {
  struct Case {
    ViewerMove move;
    int top, count, expected;
  } cases[] = {
      {ViewerMove::kEnd, 2080, 2110, 2090},     {ViewerMove::kDown, 2090, 2110, 2090},
      {ViewerMove::kPageUp, 2090, 2110, 2070},  {ViewerMove::kPageDown, 2080, 2110, 2090},
      {ViewerMove::kPageDown, 1, 30, 10},       {ViewerMove::kEnd, 1, 30, 10},
      {ViewerMove::kPageDown, 1, 100, 21},      {ViewerMove::kPageDown, 61, 100, 80},
      {ViewerMove::kDown, 1, 21, 1},            {ViewerMove::kPageDown, 1, 21, 1},
      {ViewerMove::kEnd, 1, 21, 1},             {ViewerMove::kDown, 1, 22, 2},
      {ViewerMove::kPageUp, 15, 30, 1},         {ViewerMove::kPageUp, 40, 100, 20},
      {ViewerMove::kPageUp, 22, 100, 2},        {ViewerMove::kPageUp, 1, 100, 1},
      {ViewerMove::kUp, 1, 100, 1},             {ViewerMove::kUp, 7, 100, 6},
      {ViewerMove::kHome, 1, 100, 1},           {ViewerMove::kHome, 50, 100, 1},
      // A topic past the last useful top line (line 2100 of 2109) stays.
      {ViewerMove::kDown, 2100, 2109, 2100},    {ViewerMove::kEnd, 2100, 2109, 2100},
      {ViewerMove::kPageUp, 2100, 2109, 2080},
  };
  // The move is cast because a scoped enum has no stream output; the printed number is its value
  // in ViewerMove.
  for (const auto& c : cases)
    EXPECT_EQ(MovedTop(c.move, c.top, c.count), c.expected)
        << "move " << static_cast<int>(c.move) << " from " << c.top << " of " << c.count;
}

}  // namespace
}  // namespace zav::tui
