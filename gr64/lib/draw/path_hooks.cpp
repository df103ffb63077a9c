// The path hooks: strokes, fills and stroke-and-fills sent as path records in the current line
// style, brush and paint. Each returns TRUE when the path went out, FALSE to let the engine draw
// it, and DDI_ERROR (ERROR_NOT_ENOUGH_MEMORY) when the brush cannot be put in force.
#include "gr64/lib/brush/device_brush.h"
#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/draw/path_hooks.h"
#include "gr64/lib/path/line_style.h"
#include "gr64/lib/path/path_record.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/rop/rop_codes.h"

namespace {

// Carries each path from its hook through the common checks, the selection of brush, mix, colours
// and, for strokes, line style, and the clip, to one path record or back to the engine. The fill
// and stroke workers take the Pdev directly, so the combined hook can run them in turn when one
// record will not do. The selections share pdev->draw and must precede the path record, which is
// drawn in the state then in force.
constexpr DWORD kWhite = 0xFFFFFF;
// The engine puts this value in iSolidColor when a brush is not one solid colour.
constexpr ULONG kSolidNone = 0xFFFFFFFF;

DWORD HostIcmOf(const BRUSHOBJ *brush) { return brush ? brush->flColorType & BR_HOST_ICM : 0; }

// What the common checks and the clip selection leave a hook: draw, or return the result held.
constexpr LONG kGo = 2;

// The common checks: kGo to draw, else the hook's result (a bad Pdev DDI_ERROR, draw nothing
// TRUE, an earlier failed write FALSE).
LONG Gate(const Pdev *pdev) {
  // DDI_ERROR becomes -1 as a LONG, so kGo (2) cannot be mistaken for it, nor for TRUE (1) or
  // FALSE (0).
  if (!PdevCheck(pdev)) return LONG(DDI_ERROR);
  // Tested before the write flag, so a job that draws nothing reports TRUE even after a failed
  // write.
  if (pdev->settings.drawNothing) return TRUE;
  if (pdev->flags & PDEV_WRITE_FAILED) return FALSE;
  return kGo;
}

BOOL BrushFailed() {
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return BOOL(DDI_ERROR);
}

// The clip in force: kGo to draw, else the result (an empty region TRUE, a failure FALSE).
LONG Clip(Pdev *pdev, CLIPOBJ *clip) {
  const LONG_PTR selected = ClipSelect(pdev, clip);
  if (selected == kClipFailed) return FALSE;
  // Nothing can show through an empty region, so the call counts as done and the engine has no
  // reason to draw it.
  if (selected == kClipEmpty) return TRUE;
  return kGo;
}

bool IsSolid(const BRUSHOBJ *brush) { return brush && brush->iSolidColor != kSolidNone; }

// Options without the FP_WINDINGMODE bit, 0 included, give the alternate rule.
BYTE FillMode(FLONG options, BYTE alternate, BYTE winding) { return options & FP_WINDINGMODE ? winding : alternate; }

}  // namespace

BOOL StrokePathWorker(Pdev *pdev, SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, XFORMOBJ *xform, BRUSHOBJ *brush,
                      POINTL *brushOrigin, LINEATTRS *lineAttrs, MIX mix) {
  const LONG gate = Gate(pdev);
  if (gate != kGo) return BOOL(gate);
  // Also keeps a null brush from the iSolidColor read below.
  if (!IsSolid(brush)) return FALSE;
  LineStyle style;
  DWORD geometric = 0;
  if (!LineStyleFromAttrs(pdev, lineAttrs, brush->iSolidColor, xform, &style, &geometric)) return FALSE;
  if (!DrawSelectLineStyle(pdev, &style)) return FALSE;
  DeviceBrush *device = BrushForDraw(pdev, surface, brush, brushOrigin);
  if (!DrawSelectBrush(pdev, device)) return BrushFailed();

  PaintRequest request = {};
  PaintRequestFromMix(pdev, mix, &request, 0);
  // Must follow PaintRequestFromMix, which fills in both bkMode and foregroundMix from the mix.
  if (!DrawSelectBkMode(pdev, BYTE(request.bkMode)) || !DrawSelectRop(pdev, RopFromMix(request.foregroundMix)))
    return FALSE;
  const LONG clipped = Clip(pdev, clip);
  if (clipped != kGo) return BOOL(clipped);
  // The stroke colour comes from the line style, not from the device brush as in a fill.
  request.color1 = style.solidColor;
  request.color2 = kWhite;
  request.color3 = 0;
  request.usage = PAINT_STROKE;
  request.hostIcm = HostIcmOf(brush);
  PaintRequestSwapColors(&request);
  if (!DrawSelectColor(pdev, &request)) return FALSE;
  // Only a path that does not fit and has a nonzero geometric value goes to the engine; with
  // geometric 0 the record is written whatever PathFitsDevice says.
  if (PathFitsDevice(pdev, path) || !geometric) return PathRecordWrite(pdev, path, PATH_STROKE) != nullptr;
  return EngStrokePath(surface, path, clip, xform, brush, brushOrigin, lineAttrs, mix);
}

