// Engine stretches: enlarging, reducing, mirroring, the reduction modes, masks, raster
// operations with a brush, clipping and refusals.
#include <gtest/gtest.h>

#include <climits>

#include <windows.h>
#include <winddi.h>
#include "tests/platform/gdi32/engine_support.h"
#include "zeptsim/engine.h"

namespace test_eng_stretch {

namespace {

using engtest::Bitmap;

// Source pixel value of a 4 x 2 picture: distinct per pixel.
ULONG Src(LONG x, LONG y) { return 0x010000 * (ULONG)(x + 1) + 0x000100 * (ULONG)(y + 1) + 0x11; }

TEST(EngStretchBlt, GeometryTable) {
  struct Row {
    RECTL dst;   // may be unordered: mirrored
    RECTL src;
    LONG dw, dh; // target area checked (from the normalised destination's corner)
    // Source pixel of target pixel (x, y) of the checked area.
    LONG (*sx)(LONG x);
    LONG (*sy)(LONG y);
  };
  const Row rows[] = {
      {{0, 0, 4, 2}, {0, 0, 4, 2}, 4, 2, [](LONG x) { return x; }, [](LONG y) { return y; }},
      {{0, 0, 8, 4}, {0, 0, 4, 2}, 8, 4, [](LONG x) { return x / 2; }, [](LONG y) { return y / 2; }},
      {{0, 0, 12, 2}, {0, 0, 4, 2}, 12, 2, [](LONG x) { return x / 3; }, [](LONG y) { return y; }},
      {{0, 0, 2, 1}, {0, 0, 4, 2}, 2, 1, [](LONG x) { return 2 * x + 1; }, [](LONG) { return (LONG)1; }},  // centres
      {{4, 0, 0, 2}, {0, 0, 4, 2}, 4, 2, [](LONG x) { return 3 - x; }, [](LONG y) { return y; }},     // 4: mirror x
      {{0, 2, 4, 0}, {0, 0, 4, 2}, 4, 2, [](LONG x) { return x; }, [](LONG y) { return 1 - y; }},     // mirror y
      {{0, 0, 2, 2}, {1, 0, 3, 2}, 2, 2, [](LONG x) { return x + 1; }, [](LONG y) { return y; }},     // part
      {{8, 4, 0, 0}, {0, 0, 4, 2}, 8, 4, [](LONG x) { return 3 - x / 2; }, [](LONG y) { return 1 - y / 2; }},
  };
  Bitmap src(4, 2, BMF_24BPP);
  for (LONG y = 0; y < 2; ++y)
    for (LONG x = 0; x < 4; ++x) src.Set(x, y, Src(x, y));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    Bitmap dst(14, 6, BMF_24BPP);
    dst.Fill(0xEEEEEE);
    RECTL d = r.dst, s = r.src;
    ASSERT_TRUE(EngStretchBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, nullptr, nullptr, &d, &s, nullptr,
                              COLORONCOLOR))
        << "row " << i;
    for (LONG y = 0; y < 6; ++y)
      for (LONG x = 0; x < 14; ++x) {
        bool in = x < r.dw && y < r.dh;
        ULONG want = in ? Src(r.sx(x), r.sy(y)) : 0xEEEEEE;
        ASSERT_EQ(dst.Get(x, y), want) << "row " << i << " at " << x << "," << y;
      }
  }
}

TEST(EngStretchBlt, ReductionModesOnOneBit) {
  // Every 2 x 2 block has one black (0) pixel among white ones, or one white among black.
  Bitmap src(8, 2, BMF_1BPP);
  for (LONG x = 0; x < 8; ++x) {
    bool blackBlock = x < 4;
    src.Set(x, 0, blackBlock ? (x % 2 == 0 ? 0 : 1) : (x % 2 == 0 ? 1 : 0));
    src.Set(x, 1, blackBlock ? 1 : 0);
  }
  struct Row {
    ULONG mode;
    ULONG left, right;  // the two halves after reduction
  };
  const Row rows[] = {
      {BLACKONWHITE, 0, 0},  // AND keeps any black
      {WHITEONBLACK, 1, 1},  // OR keeps any white
      {COLORONCOLOR, 1, 0},  // samples one pixel of each block (row 1)
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Bitmap dst(4, 1, BMF_1BPP);
    RECTL d{0, 0, 4, 1}, s{0, 0, 8, 2};
    ASSERT_TRUE(EngStretchBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, nullptr, nullptr, &d, &s, nullptr,
                              rows[i].mode))
        << "row " << i;
    for (LONG x = 0; x < 4; ++x)
      EXPECT_EQ(dst.Get(x, 0), x < 2 ? rows[i].left : rows[i].right) << "row " << i << " x " << x;
  }
}

