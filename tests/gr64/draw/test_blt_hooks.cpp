// The bit-block transfer hooks on a device surface: the records of fills (black, white,
// inverted, brush paint) with their state written once, clips put in force once and reset,
// large regions as spans, refusals that write nothing, and failures that keep the drawing
// state for the next call.
#include <gtest/gtest.h>

#include <vector>

#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/draw/draw_state.h"
#include "tests/gr64/draw_test_support.h"

namespace test_blt_hooks {

namespace {

using drawtest::Bytes;
using drawtest::ClipRect;
using drawtest::Colour;
using drawtest::HexAround;
using drawtest::OpaqueBox;
using drawtest::Short;
using drawtest::SolidPattern;

const DWORD kWhite = 0xFFFFFF;
const RECTL kTarget = {100, 200, 300, 400};

// A solid brush as the engine hands it: no realisation needed.
BRUSHOBJ Solid(ULONG colour, FLONG colourType = 0) { return BRUSHOBJ{colour, nullptr, colourType}; }

class BltHooksTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
  }
  void TearDown() override {
    for (CLIPOBJ *c : clips) EngDeleteClip(c);
    drawtest::DrawTest::TearDown();
  }
  // A fill with a ROP4, a brush (may be null) and a clip (may be null).
  BOOL Fill(ROP4 rop4, BRUSHOBJ *brush, CLIPOBJ *clip = nullptr, RECTL target = kTarget) {
    POINTL origin = {0, 0};
    return DrvBitBlt(&device, nullptr, nullptr, clip, nullptr, &target, nullptr, nullptr, brush, &origin, rop4);
  }
  CLIPOBJ *Region(std::vector<RECTL> rects) {
    CLIPOBJ *c = ZeptEngCreateClip(rects.data(), ULONG(rects.size()));
    if (c) clips.push_back(c);
    return c;
  }
  void PageStart() {
    DrawStateClear(&pdev->draw);
    ClipCacheReset(pdev->clipCache);
  }
  std::vector<CLIPOBJ *> clips;
};

// The clip path of disjoint rectangles as the engine outlines them: one closed subpath each.
Bytes ClipPath(const std::vector<RECTL> &rects) {
  const DWORD n = DWORD(rects.size());
  RECTL b = rects[0];
  for (const RECTL &r : rects) {
    b.left = std::min(b.left, r.left), b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right), b.bottom = std::max(b.bottom, r.bottom);
  }
  Bytes p;
  p.b({0x12, 0, 0x05 | 0x08 | (n > 1 ? 0x10 : 0), 0}).d(28 + 48 * n).rect(b).d(3 * 3 * n + 3 * n + (n > 1 ? 1 : 0));
  for (const RECTL &r : rects) {
    p.d(3).d(DWORD(r.left * 16)).d(DWORD(r.top * 16));
    p.d(0).d(DWORD(r.right * 16)).d(DWORD(r.top * 16));
    p.d(0).d(DWORD(r.right * 16)).d(DWORD(r.bottom * 16));
    p.d(0).d(DWORD(r.left * 16)).d(DWORD(r.bottom * 16));
  }
  return p;
}

