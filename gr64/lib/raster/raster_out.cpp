// The raster output operations: copies, blits, stretches and the row-by-row way out when no
// temporary bitmap can be made. A source goes out straight from its own rows when it already
// has a format the printer reads, the size sent and no mirroring or mask; otherwise it is first
// drawn into a temporary bitmap by the engine.
//
// Sizes are worked out in 64 bits: a rectangle of huge or negative extent gives a size that no
// bitmap or record holds, and the operation fails instead of wrapping.
#include "gr64/lib/raster/raster.h"

#include <cstring>
#include <utility>
#include <vector>

#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/raster/raster_writers.h"
#include "gr64/lib/surface/surface.h"

namespace {

constexpr ROP4 kRop4Copy = 0xCCCC;
constexpr ROP4 kRop4MaskPaints = 0xAACC;    // source where the mask is set
constexpr ROP4 kRop4MaskInverted = 0xCCAA;  // source where the mask is clear
constexpr ROP4 kRop4Invert = 0x6666;        // source xor white: the mask inverted
constexpr BYTE kRopMaskImage = 0xEE;        // the mask image: source or destination
constexpr BYTE kRopMaskedImage = 0x88;      // then the image: source and destination
constexpr BYTE kRopCopy = 0xCC;
constexpr ULONG kWhite = 0xFFFFFF;
constexpr ULONGLONG kHalveAbove = 0xA00000;  // bytes of a 32-bit source at three bytes per pixel
constexpr LONG kReductions[] = {2, 3, 4, 5};

// A source format: the image's format code, the format of a temporary copy, and whether the
// printer cannot read it as it is (16 and 32 bits).
struct SourceFormat {
  DWORD code;
  ULONG tempFormat;
  bool needsCopy;
};

SourceFormat FormatOf(ULONG format) {
  switch (format) {
    case BMF_1BPP: return {kImageFormat1, BMF_1BPP, false};
    case BMF_4BPP: return {kImageFormat4, BMF_4BPP, false};
    case BMF_8BPP: return {kImageFormat8, BMF_8BPP, false};
    case BMF_24BPP: return {kImageFormat24, BMF_24BPP, false};
    default: return {kImageFormat24, BMF_24BPP, true};
  }
}

LONGLONG Abs64(LONGLONG v) { return v < 0 ? -v : v; }
bool FitsLong(LONGLONG v) { return v >= 0 && v <= 0x7FFFFFFF; }

// A GDI bitmap with rows to read. Anything else (a device surface, a bitmap without bits) is
// refused.
bool IsReadableBitmap(const SURFOBJ *surface) {
  return surface && surface->iType == STYPE_BITMAP && surface->pvScan0 && surface->sizlBitmap.cx > 0 &&
         surface->sizlBitmap.cy > 0;
}

bool HostIcm(const XLATEOBJ *xlate) { return xlate && (xlate->flXlate & XO_HOST_ICM); }

// A temporary bitmap that is unlocked and deleted when it goes out of scope.
struct Temp {
  SURFOBJ *surface = nullptr;
  HBITMAP bitmap = nullptr;
  Temp() = default;
  Temp(const Temp &) = delete;
  Temp &operator=(const Temp &) = delete;
  ~Temp() { TempSurfaceDelete(surface, bitmap); }
  bool Make(Pdev *pdev, LONGLONG width, LONGLONG height, ULONG format) {
    if (!FitsLong(width) || !FitsLong(height)) return false;
    surface = TempSurfaceCreate(pdev, LONG(width), LONG(height), format, &bitmap);
    return surface != nullptr;
  }
  RECTL Whole() const { return {0, 0, surface->sizlBitmap.cx, surface->sizlBitmap.cy}; }
};

// The image of a whole surface as the writers read it: from its first scan line, in its own
// row order.
RasterImage ImageOf(const SURFOBJ *surface, LONG x, LONG y, LONG cx, LONG cy, DWORD flags, const DWORD *palette) {
  RasterImage image = {};
  image.x = x, image.y = y, image.cx = cx, image.cy = cy;
  image.srcWidth = DWORD(surface->sizlBitmap.cx);
  image.rows = DWORD(surface->sizlBitmap.cy);
  image.flags = flags;
  image.scan0 = static_cast<const BYTE *>(surface->pvScan0);
  image.delta = surface->lDelta;
  image.palette = palette;
  return image;
}

// The mask of a masked transfer as a one-bit image whose set bits mark the pixels to paint, sent
// with ROP 0xEE before the image itself, which then goes with ROP 0x88.
bool MaskOut(Pdev *pdev, SURFOBJ *mask, POINTL *maskOrigin, ROP4 rop4, LONGLONG width, LONGLONG height, LONG x,
             LONG y, LONG cx, LONG cy) {
  Temp temp;
  if (!temp.Make(pdev, width, height, BMF_1BPP)) return false;
  RECTL whole = temp.Whole();
  POINTL origin = maskOrigin ? *maskOrigin : POINTL{0, 0};
  if (!EngEraseSurface(temp.surface, &whole, kWhite)) return false;
  if (!EngBitBlt(temp.surface, mask, nullptr, nullptr, nullptr, &whole, &origin, nullptr, nullptr, nullptr,
                 rop4 == kRop4MaskPaints ? kRop4Copy : kRop4Invert))
    return false;
  if (!DrawSelectRop(pdev, kRopMaskImage)) return false;
  RasterImage image = ImageOf(temp.surface, x, y, cx, cy, kImageFormat1, nullptr);
  if (!RasterImageWrite(&pdev->stream, RasterWriteModeOf(pdev), image)) return false;
  return DrawSelectRop(pdev, kRopMaskedImage) != FALSE;
}

bool IsMasked(const SURFOBJ *mask, ROP4 rop4) {
  return mask && (rop4 == kRop4MaskPaints || rop4 == kRop4MaskInverted);
}

// Sends `surface` (the source or its copy) with the palette of the translation.
BOOL SendImage(Pdev *pdev, XLATEOBJ *xlate, RasterImage image) {
  DWORD palette[256];
  image.palette = RasterPaletteFrom(xlate, image.flags, palette) ? palette : nullptr;
  if (HostIcm(xlate)) image.flags |= kImageHostIcm;
  return RasterImageWrite(&pdev->stream, RasterWriteModeOf(pdev), image);
}

// Every second pixel of a stretched 24-bit row (or all of them).
struct HalvedRows {
  SURFOBJ *source;
  XLATEOBJ *xlate;
  COLORADJUSTMENT *adjustment;
  POINTL *halftoneOrigin;
  RECTL sourceRect;  // ordered, inside the source
  bool halve;
  SURFOBJ *row;      // one-row 24-bit temporary of the source width
  std::vector<BYTE> out;

