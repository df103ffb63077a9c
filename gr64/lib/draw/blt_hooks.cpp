// The bit-block transfer hooks: each hands the call back to the engine, describes it as a
// filled rectangle (or spans) in the current paint, or sends the source pixels as raster images.
// The state records go out in a fixed order before the drawing record, each only when it
// changes.
#include "gr64/lib/brush/device_brush.h"
#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/path/path_record.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/raster/raster.h"
#include "gr64/lib/records/records.h"
#include "gr64/lib/rop/rop_codes.h"

namespace {

constexpr BYTE kRopCopy = 0xCC;
constexpr ROP4 kRop4Nop = 0xAAAA;
constexpr ROP4 kRop4Masked = 0xCCAA;  // source where the mask is set, destination elsewhere
constexpr ROP4 kRop4Copy = 0xCCCC;
constexpr DWORD kWhite = 0xFFFFFF;

// What a hook does after the common checks.
enum Gate {
  GATE_GO,      // draw
  GATE_TRUE,    // draw nothing is set: done
  GATE_FALSE,   // a bad Pdev or a write failed before: fail
};

// The checks every drawing hook starts with: a live Pdev, draw nothing, an earlier failed write.
Gate Check(const Pdev *pdev) {
  if (!PdevCheck(pdev)) return GATE_FALSE;
  if (pdev->settings.drawNothing) return GATE_TRUE;
  if (pdev->flags & PDEV_WRITE_FAILED) return GATE_FALSE;
  return GATE_GO;
}

bool IsBitmap(const SURFOBJ *surface) { return surface && surface->iType == STYPE_BITMAP; }

DWORD HostIcmOf(const BRUSHOBJ *brush) { return brush ? brush->flColorType & BR_HOST_ICM : 0; }

// Background mode of an image operation: transparent when the background ROP3 leaves the
// destination alone.
WORD ImageBkMode(ROP4 rop4) { return ((rop4 >> 8) & 0xFF) == 0xAA ? BKMODE_TRANSPARENT : BKMODE_OPAQUE; }

// The ROP of an image operation: a plain copy for the masked copy without a mask, else the
// foreground ROP3.
BYTE ImageRop(ROP4 rop4, const SURFOBJ *mask) { return rop4 == kRop4Masked && !mask ? kRopCopy : BYTE(rop4); }

// The brush of an image operation selected, and the request's colours from it (white on white
// without one).
bool ImageBrush(Pdev *pdev, SURFOBJ *target, BRUSHOBJ *brush, POINTL *brushOrigin, PaintRequest *request) {
  request->color1 = request->color2 = kWhite;
  if (brush) {
    if (DeviceBrush *device = BrushForDraw(pdev, target, brush, brushOrigin)) {
      if (!DrawSelectBrush(pdev, device)) return false;
      request->color1 = device->foreground;
      request->color2 = device->background;
    }
  }
  request->color3 = 0;
  request->strokeAndFill = 0;
  request->usage = PAINT_IMAGE;
  request->hostIcm = HostIcmOf(brush);
  return true;
}

// A clip selection as a hook's outcome: GATE_GO to draw, else the hook's result.
Gate Clip(Pdev *pdev, CLIPOBJ *clip) {
  const LONG_PTR selected = ClipSelect(pdev, clip);
  if (selected == kClipFailed) return GATE_FALSE;
  if (selected == kClipEmpty) return GATE_TRUE;
  return GATE_GO;
}
BOOL Result(Gate gate) { return gate == GATE_TRUE; }

// A large clip region as spans of the target rectangle in place of a clip path: TRUE when the
// spans went out, FALSE to go on with the clip path and the rectangle, and -1 when a span list
// was cut short (its first records are in the stream, so a fill behind them would paint twice).
int FillAsSpans(Pdev *pdev, CLIPOBJ *clip, RECTL *target) {
  if (!pdev->settings.largePathsToEngine || !clip || clip->iDComplexity != DC_COMPLEX) return FALSE;
  PATHOBJ *path = CLIPOBJ_ppoGetPath(clip);
  if (!path) return FALSE;
  int done = FALSE;
  if (!PathFitsDevice(pdev, path) && ClipSelect(pdev, nullptr) != kClipFailed) {
    DWORD placed = 0;
    if (SpanListFromClip(&pdev->stream, pdev->pool, clip, target, &placed)) done = TRUE;
    else if (placed) done = -1;
  }
  EngDeletePath(path);
  return done;
}

// The fill path of DrvBitBlt: the target rectangle painted with the brush, or black or white.
BOOL FillOut(Pdev *pdev, SURFOBJ *target, CLIPOBJ *clip, RECTL *targetRect, BRUSHOBJ *brush, POINTL *brushOrigin,
             ROP4 rop4) {
  const BYTE rop3 = BYTE(rop4);
  DeviceBrush *device;
  if (rop3 == 0x00 || rop3 == 0xFF) device = SolidBrush(pdev, rop3 ? kWhite : 0, kWhite, HostIcmOf(brush));
  else if (rop3 == 0x55 && !brush) device = SolidBrush(pdev, kWhite, kWhite, 0);
  else device = BrushForDraw(pdev, target, brush, brushOrigin);
  if (!DrawSelectBrush(pdev, device)) return FALSE;

  PaintRequest request = {};
  PaintRequestFromMix(pdev, MixFromRop4(rop4), &request, 0);
  request.color1 = device->foreground;
  request.color2 = device->background;
  request.usage = PAINT_FILL;
  request.hostIcm = HostIcmOf(brush);
  PaintRequestSwapColors(&request);
  if (!DrawSelectColor(pdev, &request) || !DrawSelectBkMode(pdev, BYTE(request.bkMode)) ||
      !DrawSelectRop(pdev, RopFromMix(MixFromRop3(rop3))))
    return FALSE;

  const int spans = FillAsSpans(pdev, clip, targetRect);
  if (spans) return spans == TRUE;
  const Gate gate = Clip(pdev, clip);
  if (gate != GATE_GO) return Result(gate);
  return RecRectangle(&pdev->stream, targetRect, targetRect, kRectOpaqueBox) != nullptr;
}

// The source path of DrvBitBlt: the source pixels as images.
BOOL SourceOut(Pdev *pdev, SURFOBJ *target, SURFOBJ *source, SURFOBJ *mask, CLIPOBJ *clip, XLATEOBJ *xlate,
               RECTL *targetRect, POINTL *sourceOrigin, POINTL *maskOrigin, BRUSHOBJ *brush, POINTL *brushOrigin,
               ROP4 rop4) {
  // The engine reads back only bitmaps it manages; the page itself is never read.
  if (!IsBitmap(source)) return FALSE;
  PaintRequest request = {};
  if (!ImageBrush(pdev, target, brush, brushOrigin, &request)) return FALSE;
  request.bkMode = ImageBkMode(rop4);
  if (!DrawSelectBkMode(pdev, BYTE(request.bkMode)) || !DrawSelectRop(pdev, ImageRop(rop4, mask))) return FALSE;
  PaintRequestSwapColors(&request);
  if (!DrawSelectColor(pdev, &request)) return FALSE;
  const Gate gate = Clip(pdev, clip);
  if (gate != GATE_GO) return Result(gate);
  return RasterBltOut(pdev, xlate, source, targetRect, sourceOrigin, mask, maskOrigin, rop4);
}

// The engine's default colour adjustment.
COLORADJUSTMENT DefaultAdjustment() {
  COLORADJUSTMENT ca = {};
  ca.caSize = sizeof ca;
  ca.caRedGamma = ca.caGreenGamma = ca.caBlueGamma = 10000;
  ca.caReferenceWhite = 10000;
  return ca;
}

}  // namespace

