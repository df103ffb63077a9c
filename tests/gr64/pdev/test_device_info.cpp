// What the engine is told about the test printer's device: golden GDIINFO and DEVINFO of the
// sample model's defaults, the settings that change them (raster-only mode, colour process,
// resolution, print area, spooling, filters, colour matching, device fonts), the halftone
// pattern sizes, the character-set map and the partial copies of both records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/gr64/pdev_test_support.h"

namespace test_device_info {

namespace {

using pdevtest::Enabled;
using pdevtest::PdevTest;

// The device's colour description, written out independently of the library's table.
COLORINFO DeviceColours() {
  // Chromaticities are in ten-thousandths, so AlignmentWhite {3127, 3290} is x 0.3127, y 0.3290,
  // and a gamma of 12500 is 1.25. The dye fields not set here stay zero from the initialiser. That
  // is part of the expectation, because the golden test compares this structure byte for byte
  // inside GDIINFO.
  COLORINFO c = {};
  c.Red = {6380, 3350, 0};
  c.Green = {2345, 6075, 0};
  c.Blue = {1410, 932, 0};
  c.Cyan = {2000, 2450, 0};
  c.Magenta = {5210, 2100, 0};
  c.Yellow = {4750, 5100, 0};
  c.AlignmentWhite = {3127, 3290, 0};
  c.RedGamma = c.GreenGamma = c.BlueGamma = 12500;
  c.MagentaInCyanDye = 585;
  c.YellowInCyanDye = 120;
  c.MagentaInYellowDye = 10000;
  return c;
}

// Raster-only monochrome output with colour process 1.
void SetMonochromeRaster(Pdev *p) {
  // The tests below that look at the dither size or the two-entry palette need this mode: in the
  // settings table, the raster-only monochrome row is the one that expects a dither cell and
  // BMF_1BPP.
  p->settings.rasterOnly = 1;
  p->settings.colorProcess = 1;
  p->settings.color = DMCOLOR_MONOCHROME;
}

// Prints a record as hex bytes, so a failed memcmp of a whole structure shows where the two sides
// differ.
std::string Hex(const void *data, size_t n) {
  std::string s;
  // Two digits, a space and the terminating zero fill the four bytes exactly.
  char b[4];
  for (size_t i = 0; i < n; i++) {
    snprintf(b, sizeof b, "%02X ", static_cast<const BYTE *>(data)[i]);
    s += b;
  }
  return s;
}

// The sample model's defaults: A4 portrait at 600 dpi (4960 × 7016 dots, printable 4760 × 6816
// from offset 100, 100), colour, colour process 0, no raster-only mode, EMF spooling on,
// language 1, print area 0.
TEST_F(PdevTest, GoldenGdiInfoAndDevInfoOfTheSamplePrinter) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);

  // The whole record is compared with memcmp, so each field not named below is expected to be
  // zero. A new non-zero field in the driver's GDIINFO has to be added here too.
  GDIINFO want = {};
  want.ulVersion = 0x500;
  want.ulTechnology = DT_RASPRINTER;
  want.ulHorzSize = ULONG(-201500);  // 4760 dots = 2015 tenths of a millimetre, as -micrometres
  want.ulVertSize = ULONG(-288500);  // 6816 dots = 2885
  want.ulHorzRes = 4760;
  want.ulVertRes = 6816;
  want.cBitsPixel = 8;
  want.cPlanes = 3;
  want.ulNumColors = 0xFFFFFF;
  want.ulLogPixelsX = want.ulLogPixelsY = 600;
  want.flTextCaps = 0x581F;
  want.ulAspectX = want.ulAspectY = 600;
  // The diagonal is the resolution times 1.414, cut to a whole number: 600 × 1.414 = 848.4 gives
  // 848.
  want.ulAspectXY = 848;
  want.xStyleStep = want.yStyleStep = 1;
  // One twenty-fifth of the resolution: 600 / 25 = 24. The resolution table further down shows the
  // same ratio, cut to a whole number.
  want.denStyleStep = 24;
  // Offset, printable size and physical size must agree: 4960 - 2 × 100 = 4760 dots across and
  // 7016 - 2 × 100 = 6816 dots down.
  want.ptlPhysOffset = {100, 100};
  want.szlPhysSize = {4960, 7016};
  want.ulNumPalReg = 0xFFFFFF;
  want.ciDevice = DeviceColours();
  want.ulPrimaryOrder = PRIMARY_ORDER_CBA;
  want.ulHTPatternSize = HT_PATSIZE_8x8_M;
  want.ulHTOutputFormat = HT_FORMAT_24BPP;
  want.flHTFlags = HT_FLAG_HAS_BLACK_DYE;
  EXPECT_EQ(0, memcmp(&want, &e.gdi, sizeof want)) << "\n want " << Hex(&want, sizeof want) << "\n got  "
                                                   << Hex(&e.gdi, sizeof e.gdi);

