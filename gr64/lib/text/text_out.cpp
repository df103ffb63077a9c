// DrvTextOut: a text call of GDI as records of the job stream. The renderer chooses per call
// between the outline path (a font selected by name, the characters as codes or outlines), the
// glyph-bitmap path (bitmaps the printer keeps for the page) and, in raster-only mode, the
// engine's own drawing into the band.
#include "gr64/lib/brush/device_brush.h"
#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/records/records.h"
#include "gr64/lib/rop/rop_codes.h"
#include "gr64/lib/text/text_angle.h"
#include "gr64/lib/text/text_output.h"

namespace {

constexpr DWORD kWhite = 0xFFFFFF;
constexpr ULONG kSolidNone = 0xFFFFFFFF;
constexpr DWORD kPrintMethodMerge = 5;

DWORD HostIcmOf(const BRUSHOBJ *brush) { return brush ? brush->flColorType & BR_HOST_ICM : 0; }

bool HasArea(const RECTL &r) { return r.left != r.right && r.top != r.bottom; }

// The paint of the text and of its opaque box: colours, background mode and ROP in force.
BOOL SelectPaint(Pdev *pdev, PaintRequest *request, const BRUSHOBJ *brush, WORD bkMode, DWORD colour1,
                 DWORD colour2) {
  request->bkMode = bkMode;
  request->color1 = colour1;
  request->color2 = colour2;
  request->color3 = 0;
  request->strokeAndFill = 0;
  request->usage = PAINT_TEXT;
  request->hostIcm = HostIcmOf(brush);
  PaintRequestSwapColors(request);
  return DrawSelectColor(pdev, request) && DrawSelectBkMode(pdev, BYTE(bkMode)) &&
         DrawSelectRop(pdev, RopFromMix(request->foregroundMix));
}

// The box is filled with the opaque brush itself (white without a realisation): the printer fills
// a box with the pattern in force, which would otherwise be whatever the last fill left.
BOOL OpaqueBox(Pdev *pdev, SURFOBJ *pso, RECTL *rect, BRUSHOBJ *brush, POINTL *origin, MIX mix) {
  PaintRequest request = {};
  if (!PaintRequestFromMix(pdev, mix, &request, 0)) return FALSE;
  DeviceBrush *device = BrushForDraw(pdev, pso, brush, origin);
  DeviceBrush *fill = device ? device : SolidBrush(pdev, kWhite, kWhite, HostIcmOf(brush));
  if (!fill || !DrawSelectBrush(pdev, fill)) return FALSE;
  BOOL ok;
  if (brush->iSolidColor != kSolidNone)
    ok = SelectPaint(pdev, &request, brush, BKMODE_TRANSPARENT, brush->iSolidColor, 0);
  else if (device)
    ok = SelectPaint(pdev, &request, brush, BKMODE_OPAQUE, device->foreground, device->background);
  else
    ok = SelectPaint(pdev, &request, brush, BKMODE_OPAQUE, kWhite, kWhite);
  return ok && RecRectangle(&pdev->stream, rect, rect, kRectOpaqueBox) != nullptr;
}

BOOL Foreground(Pdev *pdev, SURFOBJ *pso, BRUSHOBJ *brush, POINTL *origin, MIX mix) {
  PaintRequest request = {};
  if (!PaintRequestFromMix(pdev, mix, &request, 0)) return FALSE;
  const DeviceBrush *device = brush ? BrushForDraw(pdev, pso, brush, origin) : nullptr;
  if (!device || !DrawSelectBrush(pdev, device)) return FALSE;
  if (brush->iSolidColor != kSolidNone)
    return SelectPaint(pdev, &request, brush, BKMODE_TRANSPARENT, brush->iSolidColor, kWhite);
  return SelectPaint(pdev, &request, brush, BKMODE_OPAQUE, device->foreground, device->background);
}

bool BitmapPath(const Pdev *pdev) {
  const PdevSettings &s = pdev->settings;
  return s.textAsBitmap && s.printMethod != kPrintMethodMerge && !s.apiUseFlag && !s.judgeHook;
}

}  // namespace