  static const BYTE *At(void *context, DWORD index) {
    auto *self = static_cast<HalvedRows *>(context);
    const LONG step = self->halve ? 2 : 1;
    const LONG y = LONG(self->sourceRect.top + LONGLONG(index) * step);
    RECTL target = {0, 0, self->row->sizlBitmap.cx, 1};
    RECTL from = {self->sourceRect.left, y, self->sourceRect.right, y + 1};
    if (!EngStretchBlt(self->row, self->source, nullptr, nullptr, self->xlate, self->adjustment, self->halftoneOrigin,
                       &target, &from, nullptr, COLORONCOLOR))
      return nullptr;
    const BYTE *pixels = static_cast<const BYTE *>(self->row->pvScan0);
    if (!self->halve) return pixels;
    const size_t count = self->out.size() / 3;
    for (size_t i = 0; i < count; i++) memcpy(&self->out[3 * i], pixels + 6 * i, 3);
    return self->out.data();
  }
};

}  // namespace

SURFOBJ *TempSurfaceCreate(Pdev *pdev, LONG width, LONG height, ULONG format, HBITMAP *bitmap) {
  if (bitmap) *bitmap = nullptr;
  if (!pdev || !bitmap) return nullptr;
  const LONG stride = BitmapStride(width, format);
  if (!stride || height <= 0) return nullptr;
  HBITMAP made = EngCreateBitmap(SIZEL{width, height}, stride, format, BMF_TOPDOWN | BMF_NOZEROINIT, nullptr);
  if (!made) return nullptr;
  SURFOBJ *surface = nullptr;
  if (EngAssociateSurface(reinterpret_cast<HSURF>(made), pdev->hdev, 0))
    surface = EngLockSurface(reinterpret_cast<HSURF>(made));
  if (!surface) {
    EngDeleteSurface(reinterpret_cast<HSURF>(made));
    return nullptr;
  }
  *bitmap = made;
  return surface;
}

