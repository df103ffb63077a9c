// The raster output operations: copies, blits, stretches and the row-by-row fallback.
#include "gr64/lib/raster/raster.h"

#include "gr64/lib/pdev/pdev.h"

BOOL RasterStretchOut(Pdev *, XLATEOBJ *, SURFOBJ *, COLORADJUSTMENT *, POINTL *, RECTL *, RECTL *, SURFOBJ *,
                      POINTL *, ROP4) {
  return FALSE;
}
BOOL RasterBltOut(Pdev *, XLATEOBJ *, SURFOBJ *, RECTL *, POINTL *, SURFOBJ *, POINTL *, ROP4) { return FALSE; }
BOOL RasterCopyOut(Pdev *, XLATEOBJ *, SURFOBJ *, POINTL *, RECTL *) { return FALSE; }
BYTE *RasterCropOut24(Pdev *, SURFOBJ *, POINTL *, RECTL *) { return nullptr; }
BYTE *RasterRowsOut(Pdev *, SURFOBJ *, RECTL *, RECTL *, XLATEOBJ *, COLORADJUSTMENT *, POINTL *, BOOL) {
  return nullptr;
}
SURFOBJ *TempSurfaceCreate(Pdev *, LONG, LONG, ULONG, HBITMAP *bitmap) {
  if (bitmap) *bitmap = nullptr;
  return nullptr;
}
void TempSurfaceDelete(SURFOBJ *, HBITMAP) {}
