// Line styles: widths, caps, joins and miter limits from the line attributes, dash patterns fitted
// to 32 bits, transform scales, and the selector writing the line-style records on change.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "gr64/lib/path/line_style.h"
#include "gr64/lib/draw/draw_state.h"
#include "tests/gr64/draw_test_support.h"
#include "zeptsim/engine.h"

namespace test_line_style {

namespace {

using drawtest::Bytes;
using drawtest::HexAround;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(XformScaleTest, Scales) {
  struct Row {
    float m11, m12, m21, m22;
    LONG want;
  };
  const Row rows[] = {
      {1, 0, 0, 1, -1},      {2, 0, 0, 2, 512},       {0.5f, 0, 0, 0.5f, 128}, {2, 0, 0, 3, 0},
      {1.05f, 0, 0, 1.1f, 274},  // the same in eighths: the mean of 268 and 281
      // 5
      {2, 0, 0, -2, 0},      {kNaN, 0, 0, 1, 0},      {1e30f, 0, 0, 1e30f, 0x3FFFFFFF},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    XFORML m = {rows[r].m11, rows[r].m12, rows[r].m21, rows[r].m22, 0, 0};
    XFORMOBJ *x = ZeptEngCreateXform(&m);
    ASSERT_NE(nullptr, x) << "row " << r;
    EXPECT_EQ(rows[r].want, XformScale256(x)) << "row " << r;
    ZeptEngDeleteXform(x);
  }
  EXPECT_EQ(-1, XformScale256(nullptr));
}

class LineStyleTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
  }
};

FLOAT_LONG F(float e) {
  FLOAT_LONG v;
  v.e = e;
  return v;
}
FLOAT_LONG L(LONG l) {
  FLOAT_LONG v;
  v.l = l;
  return v;
}

