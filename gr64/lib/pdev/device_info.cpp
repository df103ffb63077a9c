// What the engine is told about the device: GDIINFO, DEVINFO with the default palette, the
// halftone pattern size and the character-set map of the default font.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "gr64/lib/pdev/pdev.h"

namespace {

// Builds the two structures that describe the device to the engine, GDIINFO and DEVINFO, from the
// Pdev's settings and page measures. PdevFillGdiInfo derives the halftone pattern size from the
// resolution and returns it; PdevFillDevInfo takes a pattern size as a parameter and sizes the
// dither cell of a monochrome raster device from it. Each function fills a zeroed local structure
// and copies no more than the caller's size, so a shorter buffer receives a prefix. Both also
// change the Pdev: the first sets the band dimensions, the second replaces the default palette.
constexpr ULONG kGdiInfoVersion = 0x500;
constexpr ULONG kTextCaps = 0x581F;
constexpr SHORT kPrintAreaMillimetres = 2;
constexpr ULONG kTrueColours = 0xFFFFFF;

constexpr FLONG kCapsRasterOnly = 0x430;
constexpr FLONG kCapsDevice = 0x1F;
constexpr FLONG kCapsMonoRaster = GCAPS_FORCEDITHER;
constexpr WORD kFontWeightNormal = 400;
constexpr BYTE kFontOutPrecision = 1;
constexpr BYTE kFontClipPrecision = 2;
constexpr BYTE kFontPitchAndFamily = 0x11;
constexpr WCHAR kDefaultFace[] = W("\u660E\u671D");

// The device's colour description.
constexpr COLORINFO kDeviceColours = {
    {6380, 3350, 0}, {2345, 6075, 0}, {1410, 932, 0}, {2000, 2450, 0}, {5210, 2100, 0}, {4750, 5100, 0},
    {3127, 3290, 0}, 12500, 12500, 12500, 585, 120, 0, 0, 0, 10000,
};

struct CharsetPair {
  DWORD charset;
  DWORD codePage;
};
// No charset and no code page occurs twice, so a lookup in one direction is undone by a lookup in
// the other. The search stops at the first match, so a duplicate added lower down would never be
// found.
constexpr CharsetPair kCharsetCodePages[] = {
    {0, 1252},   {128, 932},  {129, 949},  {130, 1361}, {134, 936},  // 0
    {136, 950},  {177, 1255}, {178, 1256}, {161, 1253}, {162, 1254},  // 5
    {186, 1257}, {238, 1250}, {204, 1251}, {222, 874},
};
static_assert(std::size(kCharsetCodePages) == 14, "fourteen pairs");

// The lowest resolution for each pattern size, highest first; below the last, 3.
struct PatternStep {
  ULONG minimum;
  ULONG size;
};
// The order must stay descending, because the first step whose minimum is reached wins. At 600 the
// steps 2400, 1800, 1200 and 900 are passed over and 400 gives the 8 × 8 pattern.
constexpr PatternStep kPatternSteps[] = {
    {2400, HT_PATSIZE_16x16_M}, {1800, HT_PATSIZE_14x14_M}, {1200, HT_PATSIZE_12x12_M},
    {900, HT_PATSIZE_10x10_M},  {400, HT_PATSIZE_8x8_M},    {180, HT_PATSIZE_6x6_M},
};

// The dither cell of a pattern size: 2 × 2 for sizes 0 and 1 up to 16 × 16 for 14 and 15.
USHORT DitherDimension(ULONG patternSize) { return USHORT((std::min<ULONG>(patternSize, HT_PATSIZE_16x16_M) / 2 + 1) * 2); }

}  // namespace

ULONG HalftonePatternSize(ULONG xResolution, ULONG yResolution) {
  // The coarser axis decides: 1200 by 600 is treated as 600.
  const ULONG r = std::min(xResolution, yResolution);
  for (const PatternStep &step : kPatternSteps)
    if (r >= step.minimum) return step.size;
  return HT_PATSIZE_4x4_M;
}

// On FALSE, for an unlisted value or an unknown direction, `result` is left untouched, so the
// caller must supply its own default.
BOOL CharsetCodePageMap(DWORD value, DWORD direction, DWORD *result) {
  for (const CharsetPair &pair : kCharsetCodePages) {
    if (direction == CHARSET_TO_CODE_PAGE && pair.charset == value) {
      *result = pair.codePage;
      return TRUE;
    }
    if (direction == CODE_PAGE_TO_CHARSET && pair.codePage == value) {
      *result = pair.charset;
      return TRUE;
    }
  }
  return FALSE;
}