TEST_F(BltHooksTest, FillsWriteTheirPaintThenTheBox) {
  const DWORD kBlue = 0x123456;
  struct Row {
    const char *name;
    ROP4 rop4;
    bool brush;
    FLONG colourType;
    Bytes expected;
  };
  const Row rows[] = {
      {"BLACKNESS", 0x0000, false, 0,
       SolidPattern().add(Colour(0x000000, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0x00)).add(OpaqueBox(kTarget))},
      {"WHITENESS", 0xFFFF, false, 0,
       SolidPattern().add(Colour(kWhite, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0xFF)).add(OpaqueBox(kTarget))},
      {"DSTINVERT without a brush", 0x5555, false, 0,
       SolidPattern().add(Colour(kWhite, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0x55)).add(OpaqueBox(kTarget))},
      {"PATCOPY", 0xF0F0, true, 0,
       SolidPattern().add(Colour(kBlue, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0xCC)).add(OpaqueBox(kTarget))},
      // 4
      {"PATCOPY on a transparent background", 0xAAF0, true, 0,
       SolidPattern().add(Colour(kBlue, nullptr)).add(Short(0x32, 1)).add(Short(0x31, 0xCC)).add(OpaqueBox(kTarget))},
      {"PATINVERT", 0x5A5A, true, 0,
       SolidPattern().add(Colour(kBlue, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0x66)).add(OpaqueBox(kTarget))},
      {"a ROP that needs a source, given none", 0x6666, true, 0,
       SolidPattern().add(Colour(kBlue, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0xCC)).add(OpaqueBox(kTarget))},
      {"colours managed on the host", 0xF0F0, true, BR_HOST_ICM,
       Bytes().b({0x40, 0x40, 0, 1, 0, 0, 0, 0}).add(Colour(kBlue, &kWhite, 0x80)).add(Short(0x32, 2))
           .add(Short(0x31, 0xCC)).add(OpaqueBox(kTarget))},
      {"BLACKNESS ignores a source", 0x0000, false, 0,
       SolidPattern().add(Colour(0x000000, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0x00)).add(OpaqueBox(kTarget))},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    PageStart();
    Written();
    BRUSHOBJ brush = Solid(kBlue, rows[r].colourType);
    if (r == 8) {
      SURFOBJ source = {};
      source.iType = STYPE_BITMAP;
      RECTL target = kTarget;
      POINTL at = {0, 0};
      ASSERT_TRUE(DrvBitBlt(&device, &source, nullptr, nullptr, nullptr, &target, &at, nullptr, nullptr, nullptr,
                            rows[r].rop4))
          << "row " << r;
    } else {
      ASSERT_TRUE(Fill(rows[r].rop4, rows[r].brush ? &brush : nullptr)) << "row " << r << " " << rows[r].name;
    }
    std::vector<BYTE> got = Written();
    EXPECT_EQ(rows[r].expected.v, got) << "row " << r << " " << rows[r].name << ": "
                                       << HexAround(got, rows[r].expected.v);
  }
}

// The state records go out once while they stay; a change writes only what changed.
TEST_F(BltHooksTest, StateIsWrittenOnlyWhenItChanges) {
  BRUSHOBJ blue = Solid(0x0000FF), red = Solid(0xFF0000);
  const RECTL other = {0, 0, 10, 10};
  struct Step {
    ROP4 rop4;
    BRUSHOBJ *brush;
    RECTL target;
    Bytes expected;
  };
  const Step steps[] = {
      {0xF0F0, &blue, kTarget,
       SolidPattern().add(Colour(0x0000FF, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0xCC)).add(OpaqueBox(kTarget))},
      {0xF0F0, &blue, other, OpaqueBox(other)},
      {0xF0F0, &red, other, Colour(0xFF0000, &kWhite).add(OpaqueBox(other))},
      {0x0000, nullptr, other, Colour(0, &kWhite).add(Short(0x31, 0)).add(OpaqueBox(other))},
      {0x0000, nullptr, kTarget, OpaqueBox(kTarget)},
      // 5
      {0xAAF0, &red, kTarget, Colour(0xFF0000, nullptr).add(Short(0x32, 1)).add(Short(0x31, 0xCC)).add(OpaqueBox(kTarget))},
      {0xAAAA, &red, kTarget, Bytes()},  // leaves the destination alone: nothing at all
  };
  Written();
  for (size_t s = 0; s < std::size(steps); s++) {
    ASSERT_TRUE(Fill(steps[s].rop4, steps[s].brush, nullptr, steps[s].target)) << "step " << s;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(steps[s].expected.v, got) << "step " << s << ": " << HexAround(got, steps[s].expected.v);
  }
}

