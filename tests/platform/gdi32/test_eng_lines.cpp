// The engine's cosmetic lines (EngLineTo), region paints (EngPaint), clip-line enumeration and
// transforms as floats.
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>
#include <winddi.h>
#include "tests/platform/gdi32/engine_support.h"
#include "zeptsim/engine.h"

namespace test_eng_lines {

namespace {

using engtest::Bitmap;

// Draws lines and region paints into small 8-bit bitmaps and reads the pixels back, then checks
// clip-line runs and transform matrices straight from the returned structures. The drawing tests
// use a brush value that a blank bitmap doesn't hold, and Lit turns the pixels with that value
// into text, so one string comparison catches missing and stray pixels alike. Brushes, clips,
// paths and transforms are created by hand and deleted by the test after the last call that uses
// them.
constexpr MIX kCopy = R2_COPYPEN | (R2_COPYPEN << 8);

// The pixels of value v, as "x,y" words in row order.
std::string Lit(const Bitmap &b, ULONG v) {
  std::string out;
  for (LONG y = 0; y < b.so()->sizlBitmap.cy; ++y)
    for (LONG x = 0; x < b.so()->sizlBitmap.cx; ++x)
      if (b.Get(x, y) == v) out += (out.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y);
  return out;
}

TEST(EngLines, LineToLightsEachPixelButTheLast) {
  struct Row {
    LONG x1, y1, x2, y2;
    std::vector<RECTL> clip;  // none: the whole bitmap
    const char *want;
  };
  // The start pixel is lit and the end pixel is not, whichever way the line runs: 4,1 to 0,1
  // lights x 4 down to 1. The line from 0,0 to 4,2 passes x 1 at y 0.5 and x 3 at y 1.5; both ties
  // go to the larger y, giving 1,1 and 3,2.
  const Row kRows[] = {
      {0, 0, 4, 0, {}, "0,0 1,0 2,0 3,0"},
      {4, 1, 0, 1, {}, "1,1 2,1 3,1 4,1"},
      {0, 0, 3, 3, {}, "0,0 1,1 2,2"},
      {0, 0, 4, 2, {}, "0,0 1,1 2,1 3,2"},
      {2, 2, 2, 2, {}, ""},  // no length, no pixel  // 4
      {-5, 1, 3, 1, {}, "0,1 1,1 2,1"},  // off the bitmap on the left
      {0, 0, 6, 0, {{2, 0, 4, 1}}, "2,0 3,0"},
      {0, 3, 7, 3, {{0, 0, 2, 8}, {5, 0, 8, 8}}, "0,3 1,3 5,3 6,3"},
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row &r = kRows[i];
    Bitmap b(8, 8, BMF_8BPP);
    BRUSHOBJ *pbo = ZeptEngCreateBrush(b.so(), 7, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    CLIPOBJ *pco = r.clip.empty() ? nullptr : ZeptEngCreateClip(r.clip.data(), (ULONG)r.clip.size());
    EXPECT_TRUE(EngLineTo(b.so(), pco, pbo, r.x1, r.y1, r.x2, r.y2, nullptr, kCopy)) << "row " << i;
    EXPECT_EQ(Lit(b, 7), r.want) << "row " << i;
    if (pco) EngDeleteClip(pco);
    ZeptEngDeleteBrush(pbo);
  }
  Bitmap b(8, 8, BMF_8BPP);
  BRUSHOBJ *pbo = ZeptEngCreateBrush(b.so(), 7, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  // A refused call must also draw nothing, which the empty Lit result shows. A 28.4 coordinate is
  // the pixel times 16, so 0x7FFFFFFF can't be held in 32 bits.
  EXPECT_FALSE(EngLineTo(b.so(), nullptr, nullptr, 0, 0, 1, 1, nullptr, kCopy));
  EXPECT_FALSE(EngLineTo(nullptr, nullptr, pbo, 0, 0, 1, 1, nullptr, kCopy));
  EXPECT_FALSE(EngLineTo(b.so(), nullptr, pbo, 0, 0, 0x7FFFFFFF, 1, nullptr, kCopy));  // beyond 28.4
  EXPECT_EQ(Lit(b, 7), "");
  ZeptEngDeleteBrush(pbo);
}

TEST(EngLines, PaintFillsTheClipRegion) {
  const RECTL rects[] = {{1, 1, 3, 2}, {5, 1, 6, 3}};
  Bitmap b(8, 4, BMF_8BPP);
  BRUSHOBJ *pbo = ZeptEngCreateBrush(b.so(), 9, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  CLIPOBJ *pco = ZeptEngCreateClip(rects, 2);
  POINTL org = {0, 0};
  EXPECT_TRUE(EngPaint(b.so(), pco, pbo, &org, kCopy));
  // Right and bottom edges are exclusive: the first rectangle gives x 1 and 2 on row 1, the second
  // gives x 5 on rows 1 and 2.
  EXPECT_EQ(Lit(b, 9), "1,1 2,1 5,1 5,2");
  EXPECT_FALSE(EngPaint(b.so(), nullptr, pbo, &org, kCopy));  // a paint needs its region
  EngDeleteClip(pco);
  ZeptEngDeleteBrush(pbo);
}

TEST(EngLines, ClipLinesGiveTheRunsInsideTheClip) {
  // Both ends are inclusive pixel positions counted from the start of the line, not bitmap
  // coordinates. The line down from 10,0 under a clip with top 2 gives 2 to 9, as its end pixel is
  // left out.
  struct Run {
    LONG start, stop;
  };
  struct Line {
    std::vector<Run> runs;
  };
  struct Row {
    std::vector<POINTL> pts;  // a polyline
    bool closed;
    std::vector<RECTL> clip;
    ULONG room;  // runs a call's buffer holds
    std::vector<Line> want;  // one entry a call
  };
  const Row kRows[] = {
      {{{0, 0}, {10, 0}}, false, {{0, 0, 20, 20}}, 4, {{{{0, 9}}}}},
      {{{0, 0}, {10, 0}}, false, {{2, 0, 4, 5}, {6, 0, 8, 5}}, 4, {{{{2, 3}, {6, 7}}}}},
      // Runs beyond the buffer come with the same line at the next call.
      {{{0, 0}, {10, 0}}, false, {{2, 0, 4, 5}, {6, 0, 8, 5}}, 1, {{{{2, 3}}}, {{{6, 7}}}}},
      // A line the clip misses altogether is left out.
      {{{0, 0}, {10, 0}, {10, 10}}, false, {{9, 2, 12, 20}}, 4, {{{{2, 9}}}}},
      {{{0, 0}, {4, 0}, {4, 4}}, true, {{0, 0, 20, 20}}, 4, {{{{0, 3}}}, {{{0, 3}}}, {{{0, 3}}}}},  // 4
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row &r = kRows[i];
    Bitmap b(20, 20, BMF_8BPP);
    PATHOBJ *ppo = EngCreatePath();
    PATHOBJ_bMoveTo(ppo, POINTFIX{LTOFX(r.pts[0].x), LTOFX(r.pts[0].y)});
    for (size_t k = 1; k < r.pts.size(); ++k) {
      POINTFIX p = {LTOFX(r.pts[k].x), LTOFX(r.pts[k].y)};
      PATHOBJ_bPolyLineTo(ppo, &p, 1);
    }
    if (r.closed) PATHOBJ_bCloseFigure(ppo);
    CLIPOBJ *pco = ZeptEngCreateClip(r.clip.data(), (ULONG)r.clip.size());
    LINEATTRS la = {};
    la.elWidth.l = 1;
    PATHOBJ_vEnumStartClipLines(ppo, pco, b.so(), &la);
    // CLIPLINE ends in a variable array, so the size counts from the offset of arun. The buffer
    // then holds exactly the row's number of runs, which forces the split when that number is 1.
    std::vector<BYTE> buffer(offsetof(CLIPLINE, arun) + sizeof(RUN) * r.room);
    CLIPLINE *cl = (CLIPLINE *)buffer.data();
    for (size_t k = 0; k < r.want.size(); ++k) {
      BOOL more = PATHOBJ_bEnumClipLines(ppo, (ULONG)buffer.size(), cl);
      // TRUE means more is left, so the last line arrives together with FALSE and has to be used
      // before stopping.
      EXPECT_EQ(more, k + 1 < r.want.size()) << "row " << i << " call " << k;
      // Fatal on a mismatch, because the loop below indexes the expected runs by the returned
      // count.
      ASSERT_EQ(cl->c, r.want[k].runs.size()) << "row " << i << " call " << k;
      for (size_t j = 0; j < cl->c; ++j) {
        EXPECT_EQ(cl->arun[j].iStart, r.want[k].runs[j].start) << "row " << i << " call " << k << " run " << j;
        EXPECT_EQ(cl->arun[j].iStop, r.want[k].runs[j].stop) << "row " << i << " call " << k << " run " << j;
      }
    }
    EXPECT_FALSE(PATHOBJ_bEnumClipLines(ppo, (ULONG)buffer.size(), cl)) << "row " << i;
    EXPECT_EQ(cl->c, 0u) << "row " << i;
    EXPECT_FALSE(PATHOBJ_bEnumClipLines(ppo, 4, cl)) << "row " << i;  // a buffer too small for a line
    EngDeleteClip(pco);
    EngDeletePath(ppo);
  }
}

TEST(EngLines, TransformsComeAsFloats) {
  struct Row {
    XFORML m;
    ULONG kind;
  };
  // Equal scales with a move still count as GX_SCALE, while a quarter turn is GX_GENERAL. These
  // values are exact as floats, so the comparisons below need no tolerance.
  const Row kRows[] = {
      {{1, 0, 0, 1, 0, 0}, GX_IDENTITY},
      {{1, 0, 0, 1, 5, -2}, GX_OFFSET},
      {{2.5f, 0, 0, 2.5f, 1, 1}, GX_SCALE},
      {{0, 1, -1, 0, 0, 0}, GX_GENERAL},
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    XFORMOBJ *pxo = ZeptEngCreateXform(&kRows[i].m);
    FLOATOBJ_XFORM f = {};
    EXPECT_EQ(XFORMOBJ_iGetFloatObjXform(pxo, &f), kRows[i].kind) << "row " << i;
    const XFORML &m = kRows[i].m;
    EXPECT_EQ(f.eM11, m.eM11) << "row " << i;
    EXPECT_EQ(f.eM12, m.eM12) << "row " << i;
    EXPECT_EQ(f.eM21, m.eM21) << "row " << i;
    EXPECT_EQ(f.eM22, m.eM22) << "row " << i;
    EXPECT_EQ(f.eDx, m.eDx) << "row " << i;
    EXPECT_EQ(f.eDy, m.eDy) << "row " << i;
    ZeptEngDeleteXform(pxo);
  }
  FLOATOBJ_XFORM f;
  EXPECT_EQ(XFORMOBJ_iGetFloatObjXform(nullptr, &f), (ULONG)DDI_ERROR);
  EXPECT_EQ(XFORMOBJ_iGetFloatObjXform((XFORMOBJ *)&f, &f), (ULONG)DDI_ERROR);  // not a live transform
}

}  // namespace

}  // namespace test_eng_lines