  // The three LOGFONTW members stay zero here because the sample defaults use language 1; default
  // fonts are expected only for language 0, as the font test below shows.
  DEVINFO dev = {};
  dev.flGraphicsCaps = 0x1F;
  dev.iDitherFormat = BMF_24BPP;
  // The palette handle differs from run to run, so the expected value is taken from the Pdev
  // itself. The separate null check is needed because two null handles would also compare equal.
  dev.hpalDefault = e.pdev->palette;
  EXPECT_NE(nullptr, e.dev.hpalDefault);
  EXPECT_EQ(0, memcmp(&dev, &e.dev, sizeof dev)) << "\n want " << Hex(&dev, sizeof dev) << "\n got  "
                                                 << Hex(&e.dev, sizeof e.dev);

  // The Pdev's geometry and the band area.
  const Pdev *p = e.pdev;
  // Paper code 9 is DMPAPER_A4. The page and printable sizes that follow are in tenths of a
  // millimetre, the band sizes in dots.
  EXPECT_EQ(9u, p->paperCode);
  EXPECT_EQ(2100, p->pageSize.width);
  EXPECT_EQ(2970, p->pageSize.length);
  EXPECT_EQ(2015, p->printableWidthMm10);
  EXPECT_EQ(2885, p->printableLengthMm10);
  EXPECT_EQ(4760, p->bandWidth);
  EXPECT_EQ(6816, p->bandLength);
  EXPECT_EQ(600, p->settings.resolution);
  EXPECT_EQ(1u, p->settings.pageUnscaled);
  EXPECT_EQ(0u, p->filter.inUse);
}