BOOL APIENTRY DrvBitBlt(SURFOBJ *target, SURFOBJ *source, SURFOBJ *mask, CLIPOBJ *clip, XLATEOBJ *xlate,
                        RECTL *targetRect, POINTL *sourcePoint, POINTL *maskPoint, BRUSHOBJ *brush,
                        POINTL *brushOrigin, ROP4 rop4) {
  Pdev *pdev = PdevOfSurface(target);
  const Gate gate = Check(pdev);
  if (gate != GATE_GO) return Result(gate);
  if (pdev->settings.rasterOnly)
    return EngBitBlt(target, source, mask, clip, xlate, targetRect, sourcePoint, maskPoint, brush, brushOrigin,
                     rop4);
  if ((rop4 & 0xFFFF) == kRop4Nop) return TRUE;
  if (!targetRect) return FALSE;
  const BYTE rop3 = BYTE(rop4);
  if (source && rop3 != 0x00 && rop3 != 0xFF)
    return SourceOut(pdev, target, source, mask, clip, xlate, targetRect, sourcePoint, maskPoint, brush, brushOrigin,
                     rop4);
  return FillOut(pdev, target, clip, targetRect, brush, brushOrigin, rop4);
}

BOOL APIENTRY DrvCopyBits(SURFOBJ *target, SURFOBJ *source, CLIPOBJ *clip, XLATEOBJ *xlate, RECTL *targetRect,
                          POINTL *sourcePoint) {
  // A read-back from the page, before any Pdev is looked at: the page is never kept, so what
  // comes back is white.
  if (source && !IsBitmap(source)) return target && targetRect && EngEraseSurface(target, targetRect, 0xFFFFFFFF);
  Pdev *pdev = PdevOfSurface(target);
  const Gate gate = Check(pdev);
  if (gate != GATE_GO) return Result(gate);
  if (!source || !targetRect || target->iType != STYPE_DEVICE) return FALSE;
  if (!DrawSelectRop(pdev, kRopCopy)) return FALSE;
  const Gate clipped = Clip(pdev, clip);
  if (clipped != GATE_GO) return Result(clipped);
  return RasterCopyOut(pdev, xlate, source, sourcePoint, targetRect);
}

