// Text angles, lengths and scaled sines from the two tables.
#include <gtest/gtest.h>

#include <cmath>

#include "gr64/lib/text/text_angle.h"

namespace test_text_angle {

namespace {

// Tangents step by a tenth of a degree and are scaled by 32767, sines step by a whole degree and
// are scaled by 16384. Index 449 is 44.9 degrees, 0.9965 × 32767 = 32653.
TEST(TextAngle, TablesHoldTheRoundedValues) {
  const SHORT kTanHead[] = {0, 57, 114, 172};
  for (int i = 0; i < 4; i++) EXPECT_EQ(TanTable[i], kTanHead[i]) << "tan " << i;
  EXPECT_EQ(TanTable[448], 32539);
  EXPECT_EQ(TanTable[449], 32653);
  for (int i = 0; i < kTanTableSize; i++)
    EXPECT_EQ(TanTable[i], std::lround(std::tan(i / 10.0 * M_PI / 180) * 32767)) << "tan " << i;
  // Entry 21 is pinned to 5871, although 16384 × sin 21° is 5871.5005 and would round to 5872.
  // SinScaled(21) and CosScaled(69) below expect the same 5871.
  for (int i = 0; i < kSinTableSize; i++)
    EXPECT_EQ(SinTable[i], i == 21 ? 5871 : std::lround(std::sin(i * M_PI / 180) * 16384)) << "sin " << i;
}

// Products are cut, not rounded: -0.5 × 3 = -1.5 gives -1 and 0.70710678 × 5000 = 3535.5 gives
// 3535. Results outside a LONG stop at its limits, and NAN gives 0.
TEST(TextAngle, FloatScaleTruncatesTowardZero) {
  struct Row {
    float f;
    LONG n;
    LONG want;
  };
  const Row kRows[] = {
      {1.0f, 5000, 5000}, {0.5f, 3, 1}, {-0.5f, 3, -1}, {0.70710678f, 5000, 3535}, {-1.0f, 0, 0},
      // 5
      {3.0e9f, 1, 0x7FFFFFFF}, {-3.0e9f, 1, LONG(0x80000000)}, {NAN, 10, 0}, {1.0e-3f, 999, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(FloatScale(kRows[i].f, kRows[i].n), kRows[i].want) << "row " << i;
}

// The root is rounded up: 10² + 1² = 101 gives 11. A length past the largest LONG is held at
// 0x7FFFFFFF, as for 0x80000000, whose magnitude does not fit.
TEST(TextAngle, IntLengthRoundsUp) {
  struct Row {
    LONG a, b, want;
  };
  const Row kRows[] = {
      {3, 4, 5}, {1, 1, 2}, {10, 1, 11}, {0, -7, 7}, {-3, 4, 5},
      // 5
      {0, 0, 0}, {-9, 0, 9}, {5, 12, 13}, {100000, 100000, 141422},   // past 32 bits squared
      {LONG(0x80000000), 0, 0x7FFFFFFF}, {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(IntLength(kRows[i].a, kRows[i].b), kRows[i].want) << "row " << i;
  // Against the definition: the smallest r with r² at least a² + b².
  for (LONG a = -40; a <= 40; a += 3)
    for (LONG b = -40; b <= 40; b += 7) {
      const LONG r = IntLength(a, b);
      // The two bounds leave a single value. For 1, 1 the sum is 2: 2² = 4 reaches it and 1² = 1
      // does not, so r must be 2.
      EXPECT_GE(LONGLONG(r) * r, LONGLONG(a) * a + LONGLONG(b) * b) << a << "," << b;
      if (r > 0) {
        EXPECT_LT(LONGLONG(r - 1) * (r - 1), LONGLONG(a) * a + LONGLONG(b) * b) << a << "," << b;
      }
    }
}

// Angles are rounded to the nearest degree and lie above -180 and up to 180, with the sign of y:
// 3, -4 is -53.13 degrees and gives -53. The null vector gives 0.
TEST(TextAngle, AngleFromVectorGivesWholeDegrees) {
  struct Row {
    LONG x, y;
    SHORT want;
  };
  const Row kRows[] = {
      {1, 1, 45}, {-1, -1, -135}, {100, 57, 30}, {3, -4, -53}, {0, 0, 0},
      // 5
      {-5, 0, 180}, {0, -5, -90}, {-5000, 1, 180}, {0, 7, 90}, {5000, 0, 0},
      // 10
      {-1, 1, 135}, {1, -1, -45}, {5000, 2887, 30}, {2887, 5000, 60},
      // beyond 16 bits: halved together, the direction kept
      {200000, 200000, 45}, {-100000, 173205, 120}, {-32768, 0, 180}, {-32768, -32768, -135},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(AngleFromVector(kRows[i].x, kRows[i].y), kRows[i].want) << "row " << i;
  // Against atan2 on every whole degree of a large circle.
  for (int d = -179; d <= 180; d++) {
    // The loop starts at -179 because the direction of -180 comes back as 180. At a radius of
    // 20000, rounding the coordinates turns the vector by only some thousandths of a degree, too
    // little to change the result.
    const double r = d * M_PI / 180;
    const LONG x = std::lround(std::cos(r) * 20000), y = std::lround(std::sin(r) * 20000);
    EXPECT_EQ(AngleFromVector(x, y), d) << "degree " << d;
  }
}

TEST(TextAngle, TanTableSearchFindsTheLastSmallerEntry) {
  const LONG kValues[] = {-5, 0, 1, 57, 58, 18677, 24575, 32653, 32654, 32767};
  for (size_t i = 0; i < std::size(kValues); i++) {
    // The comparison is strict, and 0 also stands for "no smaller entry". TanTable[1] is 57, so
    // searching 57 gives 0 and searching 58 gives 1. The scan keeps the last match, which in an
    // ascending table is the largest smaller entry.
    int want = 0;
    for (int k = 0; k < kTanTableSize; k++)
      if (TanTable[k] < kValues[i]) want = k;
    EXPECT_EQ(TanTableSearch(0, kTanTableSize, kValues[i]), want) << "row " << i;
  }
  // 18677 is 57/100 of 32767, the ratio of the row 100, 57 above. It lies between the tangents of
  // 29.6 and 29.7 degrees.
  EXPECT_EQ(TanTableSearch(0, kTanTableSize, 18677), 296);
}

// Degrees outside 0 to 359 wrap round: -90 gives the same pair as 270, and 360 the same as 0. The
// cosine is the sine of the complement, so 21 and 69 swap their two values.
TEST(TextAngle, SinAndCosByQuadrant) {
  struct Row {
    LONG degrees, sin, cos;
  };
  const Row kRows[] = {
      {0, 0, 16384}, {90, 16384, 0}, {180, 0, -16384}, {270, -16384, 0}, {21, 5871, 15296},
      // 5
      {30, 8192, 14189}, {359, -286, 16382}, {360, 0, 16384}, {-90, -16384, 0}, {69, 15296, 5871},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    EXPECT_EQ(SinScaled(kRows[i].degrees), kRows[i].sin) << "row " << i;
    EXPECT_EQ(CosScaled(kRows[i].degrees), kRows[i].cos) << "row " << i;
  }
}

}  // namespace

}  // namespace test_text_angle