TEST(EngStretchBlt, MaskRopBrushAndClip) {
  Bitmap src(2, 2, BMF_8BPP), mask(2, 2, BMF_1BPP), dst(4, 4, BMF_8BPP);
  src.Fill(0x0F);
  mask.Set(0, 0, 1);  // only the top-left source pixel is painted
  dst.Fill(0xA0);
  RECTL d{0, 0, 4, 4}, s{0, 0, 2, 2};
  POINTL m{0, 0};
  ASSERT_TRUE(EngStretchBlt(dst.so(), src.so(), mask.so(), nullptr, nullptr, nullptr, nullptr, &d, &s, &m, COLORONCOLOR));
  for (LONG y = 0; y < 4; ++y)
    for (LONG x = 0; x < 4; ++x) EXPECT_EQ(dst.Get(x, y), x < 2 && y < 2 ? 0x0Fu : 0xA0u) << x << "," << y;

  // Source XOR pattern through a clip rectangle.
  BRUSHOBJ *bo = ZeptEngCreateBrush(dst.so(), 0x33, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  const RECTL clipRect{1, 1, 3, 3};
  CLIPOBJ *co = ZeptEngCreateClip(&clipRect, 1);
  ASSERT_EQ(co->iDComplexity, DC_RECT);
  dst.Fill(0);
  ASSERT_TRUE(EngStretchBltROP(dst.so(), src.so(), nullptr, co, nullptr, nullptr, nullptr, &d, &s, nullptr,
                               COLORONCOLOR, bo, 0x3C3C));
  for (LONG y = 0; y < 4; ++y)
    for (LONG x = 0; x < 4; ++x) {
      bool in = x >= 1 && x < 3 && y >= 1 && y < 3;
      EXPECT_EQ(dst.Get(x, y), in ? (0x0Fu ^ 0x33u) : 0u) << x << "," << y;
    }
  EngDeleteClip(co);
  ZeptEngDeleteBrush(bo);
}

TEST(EngStretchBlt, RefusalsAndHugeTargets) {
  Bitmap src(4, 4, BMF_24BPP), dst(8, 8, BMF_24BPP);
  src.Fill(0x123456);
  struct Row {
    RECTL dst, src;
    ULONG mode;
    BOOL ok;
  };
  const Row rows[] = {
      {{0, 0, 8, 8}, {0, 0, 5, 4}, COLORONCOLOR, FALSE},                  // source beyond its bitmap
      {{0, 0, 8, 8}, {-1, 0, 4, 4}, COLORONCOLOR, FALSE},
      {{0, 0, 8, 8}, {2, 0, 2, 4}, COLORONCOLOR, FALSE},                  // empty source
      {{0, 0, 8, 8}, {0, 0, 4, 4}, 0, FALSE},                             // unknown mode
      {{0, 0, 8, 8}, {0, 0, 4, 4}, 9, FALSE},                             // 4
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, 4, 4}, HALFTONE, TRUE},  // only the bitmap is mapped
      {{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, {0, 0, 4, 4}, COLORONCOLOR, TRUE},
      {{3, 3, 3, 9}, {0, 0, 4, 4}, COLORONCOLOR, TRUE},                   // empty target: nothing
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    RECTL d = rows[i].dst, s = rows[i].src;
    dst.Fill(0);
    SetLastError(0xdeadbeef);
    BOOL ok = EngStretchBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, nullptr, nullptr, &d, &s, nullptr,
                            rows[i].mode);
    EXPECT_EQ(ok, rows[i].ok) << "row " << i;
    if (!ok) { EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i; }
  }
  // The huge target covered the whole bitmap with the source colour.
  RECTL d{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, s{0, 0, 4, 4};
  dst.Fill(0);
  ASSERT_TRUE(EngStretchBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, nullptr, nullptr, &d, &s, nullptr, COLORONCOLOR));
  EXPECT_EQ(dst.Count(0x123456), 64);
}

}  // namespace

}  // namespace test_eng_stretch