// Settings changed on a Pdev, then both records filled again.
TEST_F(PdevTest, SettingsThatShapeTheRecords) {
  // The columns up to `icm` are inputs, the rest are the expected GDIINFO and DEVINFO fields. The
  // rows are positional initialisers, so a column added or moved here must be changed in each row
  // as well.
  struct Row {
    const char *what;
    SHORT rasterOnly, colorProcess;
    DWORD color;
    SHORT oneBit, printArea;
    DWORD emfSpool, forcedRaw, matching, icm;
    // GDIINFO
    ULONG bits, planes, colours, registers, htFormat;
    // Signed, so that a row can state negative micrometres as they read; the check casts it to
    // ULONG, the type of the record's field.
    LONG horzSize;
    // DEVINFO
    FLONG caps;
    USHORT dither;
    ULONG ditherFormat;
  };
  // Rows to read together: process 0 describes 24 bits as 8 bits × 3 planes, process 2 as 24 bits
  // × 1 plane. Print area 2 turns 2015 tenths into 201 whole millimetres, positive this time.
  // Capability bit 0x2000 appears both when EMF spooling is off and when a filter forces RAW. Bit
  // 0x2000000 needs colour matching, the ICM type and colour output together; the last row differs
  // from the one before it in colour alone and loses the bit.
  const Row rows[] = {
      {"raster-only monochrome", 1, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 2, 2, 0, -201500, 0x430 | 0x800000, 8, BMF_1BPP},
      {"raster-only colour", 1, 2, 2, 0, 0, 1, 0, 0, 0, 8, 3, 0xFFFFFF, 0xFFFFFF, 6, -201500, 0x430, 0, BMF_24BPP},
      {"process 1, colour", 0, 1, 2, 0, 0, 1, 0, 0, 0, 1, 1, 8, 20, 6, -201500, 0x1F, 0, BMF_24BPP},
      {"process 1, monochrome", 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 2, 2, 6, -201500, 0x1F, 0, BMF_24BPP},
      {"one-bit surface, monochrome", 0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 2, 2, 0, -201500, 0x1F, 0, BMF_24BPP},
      // 5
      {"process 2", 0, 2, 2, 0, 0, 1, 0, 0, 0, 24, 1, 0xFFFFFF, 0xFFFFFF, 6, -201500, 0x1F, 0, BMF_24BPP},
      {"print area 2: millimetres", 0, 0, 2, 0, 2, 1, 0, 0, 0, 8, 3, 0xFFFFFF, 0xFFFFFF, 6, 201, 0x1F, 0, BMF_24BPP},
      {"no EMF spooling", 0, 0, 2, 0, 0, 0, 0, 0, 0, 8, 3, 0xFFFFFF, 0xFFFFFF, 6, -201500, 0x201F, 0, BMF_24BPP},
      {"a filter forcing RAW", 0, 0, 2, 0, 0, 1, 1, 0, 0, 8, 3, 0xFFFFFF, 0xFFFFFF, 6, -201500, 0x201F, 0, BMF_24BPP},
      {"colour matching by ICM", 0, 0, 2, 0, 0, 1, 0, 1, 1, 8, 3, 0xFFFFFF, 0xFFFFFF, 6, -201500, 0x200001F, 0,
       BMF_24BPP},
      // 10
      {"ICM needs colour", 0, 0, 1, 0, 0, 1, 0, 1, 1, 8, 3, 0xFFFFFF, 0xFFFFFF, 6, -201500, 0x1F, 0, BMF_24BPP},
  };
  // One Pdev serves all rows. This works because each row assigns all nine inputs, so nothing
  // carries over from the row before; a new input column needs its own assignment in the loop.
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  Pdev *p = e.pdev;
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    p->settings.rasterOnly = row.rasterOnly;
    p->settings.colorProcess = row.colorProcess;
    p->settings.color = row.color;
    p->settings.oneBitSurface = row.oneBit;
    p->settings.printArea = row.printArea;
    p->settings.emfSpool = row.emfSpool;
    p->filter.forcedRaw = row.forcedRaw;
    p->settings.colorMatching = BYTE(row.matching);
    p->settings.icmType = BYTE(row.icm);
    GDIINFO gdi = {};
    // GDIINFO comes first because its return value, the halftone pattern size, is an argument of
    // the DEVINFO call. The resolution is never changed in this test, so each row expects the 600
    // dpi pattern.
    ULONG pattern = PdevFillGdiInfo(p, sizeof gdi, &gdi);
    EXPECT_EQ(ULONG(HT_PATSIZE_8x8_M), pattern) << row.what;
    EXPECT_EQ(row.bits, gdi.cBitsPixel) << row.what;
    EXPECT_EQ(row.planes, gdi.cPlanes) << row.what;
    EXPECT_EQ(row.colours, gdi.ulNumColors) << row.what;
    EXPECT_EQ(row.registers, gdi.ulNumPalReg) << row.what;
    EXPECT_EQ(row.htFormat, gdi.ulHTOutputFormat) << row.what;
    EXPECT_EQ(ULONG(row.horzSize), gdi.ulHorzSize) << row.what;
    // Taken before the call, since PdevFillDevInfo stores a new palette in the Pdev and the old
    // handle could not be compared afterwards.
    HPALETTE before = p->palette;
    DEVINFO dev = {};
    ASSERT_TRUE(PdevFillDevInfo(p, sizeof dev, &dev, pattern)) << row.what;
    EXPECT_EQ(row.caps, dev.flGraphicsCaps) << row.what;
    EXPECT_EQ(row.dither, dev.cxDither) << row.what;
    EXPECT_EQ(row.dither, dev.cyDither) << row.what;
    EXPECT_EQ(row.ditherFormat, dev.iDitherFormat) << row.what;
    EXPECT_EQ(p->palette, dev.hpalDefault) << row.what;
    EXPECT_NE(before, p->palette) << row.what << ": the previous palette was replaced";
  }
}

// The monochrome raster palette holds black and white in that order.
TEST_F(PdevTest, MonochromeRasterPaletteIsBlackAndWhite) {
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  Pdev *p = e.pdev;
  SetMonochromeRaster(p);
  DEVINFO dev = {};
  ASSERT_TRUE(PdevFillDevInfo(p, sizeof dev, &dev, HT_PATSIZE_8x8_M));
  // Pixels 0 and 1 of a one-bit bitmap with this palette reach a 24-bit bitmap as black and white.
  XLATEOBJ *xlate = ZeptEngCreateXlate(dev.hpalDefault, BMF_1BPP, nullptr, BMF_24BPP);
  ASSERT_NE(nullptr, xlate);
  EXPECT_EQ(0x000000u, XLATEOBJ_iXlate(xlate, 0) & 0xFFFFFF);
  EXPECT_EQ(0xFFFFFFu, XLATEOBJ_iXlate(xlate, 1) & 0xFFFFFF);
  ZeptEngDeleteXlate(xlate);
}