BOOL APIENTRY DrvStretchBlt(SURFOBJ *target, SURFOBJ *source, SURFOBJ *mask, CLIPOBJ *clip, XLATEOBJ *xlate,
                            COLORADJUSTMENT *adjustment, POINTL *halftoneOrigin, RECTL *targetRect,
                            RECTL *sourceRect, POINTL *maskPoint, ULONG mode) {
  Pdev *pdev = PdevOfSurface(target);
  const Gate gate = Check(pdev);
  if (gate != GATE_GO) return Result(gate);
  if (pdev->settings.rasterOnly) {
    if (isMonochrome(pdev)) mode = HALFTONE;
    return EngStretchBlt(target, source, mask, clip, xlate, adjustment, halftoneOrigin, targetRect, sourceRect,
                         maskPoint, mode);
  }
  if (!IsBitmap(source) || !targetRect || !sourceRect) return FALSE;
  if (pdev->settings.oneBitSurface && isMonochrome(pdev)) {
    COLORADJUSTMENT defaults = DefaultAdjustment();
    return EngStretchBlt(target, source, mask, clip, xlate, adjustment ? adjustment : &defaults, halftoneOrigin,
                         targetRect, sourceRect, maskPoint, HALFTONE);
  }
  const Gate clipped = Clip(pdev, clip);
  if (clipped != GATE_GO) return Result(clipped);
  if (!DrawSelectRop(pdev, kRopCopy)) return FALSE;
  return RasterStretchOut(pdev, xlate, source, adjustment, halftoneOrigin, targetRect, sourceRect, mask, maskPoint,
                          mask ? kRop4Masked : kRop4Copy);
}

BOOL APIENTRY DrvStretchBltROP(SURFOBJ *target, SURFOBJ *source, SURFOBJ *mask, CLIPOBJ *clip, XLATEOBJ *xlate,
                               COLORADJUSTMENT *adjustment, POINTL *halftoneOrigin, RECTL *targetRect,
                               RECTL *sourceRect, POINTL *maskPoint, ULONG, BRUSHOBJ *brush, DWORD rop4) {
  Pdev *pdev = PdevOfSurface(target);
  const Gate gate = Check(pdev);
  if (gate != GATE_GO) return Result(gate);
  if (!IsBitmap(source) || !targetRect || !sourceRect) return FALSE;
  PaintRequest request = {};
  request.bkMode = ImageBkMode(rop4);
  if (!DrawSelectBkMode(pdev, BYTE(request.bkMode))) return FALSE;
  if (!ImageBrush(pdev, target, brush, nullptr, &request)) return FALSE;
  PaintRequestSwapColors(&request);
  if (!DrawSelectColor(pdev, &request) || !DrawSelectRop(pdev, ImageRop(rop4, mask))) return FALSE;
  const Gate clipped = Clip(pdev, clip);
  if (clipped != GATE_GO) return Result(clipped);
  return RasterStretchOut(pdev, xlate, source, adjustment, halftoneOrigin, targetRect, sourceRect, mask, maskPoint,
                          rop4);
}