void TempSurfaceDelete(SURFOBJ *surface, HBITMAP bitmap) {
  if (surface) EngUnlockSurface(surface);
  if (bitmap) EngDeleteSurface(reinterpret_cast<HSURF>(bitmap));
}

BYTE *RasterCropOut24(Pdev *pdev, SURFOBJ *source, POINTL *sourceOrigin, RECTL *destRect) {
  if (!pdev || !IsReadableBitmap(source) || source->iBitmapFormat != BMF_24BPP || !sourceOrigin || !destRect)
    return nullptr;
  const LONGLONG w = Abs64(LONGLONG(destRect->right) - destRect->left);
  const LONGLONG h = Abs64(LONGLONG(destRect->bottom) - destRect->top);
  const LONGLONG ox = sourceOrigin->x, oy = sourceOrigin->y;
  if (w <= 0 || h <= 0 || ox < 0 || oy < 0 || ox + w > source->sizlBitmap.cx || oy + h > source->sizlBitmap.cy)
    return nullptr;
  RasterImage image = {};
  image.x = destRect->left < destRect->right ? destRect->left : destRect->right;
  image.y = destRect->top < destRect->bottom ? destRect->top : destRect->bottom;
  image.cx = LONG(w), image.cy = LONG(h);
  image.srcWidth = DWORD(w);
  image.rows = DWORD(h);
  image.flags = kImageFormat24;
  image.delta = source->lDelta;
  image.scan0 = static_cast<const BYTE *>(source->pvScan0) + LONGLONG(source->lDelta) * oy + ox * 3;
  // Always one reservation, as the rows stand, without grey conversion or raster-only mark.
  return RasterWriteSingle(&pdev->stream, RasterWriteMode{}, image);
}

BOOL RasterCopyOut(Pdev *pdev, XLATEOBJ *xlate, SURFOBJ *source, POINTL *sourceOrigin, RECTL *destRect) {
  if (!pdev || !IsReadableBitmap(source) || !destRect) return FALSE;
  const POINTL origin = sourceOrigin ? *sourceOrigin : POINTL{0, 0};
  const LONG x = destRect->left < destRect->right ? destRect->left : destRect->right;
  const LONG y = destRect->top < destRect->bottom ? destRect->top : destRect->bottom;
  LONGLONG w = Abs64(LONGLONG(destRect->right) - destRect->left);
  LONGLONG h = Abs64(LONGLONG(destRect->bottom) - destRect->top);
  const SIZEL size = source->sizlBitmap;
  const SourceFormat format = FormatOf(source->iBitmapFormat);
  // An origin outside the source has nothing to copy.
  if (origin.x < 0 || origin.y < 0 || origin.x >= size.cx || origin.y >= size.cy) return FALSE;
  // The source's own rows hold the image only from the origin 0,0.
  bool copy = format.needsCopy || origin.x != 0 || origin.y != 0;
  if (w != size.cx || h != size.cy) {
    POINTL o = origin;
    if (source->iBitmapFormat == BMF_24BPP && RasterCropOut24(pdev, source, &o, destRect)) return TRUE;
    copy = true;
  }
  Temp temp;
  SURFOBJ *image = source;
  if (copy) {
    if (w > size.cx - origin.x) w = size.cx - origin.x;
    if (h > size.cy - origin.y) h = size.cy - origin.y;
    if (!temp.Make(pdev, w, h, format.tempFormat)) return FALSE;
    RECTL whole = temp.Whole();
    POINTL from = origin;
    XLATEOBJ *copyXlate = format.tempFormat != source->iBitmapFormat ? xlate : nullptr;
    if (!EngCopyBits(temp.surface, source, nullptr, copyXlate, &whole, &from)) return FALSE;
    image = temp.surface;
  }
  if (!FitsLong(w) || !FitsLong(h)) return FALSE;
  return SendImage(pdev, xlate, ImageOf(image, x, y, LONG(w), LONG(h), format.code, nullptr));
}

