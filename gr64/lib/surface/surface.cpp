// The drawing surface of a Pdev: a device surface whose drawing calls become records, or in
// raster-only mode a banding bitmap that the engine renders band by band.
#include "gr64/lib/surface/surface.h"

#include <cstring>

#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/raster/raster.h"

namespace {

constexpr LONG kBandBytes = 307200;
constexpr LONG kBandRowStep = 32;
constexpr BYTE kRopSourceCopy = 0xCC;
constexpr LONG kBandDone = -1;

// The band bitmap back to white.
void FillWhite(SURFOBJ *surface) {
  if (surface && surface->pvBits && surface->cjBits) memset(surface->pvBits, 0xFF, surface->cjBits);
}

}  // namespace

LONG BitmapStride(LONG width, ULONG format) {
  LONGLONG bits = 0;
  switch (format) {
    case BMF_1BPP: bits = 1; break;
    case BMF_4BPP: bits = 4; break;
    case BMF_8BPP: bits = 8; break;
    case BMF_16BPP: bits = 16; break;
    case BMF_24BPP: bits = 24; break;
    case BMF_32BPP: bits = 32; break;
    default: return 0;
  }
  if (width <= 0) return 0;
  const LONGLONG stride = (LONGLONG(width) * bits + 31) / 32 * 4;
  return stride > 0x7FFFFFFF ? 0 : LONG(stride);
}

LONG BandHeight(LONG width, LONG length) {
  const LONG rowBytes = BitmapStride(width, BMF_1BPP);
  if (rowBytes <= 0 || length <= 0) return 0;
  LONG height = kBandBytes / rowBytes / kBandRowStep * kBandRowStep + kBandRowStep;
  return height > length ? length : height;
}

HSURF APIENTRY DrvEnableSurface(DHPDEV dhpdev) {
  Pdev *pdev = reinterpret_cast<Pdev *>(dhpdev);
  if (!PdevCheck(pdev)) return nullptr;
  const PdevSettings &s = pdev->settings;
  HSURF surface = nullptr;
  FLONG hooks = 0;
  if (s.rasterOnly) {
    // A band area of no (or a negative) size has no bitmap.
    if (pdev->bandWidth <= 0 || pdev->bandLength <= 0) return nullptr;
    const ULONG format = isMonochrome(pdev) ? BMF_1BPP : BMF_24BPP;
    const LONG stride = BitmapStride(pdev->bandWidth, format);
    if (!stride) return nullptr;
    SIZEL size = {pdev->bandWidth, BandHeight(pdev->bandWidth, pdev->bandLength)};
    surface = reinterpret_cast<HSURF>(EngCreateBitmap(size, stride, format, BMF_TOPDOWN, nullptr));
    if (!surface) return nullptr;
    EngMarkBandingSurface(surface);
    hooks = kBandingSurfaceHooks;
  } else {
    const ULONG format = s.oneBitSurface && isMonochrome(pdev) ? BMF_1BPP : BMF_24BPP;
    SIZEL size = {pdev->printableWidth, pdev->printableLength};
    surface = EngCreateDeviceSurface(reinterpret_cast<DHSURF>(pdev), size, format);
    if (!surface) return nullptr;
    hooks = s.noStretchBltRop ? kDeviceSurfaceHooks & ~FLONG(HOOK_STRETCHBLTROP) : kDeviceSurfaceHooks;
  }
  pdev->surface = surface;
  if (!EngAssociateSurface(surface, pdev->hdev, hooks)) {
    EngDeleteSurface(surface);
    pdev->surface = nullptr;
    return nullptr;
  }
  return surface;
}

VOID APIENTRY DrvDisableSurface(DHPDEV dhpdev) {
  Pdev *pdev = reinterpret_cast<Pdev *>(dhpdev);
  if (!PdevIsValid(pdev)) return;
  if (pdev->surface) EngDeleteSurface(pdev->surface);
  pdev->surface = nullptr;
}

BOOL APIENTRY DrvStartBanding(SURFOBJ *surface, POINTL *origin) {
  Pdev *pdev = PdevOfSurface(surface);
  if (!PdevCheck(pdev)) return FALSE;
  if (pdev->settings.emfSpool && !pdev->pageStarted) {
    if (!DrvStartPage(surface)) return FALSE;
    pdev->pageStarted = 0;
  }
  pdev->bandX = pdev->bandY = 0;
  if (origin) *origin = POINTL{0, 0};
  if (ClipSelect(pdev, nullptr) == -1 || !DrawSelectRop(pdev, kRopSourceCopy)) return FALSE;
  FillWhite(surface);
  return TRUE;
}

BOOL APIENTRY DrvNextBand(SURFOBJ *surface, POINTL *origin) {
  Pdev *pdev = PdevOfSurface(surface);
  if (!PdevCheck(pdev)) return FALSE;
  const LONG x = pdev->bandX;
  const LONG y = pdev->bandY;
  const LONG height = surface->sizlBitmap.cy;
  POINTL next = {x, y + height};
  if (LONGLONG(y) + height > pdev->bandLength) next = POINTL{kBandDone, kBandDone};
  // The band just drawn goes out whole, also a band that reaches past the page or lies wholly
  // below it.
  RECTL band = {x, y, LONG(LONGLONG(x) + surface->sizlBitmap.cx), LONG(LONGLONG(y) + height)};
  POINTL from = {0, 0};
  const BOOL sent = RasterCopyOut(pdev, nullptr, surface, &from, &band);
  FillWhite(surface);
  pdev->bandX = next.x;
  pdev->bandY = next.y;
  if (!sent) {
    // A page with a band missing is not sent: its records are dropped and the document takes
    // no more bytes.
    if (origin) *origin = POINTL{kBandDone, kBandDone};
    pdev->bandX = pdev->bandY = kBandDone;
    StreamFreeBlocks(&pdev->stream);
    StreamReset(&pdev->stream);
    pdev->flags |= PDEV_WRITE_FAILED;
    return FALSE;
  }
  if (origin) *origin = next;
  if (next.y == kBandDone) return DrvSendPage(surface);
  return TRUE;
}