USHORT GrGetAnsiCodePage(void) {
  USHORT oem = 0, ansi = 0;
  EngGetCurrentCodePage(&oem, &ansi);
  return ansi;
}

// `gdiInfo` may be null: the band dimensions are still set and the pattern size is still returned.
ULONG PdevFillGdiInfo(Pdev *pdev, ULONG size, GDIINFO *gdiInfo) {
  const PdevSettings &s = pdev->settings;
  const ULONG resolution = s.resolution;
  const BOOL mono = isMonochrome(pdev);
  GDIINFO info = {};
  info.ulVersion = kGdiInfoVersion;
  info.ulTechnology = DT_RASPRINTER;
  if (s.printArea == kPrintAreaMillimetres) {
    // The page measures are in tenths of a millimetre, so this branch drops the fraction: 2159
    // becomes 215 mm, where the other branch keeps it as -215900.
    info.ulHorzSize = ULONG(pdev->printableWidthMm10 / 10);
    info.ulVertSize = ULONG(pdev->printableLengthMm10 / 10);
  } else {
    // Negative: micrometres.
    info.ulHorzSize = ULONG(LONGLONG(pdev->printableWidthMm10) * -100);
    info.ulVertSize = ULONG(LONGLONG(pdev->printableLengthMm10) * -100);
  }
  info.ulHorzRes = ULONG(pdev->printableWidth);
  info.ulVertRes = ULONG(pdev->printableLength);
  info.szlPhysSize.cx = pdev->physicalWidth;
  info.szlPhysSize.cy = pdev->physicalLength;
  info.ptlPhysOffset.x = pdev->offsetX;
  info.ptlPhysOffset.y = pdev->offsetY;
  // The band starts out as the whole printable area.
  pdev->bandWidth = pdev->printableWidth;
  pdev->bandLength = pdev->printableLength;

  struct Depth {
    ULONG bits, planes, colours, paletteRegisters;
  };
  // This stands for a colour raster-only device and for a colorProcess other than 1 or 2. Eight
  // bits in each of 3 planes describe a 24-bit pixel.
  Depth depth = {8, 3, kTrueColours, kTrueColours};
  if (s.rasterOnly) {
    if (mono) depth = {1, 1, 2, 2};
  } else if (s.colorProcess == 1) {
    depth = s.color == DMCOLOR_COLOR ? Depth{1, 1, 8, 20} : Depth{1, 1, 2, 2};
  } else if (s.colorProcess == 2) {
    depth = {24, 1, kTrueColours, kTrueColours};
  }
  info.cBitsPixel = depth.bits;
  info.cPlanes = depth.planes;
  info.ulNumColors = depth.colours;
  info.ulNumPalReg = depth.paletteRegisters;

  info.flRaster = 0;
  info.ulLogPixelsX = info.ulLogPixelsY = resolution;
  info.ulAspectX = info.ulAspectY = resolution;
  // The diagonal is the resolution times the square root of 2, in integers: 600 gives 848.
  // Multiplying before dividing keeps the precision.
  info.ulAspectXY = resolution * 1414 / 1000;
  info.flTextCaps = kTextCaps;
  info.xStyleStep = info.yStyleStep = 1;
  // With a step of 1 in either direction, the denominator is the length of a style unit in pixels:
  // 600 / 25 = 24, about a millimetre.
  info.denStyleStep = LONG(resolution / 25);
  info.ciDevice = kDeviceColours;
  info.ulDevicePelsDPI = 0;
  info.ulPrimaryOrder = PRIMARY_ORDER_CBA;
  info.ulHTPatternSize = HalftonePatternSize(resolution, resolution);
  if (info.ulHTPatternSize > HT_PATSIZE_16x16_M) info.ulHTPatternSize = HT_PATSIZE_6x6_M;
  // Monochrome alone is enough for 1 bpp halftones on a raster-only device; otherwise the one-bit
  // surface setting must be on as well.
  const BOOL oneBit = s.rasterOnly ? mono : (s.oneBitSurface && mono);
  info.ulHTOutputFormat = oneBit ? HT_FORMAT_1BPP : HT_FORMAT_24BPP;
  info.flHTFlags = HT_FLAG_HAS_BLACK_DYE;

  if (gdiInfo) memcpy(gdiInfo, &info, std::min<size_t>(size, sizeof info));
  return info.ulHTPatternSize;
}