// Clips: a rectangle by its coordinates, a region by its id (0: never cached), no clip as one
// reset; a page start forgets what is in force.
TEST_F(BltHooksTest, ClipsArePutInForceOnce) {
  const RECTL a = {0, 0, 500, 500}, b = {50, 60, 70, 80};
  const std::vector<RECTL> regionRects = {{10, 10, 50, 20}, {10, 30, 50, 40}};
  CLIPOBJ *clipA = Region({a}), *clipA2 = Region({a}), *clipB = Region({b});
  CLIPOBJ *region = Region(regionRects), *unnamed = Region(regionRects);
  ASSERT_TRUE(clipA && clipA2 && clipB && region && unnamed);
  ASSERT_EQ(DC_RECT, clipA->iDComplexity);
  ASSERT_EQ(DC_COMPLEX, region->iDComplexity);
  unnamed->iUniq = 0;
  BRUSHOBJ brush = Solid(0x808080);
  ASSERT_TRUE(Fill(0xF0F0, &brush));
  Written();

  const Bytes box = OpaqueBox(kTarget), path = ClipPath(regionRects);
  struct Step {
    CLIPOBJ *clip;
    bool pageStart;
    Bytes expected;
  };
  const Step steps[] = {
      {clipA, false, ClipRect(a).add(box)},
      {clipA, false, box},
      {clipA2, false, box},  // another clip object, the same rectangle
      {clipB, false, ClipRect(b).add(box)},
      {region, false, Bytes(path).add(box)},
      // 5
      {region, false, box},
      {clipB, false, ClipRect(b).add(box)},
      {nullptr, false, Short(0x37, 0).add(box)},
      {nullptr, false, box},
      {unnamed, false, Bytes(path).add(box)},
      // 10
      {unnamed, false, Bytes(path).add(box)},
      {region, false, Bytes(path).add(box)},
      {region, true, SolidPattern().add(Colour(0x808080, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0xCC))
                         .add(path).add(box)},
      {nullptr, true, SolidPattern().add(Colour(0x808080, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0xCC))
                          .add(Short(0x37, 0)).add(box)},
  };
  for (size_t s = 0; s < std::size(steps); s++) {
    if (steps[s].pageStart) PageStart();
    ASSERT_TRUE(Fill(0xF0F0, &brush, steps[s].clip)) << "step " << s;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(steps[s].expected.v, got) << "step " << s << ": " << HexAround(got, steps[s].expected.v);
  }
}

// A region without area admits nothing: the fill succeeds and draws nothing, and nothing of
// the region is remembered.
TEST_F(BltHooksTest, AnEmptyRegionDrawsNothing) {
  CLIPOBJ *empty = Region({});
  ASSERT_NE(nullptr, empty);
  empty->iDComplexity = DC_COMPLEX;
  BRUSHOBJ brush = Solid(0x808080);
  ASSERT_TRUE(Fill(0xF0F0, &brush));
  Written();
  EXPECT_TRUE(Fill(0xF0F0, &brush, empty));
  EXPECT_EQ(std::vector<BYTE>(), Written());
  EXPECT_EQ(kClipEmpty, ClipSelect(pdev, empty));
  EXPECT_EQ(DWORD(CLIP_KIND_NONE), pdev->clipCache->kind);
}

// A clip that cannot be placed fails the fill and draws nothing unclipped; the cache keeps the
// old clip, so the next fill with room writes it.
TEST_F(BltHooksTest, AClipWithoutRoomFailsTheFill) {
  const RECTL a = {0, 0, 500, 500};
  const std::vector<RECTL> regionRects = {{10, 10, 50, 20}, {10, 30, 50, 40}};
  CLIPOBJ *rect = Region({a}), *region = Region(regionRects);
  BRUSHOBJ brush = Solid(0x808080);
  struct Row {
    CLIPOBJ *before;  // in force first
    CLIPOBJ *clip;
    Bytes expected;   // once there is room
  };
  const Row rows[] = {
      {nullptr, rect, ClipRect(a).add(OpaqueBox(kTarget))},
      {nullptr, region, ClipPath(regionRects).add(OpaqueBox(kTarget))},
      {rect, nullptr, Short(0x37, 0).add(OpaqueBox(kTarget))},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    ASSERT_TRUE(Fill(0xF0F0, &brush, rows[r].before)) << "row " << r;
    const ClipCache before = *pdev->clipCache;
    Starve(0);
    EXPECT_FALSE(Fill(0xF0F0, &brush, rows[r].clip)) << "row " << r;
    EXPECT_EQ(std::vector<BYTE>(), Written()) << "row " << r;
    EXPECT_EQ(before.kind, pdev->clipCache->kind) << "row " << r;
    EXPECT_EQ(before.token, pdev->clipCache->token) << "row " << r;
    Feed();
    ASSERT_TRUE(Fill(0xF0F0, &brush, rows[r].clip)) << "row " << r;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(rows[r].expected.v, got) << "row " << r << ": " << HexAround(got, rows[r].expected.v);
    ASSERT_TRUE(Fill(0xF0F0, &brush, nullptr)) << "row " << r;
  }
}

