// Engine surfaces, palettes, translations and services.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include <windows.h>
#include <winddi.h>
#include "tests/platform/gdi32/engine_support.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/engine.h"

namespace test_eng_surface {

namespace {

using engtest::Bitmap;

// Checks the engine's surfaces, palettes, colour translations and a few services through the
// fields and return values they give back. Surfaces are created as handles, locked to reach their
// SURFOBJ, then unlocked and deleted, and the tests follow that order except where they break it
// on purpose. Refusal cases often plant a marker as the last error first, so a code left from
// earlier can't pass for the expected one. The service tests change the clock and the code page of
// the simulated machine and use a fixture.
TEST(EngSurface, BitmapLayoutPerFormat) {
  struct Row {
    ULONG format;
    LONG cx;
    LONG stride;  // DWORD-aligned row size
  };
  // Rows are rounded up to whole DWORDs: 33 pixels of 1 bit need 2 DWORDs, or 8 bytes, and 5
  // pixels of 24 bits need 15 bytes, rounded to 16.
  const Row rows[] = {
      {BMF_1BPP, 1, 4},   {BMF_1BPP, 33, 8},  {BMF_4BPP, 9, 8},   {BMF_8BPP, 5, 8},
      {BMF_16BPP, 3, 8},  {BMF_24BPP, 1, 4},  {BMF_24BPP, 5, 16}, {BMF_32BPP, 3, 12},  // 5
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    for (bool topDown : {true, false}) {
      Bitmap b(r.cx, 3, r.format, topDown);
      ASSERT_NE(b.so(), nullptr) << "row " << i;
      SURFOBJ *so = b.so();
      EXPECT_EQ(so->iType, STYPE_BITMAP) << "row " << i;
      EXPECT_EQ(so->iBitmapFormat, r.format) << "row " << i;
      EXPECT_EQ(so->cjBits, (ULONG)(r.stride * 3)) << "row " << i;
      // A negative step for bottom-up bitmaps lets the same sum, pvScan0 + y * lDelta, reach row y
      // in both layouts.
      EXPECT_EQ(so->lDelta, topDown ? r.stride : -r.stride) << "row " << i;
      // Bottom-up rows start at the last row of the bits.
      EXPECT_EQ((BYTE *)so->pvScan0, (BYTE *)so->pvBits + (topDown ? 0 : 2 * r.stride)) << "row " << i;
      EXPECT_EQ(so->fjBitmap & BMF_TOPDOWN, topDown ? BMF_TOPDOWN : 0) << "row " << i;
      EXPECT_NE(so->iUniq, 0u) << "row " << i;
      for (ULONG k = 0; k < so->cjBits; ++k) ASSERT_EQ(((BYTE *)so->pvBits)[k], 0) << "row " << i;
    }
  }
}

TEST(EngSurface, HostileSizesFailCleanly) {
  struct Row {
    LONG cx, cy;
    ULONG format;
    LONG lWidth;  // with caller bits when non-zero
  };
  // Some sizes are positive but overflow 32-bit arithmetic: 0x40000000 pixels of 4 bytes make a
  // row of 2^32 bytes, which wraps to 0. In the last row, 16 pixels of 24 bits need 48 bytes while
  // the caller offers 8.
  const Row rows[] = {
      {0, 10, BMF_24BPP, 0},          {10, 0, BMF_24BPP, 0},         {10, -5, BMF_24BPP, 0},
      {-10, 5, BMF_8BPP, 0},          {INT32_MAX, 40, BMF_1BPP, 0},   {INT32_MAX, INT32_MAX, BMF_32BPP, 0},  // 5
      {0x40000000, 2, BMF_32BPP, 0},  {100000, 100000, BMF_24BPP, 0}, {10, 10, 0, 0},
      {10, 10, BMF_JPEG, 0},          {10, 10, 77, 0},               {16, 2, BMF_24BPP, 8},  // caller rows too short
  };
  static BYTE bits[1024];
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    SetLastError(0xdeadbeef);
    HBITMAP h = EngCreateBitmap(SIZEL{r.cx, r.cy}, r.lWidth, r.format, BMF_TOPDOWN, r.lWidth ? bits : nullptr);
    EXPECT_EQ(h, nullptr) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i;
  }
  SetLastError(0xdeadbeef);
  EXPECT_EQ(EngCreateDeviceSurface(nullptr, SIZEL{-1, 5}, BMF_24BPP), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST(EngSurface, CallerBitsAreUsedInPlace) {
  BYTE bits[2 * 8] = {};
  HSURF h = (HSURF)EngCreateBitmap(SIZEL{2, 2}, 8, BMF_24BPP, 0, bits);  // bottom-up
  ASSERT_NE(h, nullptr);
  SURFOBJ *so = EngLockSurface(h);
  ASSERT_NE(so, nullptr);
  // Only the top left pixel is erased. A 24-bit pixel is stored low byte first, so 0x123456
  // appears as 0x56, 0x34, 0x12.
  RECTL top{0, 0, 1, 1};
  ASSERT_TRUE(EngEraseSurface(so, &top, 0x123456));
  // Row 0 of a bottom-up bitmap is the last row in memory.
  EXPECT_EQ(bits[8], 0x56);
  EXPECT_EQ(bits[9], 0x34);
  EXPECT_EQ(bits[10], 0x12);
  EngUnlockSurface(so);
  EXPECT_TRUE(EngDeleteSurface(h));
}

TEST(EngSurface, HandlesAreChecked) {
  HSURF h = (HSURF)EngCreateBitmap(SIZEL{4, 4}, 0, BMF_8BPP, BMF_TOPDOWN, nullptr);
  ASSERT_NE(h, nullptr);
  SURFOBJ *so = EngLockSurface(h);
  ASSERT_NE(so, nullptr);
  // Deleted while locked: the lock keeps the bits readable until it is released.
  EXPECT_TRUE(EngDeleteSurface(h));
  RECTL all{0, 0, 4, 4};
  EXPECT_TRUE(EngEraseSurface(so, &all, 7));
  // The deleted handle stops resolving at once, even though the earlier lock still works. After
  // the unlock a second deletion fails as an invalid handle.
  EXPECT_EQ(EngLockSurface(h), nullptr);
  EngUnlockSurface(so);
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(EngDeleteSurface(h));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_EQ(EngLockSurface((HSURF)0x1234), nullptr);
  EXPECT_FALSE(EngDeleteSurface(nullptr));
  SURFOBJ fake{};
  fake.iType = STYPE_BITMAP;
  fake.iBitmapFormat = BMF_8BPP;
  EXPECT_FALSE(EngEraseSurface(&fake, &all, 1));  // not an engine surface
  EngUnlockSurface(&fake);                        // ignored
}

// Serves only as an entry for the driver's function table; its FALSE would report that no brush
// was realized.
BOOL APIENTRY NoRealize(BRUSHOBJ *, SURFOBJ *, SURFOBJ *, SURFOBJ *, XLATEOBJ *, ULONG) { return FALSE; }

TEST(EngSurface, DeviceSurfaceAssociationAndBanding) {
  DRVFN fn[] = {{INDEX_DrvRealizeBrush, (PFN)(void *)NoRealize}};
  // The count must match the number of entries in fn.
  DRVENABLEDATA ded{DDI_DRIVER_VERSION_NT5_01, 1, fn};
  HDEV hdev = ZeptEngCreateDevice(&ded, (DHPDEV)0x1234);
  ASSERT_NE(hdev, nullptr);
  HSURF dev = EngCreateDeviceSurface((DHSURF)0x99, SIZEL{4960, 7016}, BMF_24BPP);
  ASSERT_NE(dev, nullptr);
  // Both refusals come before the successful association, so neither may stop the later one. The
  // hooks are read back afterwards, and the locked surface then carries the device's handles.
  EXPECT_FALSE(EngAssociateSurface(dev, (HDEV)0x77, HOOK_BITBLT));   // unknown device
  EXPECT_FALSE(EngAssociateSurface(dev, hdev, 0x80000000));          // unknown hook bit
  ASSERT_TRUE(EngAssociateSurface(dev, hdev, 0x24EB));
  EXPECT_EQ(ZeptEngSurfaceHooks(dev), 0x24EBu);
  SURFOBJ *so = EngLockSurface(dev);
  ASSERT_NE(so, nullptr);
  EXPECT_EQ(so->iType, STYPE_DEVICE);
  EXPECT_EQ(so->dhsurf, (DHSURF)0x99);
  EXPECT_EQ(so->dhpdev, (DHPDEV)0x1234);
  EXPECT_EQ(so->hdev, hdev);
  EXPECT_EQ(so->pvBits, nullptr);
  RECTL r{0, 0, 1, 1};
  EXPECT_FALSE(EngEraseSurface(so, &r, 0));  // the engine does not draw on a device's surface
  EngUnlockSurface(so);
  HSURF band = (HSURF)EngCreateBitmap(SIZEL{100, 32}, 0, BMF_1BPP, BMF_TOPDOWN, nullptr);
  EXPECT_FALSE(ZeptEngSurfaceIsBanding(band));
  EXPECT_TRUE(EngMarkBandingSurface(band));
  EXPECT_TRUE(ZeptEngSurfaceIsBanding(band));
  EXPECT_FALSE(EngMarkBandingSurface((HSURF)0x4242));
  EXPECT_TRUE(EngDeleteSurface(band));
  EXPECT_TRUE(EngDeleteSurface(dev));
  EXPECT_TRUE(ZeptEngDeleteDevice(hdev));
}

TEST(EngPalette, CreateDeleteAndTranslate) {
  ULONG mono[2] = {0x000000, 0xFFFFFF};
  HPALETTE pal1 = EngCreatePalette(PAL_INDEXED, 2, mono, 0, 0, 0);
  HPALETTE bgr = EngCreatePalette(PAL_BGR, 0, nullptr, 0, 0, 0);
  ASSERT_NE(pal1, nullptr);
  ASSERT_NE(bgr, nullptr);
  // An indexed palette without entries, bitfields with three zero masks and the mode 0x40 must all
  // be refused.
  EXPECT_EQ(EngCreatePalette(PAL_INDEXED, 0, mono, 0, 0, 0), nullptr);
  EXPECT_EQ(EngCreatePalette(PAL_BITFIELDS, 0, nullptr, 0, 0, 0), nullptr);
  EXPECT_EQ(EngCreatePalette(0x40, 0, nullptr, 0, 0, 0), nullptr);

  // Indexed to BGR: a table of the entries as 0x00RRGGBB.
  ULONG four[4] = {0x0000FF /* red */, 0x00FF00, 0xFF0000 /* blue */, 0x808080};
  HPALETTE pal4 = EngCreatePalette(PAL_INDEXED, 4, four, 0, 0, 0);
  XLATEOBJ *x = ZeptEngCreateXlate(pal4, BMF_8BPP, bgr, BMF_24BPP);
  ASSERT_NE(x, nullptr);
  EXPECT_TRUE(x->flXlate & XO_TABLE);
  ASSERT_EQ(x->cEntries, 4u);
  const ULONG want[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080};
  for (ULONG i = 0; i < 4; ++i) {
    EXPECT_EQ(x->pulXlate[i], want[i]) << "entry " << i;
    EXPECT_EQ(XLATEOBJ_iXlate(x, i), want[i]) << "entry " << i;
  }
  // The vector is the translation's own table, not a copy, so it is only read before the
  // translation is deleted.
  EXPECT_EQ(XLATEOBJ_piVector(x), x->pulXlate);
  ULONG got[4] = {};
  EXPECT_EQ(XLATEOBJ_cGetPalette(x, XO_SRCPALETTE, 4, got), 4u);
  // The source palette comes back in the target's byte order: entry 0 was given as 0x0000FF and is
  // returned as 0xFF0000.
  EXPECT_EQ(got[0], 0xFF0000u);
  ZeptEngDeleteXlate(x);

  // BGR to one bit: the nearest of black and white.
  XLATEOBJ *toMono = ZeptEngCreateXlate(bgr, BMF_24BPP, pal1, BMF_1BPP);
  ASSERT_NE(toMono, nullptr);
  EXPECT_TRUE(toMono->flXlate & XO_TO_MONO);
  // The result is an index into the two-entry palette, not a colour: dark grey gives 0 for black,
  // light grey 1 for white.
  EXPECT_EQ(XLATEOBJ_iXlate(toMono, 0x202020), 0u);
  EXPECT_EQ(XLATEOBJ_iXlate(toMono, 0xE0E0E0), 1u);
  ZeptEngDeleteXlate(toMono);
  EXPECT_EQ(XLATEOBJ_iXlate(nullptr, 0x123456), 0x123456u);  // no translation keeps the value
  EXPECT_EQ(ZeptEngCreateXlate((HPALETTE)0x3, BMF_8BPP, bgr, BMF_24BPP), nullptr);

  EXPECT_TRUE(EngDeletePalette(pal1));
  EXPECT_TRUE(EngDeletePalette(pal4));
  EXPECT_TRUE(EngDeletePalette(bgr));
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(EngDeletePalette(bgr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

// Adds nothing to its base; TEST_F takes the suite name from the fixture class.
class EngServices : public zepttest::MachineTest {};

TEST_F(EngServices, LocalTimeFollowsTheMachineClock) {
  // The third value is the day of the week, which SystemTimeToFileTime ignores.
  SYSTEMTIME st{2026, 3, 0, 14, 9, 26, 53, 589};
  FILETIME ft;
  ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
  ZeptClockSet(&ft, TRUE);
  SYSTEMTIME local;
  GetLocalTime(&local);
  ENG_TIME_FIELDS tf;
  // The filler makes a field the call leaves unwritten show up as a wrong value.
  memset(&tf, 0xA5, sizeof tf);
  EngQueryLocalTime(&tf);
  // The clock is reset only after both times are read, and before the checks.
  ZeptClockReset();
  EXPECT_EQ(tf.usYear, local.wYear);
  EXPECT_EQ(tf.usMonth, local.wMonth);
  EXPECT_EQ(tf.usDay, local.wDay);
  EXPECT_EQ(tf.usHour, local.wHour);
  EXPECT_EQ(tf.usMinute, local.wMinute);
  EXPECT_EQ(tf.usSecond, local.wSecond);
  EXPECT_EQ(tf.usWeekday, local.wDayOfWeek);
}

TEST_F(EngServices, CodePagesAndConversion) {
  struct Row {
    const char *acp;
    const char16_t *text;
    ULONG room;
    const char *want;  // bytes written
    ULONG wantLen;
  };
  // Room is in bytes, not characters. In code page 932 the last row's \"a\" takes one of 2 bytes,
  // and the two-byte character no longer fits, so the length is 1.
  const Row rows[] = {
      {"1252", u"A\u00e9", 2, "A\xe9", 2},
      {"1252", u"\u20ac", 2, "\x80", 1},
      {"1252", u"\u65e5", 2, "?", 1},
      {"932", u"\u65e5", 2, "\x93\xfa", 2},
      {"932", u"\u65e5", 1, "", 0},  // a double-byte character that does not fit is left out
      {"932", u"a\u65e5", 2, "a", 1},  // 5
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", r.acp)) << "row " << i;
    USHORT oem = 0, ansi = 0;
    EngGetCurrentCodePage(&oem, &ansi);
    EXPECT_EQ(ansi, (USHORT)atoi(r.acp)) << "row " << i;
    EXPECT_EQ(oem, (USHORT)GetOEMCP()) << "row " << i;
    char out[8];
    memset(out, 0x5A, sizeof out);
    ULONG len = 99;
    std::u16string text = r.text;
    // The source length is also in bytes, two for each UTF-16 unit.
    EngUnicodeToMultiByteN(out, r.room, &len, (PWSTR)text.data(), (ULONG)(2 * text.size()));
    EXPECT_EQ(len, r.wantLen) << "row " << i;
    EXPECT_EQ(std::string(out, len), std::string(r.want, r.wantLen)) << "row " << i;
    EXPECT_EQ(out[len], 0x5A) << "row " << i;  // nothing beyond what was reported
  }
}

}  // namespace

}  // namespace test_eng_surface
