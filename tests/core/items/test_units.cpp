// Unit conversions: base conversions, display rounding, free-size limits and the arithmetic
// helpers, including resolutions that would divide by zero and products beyond 32 bits.
#include <gtest/gtest.h>

#include "core/items/item_values.h"
#include "core/items/units.h"
#include "tests/core/item_test_context.h"

namespace test_units {

namespace {

using itemtest::MakeTestContext;

TEST(Units, BaseConversions) {
  enum Op { DOTS_TO_MM, DOTS_TO_IN, MM_TO_DOTS, IN_TO_DOTS, MULDIV };
  struct Case {
    Op op;
    DWORD a, b, c;  // value and dpi; for MULDIV a, b, c
    DWORD want;
  };
  const Case cases[] = {
      {DOTS_TO_MM, 12000,      1200, 0, 2540},  // 0
      {DOTS_TO_MM, 1199,       1200, 0, 253},
      {DOTS_TO_MM, 5,          0,    0, 0},     // dpi 0
      {DOTS_TO_MM, 0xffffffff, 1200, 0, 909101410},  // no intermediate overflow
      {DOTS_TO_MM, 0xffffffff, 1,    0, 0xffffffff},  // beyond 32 bits: saturated
      {DOTS_TO_IN, 1200,       1200, 0, 100},   // 5
      {DOTS_TO_IN, 1211,       1200, 0, 100},
      {DOTS_TO_IN, 1200,       99,   0, 0},     // below 100 dpi never divides by zero
      {DOTS_TO_IN, 1200,       0,    0, 0},
      {MM_TO_DOTS, 2540,       1200, 0, 12000},
      {MM_TO_DOTS, 253,        1200, 0, 1195},  // 10
      {MM_TO_DOTS, 0xffffffff, 1200, 0, 0xffffffff},
      {MM_TO_DOTS, 100000000,  1200, 0, 472440944},  // a * dpi alone would overflow
      {IN_TO_DOTS, 100,        1200, 0, 1200},
      {IN_TO_DOTS, 100,        150,  0, 100},   // dpi / 100 drops the rest
      {IN_TO_DOTS, 0xffffffff, 1200, 0, 0xffffffff},  // 15
      {MULDIV,     1200,       1200, 600, 600},
      {MULDIV,     7,          0,    600, 0},
      {MULDIV,     7,          3,    0,   0},
      {MULDIV,     0xffffffff, 0xfffffffe, 0xfffffffe, 0xffffffff},
      {MULDIV,     4000000000u, 4000000000u, 3, 3},  // 20
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    DWORD got = 0;
    switch (c.op) {
      case DOTS_TO_MM: got = UnitDotsToTenthMm(c.a, c.b); break;
      case DOTS_TO_IN: got = UnitDotsToHundredthInch(c.a, c.b); break;
      case MM_TO_DOTS: got = UnitTenthMmToDots(c.a, c.b); break;
      case IN_TO_DOTS: got = UnitHundredthInchToDots(c.a, c.b); break;
      case MULDIV: got = UnitMulDiv(c.a, c.b, c.c); break;
    }
    EXPECT_EQ(got, c.want) << "row " << r;
  }
}

TEST(Units, MathMulDivSigned) {
  struct Case {
    LONG a, b, c, want;
  };
  const Case cases[] = {
      {6, 7, 2, 21},  // 0
      {-6, 7, 2, -21},
      {5, 5, 0, -1},
      {100000, 100000, 1000, 10000000},  // the product needs 64 bits
      {0x7fffffff, 2, 1, 0x7fffffff},    // clamped
      {-0x7fffffff - 1, -1, 1, 0x7fffffff},  // 5
      {-0x7fffffff - 1, 2, 1, -0x7fffffff - 1},
  };
  for (size_t r = 0; r < std::size(cases); r++)
    EXPECT_EQ(MathMulDivSigned(cases[r].a, cases[r].b, cases[r].c), cases[r].want) << "row " << r;
}

TEST(Units, DisplayRounding) {
  struct Case {
    DWORD mode, display, dpi;
    DWORD toDpi;      // UnitDisplayToDpi
  };
  const Case cases[] = {
      {UNIT_MODE_METRIC, 2540, 1200, 12000},  // 0
      {UNIT_MODE_METRIC, 1,    1200, 4},      // 4.72 dots: even and not above 1
      {UNIT_MODE_METRIC, 2540, 600,  6000},
      {UNIT_MODE_INCH,   100,  1200, 1200},
      {UNIT_MODE_INCH,   1,    1200, 12},
      {0,                100,  1200, 0},      // 5 neither unit
      {UNIT_MODE_METRIC | UNIT_MODE_INCH, 2540, 1200, 12000},  // metric wins
      {UNIT_MODE_METRIC, 0,    1200, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++)
    EXPECT_EQ(UnitDisplayToDpi(cases[r].mode, cases[r].display, cases[r].dpi), cases[r].toDpi)
        << "row " << r;
  // At 1200 dpi the stored value is never odd and never shows more than the display value.
  for (DWORD display = 0; display < 3000; display++) {
    DWORD n = UnitDisplayToDpi(UNIT_MODE_METRIC, display, 1200);
    ASSERT_EQ(n % 2, 0u) << "display " << display;
    ASSERT_LE(UnitDotsToTenthMm(n, 1200), display) << "display " << display;
    DWORD i = UnitDisplayToDpi(UNIT_MODE_INCH, display, 1200);
    ASSERT_EQ(i % 2, 0u) << "display " << display;
    ASSERT_LE(UnitDotsToHundredthInch(i, 1200), display) << "display " << display;
  }
  // Device to display: the smallest display value that covers the value.
  struct Back {
    DWORD mode, value, dpi, want;
  };
  const Back backs[] = {
      {UNIT_MODE_METRIC, 12000, 1200, 2540},  // 0
      {UNIT_MODE_METRIC, 12001, 1200, 2541},
      {UNIT_MODE_METRIC, 5,     1200, 2},
      {UNIT_MODE_INCH,   1200,  1200, 100},
      {UNIT_MODE_INCH,   1201,  1200, 101},
      {UNIT_MODE_INCH,   600,   600,  100},   // 5
      {0,                600,   600,  0},
      {UNIT_MODE_METRIC, 0xffffffff, 1200, 909101411},  // the saturated product ends the count
  };
  for (size_t r = 0; r < std::size(backs); r++)
    EXPECT_EQ(UnitDpiToDisplay(backs[r].mode, backs[r].value, backs[r].dpi), backs[r].want)
        << "row " << r;
}

TEST(Units, ContextConversionsAndFreeSizeRange) {
  struct Case {
    DWORD unit;      // zdmDspUnit
    LONG device, display;   // UnitDeviceToDisplay (device) and UnitDisplayToDevice (display)
    LONG wantDisplay, wantDevice;
    LONG widthMin, widthMax, lengthMin, lengthMax;
  };
  const Case cases[] = {
      {0, 12000, 2540, 2540, 12000, 900, 2159, 1397, 4319},  // 0 metric
      {1, 12000, 100,  1000, 1200,  355, 850,  550,  1700},  // inch
      {0, -1,    -5,   0,    0,     900, 2159, 1397, 4319},  // negative values give 0
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeTestContext();
    ItemSetValueById(&tc->context, 171, c.unit);
    EXPECT_EQ(UnitIsMetric(&tc->context), c.unit == 0) << "row " << r;
    EXPECT_EQ(UnitDeviceToDisplay(&tc->context, 0, c.device), c.wantDisplay) << "row " << r;
    EXPECT_EQ(UnitDisplayToDevice(&tc->context, 0, c.display), c.wantDevice) << "row " << r;
    LONG low = -1, high = -1;
    EXPECT_TRUE(FreeSizeGetRange(&tc->context, 916, &low, &high)) << "row " << r;
    EXPECT_EQ(low, c.widthMin) << "row " << r;
    EXPECT_EQ(high, c.widthMax) << "row " << r;
    EXPECT_TRUE(FreeSizeGetRange(&tc->context, 917, &low, &high)) << "row " << r;
    EXPECT_EQ(low, c.lengthMin) << "row " << r;
    EXPECT_EQ(high, c.lengthMax) << "row " << r;
  }
  // Other items leave the outputs alone; an item id reads and writes the item's value.
  auto tc = MakeTestContext();
  LONG low = 77, high = 88;
  EXPECT_FALSE(FreeSizeGetRange(&tc->context, 918, &low, &high));
  EXPECT_EQ(low, 77);
  EXPECT_EQ(high, 88);
  EXPECT_EQ(UnitDisplayToDevice(&tc->context, 916, 2540), 12000);
  EXPECT_EQ(ItemGetValueById(&tc->context, 916, nullptr), 12000u);
  EXPECT_EQ(UnitDeviceToDisplay(&tc->context, 916, 0), 2540);
}

}  // namespace

}  // namespace test_units