// FALSE means that no palette could be made; `devInfo` is then left unwritten, since the copy
// comes last.
BOOL PdevFillDevInfo(Pdev *pdev, ULONG size, DEVINFO *devInfo, ULONG patternSize) {
  const PdevSettings &s = pdev->settings;
  const BOOL monoRaster = s.rasterOnly && isMonochrome(pdev);
  DEVINFO info = {};
  info.flGraphicsCaps = s.rasterOnly ? kCapsRasterOnly : kCapsDevice;
  // Keeps the engine from spooling metafiles when EMF spooling is off or the filter forces raw
  // data.
  if (!s.emfSpool || pdev->filter.forcedRaw) info.flGraphicsCaps |= GCAPS_DONTJOURNAL;
  if (s.color == DMCOLOR_COLOR && s.colorMatching == 1 && s.icmType == 1) info.flGraphicsCaps |= GCAPS_ICM;
  if (monoRaster) info.flGraphicsCaps |= kCapsMonoRaster;

  // When any of these conditions fails, the three default fonts stay zeroed.
  if (!s.rasterOnly && s.language == 0 && s.deviceFonts) {
    LOGFONTW &font = info.lfDefaultFont;
    const LONG resolution = s.resolution;
    // This is 10.5 points in device pixels, the half point added as resolution / 2: at 600, (6000
    // + 300) / 72 = 87, and the width below becomes 43.
    font.lfHeight = (resolution * 10 + resolution / 2) / 72;
    font.lfWidth = font.lfHeight / 2;
    font.lfWeight = kFontWeightNormal;
    DWORD charset = 0;
    // An ANSI code page outside the table falls back to charset 0.
    if (!CharsetCodePageMap(GrGetAnsiCodePage(), CODE_PAGE_TO_CHARSET, &charset)) charset = 0;
    font.lfCharSet = BYTE(charset);
    font.lfOutPrecision = kFontOutPrecision;
    font.lfClipPrecision = kFontClipPrecision;
    font.lfQuality = 0;
    font.lfPitchAndFamily = kFontPitchAndFamily;
    memcpy(font.lfFaceName, kDefaultFace, sizeof kDefaultFace);
    info.lfAnsiVarFont = font;
    // The two ANSI fonts share the default font's face and size and differ only in the charset,
    // which is fixed at 0.
    info.lfAnsiVarFont.lfCharSet = 0;
    info.lfAnsiFixFont = info.lfAnsiVarFont;
  }
  info.cFonts = 0;

  // The Pdev holds one default palette at a time. The old one is deleted and its field cleared
  // before a new one is made, so a failure below leaves null and not a stale handle.
  if (pdev->palette) {
    EngDeletePalette(pdev->palette);
    pdev->palette = nullptr;
  }
  HPALETTE palette = nullptr;
  if (monoRaster) {
    // Size 7, the 8 × 8 pattern, gives (7 / 2 + 1) * 2 = 8.
    info.cxDither = info.cyDither = DitherDimension(patternSize);
    info.iDitherFormat = BMF_1BPP;
    ULONG *colours = static_cast<ULONG *>(PoolAlloc(pdev->pool, 2 * sizeof(ULONG)));
    if (!colours) return FALSE;
    // Index 0 is black and index 1 white, so a set bit in the 1 bpp format means white.
    colours[0] = 0x000000;
    colours[1] = 0xFFFFFF;
    palette = EngCreatePalette(PAL_INDEXED, 2, colours, 0, 0, 0);
    // The entries are needed only during the call, so they go back to the pool before the palette
    // is checked, and the failure return leaks nothing.
    PoolFree(pdev->pool, colours);
  } else {
    info.cxDither = info.cyDither = 0;
    info.iDitherFormat = BMF_24BPP;
    palette = EngCreatePalette(PAL_BGR, 0, nullptr, 0, 0, 0);
  }
  if (!palette) return FALSE;
  info.hpalDefault = palette;
  // The engine and the Pdev now share this handle; the Pdev keeps it so that the next call can
  // delete it.
  pdev->palette = palette;

  if (devInfo) memcpy(devInfo, &info, std::min<size_t>(size, sizeof info));
  return TRUE;
}