// A region whose path the engine cannot give fails the fill with nothing drawn, also as spans.
TEST_F(BltHooksTest, ARegionWithoutAPathFailsTheFill) {
  CLIPOBJ unknown = {};  // not one of the engine's regions: it gives neither a path nor rectangles
  unknown.iUniq = 77;
  unknown.rclBounds = {0, 0, 50, 50};
  unknown.iDComplexity = DC_COMPLEX;
  BRUSHOBJ brush = Solid(0x808080);
  ASSERT_TRUE(Fill(0xF0F0, &brush));
  for (DWORD largePaths = 0; largePaths < 2; largePaths++) {
    pdev->settings.largePathsToEngine = largePaths;
    Written();
    EXPECT_FALSE(Fill(0xF0F0, &brush, &unknown)) << "large paths " << largePaths;
    EXPECT_EQ(std::vector<BYTE>(), Written()) << "large paths " << largePaths;
    EXPECT_EQ(DWORD(CLIP_KIND_NONE), pdev->clipCache->kind) << "large paths " << largePaths;
  }
}

// A state record without room fails the fill; the member stays invalid and goes out with the
// next fill.
TEST_F(BltHooksTest, AStateRecordWithoutRoomIsWrittenNextTime) {
  BRUSHOBJ brush = Solid(0x0000FF);
  const Bytes all =
      SolidPattern().add(Colour(0x0000FF, &kWhite)).add(Short(0x32, 2)).add(Short(0x31, 0xCC)).add(OpaqueBox(kTarget));
  // Room for none, for the pattern, the pattern and colour, ... up to all but the box.
  const DWORD rooms[] = {0, 8, 20, 24, 28};
  for (size_t r = 0; r < std::size(rooms); r++) {
    PageStart();
    Starve(rooms[r]);
    EXPECT_FALSE(Fill(0xF0F0, &brush)) << "row " << r;
    Feed();
    ASSERT_TRUE(Fill(0xF0F0, &brush)) << "row " << r;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(all.v, got) << "row " << r << ": " << HexAround(got, all.v);
  }
}

// With large paths handed to the engine, a region of more curves than the printer takes fills
// as spans of the target rectangle, with no clip path and no box.
TEST_F(BltHooksTest, ALargeRegionFillsAsSpans) {
  std::vector<RECTL> stripes;
  for (LONG i = 0; i < 1300; i++) stripes.push_back({0, 4 * i, 10, 4 * i + 1});  // 5200 curves
  CLIPOBJ *region = Region(stripes);
  ASSERT_NE(nullptr, region);
  BRUSHOBJ brush = Solid(0x808080);
  const RECTL target = {5, 0, 100, 4000};
  pdev->settings.largePathsToEngine = 1;
  ASSERT_TRUE(Fill(0xF0F0, &brush, nullptr, target));
  Written();
  ASSERT_TRUE(Fill(0xF0F0, &brush, region, target));
  Bytes spans;
  spans.b({0x13, 0, 0x0A, 0}).d(24 + 1000 * 6).rect(target);
  for (LONG i = 0; i < 1000; i++) spans.w(DWORD(4 * i)).w(5).w(9);
  std::vector<BYTE> got = Written();
  EXPECT_EQ(spans.v, got) << HexAround(got, spans.v);

  // The same region with few enough curves, or without the setting, is a clip path.
  pdev->settings.largePathsToEngine = 0;
  ASSERT_TRUE(Fill(0xF0F0, &brush, region, target));
  got = Written();
  ASSERT_GE(got.size(), 28u);
  EXPECT_EQ(0x12, got[0]);
  EXPECT_EQ(0x1D, got[2]);
}

