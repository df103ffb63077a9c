// Engine paths: building and walking them, bounds, fills under both rules, cosmetic and
// geometric strokes with caps and dashes, and transforms.
#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include "tests/platform/gdi32/engine_support.h"
#include "zeptsim/engine.h"

namespace test_eng_path {

namespace {

using engtest::Bitmap;

// Builds engine paths from short operation strings, then walks, fills or strokes them and compares
// records, pixel counts and bounding boxes with tables. Points are in 28.4 fixed point, and P
// converts whole pixels to it. Build hands each path to its caller, who deletes it along with the
// brushes and transforms made for the same row. Most drawing goes into a bitmap filled with a
// known value first, so both painted and untouched pixels can be counted. The last test applies
// transforms forwards and backwards without drawing.
POINTFIX P(LONG x, LONG y) { return POINTFIX{LTOFX(x), LTOFX(y)}; }

// Builds a path from a tiny program: 'M' move, 'L' line, 'B' Bezier (three points), 'C' close.
PATHOBJ *Build(const char *ops, const std::vector<POINTFIX> &pts) {
  PATHOBJ *po = EngCreatePath();
  // Next unused point. It isn't checked against the size of pts, so the program must match its
  // points: M and L take one, B takes three and C none. An empty program gives a path without
  // points.
  size_t k = 0;
  for (const char *o = ops; *o; ++o) {
    switch (*o) {
      case 'M': PATHOBJ_bMoveTo(po, pts[k++]); break;
      // Each line is added by a call of its own, so the single three-point record expected for
      // \"MLL\" shows that the engine joins neighbouring lines.
      case 'L': {
        POINTFIX p = pts[k++];
        PATHOBJ_bPolyLineTo(po, &p, 1);
        break;
      }
      case 'B': {
        POINTFIX b[3] = {pts[k], pts[k + 1], pts[k + 2]};
        PATHOBJ_bPolyBezierTo(po, b, 3);
        k += 3;
        break;
      }
      case 'C': PATHOBJ_bCloseFigure(po); break;
    }
  }
  return po;
}

TEST(EngPath, WalkRecords) {
  struct Rec {
    FLONG flags;
    ULONG count;
  };
  struct Row {
    const char *ops;
    std::vector<POINTFIX> pts;
    ULONG curves;
    FLONG fl;
    std::vector<Rec> recs;
  };
  // Lines, Beziers and the closing line each count as one curve: \"MLBLC\" has 4. A new record
  // starts where lines and Beziers change over or a subpath begins, and the move's point belongs
  // to the first record, so \"MBL\" gives 1 + 3 points and then 1. The row starting at POINTFIX{1,
  // 2}, a fraction of a pixel, loses PO_ALL_INTEGERS.
  const Row rows[] = {
      {"MLL", {P(0, 0), P(10, 0), P(10, 10)}, 2, PO_ALL_INTEGERS,
       {{PD_BEGINSUBPATH | PD_RESETSTYLE | PD_ENDSUBPATH, 3}}},
      {"MLLC", {P(0, 0), P(10, 0), P(10, 10)}, 3, PO_ALL_INTEGERS,
       {{PD_BEGINSUBPATH | PD_RESETSTYLE | PD_ENDSUBPATH | PD_CLOSEFIGURE, 3}}},
      {"MBL", {P(0, 0), P(1, 5), P(5, 5), P(6, 0), P(9, 0)}, 2, PO_BEZIERS | PO_ALL_INTEGERS,
       {{PD_BEGINSUBPATH | PD_RESETSTYLE | PD_BEZIERS, 4}, {PD_ENDSUBPATH, 1}}},
      {"MLMLL", {P(0, 0), P(3, 3), P(5, 5), P(6, 6), P(7, 5)}, 3, PO_ALL_INTEGERS,
       {{PD_BEGINSUBPATH | PD_RESETSTYLE | PD_ENDSUBPATH, 2}, {PD_BEGINSUBPATH | PD_RESETSTYLE | PD_ENDSUBPATH, 3}}},
      {"ML", {POINTFIX{1, 2}, P(4, 4)}, 1, 0, {{PD_BEGINSUBPATH | PD_RESETSTYLE | PD_ENDSUBPATH, 2}}},  // 4
      {"MLBLC", {P(0, 0), P(2, 0), P(3, 1), P(3, 2), P(2, 3), P(0, 3)}, 4, PO_BEZIERS | PO_ALL_INTEGERS,
       {{PD_BEGINSUBPATH | PD_RESETSTYLE, 2}, {PD_BEZIERS, 3}, {PD_ENDSUBPATH | PD_CLOSEFIGURE, 1}}},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    PATHOBJ *po = Build(r.ops, r.pts);
    ASSERT_NE(po, nullptr) << "row " << i;
    EXPECT_EQ(po->cCurves, r.curves) << "row " << i;
    EXPECT_EQ(po->fl, r.fl) << "row " << i;
    PATHOBJ_vEnumStart(po);
    std::vector<POINTFIX> walked;
    for (size_t k = 0; k < r.recs.size(); ++k) {
      PATHDATA pd;
      BOOL more = PATHOBJ_bEnum(po, &pd);
      // The last record comes with FALSE; only the call after it returns no points.
      EXPECT_EQ(more, k + 1 < r.recs.size()) << "row " << i << " record " << k;
      EXPECT_EQ(pd.flags, r.recs[k].flags) << "row " << i << " record " << k;
      ASSERT_EQ(pd.count, r.recs[k].count) << "row " << i << " record " << k;
      walked.insert(walked.end(), pd.pptfx, pd.pptfx + pd.count);
    }
    PATHDATA end;
    EXPECT_FALSE(PATHOBJ_bEnum(po, &end)) << "row " << i;
    EXPECT_EQ(end.count, 0u) << "row " << i;
    // Closing a figure sets a flag and a curve but adds no point, so the walk returns just the
    // points put in.
    ASSERT_EQ(walked.size(), r.pts.size()) << "row " << i;
    for (size_t k = 0; k < walked.size(); ++k) {
      EXPECT_EQ(walked[k].x, r.pts[k].x) << "row " << i << " point " << k;
      EXPECT_EQ(walked[k].y, r.pts[k].y) << "row " << i << " point " << k;
    }
    RECTFX b;
    PATHOBJ_vGetBounds(po, &b);
    // The expected bounds take in Bezier control points, not just the curve. In the \"MBL\" row
    // the curve reaches y 3.75 at most, yet the bottom must be 5 pixels, or 80 in 28.4. Right and
    // bottom are the largest coordinates themselves, without an extra one.
    FIX l = INT32_MAX, t = INT32_MAX, rr = INT32_MIN, bb = INT32_MIN;
    for (const POINTFIX &p : r.pts) l = std::min(l, p.x), t = std::min(t, p.y), rr = std::max(rr, p.x), bb = std::max(bb, p.y);
    EXPECT_EQ(b.xLeft, l) << "row " << i;
    EXPECT_EQ(b.yTop, t) << "row " << i;
    EXPECT_EQ(b.xRight, rr) << "row " << i;
    EXPECT_EQ(b.yBottom, bb) << "row " << i;
    EngDeletePath(po);
  }
  POINTFIX q = P(1, 1);
  PATHOBJ stray{0, 0};
  EXPECT_FALSE(PATHOBJ_bPolyLineTo(&stray, &q, 1));  // not an engine path
  PATHOBJ *po = EngCreatePath();
  EXPECT_FALSE(PATHOBJ_bPolyBezierTo(po, &q, 1));     // Beziers come in threes
  EngDeletePath(po);
}

// A path the engine took a moment ago, deleted on this thread or on another, is refused by the
// next call that takes it on either thread: the engine never reads a record that went.
TEST(EngPath, ADeletedPathIsRefusedOnEveryThread) {
  for (bool elsewhere : {false, true}) {
    SCOPED_TRACE(elsewhere ? "deleted on another thread" : "deleted on this thread");
    PATHOBJ *po = EngCreatePath();
    POINTFIX q = P(2, 2);
    ASSERT_TRUE(PATHOBJ_bMoveTo(po, P(1, 1)));
    ASSERT_TRUE(PATHOBJ_bPolyLineTo(po, &q, 1));
    // The join completes the deletion before the next call, so the refusal is tested without a
    // race. This thread has just used the path, which is the case where a remembered lookup could
    // still accept it.
    if (elsewhere) std::thread([&] { EngDeletePath(po); }).join();
    else EngDeletePath(po);
    EXPECT_FALSE(PATHOBJ_bPolyLineTo(po, &q, 1));
    bool refusedThere = false;
    std::thread([&] { refusedThere = !PATHOBJ_bPolyLineTo(po, &q, 1); }).join();
    EXPECT_TRUE(refusedThere);
  }
}

TEST(EngPath, FillRules) {
  // Two squares drawn the same way round, the small one inside the big one.
  const std::vector<POINTFIX> pts = {P(1, 1), P(9, 1), P(9, 9), P(1, 9), P(3, 3), P(7, 3), P(7, 7), P(3, 7)};
  struct Row {
    FLONG mode;
    bool holeFilled;
  };
  // A point in the small square is enclosed twice in the same direction. Two crossings are even,
  // so alternate mode leaves a hole; a winding count of 2 is not zero, so winding mode fills it.
  const Row rows[] = {{FP_ALTERNATEMODE, false}, {FP_WINDINGMODE, true}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    Bitmap dst(10, 10, BMF_1BPP);
    dst.Fill(1);
    PATHOBJ *po = Build("MLLLCMLLLC", pts);
    BRUSHOBJ *black = ZeptEngCreateBrush(dst.so(), 0, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    ASSERT_TRUE(EngFillPath(dst.so(), po, nullptr, black, nullptr, R2_COPYPEN | R2_COPYPEN << 8, rows[i].mode));
    for (LONG y = 0; y < 10; ++y)
      for (LONG x = 0; x < 10; ++x) {
        // Edges at 1 and 9 cover pixels 1 to 8: the left and top edges are inside, the right and
        // bottom edges outside.
        bool outer = x >= 1 && x < 9 && y >= 1 && y < 9, inner = x >= 3 && x < 7 && y >= 3 && y < 7;
        bool filled = outer && (!inner || rows[i].holeFilled);
        ASSERT_EQ(dst.Get(x, y), filled ? 0u : 1u) << "row " << i << " at " << x << "," << y;
      }
    EngDeletePath(po);
    ZeptEngDeleteBrush(black);
  }
}

TEST(EngPath, MixesOnFills) {
  struct Row {
    MIX mix;
    ULONG before, want, want32;  // pixel values, brush 0x0F: 8 bits a pixel and 32
  };
  // The brush is combined with the old pixel: XOR turns 0xFF into 0xF0, and AND turns 0x3C into
  // 0x0C. Mixes that invert or set bits act on the whole pixel, so at 32 bits the upper 24 bits
  // become ones as well.
  const Row rows[] = {
      {R2_COPYPEN, 0xF0, 0x0F, 0x0F},          {R2_XORPEN, 0xFF, 0xF0, 0xF0},
      {R2_MASKPEN, 0x3C, 0x0C, 0x0C},          {R2_MERGEPEN, 0x30, 0x3F, 0x3F},
      {R2_NOT, 0x5A, 0xA5, 0xFFFFFFA5},        {R2_BLACK, 0x77, 0x00, 0x00},  // 5
      {R2_WHITE, 0x01, 0xFF, 0xFFFFFFFF},      {R2_NOP, 0x42, 0x42, 0x42},
      {R2_NOTCOPYPEN, 0x00, 0xF0, 0xFFFFFFF0},
  };
  for (ULONG format : {BMF_8BPP, BMF_32BPP})
    for (size_t i = 0; i < std::size(rows); ++i) {
      // A square in a bigger bitmap: the pixels around it stay as they were.
      Bitmap dst(6, 6, format);
      dst.Fill(rows[i].before);
      PATHOBJ *po = Build("MLLLC", {P(1, 1), P(5, 1), P(5, 5), P(1, 5)});
      BRUSHOBJ *bo = ZeptEngCreateBrush(dst.so(), 0x0F, nullptr, HS_DDI_MAX, 0, 0, nullptr);
      ASSERT_TRUE(EngFillPath(dst.so(), po, nullptr, bo, nullptr, rows[i].mix, FP_ALTERNATEMODE))
          << "format " << format << " row " << i;
      const ULONG want = format == BMF_32BPP ? rows[i].want32 : rows[i].want;
      // The square covers 4 x 4 = 16 of the 36 pixels and leaves 20. When the mix changes nothing,
      // both groups hold the same value and have to be counted together.
      if (want != rows[i].before) {
        EXPECT_EQ(dst.Count(want), 16) << "format " << format << " row " << i;
        EXPECT_EQ(dst.Count(rows[i].before), 20) << "format " << format << " row " << i;
      } else {
        EXPECT_EQ(dst.Count(want), 36) << "format " << format << " row " << i;
      }
      EngDeletePath(po);
      ZeptEngDeleteBrush(bo);
    }
}

TEST(EngPath, Strokes) {
  struct Row {
    FLONG fl;
    float width;
    ULONG endCap;
    std::vector<LONG> style;  // cosmetic pixel counts, or geometric lengths when LA_GEOMETRIC
    int wantPixels;
    RECTL wantBox;            // bounding box of the painted pixels
  };
  // The line runs from x 2 to 12 on row 5. Dashes of 2 light 2-3, 6-7 and 10-11, six pixels;
  // starting with a gap lights 4-5 and 8-9, four. LA_ALTERNATE lights 2, 4, 6, 8 and 10. Geometric
  // dashes of 3 and 2 cover 2-4 and 7-9, six columns of 4 pixels, hence 24 and a right edge of 10.
  const Row rows[] = {
      {0, 0, ENDCAP_ROUND, {}, 10, {2, 5, 12, 6}},                      // one-pixel line, end left out
      {LA_STYLED, 0, ENDCAP_ROUND, {2, 2}, 6, {2, 5, 12, 6}},           // dashes of 2: on, off, ...
      {LA_STYLED | LA_STARTGAP, 0, ENDCAP_ROUND, {2, 2}, 4, {4, 5, 10, 6}},
      {LA_ALTERNATE, 0, ENDCAP_ROUND, {}, 5, {2, 5, 11, 6}},
      {LA_GEOMETRIC, 4, ENDCAP_BUTT, {}, 40, {2, 3, 12, 7}},            // 4: 10 long, 4 wide
      {LA_GEOMETRIC, 4, ENDCAP_SQUARE, {}, 56, {0, 3, 14, 7}},          // half the width more at each end
      {LA_GEOMETRIC | LA_STYLED, 4, ENDCAP_BUTT, {3, 2}, 24, {2, 3, 10, 7}},  // on 3, off 2, on 3, off 2
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    Bitmap dst(16, 10, BMF_1BPP);
    dst.Fill(1);
    PATHOBJ *po = Build("ML", {P(2, 5), P(12, 5)});
    BRUSHOBJ *black = ZeptEngCreateBrush(dst.so(), 0, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    std::vector<FLOAT_LONG> style;
    for (LONG v : r.style) {
      FLOAT_LONG fl;
      // FLOAT_LONG is a union, and the geometric flag decides which member is read. Storing the
      // other one would turn the bit pattern into a wrong length; the width below follows the same
      // rule.
      if (r.fl & LA_GEOMETRIC) fl.e = (FLOATL)v;
      else fl.l = v;
      style.push_back(fl);
    }
    LINEATTRS la{};
    la.fl = r.fl;
    la.iJoin = JOIN_MITER;
    la.iEndCap = r.endCap;
    if (r.fl & LA_GEOMETRIC) la.elWidth.e = r.width;
    else la.elWidth.l = 1;
    la.eMiterLimit = 10;
    la.cstyle = (ULONG)style.size();
    // The pointer is taken only after the vector is complete, since a later push_back could move
    // its storage.
    la.pstyle = style.empty() ? nullptr : style.data();
    XFORML id{1, 0, 0, 1, 0, 0};
    XFORMOBJ *xo = ZeptEngCreateXform(&id);
    ASSERT_TRUE(EngStrokePath(dst.so(), po, nullptr, xo, black, nullptr, &la, R2_COPYPEN)) << "row " << i;
    EXPECT_EQ(dst.Count(0), r.wantPixels) << "row " << i;
    // Starts inside out so the first painted pixel sets all four sides; adding 1 makes right and
    // bottom exclusive.
    RECTL box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (LONG y = 0; y < 10; ++y)
      for (LONG x = 0; x < 16; ++x)
        if (dst.Get(x, y) == 0)
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    EXPECT_EQ(box.left, r.wantBox.left) << "row " << i;
    EXPECT_EQ(box.top, r.wantBox.top) << "row " << i;
    EXPECT_EQ(box.right, r.wantBox.right) << "row " << i;
    EXPECT_EQ(box.bottom, r.wantBox.bottom) << "row " << i;
    ZeptEngDeleteXform(xo);
    EngDeletePath(po);
    ZeptEngDeleteBrush(black);
  }
}

TEST(EngPath, StrokeAndFillAndHostilePaths) {
  Bitmap dst(12, 12, BMF_8BPP);
  dst.Fill(0);
  PATHOBJ *po = Build("MLLLC", {P(2, 2), P(10, 2), P(10, 10), P(2, 10)});
  BRUSHOBJ *edge = ZeptEngCreateBrush(dst.so(), 1, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  BRUSHOBJ *inside = ZeptEngCreateBrush(dst.so(), 2, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  LINEATTRS la{};
  la.elWidth.l = 1;
  ASSERT_TRUE(EngStrokeAndFillPath(dst.so(), po, nullptr, nullptr, edge, &la, inside, nullptr, R2_COPYPEN,
                                   FP_ALTERNATEMODE));
  // Four sides of 8 pixels, each without its end, so no corner is counted twice. The right and
  // bottom sides lie at 10, just outside the fill, so only 8 + 8 - 1 = 15 fill pixels are covered.
  EXPECT_EQ(dst.Count(1), 32);  // the outline over the fill
  EXPECT_EQ(dst.Count(2), 64 - 15);  // the top row and left column of the fill are outline
  EXPECT_EQ(dst.Get(2, 2), 1u);
  EXPECT_EQ(dst.Get(5, 5), 2u);
  EngDeletePath(po);

  // Points far off the bitmap: drawn without walking the distance, nothing painted out of place.
  const FIX far = INT32_MAX - 16;
  // These are raw 28.4 values, about 134 million pixels out. Every y lies between -far and -far /
  // 2, so the whole triangle is above row 0 and none of the calls may change the bitmap.
  PATHOBJ *huge = Build("MLLC", {POINTFIX{-far, -far}, POINTFIX{far, -far}, POINTFIX{far, -far / 2}});
  la.fl = 0;
  const int untouched = dst.Count(0);
  ASSERT_TRUE(EngStrokePath(dst.so(), huge, nullptr, nullptr, edge, nullptr, &la, R2_COPYPEN));
  EXPECT_EQ(dst.Count(0), untouched);
  ASSERT_TRUE(EngFillPath(dst.so(), huge, nullptr, inside, nullptr, R2_COPYPEN, FP_WINDINGMODE));
  la.fl = LA_GEOMETRIC | LA_STYLED;
  la.elWidth.e = 3;
  FLOAT_LONG tiny[2];
  // At 0.001 a dash, an edge some 268 million pixels long would need hundreds of billions of
  // dashes, so the stroke can't finish in reasonable time by stepping through them.
  tiny[0].e = 0.001f, tiny[1].e = 0.001f;
  la.cstyle = 2;
  la.pstyle = tiny;
  ASSERT_TRUE(EngStrokePath(dst.so(), huge, nullptr, nullptr, edge, nullptr, &la, R2_COPYPEN));
  EXPECT_EQ(dst.Count(0), untouched);
  EngDeletePath(huge);
  EXPECT_FALSE(EngFillPath(dst.so(), nullptr, nullptr, inside, nullptr, R2_COPYPEN, 0));
  PATHOBJ *empty = Build("", {});
  EXPECT_FALSE(EngStrokePath(dst.so(), empty, nullptr, nullptr, edge, nullptr, nullptr, R2_COPYPEN));
  EngDeletePath(empty);
  ZeptEngDeleteBrush(edge);
  ZeptEngDeleteBrush(inside);
}

TEST(EngXform, KindsAndApplication) {
  struct Row {
    XFORML m;
    ULONG kind;
    POINTL in, out;
  };
  const Row rows[] = {
      {{1, 0, 0, 1, 0, 0}, GX_IDENTITY, {3, 4}, {3, 4}},
      {{1, 0, 0, 1, 5, -2}, GX_OFFSET, {3, 4}, {8, 2}},
      {{2, 0, 0, 3, 0, 0}, GX_SCALE, {3, 4}, {6, 12}},
      {{0, 1, -1, 0, 0, 0}, GX_GENERAL, {3, 4}, {-4, 3}},  // x' = x*eM11 + y*eM21, y' = x*eM12 + y*eM22
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    XFORMOBJ *xo = ZeptEngCreateXform(&rows[i].m);
    XFORML got;
    EXPECT_EQ(XFORMOBJ_iGetXform(xo, &got), rows[i].kind) << "row " << i;
    EXPECT_EQ(got.eM21, rows[i].m.eM21) << "row " << i;
    POINTL in = rows[i].in, out, back;
    ASSERT_TRUE(XFORMOBJ_bApplyXform(xo, XF_LTOL, 1, &in, &out)) << "row " << i;
    EXPECT_EQ(out.x, rows[i].out.x) << "row " << i;
    EXPECT_EQ(out.y, rows[i].out.y) << "row " << i;
    // Feeding the result back through the inverse must return the starting point, for example 8,2
    // back to 3,4 under the offset.
    ASSERT_TRUE(XFORMOBJ_bApplyXform(xo, XF_INV_LTOL, 1, &out, &back)) << "row " << i;
    EXPECT_EQ(back.x, in.x) << "row " << i;
    EXPECT_EQ(back.y, in.y) << "row " << i;
    POINTFIX fx;
    ASSERT_TRUE(XFORMOBJ_bApplyXform(xo, XF_LTOFX, 1, &in, &fx)) << "row " << i;
    EXPECT_EQ(fx.x, LTOFX(rows[i].out.x)) << "row " << i;
    ZeptEngDeleteXform(xo);
  }
  // With all entries zero the determinant is zero, so every point maps to the origin and can't be
  // mapped back.
  XFORML flat{0, 0, 0, 0, 0, 0};
  XFORMOBJ *xo = ZeptEngCreateXform(&flat);
  POINTL p{1, 1}, q;
  EXPECT_FALSE(XFORMOBJ_bApplyXform(xo, XF_INV_LTOL, 1, &p, &q));  // no inverse
  ZeptEngDeleteXform(xo);
  EXPECT_EQ(XFORMOBJ_iGetXform(nullptr, nullptr), DDI_ERROR);
}

}  // namespace

}  // namespace test_eng_path