TEST_F(LineStyleTest, AttributesToStyles) {
  struct Row {
    FLONG fl;
    FLOAT_LONG width;
    ULONG join, cap;
    float miter;
    std::vector<FLOAT_LONG> dashes;
    WORD resolution;
    float scale;  // 0: no transform
    BOOL ok;
    SHORT wantWidth;
    WORD wantJoin, wantCap;
    LONG wantMiter;
    DWORD wantBits;
    SHORT wantPhase;
    WORD wantUnit;
  };
  const FLONG G = LA_GEOMETRIC, S = LA_STYLED, GAP = LA_STARTGAP;
  const Row rows[] = {
      // A cosmetic solid line; caps, joins and miter of the attributes are not its own.
      {0, F(7), JOIN_MITER, ENDCAP_BUTT, 50, {}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFFFFFFF, 0, 1},
      // Cosmetic {1, 1} at 600 dpi: 12 + 12 pixels, the 8 spare bits lengthen both runs, then zeros.
      {S, F(0), 0, 0, 10, {L(1), L(1)}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFF80000, 0, 1},
      // Geometric width 4 under a scale of 2.
      {G, F(4), JOIN_BEVEL, ENDCAP_BUTT, 10, {}, 600, 2, TRUE, 8, 1, 1, 2560, 0xFFFFFFFF, 0, 1},
      {G, F(3), JOIN_MITER, ENDCAP_SQUARE, 100000, {}, 600, 0, TRUE, 3, 2, 2, 32767 * 256, 0xFFFFFFFF, 0, 1},
      {G, F(3), JOIN_ROUND, ENDCAP_ROUND, 0.5f, {}, 600, 0, TRUE, 3, 0, 0, 256, 0xFFFFFFFF, 0, 1},
      // 5: a zero float width read as an integer; below 1 gives 1.
      {G, L(5), 0, 0, 2.5f, {}, 600, 0, TRUE, 5, 0, 0, 640, 0xFFFFFFFF, 0, 1},
      {G, F(-2), 0, 0, 10, {}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFFFFFFF, 0, 1},
      // Start gap 2 of {3, 1} × 12: phase 2·32/48, entries fitted to 24 and 8.
      {S | GAP, F(0), 0, 0, 10, {L(2), L(3), L(1)}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFFFFF00, 1, 1},
      // Zero entries take their neighbour: {24, 24, 24}, unit 2, entries 11, 11, 10 (ones at the end).
      {S, F(0), 0, 0, 10, {L(0), L(2), L(0)}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFE003FF, 0, 2},
      // Units over 255: cosmetic lines use 255.
      {S, F(0), 0, 0, 10, {L(1000), L(1000)}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFFF0000, 0, 255},
      // 10: repetition: {2, 2} eight times; {3, 6} three times with 5 spare bits spread.
      {S, F(0), 0, 0, 10, {L(1), L(1)}, 100, 0, TRUE, 1, 0, 0, 2560, 0xCCCCCCCC, 0, 1},
      {S, F(0), 0, 0, 10, {L(1), L(2)}, 150, 0, TRUE, 1, 0, 0, 2560, 0xF01E03C0, 0, 1},
      // Geometric thin dashes scaled by a half: {4, 4} repeated.
      {G | S, F(1), 0, 0, 10, {F(8), F(8)}, 600, 0.5f, TRUE, 1, 0, 0, 2560, 0xF0F0F0F0, 0, 1},
      // Solid after all: one entry, a zero sum, a start gap leaving one entry.
      {S, F(0), 0, 0, 10, {L(3)}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFFFFFFF, 0, 1},
      {S, F(0), 0, 0, 10, {L(0), L(0)}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFFFFFFF, 0, 1},
      // 15
      {S | GAP, F(0), 0, 0, 10, {L(1), L(3)}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFFFFFFF, 0, 1},
      // Failures: styled wide, geometric units over 255, anisotropic scale, NaN width and miter.
      {G | S, F(3), 0, 0, 10, {F(2), F(2)}, 600, 0, FALSE, 0, 0, 0, 0, 0, 0, 0},
      {G | S, F(1), 0, 0, 10, {F(20000), F(20000)}, 600, 0, FALSE, 0, 0, 0, 0, 0, 0, 0},
      {G, F(2), 0, 0, 10, {}, 600, -1, FALSE, 0, 0, 0, 0, 0, 0, 0},
      {G, F(kNaN), 0, 0, 10, {}, 600, 0, FALSE, 0, 0, 0, 0, 0, 0, 0},
      // 20
      {G, F(2), 0, 0, kNaN, {}, 600, 0, FALSE, 0, 0, 0, 0, 0, 0, 0},
      // A styled cosmetic line with a NaN miter keeps the usual limit.
      {S, F(0), 0, 0, kNaN, {}, 600, 0, TRUE, 1, 0, 0, 2560, 0xFFFFFFFF, 0, 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    pdev->settings.resolution = row.resolution;
    std::vector<FLOAT_LONG> dashes = row.dashes;
    LINEATTRS attrs = {};
    attrs.fl = row.fl;
    attrs.iJoin = row.join;
    attrs.iEndCap = row.cap;
    attrs.elWidth = row.width;
    attrs.eMiterLimit = row.miter;
    attrs.cstyle = ULONG(dashes.size());
    attrs.pstyle = dashes.empty() ? nullptr : dashes.data();
    XFORMOBJ *x = nullptr;
    if (row.scale > 0) {
      XFORML m = {row.scale, 0, 0, row.scale, 0, 0};
      x = ZeptEngCreateXform(&m);
    } else if (row.scale < 0) {
      XFORML m = {1, 0, 0, 2, 0, 0};
      x = ZeptEngCreateXform(&m);
    }
    LineStyle style = {};
    DWORD geometric = 7;
    const BOOL ok = LineStyleFromAttrs(pdev, &attrs, 0x123456, x, &style, &geometric);
    if (x) ZeptEngDeleteXform(x);
    EXPECT_EQ(row.ok, ok) << "row " << r;
    EXPECT_EQ((row.fl & LA_GEOMETRIC) ? 1u : 0u, geometric) << "row " << r;
    if (!ok || !row.ok) continue;
    EXPECT_EQ(row.wantWidth, style.width) << "row " << r;
    EXPECT_EQ(row.wantJoin, style.join) << "row " << r;
    EXPECT_EQ(row.wantCap, style.endCap) << "row " << r;
    EXPECT_EQ(row.wantMiter, style.miterLimit) << "row " << r;
    EXPECT_EQ(row.wantBits, style.dashBits) << "row " << r << std::hex << " got " << style.dashBits;
    EXPECT_EQ(row.wantPhase, style.dashPhase) << "row " << r;
    EXPECT_EQ(row.wantUnit, style.dashUnit) << "row " << r;
    EXPECT_EQ(0x123456u, style.solidColor) << "row " << r;
  }
  LineStyle style;
  EXPECT_FALSE(LineStyleFromAttrs(pdev, nullptr, 0, nullptr, &style, nullptr));
}

TEST_F(LineStyleTest, RecordsOnlyForWhatChanged) {
  const LineStyle base = {1, 2, 1, 3, 0, 2560, 0xFFFFFFFF, 0};
  LineStyle dashed = base;
  dashed.dashBits = 0xF0F0F0F0;
  dashed.dashUnit = 2;
  LineStyle phased = dashed;
  phased.dashPhase = 5;
  LineStyle capped = phased;
  capped.endCap = 2;
  LineStyle mitred = capped;
  mitred.miterLimit = 512;
  LineStyle coloured = mitred;
  coloured.solidColor = 0xFF;  // not a line-style record's business

  const Bytes width0 = Bytes().b({0x33, 1}).w(3).d(0xFFFFFFFF);
  const Bytes phase0 = Bytes().b({0x34, 0, 0, 0});
  const Bytes cap1 = Bytes().b({0x35, 1, 0, 0});
  const Bytes join = Bytes().b({0x36, 2, 0, 0}).d(2560);
  struct Step {
    const LineStyle *style;
    Bytes expected;
  };
  const Step steps[] = {
      {&base, Bytes().add(width0).add(phase0).add(cap1).add(join)},
      {&base, Bytes()},
      {&dashed, Bytes().b({0x33, 2}).w(3).d(0xF0F0F0F0)},
      {&phased, Bytes().b({0x34, 5, 0, 0})},
      {&capped, Bytes().b({0x35, 2, 0, 0})},
      // 5
      {&mitred, Bytes().b({0x36, 2, 0, 0}).d(512)},
      {&coloured, Bytes()},
  };
  Written();
  for (size_t s = 0; s < std::size(steps); s++) {
    ASSERT_TRUE(DrawSelectLineStyle(pdev, steps[s].style)) << "step " << s;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(steps[s].expected.v, got) << "step " << s << ": " << HexAround(got, steps[s].expected.v);
  }
  // After a page start everything is written again; without room nothing is stored.
  DrawStateClear(&pdev->draw);
  Starve(0);
  EXPECT_FALSE(DrawSelectLineStyle(pdev, &base));
  EXPECT_EQ(0, pdev->draw.lineValid);
  Feed();
  ASSERT_TRUE(DrawSelectLineStyle(pdev, &base));
  std::vector<BYTE> all = Bytes().add(width0).add(phase0).add(cap1).add(join).v;
  std::vector<BYTE> got = Written();
  EXPECT_EQ(all, got) << HexAround(got, all);
  EXPECT_FALSE(DrawSelectLineStyle(pdev, nullptr));
}

}  // namespace

}  // namespace test_line_style