BOOL APIENTRY DrvTextOut(SURFOBJ *pso, STROBJ *pstro, FONTOBJ *pfo, CLIPOBJ *pco, RECTL *prclExtra,
                         RECTL *prclOpaque, BRUSHOBJ *pboFore, BRUSHOBJ *pboOpaque, POINTL *pptlOrg, MIX mix) {
  if (!pso || !pstro || !pfo) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Pdev *pdev = PdevOfSurface(pso);
  if (!PdevCheck(pdev)) return FALSE;
  IFIMETRICS *pifi = FONTOBJ_pifi(pfo);
  if (!pifi) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (pdev->settings.drawNothing) return TRUE;
  if (pdev->flags & PDEV_WRITE_FAILED) return FALSE;
  if (pdev->settings.rasterOnly) {
    POINTL zero = {0, 0};
    return EngTextOut(pso, pstro, pfo, pco, prclExtra, prclOpaque, pboFore, pboOpaque, pptlOrg ? pptlOrg : &zero,
                      mix);
  }
  const LONG_PTR clip = ClipSelect(pdev, pco);
  if (clip == kClipFailed) return FALSE;
  if (clip == kClipEmpty) return TRUE;

  if (pboOpaque && prclOpaque && HasArea(*prclOpaque) && !OpaqueBox(pdev, pso, prclOpaque, pboOpaque, pptlOrg, mix))
    return FALSE;
  if (!Foreground(pdev, pso, pboFore, pptlOrg, mix)) return FALSE;

  XFORMOBJ *pxo = FONTOBJ_pxoGetXform(pfo);
  if (!pxo) return FALSE;
  XFORML xform = {};
  if (XFORMOBJ_iGetXform(pxo, &xform) == DDI_ERROR) return FALSE;
  const LONG upem = pifi->fwdUnitsPerEm, asc = pifi->fwdWinAscender, desc = pifi->fwdWinDescender;
  const EmSize em = {IntLength(ScaleRounded(xform.eM11, upem), ScaleRounded(xform.eM12, upem)),
                     IntLength(ScaleRounded(xform.eM21, upem), ScaleRounded(xform.eM22, upem))};
  const LONG ascent = IntLength(ScaleRounded(xform.eM21, asc), ScaleRounded(xform.eM22, asc));
  const LONG descent = IntLength(ScaleRounded(xform.eM21, desc), ScaleRounded(xform.eM22, desc));
  FontSelectInfo info = {};
  const SHORT leading = SHORT(ascent + descent - em.height);
  info.internalLeading = leading < 0 ? SHORT(0) : leading;

  // An empty string selects no font and writes no glyphs; its boxes still go out.
  if (pstro->cGlyphs) {
    BOOL ok;
    if (BitmapPath(pdev)) {
      ok = TextSelectBitmapFont(pdev, pstro, pfo, pco, pifi, &xform, &em, &info) &&
           (info.fontKind == FONT_KIND_DEVICE ? TextStringOut(pdev, pfo, pstro, &em, ascent, &info)
                                              : TextBitmapGlyphsOut(pdev, pfo, pstro, &em, ascent, &xform, &info));
    } else {
      ok = TextSelectOutlineFont(pdev, pstro, pfo, pco, pifi, &xform, &em, &info) &&
           (info.fontKind == FONT_KIND_DEVICE ? TextStringOut(pdev, pfo, pstro, &em, ascent, &info)
                                              : TextOutlineGlyphsOut(pdev, pfo, pstro, &em));
    }
    if (!ok) return FALSE;
  }

  if (prclExtra)
    for (RECTL *r = prclExtra; HasArea(*r); r++)
      if (!RecRectangle(&pdev->stream, r, r, kRectOpaqueBox)) return FALSE;
  return TRUE;
}
