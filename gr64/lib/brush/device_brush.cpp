// Solid brushes for drawing, the paint request and the brush and colour selectors.
#include "gr64/lib/brush/device_brush.h"

#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/records/records.h"

namespace {

constexpr DWORD kWhite = 0xFFFFFF;

DWORD HostIcmOf(const BRUSHOBJ *brush) { return brush ? brush->flColorType & BR_HOST_ICM : 0; }

// The pattern record's size code of a brush: the tile size for a pattern, 0 for a solid colour.
BYTE TileSizeCode(const DeviceBrush *brush) {
  if (brush->kind == BRUSH_SOLID) return 0;
  const WORD size = brush->tileSize;
  return size == 16 || size == 32 || size == 64 ? BYTE(size) : 0;
}

}  // namespace

BOOL PaintRequestFromMix(Pdev *, MIX mix, PaintRequest *request, DWORD strokeAndFill) {
  request->foregroundMix = BYTE(mix);
  request->bkMode = ((mix >> 8) & 0xFF) == R2_NOP ? BKMODE_TRANSPARENT : BKMODE_OPAQUE;
  request->strokeAndFill = strokeAndFill == 1 ? 1 : 0;
  return TRUE;
}

void PaintRequestSwapColors(PaintRequest *request) {
  request->color1 = ColorSwapRB(request->color1);
  request->color2 = ColorSwapRB(request->color2);
  if (request->color3) request->color3 = ColorSwapRB(request->color3);
}

DeviceBrush *SolidBrush(Pdev *pdev, DWORD foreground, DWORD background, DWORD hostIcm) {
  DeviceBrush *brush = &pdev->solidBrush;
  *brush = {};
  brush->kind = BRUSH_SOLID;
  brush->foreground = foreground;
  brush->background = background;
  brush->hostIcm = hostIcm;
  return brush;
}

DeviceBrush *BrushForDraw(Pdev *pdev, SURFOBJ *, BRUSHOBJ *brush, POINTL *origin) {
  if (!brush) return nullptr;
  if (brush->iSolidColor != 0xFFFFFFFF) return SolidBrush(pdev, brush->iSolidColor, kWhite, HostIcmOf(brush));
  auto *realised = static_cast<DeviceBrush *>(BRUSHOBJ_pvGetRbrush(brush));
  if (!realised) return nullptr;
  realised->originX = origin ? WORD(origin->x & 0xFF) : 0;
  realised->originY = origin ? WORD(origin->y & 0xFF) : 0;
  realised->hostIcm = HostIcmOf(brush);
  return realised;
}

BOOL DrawSelectBrush(Pdev *pdev, const DeviceBrush *brush) {
  if (!brush) return FALSE;
  DrawState *state = &pdev->draw;
  if (!state->brushValid || brush->kind != BRUSH_SOLID || state->brushKind != brush->kind) {
    const BYTE size = TileSizeCode(brush);
    const BYTE *tile = size ? DeviceBrushTile(const_cast<DeviceBrush *>(brush)) : nullptr;
    if (!RecPattern(&pdev->stream, brush->bitsPerPixel == 24, brush->hostIcm != 0, size, tile)) return FALSE;
    state->brushKind = brush->kind;
    state->brushValid = 1;
  }
  state->brushOriginX = SHORT(brush->originX);
  state->brushOriginY = SHORT(brush->originY);
  return TRUE;
}

BOOL DrawSelectColor(Pdev *pdev, const PaintRequest *request) {
  DrawState *state = &pdev->draw;
  const bool changed = !state->colorValid || state->colorUsage != request->usage ||
                       state->colorBkMode != request->bkMode || state->colorStrokeAndFill != request->strokeAndFill ||
                       state->color1 != request->color1 || state->color2 != request->color2 ||
                       (request->strokeAndFill && state->color3 != request->color3);
  if (changed) {
    BYTE flags = 0;
    if (request->bkMode == BKMODE_OPAQUE) flags |= kColorBackground;
    if (request->strokeAndFill) flags |= kColorThird;
    if (request->usage == PAINT_TEXT) flags |= kColorUsage2;
    if (request->hostIcm) flags |= kColorHostManaged;
    // The request holds record order; the writer takes device order.
    if (!RecColor(&pdev->stream, flags, ColorSwapRB(request->color1), ColorSwapRB(request->color2),
                  ColorSwapRB(request->color3)))
      return FALSE;
  }
  state->colorUsage = request->usage;
  state->colorBkMode = request->bkMode;
  state->colorStrokeAndFill = request->strokeAndFill;
  state->color1 = request->color1;
  state->color2 = request->color2;
  state->color3 = request->color3;
  state->colorHostIcm = request->hostIcm;
  state->colorValid = 1;
  return TRUE;
}
