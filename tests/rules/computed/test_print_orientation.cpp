// The print orientation flag for plain pages, 2-up layouts, other N-up layouts, posters and
// booklet duplex.
#include <gtest/gtest.h>

#include "rules/computed/print_orientation.h"
#include "tests/rules/computed/computed_test_context.h"

namespace test_print_orientation {

namespace {

TEST(CalcPrintOrientation, FlagByOrientationNupAndDuplex) {
  struct Case {
    ULONGLONG orientation, nupOn, nupType, duplexOn, duplexType;
    int flag;
  };
  const Case cases[] = {
      {1, 0,     0, 0,  0, 0},  // 0 plain pages
      {2, 0,     0, 0,  0, 1},
      {0, 0,     0, 0,  0, 1},
      {1, 1,     1, 0,  0, 1},  // 2-up turns the page
      {2, 1,     1, 0,  0, 0},
      {1, 1,    18, 0,  0, 1},  // 5
      {1, 1,    19, 0,  0, 0},
      {1, 1,    33, 0,  0, 0},  // 4-up does not
      {1, 1,    33, 1, 17, 1},  // unless booklet duplex is on
      {2, 1,    33, 1, 22, 0},
      {1, 0,     1, 0,  0, 0},  // 10 a 2-up layout with N-up off
      {1, 1, 32769, 0,  0, 0},  // posters as plain pages
      {2, 1, 32771, 0,  0, 1},
      {1, 1, 32770, 1, 18, 1},
      {1, 0,     0, 1, 16, 0},  // plain duplex bindings
      {1, 0,     0, 1,  3, 0},  // 15
      {1, 0,     0, 0, 17, 0},  // booklet binding with duplex off
      {2, 1,     2, 1, 17, 0},  // 2-up decides first, to the same answer
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = computedtest::MakeModelContext(148, 1, {{7, c.orientation}, {56, c.nupOn},
        {92, c.nupType}, {58, c.duplexOn}, {94, c.duplexType}});
    EXPECT_EQ(CalcPrintPaperOrient(&tc->context), c.flag) << "row " << r;
  }
}

}  // namespace

}  // namespace test_print_orientation