BOOL RasterBltOut(Pdev *pdev, XLATEOBJ *xlate, SURFOBJ *source, RECTL *targetRect, POINTL *sourceOrigin,
                  SURFOBJ *mask, POINTL *maskOrigin, ROP4 rop4) {
  if (!pdev || !IsReadableBitmap(source) || !targetRect) return FALSE;
  POINTL origin = sourceOrigin ? *sourceOrigin : POINTL{0, 0};
  const SIZEL size = source->sizlBitmap;
  if (origin.x < 0 || origin.y < 0 || origin.x >= size.cx || origin.y >= size.cy) return FALSE;
  const LONG x = targetRect->left, y = targetRect->top;
  const LONGLONG w = LONGLONG(targetRect->right) - targetRect->left;
  const LONGLONG h = LONGLONG(targetRect->bottom) - targetRect->top;
  const LONGLONG cx = Abs64(w), cy = Abs64(h);
  if (!FitsLong(cx) || !FitsLong(cy)) return FALSE;
  const SourceFormat format = FormatOf(source->iBitmapFormat);
  const bool masked = IsMasked(mask, rop4);
  const bool copy = format.needsCopy || w != size.cx || h != size.cy || masked || origin.x != 0 || origin.y != 0;
  if (masked && !MaskOut(pdev, mask, maskOrigin, rop4, cx, cy, x, y, LONG(cx), LONG(cy))) return FALSE;
  Temp temp;
  SURFOBJ *image = source;
  if (copy) {
    if (!temp.Make(pdev, cx, cy, format.tempFormat)) return FALSE;
    RECTL whole = temp.Whole();
    XLATEOBJ *copyXlate = format.tempFormat != source->iBitmapFormat ? xlate : nullptr;
    if (masked) {
      if (!EngEraseSurface(temp.surface, &whole, kWhite)) return FALSE;
      if (!EngBitBlt(temp.surface, source, mask, nullptr, copyXlate, &whole, &origin, maskOrigin, nullptr, nullptr,
                     rop4))
        return FALSE;
    } else if (!EngBitBlt(temp.surface, source, nullptr, nullptr, copyXlate, &whole, &origin, nullptr, nullptr, nullptr,
                          kRop4Copy)) {
      return FALSE;
    }
    image = temp.surface;
    origin = {0, 0};
  }
  RasterImage out = ImageOf(image, x, y, LONG(cx), LONG(cy), format.code | kImageFromBitBlt, nullptr);
  out.srcX = origin.x, out.srcY = origin.y;
  return SendImage(pdev, xlate, out);
}