BOOL FillPathWorker(Pdev *pdev, SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, BRUSHOBJ *brush, POINTL *brushOrigin,
                    MIX mix, FLONG options) {
  const LONG gate = Gate(pdev);
  if (gate != kGo) return BOOL(gate);
  DeviceBrush *device = BrushForDraw(pdev, surface, brush, brushOrigin);
  if (!DrawSelectBrush(pdev, device)) return BrushFailed();
  PaintRequest request = {};
  PaintRequestFromMix(pdev, mix, &request, 0);
  request.color1 = device->foreground;
  request.color2 = device->background;
  request.color3 = 0;
  request.usage = PAINT_FILL;
  request.hostIcm = HostIcmOf(brush);
  PaintRequestSwapColors(&request);
  if (!DrawSelectColor(pdev, &request)) return FALSE;
  // A 24bpp pattern puts the opaque mode in force whatever the mix asks; request.bkMode itself is
  // left unchanged.
  const BYTE bkMode = device->kind == BRUSH_PATTERN_24BPP ? BYTE(BKMODE_OPAQUE) : BYTE(request.bkMode);
  if (!DrawSelectBkMode(pdev, bkMode) || !DrawSelectRop(pdev, RopFromMix(request.foregroundMix))) return FALSE;
  const LONG clipped = Clip(pdev, clip);
  if (clipped != kGo) return BOOL(clipped);
  if (PathFitsDevice(pdev, path))
    return PathRecordWrite(pdev, path, FillMode(options, PATH_FILL_ALTERNATE, PATH_FILL_WINDING)) != nullptr;
  return EngFillPath(surface, path, clip, brush, brushOrigin, mix, options);
}

BOOL APIENTRY DrvStrokePath(SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, XFORMOBJ *xform, BRUSHOBJ *brush,
                            POINTL *brushOrigin, LINEATTRS *lineAttrs, MIX mix) {
  return StrokePathWorker(PdevOfSurface(surface), surface, path, clip, xform, brush, brushOrigin, lineAttrs, mix);
}

BOOL APIENTRY DrvFillPath(SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, BRUSHOBJ *brush, POINTL *brushOrigin,
                          MIX mix, FLONG options) {
  return FillPathWorker(PdevOfSurface(surface), surface, path, clip, brush, brushOrigin, mix, options);
}

BOOL APIENTRY DrvStrokeAndFillPath(SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, XFORMOBJ *xform,
                                   BRUSHOBJ *strokeBrush, LINEATTRS *lineAttrs, BRUSHOBJ *fillBrush,
                                   POINTL *brushOrigin, MIX fillMix, FLONG options) {
  Pdev *pdev = PdevOfSurface(surface);
  const LONG gate = Gate(pdev);
  if (gate != kGo) return BOOL(gate);
  // A pattern on either side: the fill, then the stroke, each on its own.
  auto separately = [&]() -> BOOL {
    // The fill goes first so that the stroke lies on top. Each worker repeats the checks and makes
    // its own selections, and the stroke is attempted even if the fill returned FALSE.
    const BOOL filled = FillPathWorker(pdev, surface, path, clip, fillBrush, brushOrigin, fillMix, options);
    const BOOL stroked =
        StrokePathWorker(pdev, surface, path, clip, xform, strokeBrush, brushOrigin, lineAttrs, fillMix);
    return filled && stroked;
  };
  // One record has room for a single stroke colour, color3, so a patterned or null brush on either
  // side splits the call.
  if (!IsSolid(strokeBrush) || !IsSolid(fillBrush)) return separately();
  LineStyle style;
  DWORD geometric = 0;
  if (!LineStyleFromAttrs(pdev, lineAttrs, strokeBrush->iSolidColor, xform, &style, &geometric)) return FALSE;
  // With geometric 0 the stroke worker can still write its record for a path that does not fit, so
  // after the split only the fill goes to the engine.
  if (!PathFitsDevice(pdev, path) && !geometric) return separately();
  if (!DrawSelectLineStyle(pdev, &style)) return FALSE;
  DeviceBrush *device = BrushForDraw(pdev, surface, fillBrush, brushOrigin);
  if (!DrawSelectBrush(pdev, device)) return BrushFailed();
  PaintRequest request = {};
  PaintRequestFromMix(pdev, fillMix, &request, 1);
  const BYTE bkMode = device->kind == BRUSH_PATTERN_24BPP ? BYTE(BKMODE_OPAQUE) : BYTE(request.bkMode);
  if (!DrawSelectBkMode(pdev, bkMode) || !DrawSelectRop(pdev, RopFromMix(request.foregroundMix))) return FALSE;
  const LONG clipped = Clip(pdev, clip);
  if (clipped != kGo) return BOOL(clipped);
  request.color1 = device->foreground;
  request.color2 = device->background;
  // Three colours travel together here: color1 and color2 belong to the fill brush, color3 is the
  // stroke's.
  request.color3 = style.solidColor;
  request.strokeAndFill = 1;
  request.usage = PAINT_STROKE_AND_FILL;
  request.hostIcm = HostIcmOf(fillBrush);
  PaintRequestSwapColors(&request);
  if (!DrawSelectColor(pdev, &request)) return FALSE;
  // A path that does not fit gets this far only with a nonzero geometric value, the others having
  // been split above, so the engine takes fill and stroke together.
  if (PathFitsDevice(pdev, path))
    return PathRecordWrite(pdev, path, FillMode(options, PATH_STROKE_FILL_ALTERNATE, PATH_STROKE_FILL_WINDING)) !=
           nullptr;
  return EngStrokeAndFillPath(surface, path, clip, xform, strokeBrush, lineAttrs, fillBrush, brushOrigin, fillMix,
                              options);
}