// The mode is raster-only monochrome throughout, because otherwise the dither size would be zero
// and its column would test nothing.
TEST_F(PdevTest, ResolutionShapesLogicalSizes) {
  struct Row {
    WORD resolution;
    ULONG aspectXY;
    LONG styleDenominator;
    ULONG pattern;
    USHORT dither;
  };
  // Example for 180 dpi: 180 × 1.414 = 254.5 gives 254, 180 / 25 = 7.2 gives 7, and pattern 5 goes
  // with a 6 × 6 dither cell; in each row the cell is the pattern value plus one. The factor is
  // 1.414 and not the exact root of two: 2400 dpi expects 3393, where the root would give 3394.
  const Row rows[] = {
      {600, 848, 24, 7, 8}, {1200, 1696, 48, 11, 12}, {300, 424, 12, 5, 6}, {180, 254, 7, 5, 6},
      {179, 253, 7, 3, 4},  {2400, 3393, 96, 15, 16}, {1800, 2545, 72, 13, 14}, {900, 1272, 36, 9, 10},
  };
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  Pdev *p = e.pdev;
  SetMonochromeRaster(p);
  for (size_t r = 0; r < std::size(rows); r++) {
    p->settings.resolution = rows[r].resolution;
    GDIINFO gdi = {};
    ULONG pattern = PdevFillGdiInfo(p, sizeof gdi, &gdi);
    EXPECT_EQ(ULONG(rows[r].resolution), gdi.ulLogPixelsX) << "row " << r;
    EXPECT_EQ(gdi.ulLogPixelsX, gdi.ulLogPixelsY) << "row " << r;
    EXPECT_EQ(gdi.ulLogPixelsX, gdi.ulAspectX) << "row " << r;
    EXPECT_EQ(gdi.ulLogPixelsX, gdi.ulAspectY) << "row " << r;
    EXPECT_EQ(rows[r].aspectXY, gdi.ulAspectXY) << "row " << r;
    EXPECT_EQ(rows[r].styleDenominator, gdi.denStyleStep) << "row " << r;
    EXPECT_EQ(rows[r].pattern, gdi.ulHTPatternSize) << "row " << r;
    // The size is both stored in the record and returned, and the two must agree because the
    // DEVINFO call below works from the returned one.
    EXPECT_EQ(rows[r].pattern, pattern) << "row " << r;
    DEVINFO dev = {};
    ASSERT_TRUE(PdevFillDevInfo(p, sizeof dev, &dev, pattern)) << "row " << r;
    EXPECT_EQ(rows[r].dither, dev.cxDither) << "row " << r;
  }
}

TEST(HalftonePatternTest, TheLowerResolutionDecides) {
  struct Row {
    ULONG x, y, size;
  };
  // Most rows sit on either side of a step: 179 and 180, 399 and 400, 899 and 900, 1799 and 1800,
  // 2399 and 2400. Zero falls into the smallest size. The last two rows swap x and y and still
  // expect 7, the size for 600, so neither axis is preferred.
  const Row rows[] = {
      {600, 600, 7},   {1200, 1200, 11}, {180, 180, 5},  {179, 179, 3},  {0, 0, 3},  // 0
      {2400, 2400, 15}, {2399, 9999, 13}, {1800, 1800, 13}, {1799, 1800, 11}, {900, 900, 9},  // 5
      {899, 900, 7},   {400, 400, 7},    {399, 400, 5},  {1200, 600, 7}, {600, 1200, 7},  // 10
  };
  for (size_t r = 0; r < std::size(rows); r++)
    EXPECT_EQ(rows[r].size, HalftonePatternSize(rows[r].x, rows[r].y)) << "row " << r;
}

