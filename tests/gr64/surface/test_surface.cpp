// Surfaces of a Pdev on the test printer: the banding bitmap of raster-only printing (its
// height from the one-bit row size, its format, its hooks), the device surface otherwise, and
// the band loop over a page.
#include <gtest/gtest.h>

#include <vector>

#include "gr64/lib/surface/surface.h"
#include "tests/gr64/pdev_test_support.h"

namespace test_surface {

namespace {

using pdevtest::Enabled;

TEST(BandHeightTest, FollowsTheOneBitRowSize) {
  struct Row {
    LONG width, length, height;
  };
  const Row rows[] = {
      {4760, 7000, 544},  // 0: rows of 596 bytes: 307200 / 596 = 515 -> 512 + 32
      {4760, 300, 300},   // the page is shorter than a band
      {4760, 544, 544},
      {4961, 7016, 512},  // 624-byte rows: 492 -> 480 + 32
      {32, 100000, 76832},
      {1, 10, 10},        // 5
      {0, 1000, 0},
      {-8, 1000, 0},
      {4760, 0, 0},
      {4760, -1, 0},
  };
  for (size_t r = 0; r < std::size(rows); r++)
    EXPECT_EQ(rows[r].height, BandHeight(rows[r].width, rows[r].length)) << "row " << r;
}

TEST(BandHeightTest, BitmapStrides) {
  struct Row {
    LONG width;
    ULONG format;
    LONG stride;
  };
  const Row rows[] = {
      {4760, BMF_1BPP, 596}, {4760, BMF_24BPP, 14280}, {1, BMF_1BPP, 4}, {1, BMF_24BPP, 4},
      {3, BMF_24BPP, 12},    {0, BMF_1BPP, 0},         {10, 99, 0},     {0x7FFFFFFF, BMF_32BPP, 0},
  };
  for (size_t r = 0; r < std::size(rows); r++)
    EXPECT_EQ(rows[r].stride, BitmapStride(rows[r].width, rows[r].format)) << "row " << r;
}

class SurfaceTest : public pdevtest::PdevTest {
 protected:
  // A completed Pdev whose settings and band area the test then sets.
  Pdev *Ready() {
    Enabled e = Enable();
    if (!e.pdev) return nullptr;
    Complete(e.pdev);
    e.pdev->settings.emfSpool = 0;
    return e.pdev;
  }
  static void SetRasterOnly(Pdev *p, bool mono, LONG width, LONG length) {
    p->settings.rasterOnly = 1;
    p->settings.colorProcess = mono ? 1 : 2;
    p->settings.color = mono ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    p->bandWidth = width;
    p->bandLength = length;
  }
  static DHPDEV Dh(Pdev *p) { return reinterpret_cast<DHPDEV>(p); }
};

TEST_F(SurfaceTest, BandingBitmapOfRasterOnlyMode) {
  struct Row {
    bool mono;
    LONG width, length;
    ULONG format;
    LONG height;
  };
  const Row rows[] = {
      {true, 4760, 7000, BMF_1BPP, 544},
      {false, 4760, 7000, BMF_24BPP, 544},  // the height follows the one-bit rows
      {true, 4760, 300, BMF_1BPP, 300},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Pdev *p = Ready();
    ASSERT_NE(nullptr, p) << "row " << r;
    SetRasterOnly(p, rows[r].mono, rows[r].width, rows[r].length);
    HSURF hsurf = DrvEnableSurface(Dh(p));
    ASSERT_NE(nullptr, hsurf) << "row " << r;
    EXPECT_EQ(hsurf, p->surface) << "row " << r;
    EXPECT_TRUE(ZeptEngSurfaceIsBanding(hsurf)) << "row " << r;
    EXPECT_EQ(FLONG(0xB), ZeptEngSurfaceHooks(hsurf)) << "row " << r;
    SURFOBJ *so = EngLockSurface(hsurf);
    ASSERT_NE(nullptr, so) << "row " << r;
    EXPECT_EQ(rows[r].format, so->iBitmapFormat) << "row " << r;
    EXPECT_EQ(rows[r].width, so->sizlBitmap.cx) << "row " << r;
    EXPECT_EQ(rows[r].height, so->sizlBitmap.cy) << "row " << r;
    EXPECT_EQ(USHORT(STYPE_BITMAP), so->iType) << "row " << r;
    EXPECT_EQ(Dh(p), so->dhpdev) << "row " << r;
    EngUnlockSurface(so);
    DrvDisableSurface(Dh(p));
    EXPECT_EQ(nullptr, p->surface) << "row " << r;
  }
}

TEST_F(SurfaceTest, RasterOnlyWithoutABandAreaHasNoSurface) {
  const LONG sizes[][2] = {{0, 7000}, {4760, 0}, {-32, 7000}};
  for (size_t r = 0; r < std::size(sizes); r++) {
    Pdev *p = Ready();
    ASSERT_NE(nullptr, p);
    SetRasterOnly(p, true, sizes[r][0], sizes[r][1]);
    EXPECT_EQ(nullptr, DrvEnableSurface(Dh(p))) << "row " << r;
    EXPECT_EQ(nullptr, p->surface) << "row " << r;
  }
}

TEST_F(SurfaceTest, DeviceSurfaceOtherwise) {
  struct Row {
    SHORT oneBit, noStretchBltRop, colorProcess;
    ULONG format;
    FLONG hooks;
  };
  const Row rows[] = {
      {0, 0, 2, BMF_24BPP, 0x24EB},
      {0, 1, 2, BMF_24BPP, 0x4EB},
      {1, 0, 1, BMF_1BPP, 0x24EB},   // one-bit surface of a monochrome device
      {1, 0, 2, BMF_24BPP, 0x24EB},  // not monochrome: 24 bits
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Pdev *p = Ready();
    ASSERT_NE(nullptr, p);
    p->settings.rasterOnly = 0;
    p->settings.oneBitSurface = rows[r].oneBit;
    p->settings.noStretchBltRop = rows[r].noStretchBltRop;
    p->settings.colorProcess = rows[r].colorProcess;
    p->settings.color = DMCOLOR_MONOCHROME;
    HSURF hsurf = DrvEnableSurface(Dh(p));
    ASSERT_NE(nullptr, hsurf) << "row " << r;
    EXPECT_FALSE(ZeptEngSurfaceIsBanding(hsurf)) << "row " << r;
    EXPECT_EQ(rows[r].hooks, ZeptEngSurfaceHooks(hsurf)) << "row " << r;
    SURFOBJ *so = EngLockSurface(hsurf);
    ASSERT_NE(nullptr, so) << "row " << r;
    EXPECT_EQ(USHORT(STYPE_DEVICE), so->iType) << "row " << r;
    EXPECT_EQ(rows[r].format, so->iBitmapFormat) << "row " << r;
    EXPECT_EQ(p->printableWidth, so->sizlBitmap.cx) << "row " << r;
    EXPECT_EQ(p->printableLength, so->sizlBitmap.cy) << "row " << r;
    EXPECT_EQ(reinterpret_cast<DHSURF>(p), so->dhsurf) << "row " << r;
    EngUnlockSurface(so);
    DrvDisableSurface(Dh(p));
  }
}

// Image printing asked for in a job-binder job: the binder bit turns raster-only mode off, so the
// page gets a device surface.
TEST_F(SurfaceTest, JobBinderJobGetsADeviceSurface) {
  Pdev *p = Ready();
  ASSERT_NE(nullptr, p);
  ItemSetValueById(p->context, 174, 1);  // zdmImagePrint
  ItemSetValueById(p->context, 704, 1);  // zdmJobBinder bit 0
  ASSERT_TRUE(PdevCacheSettings(p));
  EXPECT_TRUE(p->settings.jobBinderBit);
  EXPECT_EQ(0, p->settings.rasterOnly);
  HSURF hsurf = DrvEnableSurface(reinterpret_cast<DHPDEV>(p));
  ASSERT_NE(nullptr, hsurf);
  EXPECT_FALSE(ZeptEngSurfaceIsBanding(hsurf));
  ItemSetValueById(p->context, 704, 0);  // the context may go back to the cache
}

// The band loop over pages of the 4760-dot width: bands of 544 rows from the top; the origin
// after the last band is (-1, -1). A length that is an exact multiple of the band height gets
// one more band, wholly below the page.
TEST_F(SurfaceTest, BandLoopCoversThePage) {
  struct Row {
    LONG length;
    LONG height;
    int bands;
  };
  const Row rows[] = {
      {7000, 544, 13},  // 12 × 544 = 6528 < 7000
      {4896, 544, 10},  // 9 × 544: one band more
      {4897, 544, 10},
      {300, 300, 2},    // one band holds the page; exact, so one more below
      {299 + 544, 544, 2},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Pdev *p = Ready();
    ASSERT_NE(nullptr, p);
    SetRasterOnly(p, true, 4760, rows[r].length);
    HSURF hsurf = DrvEnableSurface(reinterpret_cast<DHPDEV>(p));
    ASSERT_NE(nullptr, hsurf) << "row " << r;
    SURFOBJ *so = EngLockSurface(hsurf);
    ASSERT_NE(nullptr, so) << "row " << r;
    EXPECT_EQ(rows[r].height, so->sizlBitmap.cy) << "row " << r;
    memset(so->pvBits, 0x00, so->cjBits);

    POINTL origin = {7, 7};
    ASSERT_TRUE(DrvStartBanding(so, &origin)) << "row " << r;
    EXPECT_EQ(0, origin.x);
    EXPECT_EQ(0, origin.y);
    const BYTE *bits = static_cast<const BYTE *>(so->pvBits);
    EXPECT_EQ(std::vector<BYTE>(so->cjBits, 0xFF), std::vector<BYTE>(bits, bits + so->cjBits)) << "row " << r;
    int bands = 0;
    LONG expectY = 0;
    while (origin.y != -1 && bands < 100) {
      EXPECT_EQ(expectY, origin.y) << "row " << r << " band " << bands;
      memset(so->pvBits, 0x00, so->cjBits);  // the engine draws the band
      DrvNextBand(so, &origin);
      bands++;
      expectY += rows[r].height;
      EXPECT_EQ(0xFF, bits[0]) << "row " << r << ": the band is white again";
      EXPECT_EQ(0xFF, bits[so->cjBits - 1]) << "row " << r;
    }
    EXPECT_EQ(rows[r].bands, bands) << "row " << r;
    EXPECT_EQ(-1, origin.x) << "row " << r;
    EXPECT_EQ(-1, p->bandX) << "row " << r;
    EXPECT_EQ(-1, p->bandY) << "row " << r;
    EngUnlockSurface(so);
  }
}

// Each band loop starts with no clip in force and the ROP of a plain copy; the ROP record is
// written once while it stays in force.
TEST_F(SurfaceTest, BandLoopSelectsCopyRopAndNoClip) {
  Pdev *p = Ready();
  ASSERT_NE(nullptr, p);
  SetRasterOnly(p, true, 4760, 1000);
  HSURF hsurf = DrvEnableSurface(reinterpret_cast<DHPDEV>(p));
  ASSERT_NE(nullptr, hsurf);
  SURFOBJ *so = EngLockSurface(hsurf);
  ASSERT_NE(nullptr, so);
  POINTL origin;
  ASSERT_TRUE(DrvStartBanding(so, &origin));
  EXPECT_EQ(1, p->stream.records);
  ASSERT_EQ(4u, p->stream.buffered);
  EXPECT_EQ(0x31, p->stream.first.data[0]);
  EXPECT_EQ(0xCC, p->stream.first.data[1]);
  EXPECT_TRUE(p->draw.ropValid);
  EXPECT_EQ(0xCC, p->draw.rop3);
  ASSERT_TRUE(DrvStartBanding(so, &origin));
  EXPECT_EQ(1, p->stream.records) << "nothing new while the ROP stays";
  // A clip left in force from the previous page is reset once.
  p->clipCache->kind = CLIP_KIND_RECT;
  ASSERT_TRUE(DrvStartBanding(so, &origin));
  EXPECT_EQ(2, p->stream.records);
  EXPECT_EQ(0x37, p->stream.first.data[4]);
  EXPECT_EQ(DWORD(CLIP_KIND_NONE), p->clipCache->kind);
  EngUnlockSurface(so);
}

}  // namespace

}  // namespace test_surface