BOOL RasterStretchOut(Pdev *pdev, XLATEOBJ *xlate, SURFOBJ *source, COLORADJUSTMENT *adjustment,
                      POINTL *halftoneOrigin, RECTL *destRect, RECTL *sourceRect, SURFOBJ *mask, POINTL *maskOrigin,
                      ROP4 rop4) {
  if (!pdev || !IsReadableBitmap(source) || !destRect || !sourceRect) return FALSE;
  const SIZEL size = source->sizlBitmap;
  auto clamp = [](LONG v, LONG limit) { return v < 0 ? 0 : v > limit ? limit : v; };
  RECTL s = {clamp(sourceRect->left, size.cx), clamp(sourceRect->top, size.cy), clamp(sourceRect->right, size.cx),
             clamp(sourceRect->bottom, size.cy)};
  const LONG x = destRect->left < destRect->right ? destRect->left : destRect->right;
  const LONG y = destRect->top < destRect->bottom ? destRect->top : destRect->bottom;
  const LONGLONG dw = LONGLONG(destRect->right) - destRect->left, dh = LONGLONG(destRect->bottom) - destRect->top;
  const LONG sx = s.left < s.right ? s.left : s.right, sy = s.top < s.bottom ? s.top : s.bottom;
  const LONGLONG sw = LONGLONG(s.right) - s.left, sh = LONGLONG(s.bottom) - s.top;
  const LONGLONG dcx = Abs64(dw), dcy = Abs64(dh), scx = Abs64(sw), scy = Abs64(sh);
  if (!FitsLong(dcx) || !FitsLong(dcy)) return FALSE;
  RECTL ordered = {sx, sy, LONG(sx + scx), LONG(sy + scy)};  // inside the source after the clamp

  const SourceFormat format = FormatOf(source->iBitmapFormat);
  const bool masked = IsMasked(mask, rop4);
  bool copy = format.needsCopy || sx != 0 || sy != 0 || scx != size.cx || scy != size.cy || dw < 0 || dh < 0 || masked;
  LONGLONG tw = scx, th = scy;
  const ULONG bits = source->iBitmapFormat;
  if (pdev->settings.pageUnscaled && pdev->draw.ropValid && pdev->draw.rop3 == kRopCopy &&
      (bits == BMF_24BPP || bits == BMF_32BPP) && dw && dh && sw && sh && (dcx < scx || dcy < scy)) {
    // Reduced on the host to the destination size.
    copy = true;
    tw = dcx, th = dcy;
  }
  if (masked && !MaskOut(pdev, mask, maskOrigin, rop4, scx, scy, x, y, LONG(dcx), LONG(dcy))) return FALSE;

  Temp temp;
  SURFOBJ *image = source;
  DWORD flags = format.code;
  LONG srcX = sx, srcY = sy;
  DWORD srcWidth = DWORD(scx), rows = DWORD(scy);
  if (copy) {
    XLATEOBJ *copyXlate = format.tempFormat != source->iBitmapFormat ? xlate : nullptr;
    auto target = [&](LONGLONG width, LONGLONG height) {
      RECTL r = {0, 0, LONG(width), LONG(height)};
      if (dw < 0) std::swap(r.left, r.right);
      if (dh < 0) std::swap(r.top, r.bottom);
      return r;
    };
    if (temp.Make(pdev, tw, th, format.tempFormat)) {
      RECTL t = target(tw, th);
      if (masked) {
        RECTL whole = temp.Whole();
        if (!EngEraseSurface(temp.surface, &whole, kWhite)) return FALSE;
        if (!EngStretchBltROP(temp.surface, source, mask, nullptr, copyXlate, adjustment, halftoneOrigin, &t, &ordered,
                              maskOrigin, COLORONCOLOR, nullptr, rop4))
          return FALSE;
      } else if (!EngStretchBlt(temp.surface, source, nullptr, nullptr, copyXlate, adjustment, halftoneOrigin, &t,
                                &ordered, nullptr, COLORONCOLOR)) {
        return FALSE;
      }
    } else if ((bits == BMF_8BPP || bits == BMF_24BPP || bits == BMF_32BPP) && scx > 0 && scy > 0) {
      RECTL d = {x, y, LONG(x + dcx), LONG(y + dcy)};
      return RasterRowsOut(pdev, source, &d, &ordered, xlate, adjustment, halftoneOrigin,
                           bits == BMF_8BPP && RasterIsGreyRamp(xlate, 256)) != nullptr;
    } else {
      // Tried at a fraction of its size.
      bool made = false;
      for (LONG d : kReductions) {
        tw = scx / d, th = scy / d;
        if (tw == 0 || th == 0) return FALSE;
        if (!temp.Make(pdev, tw, th, format.tempFormat)) continue;
        RECTL t = target(tw, th);
        if (!EngStretchBlt(temp.surface, source, nullptr, nullptr, copyXlate, adjustment, halftoneOrigin, &t, &ordered,
                           nullptr, COLORONCOLOR))
          return FALSE;
        flags |= kImageReduced;
        made = true;
        break;
      }
      if (!made) return FALSE;
    }
    image = temp.surface;
    srcX = srcY = 0;
    srcWidth = DWORD(tw), rows = DWORD(th);
  }
  RasterImage out = ImageOf(image, x, y, LONG(dcx), LONG(dcy), flags, nullptr);
  out.srcX = srcX, out.srcY = srcY;
  out.srcWidth = srcWidth, out.rows = rows;
  return SendImage(pdev, xlate, out);
}