// A span list cut short after its first record fails the fill: painting the rectangle behind
// spans already placed would paint them twice.
TEST_F(BltHooksTest, ASpanListCutShortFailsTheFill) {
  std::vector<RECTL> bands;
  for (LONG i = 0; i < 1300; i++) bands.push_back({0, 5 * i, 10, 5 * i + 4});  // 5200 spans
  CLIPOBJ *region = Region(bands);
  BRUSHOBJ brush = Solid(0x808080);
  const RECTL target = {0, 0, 100, 7000};
  pdev->settings.largePathsToEngine = 1;
  ASSERT_TRUE(Fill(0xF0F0, &brush, nullptr, target));
  Written();
  AllowBlocks(1);  // the first record of 2000 spans, not the second
  EXPECT_FALSE(Fill(0xF0F0, &brush, region, target));
  std::vector<BYTE> got = Written();
  ASSERT_EQ(size_t(24 + 12000), got.size());
  EXPECT_EQ(0x02, got[2]);
}

// Calls that are not drawn here write nothing: a Pdev that is not live, draw nothing, a write
// that failed before, a source the engine does not manage.
TEST_F(BltHooksTest, RefusalsWriteNothing) {
  SURFOBJ bitmapSource = {};
  bitmapSource.iType = STYPE_BITMAP;
  bitmapSource.sizlBitmap = {8, 8};
  SURFOBJ deviceSource = bitmapSource;
  deviceSource.iType = STYPE_DEVICE;
  SURFOBJ dead = device;
  dead.dhpdev = reinterpret_cast<DHPDEV>(ULONG_PTR(0x5000));
  RECTL target = kTarget, source = {0, 0, 8, 8};
  POINTL at = {0, 0};
  BRUSHOBJ brush = Solid(0x808080);

  enum State { LIVE, DEAD, DRAW_NOTHING, WRITE_FAILED };
  enum Hook { BITBLT_FILL, BITBLT_SOURCE, STRETCH, STRETCH_ROP, COPY };
  struct Row {
    State state;
    Hook hook;
    SURFOBJ *src;
    BOOL result;
    DWORD error;  // 0: not checked
  };
  const Row rows[] = {
      {DEAD, BITBLT_FILL, nullptr, FALSE, ERROR_INVALID_PARAMETER},
      {DEAD, STRETCH, &bitmapSource, FALSE, ERROR_INVALID_PARAMETER},
      {DEAD, STRETCH_ROP, &bitmapSource, FALSE, ERROR_INVALID_PARAMETER},
      {DEAD, COPY, &bitmapSource, FALSE, ERROR_INVALID_PARAMETER},
      {DRAW_NOTHING, BITBLT_FILL, nullptr, TRUE, 0},
      // 5
      {DRAW_NOTHING, BITBLT_SOURCE, &bitmapSource, TRUE, 0},
      {DRAW_NOTHING, STRETCH, &bitmapSource, TRUE, 0},
      {DRAW_NOTHING, STRETCH_ROP, &bitmapSource, TRUE, 0},
      {DRAW_NOTHING, COPY, &bitmapSource, TRUE, 0},
      {WRITE_FAILED, BITBLT_FILL, nullptr, FALSE, 0},
      // 10
      {WRITE_FAILED, STRETCH, &bitmapSource, FALSE, 0},
      {WRITE_FAILED, COPY, &bitmapSource, FALSE, 0},
      {LIVE, BITBLT_SOURCE, &deviceSource, FALSE, 0},
      {LIVE, STRETCH, &deviceSource, FALSE, 0},
      {LIVE, STRETCH_ROP, &deviceSource, FALSE, 0},
      // 15
      {LIVE, STRETCH_ROP, nullptr, FALSE, 0},
      {LIVE, STRETCH, nullptr, FALSE, 0},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    PageStart();
    Written();
    pdev->settings.drawNothing = row.state == DRAW_NOTHING;
    if (row.state == WRITE_FAILED) pdev->flags |= PDEV_WRITE_FAILED;
    SURFOBJ *dest = row.state == DEAD ? &dead : &device;
    SetLastError(0xDEADBEEF);
    BOOL result = FALSE;
    switch (row.hook) {
      case BITBLT_FILL:
        result = DrvBitBlt(dest, nullptr, nullptr, nullptr, nullptr, &target, nullptr, nullptr, &brush, nullptr, 0xF0F0);
        break;
      case BITBLT_SOURCE:
        result = DrvBitBlt(dest, row.src, nullptr, nullptr, nullptr, &target, &at, nullptr, nullptr, nullptr, 0xCCCC);
        break;
      case STRETCH:
        result = DrvStretchBlt(dest, row.src, nullptr, nullptr, nullptr, nullptr, nullptr, &target, &source, nullptr,
                               COLORONCOLOR);
        break;
      case STRETCH_ROP:
        result = DrvStretchBltROP(dest, row.src, nullptr, nullptr, nullptr, nullptr, nullptr, &target, &source,
                                  nullptr, COLORONCOLOR, &brush, 0xCCCC);
        break;
      case COPY:
        result = DrvCopyBits(dest, row.src, nullptr, nullptr, &target, &at);
        break;
    }
    EXPECT_EQ(row.result, result) << "row " << r;
    if (row.error) {
      EXPECT_EQ(row.error, GetLastError()) << "row " << r;
    }
    EXPECT_EQ(std::vector<BYTE>(), Written()) << "row " << r;
    pdev->settings.drawNothing = 0;
    pdev->flags &= ~DWORD(PDEV_WRITE_FAILED);
  }
}