TEST(CharsetMapTest, BothDirections) {
  // Each character set and each code page occurs once, which lets the same table check the map in
  // both directions.
  const DWORD pairs[][2] = {{0, 1252},   {128, 932},  {129, 949},  {130, 1361}, {134, 936},
                            {136, 950},  {177, 1255}, {178, 1256}, {161, 1253}, {162, 1254},
                            {186, 1257}, {238, 1250}, {204, 1251}, {222, 874}};
  for (size_t r = 0; r < std::size(pairs); r++) {
    // A value found nowhere in the table, so a lookup that reports success without storing a
    // result is noticed.
    DWORD out = 0xEEEE;
    EXPECT_TRUE(CharsetCodePageMap(pairs[r][0], CHARSET_TO_CODE_PAGE, &out)) << "row " << r;
    EXPECT_EQ(pairs[r][1], out) << "row " << r;
    out = 0xEEEE;
    EXPECT_TRUE(CharsetCodePageMap(pairs[r][1], CODE_PAGE_TO_CHARSET, &out)) << "row " << r;
    EXPECT_EQ(pairs[r][0], out) << "row " << r;
  }
  // Failed lookups must leave the output alone: the marker is set once and has to survive all
  // three, an unlisted code page, an unlisted character set and a direction value of 3.
  DWORD out = 0xEEEE;
  EXPECT_FALSE(CharsetCodePageMap(437, CODE_PAGE_TO_CHARSET, &out));
  EXPECT_FALSE(CharsetCodePageMap(2, CHARSET_TO_CODE_PAGE, &out));
  EXPECT_FALSE(CharsetCodePageMap(1252, 3, &out));
  EXPECT_EQ(0xEEEEu, out);
}

// Device fonts with language 0 give the default fonts; their character set follows the
// engine's ANSI code page, the two ANSI fonts keep set 0.
TEST_F(PdevTest, DefaultFontsOfDeviceFonts) {
  struct Row {
    const char *acp;
    SHORT rasterOnly, language;
    DWORD deviceFonts;
    WORD resolution;
    LONG height;
    BYTE charset;
  };
  // A height of 0 marks a row that expects no fonts. The heights match 10.5 points: 10.5 × 600 /
  // 72 = 87.5, cut to 87, and exactly 175 at 1200 dpi.
  const Row rows[] = {
      {"1252", 0, 0, 1, 600, 87, 0},
      {"932", 0, 0, 1, 600, 87, 128},
      {"932", 0, 0, 1, 1200, 175, 128},
      {"437", 0, 0, 1, 600, 87, 0},  // a code page without a character set
      {"1252", 1, 0, 1, 600, 0, 0},  // raster-only: no fonts
      {"1252", 0, 1, 1, 600, 0, 0},  // 5: another language
      {"1252", 0, 0, 0, 600, 0, 0},  // no device fonts
  };
  Enabled e = Enable();
  ASSERT_NE(nullptr, e.pdev);
  Pdev *p = e.pdev;
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    // The code page has to be set before the DEVINFO is filled, since the default font's character
    // set is derived from it during that call.
    ASSERT_TRUE(ZeptMachineSetSetting("acp", row.acp)) << "row " << r;
    p->settings.rasterOnly = row.rasterOnly;
    p->settings.language = row.language;
    p->settings.deviceFonts = row.deviceFonts;
    p->settings.resolution = row.resolution;
    DEVINFO dev;
    // Filled with a non-zero pattern so that the zero fonts and the zero font count checked below
    // can only come from the driver writing them.
    memset(&dev, 0xA5, sizeof dev);
    ASSERT_TRUE(PdevFillDevInfo(p, sizeof dev, &dev, HT_PATSIZE_8x8_M)) << "row " << r;
    const LOGFONTW &f = dev.lfDefaultFont;
    EXPECT_EQ(row.height, f.lfHeight) << "row " << r;
    if (!row.height) {
      LOGFONTW zero = {};
      EXPECT_EQ(0, memcmp(&zero, &dev.lfDefaultFont, sizeof zero)) << "row " << r;
      EXPECT_EQ(0, memcmp(&zero, &dev.lfAnsiVarFont, sizeof zero)) << "row " << r;
      EXPECT_EQ(0, memcmp(&zero, &dev.lfAnsiFixFont, sizeof zero)) << "row " << r;
      continue;
    }
    // Integer division, as in the expected result: 87 gives 43 and 175 gives 87.
    EXPECT_EQ(row.height / 2, f.lfWidth) << "row " << r;
    EXPECT_EQ(0, f.lfEscapement) << "row " << r;
    EXPECT_EQ(400, f.lfWeight) << "row " << r;
    EXPECT_EQ(0, f.lfItalic | f.lfUnderline | f.lfStrikeOut) << "row " << r;
    EXPECT_EQ(row.charset, f.lfCharSet) << "row " << r;
    EXPECT_EQ(1, f.lfOutPrecision) << "row " << r;
    EXPECT_EQ(2, f.lfClipPrecision) << "row " << r;
    EXPECT_EQ(0, f.lfQuality) << "row " << r;
    // FIXED_PITCH together with FF_ROMAN.
    EXPECT_EQ(0x11, f.lfPitchAndFamily) << "row " << r;
    EXPECT_EQ(std::u16string(u"\u660E\u671D"), std::u16string(f.lfFaceName)) << "row " << r;
    // The ANSI fonts must equal the default font in every byte but the character set. With code
    // page 932 the default font has 128 while these two keep 0.
    LOGFONTW ansi = f;
    ansi.lfCharSet = 0;
    EXPECT_EQ(0, memcmp(&ansi, &dev.lfAnsiVarFont, sizeof ansi)) << "row " << r;
    EXPECT_EQ(0, memcmp(&ansi, &dev.lfAnsiFixFont, sizeof ansi)) << "row " << r;
    EXPECT_EQ(0u, dev.cFonts) << "row " << r;
  }
}