BYTE *RasterRowsOut(Pdev *pdev, SURFOBJ *source, RECTL *destRect, RECTL *sourceRect, XLATEOBJ *xlate,
                    COLORADJUSTMENT *adjustment, POINTL *halftoneOrigin, BOOL greyRamp) {
  if (!pdev || !IsReadableBitmap(source) || !destRect || !sourceRect) return nullptr;
  const ULONG bits = source->iBitmapFormat;
  if (bits != BMF_8BPP && bits != BMF_24BPP && bits != BMF_32BPP) return nullptr;
  const LONG dx = destRect->left < destRect->right ? destRect->left : destRect->right;
  const LONG dy = destRect->top < destRect->bottom ? destRect->top : destRect->bottom;
  const LONGLONG dcx = Abs64(LONGLONG(destRect->right) - destRect->left);
  const LONGLONG dcy = Abs64(LONGLONG(destRect->bottom) - destRect->top);
  const LONGLONG sx = sourceRect->left < sourceRect->right ? sourceRect->left : sourceRect->right;
  const LONGLONG sy = sourceRect->top < sourceRect->bottom ? sourceRect->top : sourceRect->bottom;
  const LONGLONG scx = Abs64(LONGLONG(sourceRect->right) - sourceRect->left);
  const LONGLONG scy = Abs64(LONGLONG(sourceRect->bottom) - sourceRect->top);
  // Only rows of the source are read.
  if (!FitsLong(dcx) || !FitsLong(dcy) || scx <= 0 || scy <= 0 || sx < 0 || sy < 0 ||
      sx + scx > source->sizlBitmap.cx || sy + scy > source->sizlBitmap.cy)
    return nullptr;

  RasterImage image = {};
  image.x = dx, image.y = dy, image.cx = LONG(dcx), image.cy = LONG(dcy);
  image.srcWidth = DWORD(scx), image.rows = DWORD(scy);
  image.delta = source->lDelta;
  const BYTE *scan0 = static_cast<const BYTE *>(source->pvScan0);
  if (bits != BMF_32BPP) {
    const LONGLONG pixel = bits == BMF_8BPP ? 1 : 3;
    image.flags = bits == BMF_8BPP ? kImageFormat8 : kImageFormat24;
    image.scan0 = scan0 + LONGLONG(source->lDelta) * sy + sx * pixel;
    DWORD palette[256];
    if (!greyRamp && RasterPaletteFrom(xlate, image.flags, palette)) image.palette = palette;
    return RasterRecordWriteRows(&pdev->stream, image);
  }
  // 32 bits: each row sent is converted through a one-row 24-bit temporary; a large source, or
  // one shrunk in both directions, is halved.
  HalvedRows rows = {};
  rows.halve = (dcx < scx && dcy < scy) || ULONGLONG(scx) * ULONGLONG(scy) * 3 > kHalveAbove;
  image.flags = kImageFormat24;
  if (rows.halve) {
    image.flags |= kImageReduced;
    image.srcWidth /= 2, image.rows /= 2;
    if (!image.srcWidth || !image.rows) return nullptr;
    rows.out.resize(size_t(image.srcWidth) * 3);
  }
  Temp row;
  if (!row.Make(pdev, scx, 1, BMF_24BPP)) return nullptr;
  rows.source = source;
  rows.xlate = xlate;
  rows.adjustment = adjustment;
  rows.halftoneOrigin = halftoneOrigin;
  rows.sourceRect = {LONG(sx), LONG(sy), LONG(sx + scx), LONG(sy + scy)};
  rows.row = row.surface;
  image.rowAt = HalvedRows::At;
  image.rowContext = &rows;
  return RasterRecordWriteRows(&pdev->stream, image);
}
