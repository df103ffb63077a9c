// Raster image output: a GDI source surface, with its colour translation, optional mask and
// rectangles, goes to the page as raster image records. Sources the printer cannot take as
// they are (another format, another size, mirrored, masked) are first copied, cut, converted
// or reduced through a temporary bitmap; 24-bit images become 8-bit grey for monochrome output;
// large images are placed in pieces of at most 1 MiB of rows.
#pragma once
#include <windows.h>
#include <winddi.h>

struct Pdev;

// Image flags: the format code in bits 0-3 and the marks below; its bytes go into the record's
// flag bytes.
enum : DWORD {
  kImageFormat1 = 0,
  kImageFormat4 = 1,
  kImageFormat8 = 2,
  kImageFormat24 = 4,
  kImageFromBitBlt = 0x80,      // the source of a DrvBitBlt
  kImageHostIcm = 0x800,        // colours already managed on the host
  kImageReduced = 0x20000,      // reduced on the host to fit memory
};

// DrvStretchBlt and DrvStretchBltROP: the source rectangle of `source` stretched onto the
// destination rectangle (negative sizes mirror), masked by `mask` for ROP4 0xAACC and 0xCCAA.
BOOL RasterStretchOut(Pdev *pdev, XLATEOBJ *xlate, SURFOBJ *source, COLORADJUSTMENT *adjustment,
                      POINTL *halftoneOrigin, RECTL *destRect, RECTL *sourceRect, SURFOBJ *mask,
                      POINTL *maskOrigin, ROP4 rop4);
// DrvBitBlt's source path: `source` from `sourceOrigin` onto the target rectangle, masked by
// `mask` for ROP4 0xAACC and 0xCCAA.
BOOL RasterBltOut(Pdev *pdev, XLATEOBJ *xlate, SURFOBJ *source, RECTL *targetRect, POINTL *sourceOrigin,
                  SURFOBJ *mask, POINTL *maskOrigin, ROP4 rop4);
// A 1:1 copy of `source` from `sourceOrigin` onto the destination rectangle (DrvCopyBits and
// the bands of raster-only printing).
BOOL RasterCopyOut(Pdev *pdev, XLATEOBJ *xlate, SURFOBJ *source, POINTL *sourceOrigin, RECTL *destRect);
// A 24-bit source cut to the destination's size at `sourceOrigin`, placed as one record
// straight from the source's rows. The record, or null when the cut leaves the bitmap or the
// record cannot be placed.
BYTE *RasterCropOut24(Pdev *pdev, SURFOBJ *source, POINTL *sourceOrigin, RECTL *destRect);
// Without a temporary bitmap: the source rectangle's rows sent one by one (32-bit sources
// converted row by row, halved when large). The record, or null.
BYTE *RasterRowsOut(Pdev *pdev, SURFOBJ *source, RECTL *destRect, RECTL *sourceRect, XLATEOBJ *xlate,
                    COLORADJUSTMENT *adjustment, POINTL *halftoneOrigin, BOOL greyRamp);

// A temporary bitmap of `width` × `height` in `format`, top-down, associated with the device
// without hooks and locked: the locked surface, its handle in `bitmap`. Null (and nothing left
// behind) on any failure.
SURFOBJ *TempSurfaceCreate(Pdev *pdev, LONG width, LONG height, ULONG format, HBITMAP *bitmap);
// Unlocks and deletes a temporary bitmap; null is ignored.
void TempSurfaceDelete(SURFOBJ *surface, HBITMAP bitmap);