// A short GDIINFO receives only its own bytes; a DEVINFO larger than the record only the
// record's; the engine's device-font count and pattern surfaces are cleared.
TEST_F(PdevTest, PartialRecordsAreCopiedOnlyAsFarAsTheyReach) {
  struct Sizes {
    ULONG gdi, dev;
  };
  // The rows cover full records, a GDIINFO cut early, nothing at all, a GDIINFO one byte short
  // with a DEVINFO ending inside its first font, and a DEVINFO size beyond the structure. No size
  // may exceed the 400-byte buffers below.
  const Sizes rows[] = {{320, 312}, {100, 312}, {0, 0}, {319, 40}, {320, 400}};
  for (size_t r = 0; r < std::size(rows); r++) {
    std::vector<BYTE> gdi(400, 0xA5), dev(400, 0xA5);
    HSURF patterns[3] = {reinterpret_cast<HSURF>(1), reinterpret_cast<HSURF>(2), reinterpret_cast<HSURF>(3)};
    // The entry point is called directly so that the test controls both sizes and the pattern
    // count, which is 2 although the array holds three handles.
    Pdev *p = reinterpret_cast<Pdev *>(DrvEnablePDEV(nullptr, nullptr, 2, patterns, rows[r].gdi,
                                                     reinterpret_cast<ULONG *>(gdi.data()), rows[r].dev,
                                                     reinterpret_cast<DEVINFO *>(dev.data()), nullptr, nullptr,
                                                     printer));
    ASSERT_NE(nullptr, p) << "row " << r;
    made.push_back(p);
    const size_t gdiCopied = std::min<size_t>(rows[r].gdi, sizeof(GDIINFO));
    const size_t devCopied = std::min<size_t>(rows[r].dev, sizeof(DEVINFO));
    // Everything behind the copied part must still hold the fill byte. ASSERT stops at the first
    // overwritten byte instead of reporting hundreds.
    for (size_t i = gdiCopied; i < gdi.size(); i++) ASSERT_EQ(0xA5, gdi[i]) << "row " << r << " GDIINFO byte " << i;
    for (size_t i = devCopied; i < dev.size(); i++) ASSERT_EQ(0xA5, dev[i]) << "row " << r << " DEVINFO byte " << i;
    // ulVersion takes up the first four bytes, so it can be checked in a shortened record too, but
    // not in the row that asks for none.
    if (gdiCopied >= 4) {
      EXPECT_EQ(0x500u, reinterpret_cast<GDIINFO *>(gdi.data())->ulVersion) << "row " << r;
    }
    // cFonts lies behind the three fonts, so a short copy such as 40 bytes does not reach it.
    if (devCopied == sizeof(DEVINFO)) {
      EXPECT_EQ(0u, reinterpret_cast<DEVINFO *>(dev.data())->cFonts) << "row " << r;
    }
    EXPECT_EQ(nullptr, patterns[0]) << "row " << r;
    EXPECT_EQ(nullptr, patterns[1]) << "row " << r;
    EXPECT_EQ(reinterpret_cast<HSURF>(3), patterns[2]) << "row " << r << ": only the count given";
  }
}

}  // namespace

}  // namespace test_device_info
