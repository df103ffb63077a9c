// Engine bit-block transfers: every ROP3 on one- and 24-bit bitmaps against the truth table,
// ROP4 masks, pattern brushes and their realisation by a library, clipping, copies between
// formats, erasing and refusals.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include "tests/platform/gdi32/engine_support.h"
#include "zeptsim/engine.h"

namespace test_eng_blt {

namespace {

using engtest::Bitmap;
using engtest::RopByTable;

// Deterministic pixel values for a test picture.
ULONG Noise(LONG x, LONG y, ULONG salt, ULONG mask) {
  ULONG v = (ULONG)(x * 7919 + y * 104729) ^ (salt * 2654435761u);
  v ^= v >> 13;
  v *= 0x5bd1e995;
  v ^= v >> 15;
  return v & mask;
}

// All 256 ROP3 codes with a pattern brush, a source and a destination that hold every
// combination of bits, per pixel against the truth table.
void CheckAllRop3(ULONG format, int bits) {
  const LONG W = 13, H = 5;
  const ULONG mask = bits >= 32 ? 0xFFFFFFFF : (1u << bits) - 1;
  Bitmap src(W, H, format), dst(W, H, format), pat(3, 2, format);
  ASSERT_NE(src.so(), nullptr);
  for (LONG y = 0; y < H; ++y)
    for (LONG x = 0; x < W; ++x) src.Set(x, y, Noise(x, y, 1, mask));
  for (LONG y = 0; y < 2; ++y)
    for (LONG x = 0; x < 3; ++x) pat.Set(x, y, Noise(x, y, 3, mask));
  BRUSHOBJ *bo = ZeptEngCreateBrush(dst.so(), 0xFFFFFFFF, pat.so(), HS_DDI_MAX, 0, 0, nullptr);
  ASSERT_NE(bo, nullptr);
  POINTL org{1, 1};
  for (ULONG rop = 0; rop < 256; ++rop) {
    for (LONG y = 0; y < H; ++y)
      for (LONG x = 0; x < W; ++x) dst.Set(x, y, Noise(x, y, 2, mask));
    RECTL r{1, 1, W, H};
    POINTL s{0, 0};
    ASSERT_TRUE(EngBitBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, &r, &s, nullptr, bo, &org, rop | rop << 8))
        << "rop " << rop;
    for (LONG y = 0; y < H; ++y)
      for (LONG x = 0; x < W; ++x) {
        ULONG d = Noise(x, y, 2, mask);
        ULONG want = d;
        if (x >= 1 && y >= 1) {
          ULONG p = Noise((x - org.x + 3) % 3, (y - org.y + 2) % 2, 3, mask);
          want = RopByTable(rop, p, Noise(x - 1, y - 1, 1, mask), d, bits);
        }
        ASSERT_EQ(dst.Get(x, y), want) << "rop " << rop << " at " << x << "," << y;
      }
  }
  ZeptEngDeleteBrush(bo);
}

TEST(EngBitBlt, EveryRop3OnOneBit) { CheckAllRop3(BMF_1BPP, 1); }
TEST(EngBitBlt, EveryRop3On24Bits) { CheckAllRop3(BMF_24BPP, 24); }
TEST(EngBitBlt, EveryRop3On4Bits) { CheckAllRop3(BMF_4BPP, 4); }
TEST(EngBitBlt, EveryRop3On8Bits) { CheckAllRop3(BMF_8BPP, 8); }
TEST(EngBitBlt, EveryRop3On16Bits) { CheckAllRop3(BMF_16BPP, 16); }
TEST(EngBitBlt, EveryRop3On32Bits) { CheckAllRop3(BMF_32BPP, 32); }

// All 256 ROP3 codes with a solid brush through a clip of two rectangles, on the formats of
// whole bytes, per pixel against the truth table: codes without source are worked out in place
// on 32 bits and go the generic way on the others, and both must agree with the table.
TEST(EngBitBlt, EveryRop3WithASolidBrushThroughAClip) {
  const LONG W = 17, H = 9;
  const RECTL parts[] = {{0, 1, 6, 5}, {9, 3, 16, 8}};
  for (const auto &f : {std::pair<ULONG, int>{BMF_32BPP, 32}, {BMF_24BPP, 24}, {BMF_8BPP, 8}}) {
    const ULONG mask = f.second >= 32 ? 0xFFFFFFFF : (1u << f.second) - 1;
    Bitmap src(W, H, f.first), dst(W, H, f.first);
    ASSERT_NE(dst.so(), nullptr);
    for (LONG y = 0; y < H; ++y)
      for (LONG x = 0; x < W; ++x) src.Set(x, y, Noise(x, y, 7, mask));
    const ULONG color = Noise(3, 4, 9, mask);
    BRUSHOBJ *bo = ZeptEngCreateBrush(dst.so(), color, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    CLIPOBJ *co = ZeptEngCreateClip(parts, 2);
    ASSERT_NE(bo, nullptr);
    ASSERT_NE(co, nullptr);
    for (ULONG rop = 0; rop < 256; ++rop) {
      for (LONG y = 0; y < H; ++y)
        for (LONG x = 0; x < W; ++x) dst.Set(x, y, Noise(x, y, 8, mask));
      RECTL r{2, 0, W, H - 1};
      POINTL s{0, 1};
      ASSERT_TRUE(EngBitBlt(dst.so(), src.so(), nullptr, co, nullptr, &r, &s, nullptr, bo, nullptr, rop | rop << 8))
          << "rop " << rop;
      for (LONG y = 0; y < H; ++y)
        for (LONG x = 0; x < W; ++x) {
          bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
          bool clipped = false;
          for (const RECTL &c : parts) clipped |= x >= c.left && x < c.right && y >= c.top && y < c.bottom;
          ULONG d = Noise(x, y, 8, mask);
          ULONG want = in && clipped ? RopByTable(rop, color, Noise(x - 2, y + 1, 7, mask), d, f.second) : d;
          ASSERT_EQ(dst.Get(x, y), want) << f.second << " bits, rop " << rop << " at " << x << "," << y;
        }
    }
    EngDeleteClip(co);
    ZeptEngDeleteBrush(bo);
  }
}

// Solid fills and inversions on 32 bits of every shape a paint makes, on both row orders: whole
// rows (one run on a top-down bitmap), wide and narrow parts of rows, single pixels and columns,
// around the run length at which a fill leaves the pixel loop; every pixel inside gets the colour
// (or its inversion), every pixel outside keeps its value.
TEST(EngBitBlt, SolidFillsOfEveryShape) {
  const LONG W = 41, H = 7;
  const ULONG color = 0x00E0C0A0;
  const RECTL shapes[] = {
      {0, 0, W, H},   {0, 2, W, 5},   {0, 6, W, 7},    {1, 0, W, H},   {0, 1, W - 1, 6}, {3, 1, 18, 4},
      {3, 1, 19, 4},  {3, 1, 20, 4},  {5, 3, 6, 4},    {7, 0, 8, H},   {W - 1, 0, W, H}, {2, 4, 39, 5},
  };
  for (bool topDown : {true, false})
    for (const RECTL &r : shapes)
      for (ULONG rop : {0xF0u, 0x55u, 0x5Au}) {  // PATCOPY, DSTINVERT, PATINVERT
        Bitmap dst(W, H, BMF_32BPP, topDown);
        ASSERT_NE(dst.so(), nullptr);
        for (LONG y = 0; y < H; ++y)
          for (LONG x = 0; x < W; ++x) dst.Set(x, y, Noise(x, y, 5, 0xFFFFFFFF));
        BRUSHOBJ *bo = ZeptEngCreateBrush(dst.so(), color, nullptr, HS_DDI_MAX, 0, 0, nullptr);
        ASSERT_NE(bo, nullptr);
        RECTL target = r;
        ASSERT_TRUE(EngBitBlt(dst.so(), nullptr, nullptr, nullptr, nullptr, &target, nullptr, nullptr, bo, nullptr,
                              rop | rop << 8));
        for (LONG y = 0; y < H; ++y)
          for (LONG x = 0; x < W; ++x) {
            const ULONG d = Noise(x, y, 5, 0xFFFFFFFF);
            const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            ASSERT_EQ(dst.Get(x, y), in ? RopByTable(rop, color, 0, d, 32) : d)
                << (topDown ? "top-down" : "bottom-up") << ", rop " << rop << ", rect " << r.left << "," << r.top
                << "-" << r.right << "," << r.bottom << " at " << x << "," << y;
          }
        ZeptEngDeleteBrush(bo);
      }
}

// A solid fill on 32 bits through every kind of clip: none, one rectangle (inside the target,
// past the bitmap's edge, beside the target), rectangles that merge into one, and a region of
// several rectangles some of which miss the target. Exactly the pixels inside the target, the
// clip and the bitmap get the colour.
TEST(EngBitBlt, SolidFillsThroughEveryKindOfClip) {
  const LONG W = 23, H = 11;
  const ULONG color = 0x00123456;
  const RECTL target = {2, 1, 20, 9};
  const std::vector<std::vector<RECTL>> clips = {
      {},                                             // no clip object
      {{4, 2, 9, 7}},                                 // one rectangle inside the target
      {{15, 5, 40, 30}},                              // one rectangle past the bitmap's corner
      {{0, 0, 2, H}},                                 // beside the target: nothing drawn
      {{3, 2, 8, 4}, {8, 2, 12, 4}},                  // two that merge into one rectangle
      {{0, 0, 5, 3}, {7, 4, 10, 6}, {21, 0, W, H}},   // several, one missing the target
      {{1, 1, 3, 10}, {5, 1, 7, 10}, {9, 1, 11, 10}}, // columns crossing the target's edge
  };
  for (size_t i = 0; i < clips.size(); ++i) {
    const std::vector<RECTL> &parts = clips[i];
    Bitmap dst(W, H, BMF_32BPP);
    ASSERT_NE(dst.so(), nullptr);
    for (LONG y = 0; y < H; ++y)
      for (LONG x = 0; x < W; ++x) dst.Set(x, y, Noise(x, y, 3, 0xFFFFFFFF));
    BRUSHOBJ *bo = ZeptEngCreateBrush(dst.so(), color, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    CLIPOBJ *co = parts.empty() ? nullptr : ZeptEngCreateClip(parts.data(), (ULONG)parts.size());
    ASSERT_NE(bo, nullptr);
    ASSERT_TRUE(parts.empty() || co) << i;
    RECTL r = target;
    ASSERT_TRUE(EngBitBlt(dst.so(), nullptr, nullptr, co, nullptr, &r, nullptr, nullptr, bo, nullptr, 0xF0F0)) << i;
    for (LONG y = 0; y < H; ++y)
      for (LONG x = 0; x < W; ++x) {
        bool in = x >= target.left && x < target.right && y >= target.top && y < target.bottom;
        bool clipped = parts.empty();
        for (const RECTL &c : parts) clipped |= x >= c.left && x < c.right && y >= c.top && y < c.bottom;
        ASSERT_EQ(dst.Get(x, y), in && clipped ? color : Noise(x, y, 3, 0xFFFFFFFF))
            << "clip " << i << " at " << x << "," << y;
      }
    if (co) EngDeleteClip(co);
    ZeptEngDeleteBrush(bo);
  }
}

// A copy within one bitmap, in every direction and through a clip of two rectangles, on every
// format and both row orders: each target pixel inside the clip gets the source pixel as it was
// before the copy, every other pixel keeps its value.
TEST(EngBitBlt, CopyWithinOneBitmapReadsThePixelsAsTheyWere) {
  const LONG W = 37, H = 9;
  const struct {
    ULONG format;
    int bits;
  } formats[] = {{BMF_1BPP, 1}, {BMF_4BPP, 4}, {BMF_8BPP, 8}, {BMF_16BPP, 16}, {BMF_24BPP, 24}, {BMF_32BPP, 32}};
  const POINTL shifts[] = {{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {5, 1}, {-7, -1}, {1, -3}, {-1, 3}};
  const RECTL parts[] = {{0, 0, 20, 5}, {22, 3, W, H}};
  CLIPOBJ *co = ZeptEngCreateClip(parts, 2);
  ASSERT_NE(co, nullptr);
  for (const auto &f : formats)
    for (bool topDown : {true, false})
      for (const POINTL &d : shifts) {
        const ULONG mask = f.bits >= 32 ? 0xFFFFFFFF : (1u << f.bits) - 1;
        Bitmap bm(W, H, f.format, topDown);
        ASSERT_NE(bm.so(), nullptr);
        std::vector<ULONG> before(W * H);
        for (LONG y = 0; y < H; ++y)
          for (LONG x = 0; x < W; ++x) bm.Set(x, y, before[y * W + x] = Noise(x, y, 5, mask));
        RECTL to{2 + d.x, 2 + d.y, W - 8 + d.x, H - 2 + d.y};
        POINTL from{2, 2};
        for (CLIPOBJ *clip : {(CLIPOBJ *)nullptr, co}) {
          for (LONG y = 0; y < H; ++y)
            for (LONG x = 0; x < W; ++x) bm.Set(x, y, before[y * W + x]);
          ASSERT_TRUE(EngBitBlt(bm.so(), bm.so(), nullptr, clip, nullptr, &to, &from, nullptr, nullptr, nullptr,
                                0xCCCC));
          for (LONG y = 0; y < H; ++y)
            for (LONG x = 0; x < W; ++x) {
              bool in = x >= to.left && x < to.right && y >= to.top && y < to.bottom;
              if (clip) {
                bool inClip = false;
                for (const RECTL &r : parts) inClip |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                in &= inClip;
              }
              ULONG want = in ? before[(y - d.y) * W + (x - d.x)] : before[y * W + x];
              ASSERT_EQ(bm.Get(x, y), want) << "bits " << f.bits << " top-down " << topDown << " shift " << d.x
                                            << "," << d.y << " clip " << (clip != nullptr) << " at " << x << ","
                                            << y;
            }
        }
      }
  EngDeleteClip(co);
}

TEST(EngBitBlt, Rop4WithMask) {
  struct Row {
    ROP4 rop4;
    bool needsMask;
  };
  const Row rows[] = {
      {0xAACC, true},   // source where the mask is set, destination elsewhere
      {0xCCAA, true},   // the reverse
      {0x00FF, true},   // white where set, black elsewhere
      {0xF0CC, true},   // pattern where clear
      {0x5566, true},   // 4
      {0xCCCC, false},  // same both halves: the mask is not read
  };
  const LONG W = 9, H = 4;
  Bitmap src(W, H, BMF_24BPP), dst(W, H, BMF_24BPP), msk(W, H, BMF_1BPP);
  for (LONG y = 0; y < H; ++y)
    for (LONG x = 0; x < W; ++x) {
      src.Set(x, y, Noise(x, y, 5, 0xFFFFFF));
      msk.Set(x, y, (x + y) % 3 == 0);
    }
  BRUSHOBJ *solid = ZeptEngCreateBrush(dst.so(), 0x336699, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    for (LONG y = 0; y < H; ++y)
      for (LONG x = 0; x < W; ++x) dst.Set(x, y, Noise(x, y, 6, 0xFFFFFF));
    RECTL rc{0, 0, W, H};
    POINTL s{0, 0}, m{0, 0};
    ASSERT_TRUE(EngBitBlt(dst.so(), src.so(), msk.so(), nullptr, nullptr, &rc, &s, &m, solid, nullptr, r.rop4))
        << "row " << i;
    for (LONG y = 0; y < H; ++y)
      for (LONG x = 0; x < W; ++x) {
        ULONG rop = (x + y) % 3 == 0 ? (r.rop4 & 0xFF) : (r.rop4 >> 8);
        ULONG want = RopByTable(rop, 0x336699, Noise(x, y, 5, 0xFFFFFF), Noise(x, y, 6, 0xFFFFFF), 24);
        ASSERT_EQ(dst.Get(x, y), want) << "row " << i << " at " << x << "," << y;
      }
    // A mask the operation needs but lacks is refused.
    EXPECT_EQ((bool)EngBitBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, &rc, &s, &m, solid, nullptr, r.rop4),
              !r.needsMask)
        << "row " << i;
  }
  ZeptEngDeleteBrush(solid);
}

TEST(EngBitBlt, ClipRegionsAndOverlap) {
  const LONG W = 12, H = 10;
  Bitmap dst(W, H, BMF_8BPP);
  dst.Fill(0);
  const RECTL parts[] = {{1, 1, 4, 3}, {6, 2, 9, 8}, {3, 2, 7, 4}};  // overlapping: merged
  CLIPOBJ *co = ZeptEngCreateClip(parts, 3);
  ASSERT_NE(co, nullptr);
  EXPECT_EQ(co->iDComplexity, DC_COMPLEX);
  EXPECT_EQ(co->rclBounds.left, 1);
  EXPECT_EQ(co->rclBounds.bottom, 8);
  BRUSHOBJ *bo = ZeptEngCreateBrush(dst.so(), 9, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  RECTL all{0, 0, W, H};
  ASSERT_TRUE(EngBitBlt(dst.so(), nullptr, nullptr, co, nullptr, &all, nullptr, nullptr, bo, nullptr, 0xF0F0));
  for (LONG y = 0; y < H; ++y)
    for (LONG x = 0; x < W; ++x) {
      bool in = false;
      for (const RECTL &r : parts) in |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      ASSERT_EQ(dst.Get(x, y), in ? 9u : 0u) << x << "," << y;
    }
  // Enumeration gives disjoint rectangles covering the same pixels.
  ULONG n = CLIPOBJ_cEnumStart(co, TRUE, CT_RECTANGLES, CD_ANY, 0);
  ASSERT_NE(n, 0xFFFFFFFFu);
  EXPECT_EQ(CLIPOBJ_cEnumStart(co, TRUE, CT_RECTANGLES, CD_ANY, 1), 0xFFFFFFFFu);  // over the limit
  CLIPOBJ_cEnumStart(co, TRUE, CT_RECTANGLES, CD_ANY, 0);
  struct {
    ULONG c;
    RECTL r[1];
  } one;
  ULONG seen = 0, area = 0;
  BOOL more;
  do {
    more = CLIPOBJ_bEnum(co, sizeof one, (ULONG *)&one);
    ASSERT_LE(one.c, 1u);
    if (one.c) area += (one.r[0].right - one.r[0].left) * (one.r[0].bottom - one.r[0].top);
    seen += one.c;
  } while (more);
  EXPECT_EQ(seen, n);
  EXPECT_EQ(area, (ULONG)dst.Count(9));
  // The clip's path outlines the same rectangles.
  PATHOBJ *po = CLIPOBJ_ppoGetPath(co);
  ASSERT_NE(po, nullptr);
  EXPECT_EQ(po->cCurves, 4 * n);
  EngDeletePath(po);
  EngDeleteClip(co);

  // A copy inside one bitmap reads the pixels as they were before it.
  for (LONG x = 0; x < W; ++x) dst.Set(x, 0, (ULONG)x + 1);
  RECTL to{2, 0, W, 1};
  POINTL from{0, 0};
  ASSERT_TRUE(EngCopyBits(dst.so(), dst.so(), nullptr, nullptr, &to, &from));
  for (LONG x = 2; x < W; ++x) EXPECT_EQ(dst.Get(x, 0), (ULONG)x - 1) << x;
  ZeptEngDeleteBrush(bo);
}

TEST(EngBitBlt, CopyBetweenFormatsThroughTranslation) {
  Bitmap mono(10, 2, BMF_1BPP), rgb(10, 2, BMF_24BPP);
  for (LONG x = 0; x < 10; ++x) mono.Set(x, 0, x & 1), mono.Set(x, 1, !(x & 1));
  ULONG two[2] = {0x000000, 0xFFFFFF};
  HPALETTE p1 = EngCreatePalette(PAL_INDEXED, 2, two, 0, 0, 0), bgr = EngCreatePalette(PAL_BGR, 0, nullptr, 0, 0, 0);
  XLATEOBJ *up = ZeptEngCreateXlate(p1, BMF_1BPP, bgr, BMF_24BPP);
  RECTL r{0, 0, 10, 2};
  POINTL o{0, 0};
  ASSERT_TRUE(EngCopyBits(rgb.so(), mono.so(), nullptr, up, &r, &o));
  for (LONG x = 0; x < 10; ++x) {
    EXPECT_EQ(rgb.Get(x, 0), (x & 1) ? 0xFFFFFFu : 0u) << x;
    EXPECT_EQ(rgb.Get(x, 1), (x & 1) ? 0u : 0xFFFFFFu) << x;
  }
  ZeptEngDeleteXlate(up);
  EngDeletePalette(p1);
  EngDeletePalette(bgr);
}

struct Realized {
  int calls = 0;
  SURFOBJ *target = nullptr;
  ULONG hatch = 0;
  LONG patternWidth = 0;
};
Realized gRealized;

BOOL APIENTRY RecordRealize(BRUSHOBJ *pbo, SURFOBJ *psoTarget, SURFOBJ *psoPattern, SURFOBJ *, XLATEOBJ *,
                            ULONG iHatch) {
  ++gRealized.calls;
  gRealized.target = psoTarget;
  gRealized.hatch = iHatch;
  gRealized.patternWidth = psoPattern ? psoPattern->sizlBitmap.cx : -1;
  ULONG *mem = (ULONG *)BRUSHOBJ_pvAllocRbrush(pbo, 16);
  if (!mem) return FALSE;
  mem[0] = 0xB0B0;
  pbo->pvRbrush = mem;
  return TRUE;
}

TEST(EngBrush, RealisedThroughTheLibrarysHook) {
  DRVFN fn[] = {{INDEX_DrvRealizeBrush, (PFN)(void *)RecordRealize}};
  DRVENABLEDATA ded{DDI_DRIVER_VERSION_NT5_01, 1, fn};
  HDEV hdev = ZeptEngCreateDevice(&ded, (DHPDEV)0x5150);
  HSURF dev = EngCreateDeviceSurface(nullptr, SIZEL{100, 100}, BMF_24BPP);
  ASSERT_TRUE(EngAssociateSurface(dev, hdev, HOOK_BITBLT));
  SURFOBJ *target = EngLockSurface(dev);
  Bitmap pat(8, 8, BMF_1BPP);
  struct Row {
    ULONG solid;
    bool pattern;
    ULONG hatch;
    bool realised;
    ULONG wantHatch;
    LONG wantWidth;
  };
  const Row rows[] = {
      {0x123456, false, HS_DDI_MAX, false, 0, 0},        // solid: nothing to realise
      {0, true, HS_DDI_MAX, true, HS_DDI_MAX, 8},        // pattern
      {0, false, HS_CROSS, true, HS_CROSS, 8},           // hatch: an 8 x 8 pattern and its index
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    gRealized = Realized();
    BRUSHOBJ *bo = ZeptEngCreateBrush(target, r.solid, r.pattern ? pat.so() : nullptr, r.hatch, 1, 0, nullptr);
    ASSERT_NE(bo, nullptr) << "row " << i;
    void *rb = BRUSHOBJ_pvGetRbrush(bo);
    EXPECT_EQ(rb != nullptr, r.realised) << "row " << i;
    EXPECT_EQ(gRealized.calls, r.realised ? 1 : 0) << "row " << i;
    if (r.realised) {
      EXPECT_EQ(*(ULONG *)rb, 0xB0B0u) << "row " << i;
      EXPECT_EQ(gRealized.target, target) << "row " << i;
      EXPECT_EQ(gRealized.hatch, r.wantHatch) << "row " << i;
      EXPECT_EQ(gRealized.patternWidth, r.wantWidth) << "row " << i;
      EXPECT_EQ(BRUSHOBJ_pvGetRbrush(bo), rb) << "row " << i;  // kept: the hook runs once
      EXPECT_EQ(gRealized.calls, 1) << "row " << i;
      EXPECT_EQ(BRUSHOBJ_ulGetBrushColor(bo), 0xFFFFFFFFu) << "row " << i;
    } else {
      EXPECT_EQ(BRUSHOBJ_ulGetBrushColor(bo), r.solid) << "row " << i;
    }
    ZeptEngDeleteBrush(bo);
  }
  EXPECT_EQ(BRUSHOBJ_pvGetRbrush(nullptr), nullptr);
  BRUSHOBJ stray{0xFFFFFFFF, nullptr, 0};
  EXPECT_EQ(BRUSHOBJ_pvGetRbrush(&stray), nullptr);  // not an engine brush: never realised
  EXPECT_EQ(BRUSHOBJ_pvAllocRbrush(&stray, 8), nullptr);
  EngUnlockSurface(target);
  EngDeleteSurface(dev);
  ZeptEngDeleteDevice(hdev);
}

TEST(EngBrush, HatchPatternOnTheEngine) {
  Bitmap dst(16, 8, BMF_8BPP);
  dst.Fill(0);
  BRUSHOBJ *bo = ZeptEngCreateBrush(dst.so(), 0xFFFFFFFF, nullptr, HS_HORIZONTAL, 5, 2, nullptr);
  RECTL r{0, 0, 16, 8};
  ASSERT_TRUE(EngBitBlt(dst.so(), nullptr, nullptr, nullptr, nullptr, &r, nullptr, nullptr, bo, nullptr, 0xF0F0));
  for (LONG y = 0; y < 8; ++y)
    for (LONG x = 0; x < 16; ++x) ASSERT_EQ(dst.Get(x, y), y == 4 ? 5u : 2u) << x << "," << y;
  ZeptEngDeleteBrush(bo);
}

TEST(EngBitBlt, RefusalsAndHostileRectangles) {
  Bitmap dst(8, 8, BMF_24BPP), src(4, 4, BMF_24BPP);
  dst.Fill(0x111111);
  src.Fill(0xABCDEF);
  RECTL r{0, 0, 8, 8};
  POINTL o{0, 0};
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(EngBitBlt(dst.so(), nullptr, nullptr, nullptr, nullptr, &r, &o, nullptr, nullptr, nullptr, 0xCCCC));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);  // source needed
  EXPECT_FALSE(EngBitBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, &r, &o, nullptr, nullptr, nullptr, 0xF0F0));
  EXPECT_FALSE(EngBitBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, nullptr, &o, nullptr, nullptr, nullptr, 0xCCCC));
  // Source pixels beyond the source are never read: only the 4 x 4 that exist are copied.
  ASSERT_TRUE(EngBitBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, &r, &o, nullptr, nullptr, nullptr, 0xCCCC));
  EXPECT_EQ(dst.Count(0xABCDEF), 16);
  // Extreme rectangles and origins stay inside the bitmaps.
  struct Row {
    RECTL r;
    POINTL src;
  };
  const Row rows[] = {
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0}},
      {{0, 0, 8, 8}, {INT32_MIN, INT32_MIN}},
      {{0, 0, 8, 8}, {INT32_MAX, INT32_MAX}},
      {{INT32_MAX - 1, 0, INT32_MAX, 8}, {INT32_MIN, 0}},
      {{8, 8, 0, 0}, {-2, -2}},  // 4: unordered
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    RECTL rr = rows[i].r;
    POINTL so = rows[i].src;
    EXPECT_TRUE(EngBitBlt(dst.so(), src.so(), nullptr, nullptr, nullptr, &rr, &so, nullptr, nullptr, nullptr, 0x6666))
        << "row " << i;
    RECTL er = rows[i].r;
    EXPECT_TRUE(EngEraseSurface(dst.so(), &er, 0x445566)) << "row " << i;
  }
}

}  // namespace

}  // namespace test_eng_blt