// A copy from the page to a bitmap reads back white (the page is never kept), whatever device
// the page belongs to; a copy between two bitmaps is not this library's.
TEST_F(BltHooksTest, CopyFromThePageGivesWhite) {
  HBITMAP bitmap = EngCreateBitmap(SIZEL{8, 4}, 0, BMF_24BPP, BMF_TOPDOWN, nullptr);
  ASSERT_NE(nullptr, bitmap);
  SURFOBJ *target = EngLockSurface(reinterpret_cast<HSURF>(bitmap));
  ASSERT_NE(nullptr, target);
  memset(target->pvBits, 0x11, target->cjBits);
  SURFOBJ page = device;
  page.dhpdev = reinterpret_cast<DHPDEV>(ULONG_PTR(0x5000));  // not even a live Pdev
  RECTL all = {0, 0, 8, 4};
  POINTL at = {0, 0};
  EXPECT_TRUE(DrvCopyBits(target, &page, nullptr, nullptr, &all, &at));
  const BYTE *bits = static_cast<const BYTE *>(target->pvBits);
  for (LONG y = 0; y < 4; y++)
    for (LONG x = 0; x < 24; x++) EXPECT_EQ(0xFF, bits[y * target->lDelta + x]) << "row " << y << " byte " << x;

  SURFOBJ other = {};
  other.iType = STYPE_BITMAP;
  EXPECT_FALSE(DrvCopyBits(target, &other, nullptr, nullptr, &all, &at));
  EXPECT_EQ(std::vector<BYTE>(), Written());
  EngUnlockSurface(target);
  EngDeleteSurface(reinterpret_cast<HSURF>(bitmap));
}

// Rectangles a hostile caller may give: the fill carries them as they are and nothing more.
TEST_F(BltHooksTest, HostileFillRectangles) {
  BRUSHOBJ brush = Solid(0x808080);
  ASSERT_TRUE(Fill(0xF0F0, &brush));
  Written();
  const RECTL rows[] = {
      {-100, -200, -10, -20},
      {LONG(0x80000000), LONG(0x80000000), 0x7FFFFFFF, 0x7FFFFFFF},
      {300, 400, 100, 200},  // reversed
      {5, 5, 5, 5},          // empty
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    ASSERT_TRUE(Fill(0xF0F0, &brush, nullptr, rows[r])) << "row " << r;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(OpaqueBox(rows[r]).v, got) << "row " << r;
  }
  EXPECT_FALSE(DrvBitBlt(&device, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &brush, nullptr, 0xF0F0));
  EXPECT_EQ(std::vector<BYTE>(), Written());
}

}  // namespace

}  // namespace test_blt_hooks
