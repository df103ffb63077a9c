// The engine's pixel transfers on bitmaps it manages: erase, copy, bit-block transfer with every
// ROP4 (pattern, source, destination and mask), stretches, and the span fill that the path and
// text calls share.
//
// Caveats: raster operations work bitwise on the pixel values, as Windows does; HALFTONE
// stretches sample like COLORONCOLOR; source and mask pixels outside their bitmaps are never
// read: the part of the target they would paint is left out.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/internal/engine.h"
#include "windows.h"
#include "winddi.h"

namespace plat::eng {

namespace {

// The source pixels of a transfer: the bitmap itself, or a copy of the source rectangle's bytes
// so that a transfer within one bitmap reads the old pixels. The copy is a bitmap of the same
// format whose pixel (0, 0) is the source's (x0, y0).
struct SourceView {
  const SURFOBJ *so = nullptr;
  SURFOBJ view{};
  std::vector<uint8_t> copy;
  LONG x0 = 0, y0 = 0;
  const SURFOBJ *Bits() const { return copy.empty() ? so : &view; }
  ULONG At(LONG x, LONG y) const { return GetPixel(Bits(), x - x0, y - y0); }
  void Row(LONG x, LONG y, LONG n, ULONG *out) const { ReadRow(Bits(), x - x0, y - y0, n, out); }
  // The bytes of row y from pixel x on (formats of whole bytes per pixel).
  const uint8_t *RowBytes(LONG x, LONG y) const {
    const SURFOBJ *b = Bits();
    return (const uint8_t *)b->pvScan0 + (ptrdiff_t)(y - y0) * b->lDelta + (size_t)(x - x0) * (FormatBits(b->iBitmapFormat) / 8);
  }
  void Snapshot(LONG l, LONG t, LONG r, LONG b) {
    int bits = FormatBits(so->iBitmapFormat);
    // Start on a whole byte so that pixels keep their place within it.
    x0 = bits < 8 ? l / (8 / bits) * (8 / bits) : l;
    y0 = t;
    size_t rowBytes = ((size_t)(r - x0) * bits + 7) / 8, from = (size_t)x0 * bits / 8;
    copy.resize(std::max<size_t>(rowBytes * (b - t), 1));
    for (LONG y = t; y < b; ++y)
      memcpy(copy.data() + (size_t)(y - t) * rowBytes,
             (const uint8_t *)so->pvScan0 + (ptrdiff_t)y * so->lDelta + from, rowBytes);
    view = *so;
    view.pvScan0 = copy.data();
    view.lDelta = (LONG)rowBytes;
    view.sizlBitmap = SIZEL{r - x0, b - t};
  }
};

// Translates a row of pixel values in place; a translation that is not trivial is asked once
// per run of equal values.
void XlateRow(XLATEOBJ *xo, ULONG *v, LONG n) {
  if (!xo || (xo->flXlate & XO_TRIVIAL)) return;
  ULONG lastIn = 0, lastOut = 0;
  for (LONG i = 0; i < n; ++i) {
    if (i == 0 || v[i] != lastIn) lastIn = v[i], lastOut = XlateColor(xo, v[i]);
    v[i] = lastOut;
  }
}

// Narrows [lo, hi) of the target so that target + offset stays inside [0, limit).
void FitRange(LONG &lo, LONG &hi, int64_t offset, LONG limit) {
  int64_t l = std::max<int64_t>(lo, -offset), h = std::min<int64_t>(hi, (int64_t)limit - offset);
  if (l >= h) {
    hi = lo;  // nothing left
    return;
  }
  lo = (LONG)l;
  hi = (LONG)h;
}

bool Fail(DWORD err) {
  SetLastError(err);
  return false;
}

}  // namespace

ULONG Rop3FromMix(ULONG r2) {
  ULONG f = (r2 - 1) & 0xF, rop = 0;
  for (int i = 0; i < 8; ++i) {
    int pd = (((i >> 2) & 1) << 1) | (i & 1);
    if ((f >> pd) & 1) rop |= 1u << i;
  }
  return rop;
}

SpanFill::SpanFill(SURFOBJ *so, CLIPOBJ *pco, BRUSHOBJ *pbo, const POINTL *org, ULONG rop3) : so_(so), rop3_(rop3) {
  if (RopUsesPattern(rop3)) BrushSample(pbo, org, brush_);
  EachClipRect(pco, RECTL{0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy}, so, [&](const RECTL &r) {
    if (count_++ == 0) {
      one_ = r;
      return;
    }
    if (many_.empty()) many_.push_back(one_);
    many_.push_back(r);
  });
  mask_ = PixelMask(so);
  useDst_ = RopUsesDest(rop3);
  inPlace_ = solid_.Make(so, rop3, brush_);
  // A solid colour copied (text in its colour, an opaque box) is the same value in every pixel.
  solidCopy_ = rop3 == ROP3_PATCOPY && brush_.pix.empty();
}

void SpanFill::General(LONG y, LONG x0, LONG x1) {
  if (solidCopy_) {
    row_.assign(x1 - x0, brush_.color & mask_);
  } else {
    row_.resize(x1 - x0);
    if (useDst_) ReadRow(so_, x0, y, x1 - x0, row_.data());
    for (LONG x = x0; x < x1; ++x) row_[x - x0] = Rop3(rop3_, brush_.At(x, y), 0, row_[x - x0]) & mask_;
  }
  WriteRow(so_, x0, y, x1 - x0, row_.data());
}

void FillSpans(SURFOBJ *so, const std::vector<Span> &spans, CLIPOBJ *pco, BRUSHOBJ *pbo, const POINTL *org,
               ULONG rop3) {
  SpanFill fill(so, pco, pbo, org, rop3);
  for (const Span &s : spans) fill(s);
}

bool FillSolidRects(SURFOBJ *so, const RECTL *rects, size_t count, const RECTL &target, ULONG rop3, ULONG color) {
  if (so->iType != STYPE_BITMAP || !so->pvScan0 || RopUsesSource(rop3)) return false;
  BrushSampler brush;
  if (RopUsesPattern(rop3)) brush.color = color;
  SolidRop solid;
  if (!solid.Make(so, rop3, brush)) return false;
  if (solid.KeepsAll()) return true;
  const RECTL bounds = Cut(target, RECTL{0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy});
  for (size_t k = 0; k < count; ++k)
    if (const RECTL r = Cut(rects[k], bounds); !Empty(r)) solid.Rect(so, r);
  return true;
}

void FillRect(SURFOBJ *so, const RECTL &rect, CLIPOBJ *pco, BRUSHOBJ *pbo, const POINTL *org, ULONG rop3) {
  const RECTL r = {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                   std::max(rect.top, rect.bottom)};
  BrushSampler brush;
  if (RopUsesPattern(rop3)) BrushSample(pbo, org, brush);
  SolidRop solid;
  if (solid.Make(so, rop3, brush)) {
    if (!solid.KeepsAll()) EachClipRect(pco, r, so, [&](const RECTL &c) { solid.Rect(so, c); });
    return;
  }
  std::vector<Span> spans;
  const LONG t = std::max<LONG>(0, r.top), b = std::min<LONG>(so->sizlBitmap.cy, r.bottom);
  const LONG l = std::max<LONG>(0, r.left), rr = std::min<LONG>(so->sizlBitmap.cx, r.right);
  for (LONG y = t; y < b && l < rr; ++y) spans.push_back({y, l, rr});
  FillSpans(so, spans, pco, pbo, org, rop3);
}

// The transfer common to EngBitBlt and the stretches, a row at a time: for the target pixels
// of `trg` inside the clip, `srcRow(x, y, n, out)` gives n source values from (x, y) on (already
// translated) and `maskAt` the mask bit of a pixel.
template <class SrcRowFn, class MaskFn>
static void Transfer(SURFOBJ *trg, const std::vector<RECTL> &rects, ULONG rop4, const BrushSampler &brush,
                     bool useSrc, bool usePat, bool useMask, SrcRowFn srcRow, MaskFn maskAt) {
  ULONG fg = rop4 & 0xFF, bg = (rop4 >> 8) & 0xFF, pmask = PixelMask(trg);
  bool useDst = RopUsesDest(fg) || RopUsesDest(bg);
  // Without source, destination, mask or pattern rows, every row of a rectangle is the same.
  bool sameRows = !useSrc && !useDst && !useMask && brush.pix.empty();
  std::vector<ULONG> s, d;
  for (const RECTL &r : rects) {
    LONG n = r.right - r.left;
    if (n <= 0) continue;
    s.assign(n, 0);
    d.assign(n, 0);
    for (LONG y = r.top; y < r.bottom; ++y) {
      if (sameRows && y > r.top) {
        WriteRow(trg, r.left, y, n, d.data());
        continue;
      }
      if (useSrc) srcRow(r.left, y, n, s.data());
      if (useDst) ReadRow(trg, r.left, y, n, d.data());
      if (!usePat && !useMask && fg == 0xCC) {
        for (LONG i = 0; i < n; ++i) d[i] = s[i] & pmask;
      } else if (!usePat && !useMask) {
        for (LONG i = 0; i < n; ++i) d[i] = Rop3(fg, 0, s[i], d[i]) & pmask;
      } else if (!useMask && brush.pix.empty() && fg == 0xF0) {
        std::fill(d.begin(), d.end(), brush.color & pmask);
      } else if (!useMask && brush.pix.empty()) {
        for (LONG i = 0; i < n; ++i) d[i] = Rop3(fg, brush.color, s[i], d[i]) & pmask;
      } else {
        for (LONG i = 0; i < n; ++i) {
          LONG x = r.left + i;
          ULONG p = usePat ? brush.At(x, y) : 0;
          ULONG rop = useMask && !maskAt(x, y) ? bg : fg;
          d[i] = Rop3(rop, p, s[i], d[i]) & pmask;
        }
      }
      WriteRow(trg, r.left, y, n, d.data());
    }
  }
}

}  // namespace plat::eng

using namespace plat::eng;

ENGAPI BOOL APIENTRY EngEraseSurface(SURFOBJ *pso, RECTL *prcl, ULONG iColor) {
  if (!IsDrawable(pso) || !prcl) return Fail(ERROR_INVALID_PARAMETER);
  std::vector<ULONG> row;
  for (const RECTL &r : ClipRects(nullptr, *prcl, pso)) {
    if (r.left >= r.right) continue;
    row.assign(r.right - r.left, iColor & PixelMask(pso));
    for (LONG y = r.top; y < r.bottom; ++y) WriteRow(pso, r.left, y, r.right - r.left, row.data());
  }
  return TRUE;
}

ENGAPI BOOL APIENTRY EngBitBlt(SURFOBJ *psoTrg, SURFOBJ *psoSrc, SURFOBJ *psoMask, CLIPOBJ *pco, XLATEOBJ *pxlo,
                               RECTL *prclTrg, POINTL *pptlSrc, POINTL *pptlMask, BRUSHOBJ *pbo, POINTL *pptlBrush,
                               ROP4 rop4) {
  if (!IsDrawable(psoTrg) || !prclTrg) return Fail(ERROR_INVALID_PARAMETER);
  ULONG fg = rop4 & 0xFF, bg = (rop4 >> 8) & 0xFF;
  bool useSrc = RopUsesSource(fg) || RopUsesSource(bg);
  bool usePat = RopUsesPattern(fg) || RopUsesPattern(bg);
  bool useMask = fg != bg;
  if (useSrc && (!IsDrawable(psoSrc) || !pptlSrc)) return Fail(ERROR_INVALID_PARAMETER);
  if (useMask && (!IsDrawable(psoMask) || psoMask->iBitmapFormat != BMF_1BPP)) return Fail(ERROR_INVALID_PARAMETER);
  BrushSampler brush;
  if (usePat && !BrushSample(pbo, pptlBrush, brush)) return Fail(ERROR_INVALID_PARAMETER);
  RECTL t = *prclTrg;
  if (t.left > t.right) std::swap(t.left, t.right);
  if (t.top > t.bottom) std::swap(t.top, t.bottom);
  POINTL so = pptlSrc ? *pptlSrc : POINTL{0, 0}, mo = pptlMask ? *pptlMask : POINTL{0, 0};
  // Offsets from target to source and mask pixels.
  int64_t sdx = (int64_t)so.x - t.left, sdy = (int64_t)so.y - t.top;
  int64_t mdx = (int64_t)mo.x - t.left, mdy = (int64_t)mo.y - t.top;
  if (useSrc) {
    FitRange(t.left, t.right, sdx, psoSrc->sizlBitmap.cx);
    FitRange(t.top, t.bottom, sdy, psoSrc->sizlBitmap.cy);
  }
  if (useMask) {
    FitRange(t.left, t.right, mdx, psoMask->sizlBitmap.cx);
    FitRange(t.top, t.bottom, mdy, psoMask->sizlBitmap.cy);
  }
  if (t.left >= t.right || t.top >= t.bottom) return TRUE;
  SolidRop solid;
  if (!useMask && solid.Make(psoTrg, fg, brush)) {
    if (!solid.KeepsAll()) EachClipRect(pco, t, psoTrg, [&](const RECTL &r) { solid.Rect(psoTrg, r); });
    return TRUE;
  }
  std::vector<RECTL> rects = ClipRects(pco, t, psoTrg);
  SourceView src;
  src.so = psoSrc;
  if (useSrc && psoSrc == psoTrg)
    src.Snapshot((LONG)(t.left + sdx), (LONG)(t.top + sdy), (LONG)(t.right + sdx), (LONG)(t.bottom + sdy));
  int bits = FormatBits(psoTrg->iBitmapFormat);
  if (rop4 == 0xCCCC && bits >= 8 && psoSrc->iBitmapFormat == psoTrg->iBitmapFormat &&
      (!pxlo || (pxlo->flXlate & XO_TRIVIAL))) {
    // A plain copy between bitmaps of one format of whole bytes: the rows' bytes as they are.
    for (const RECTL &r : rects) {
      if (r.left >= r.right) continue;
      size_t bytes = (size_t)(r.right - r.left) * (bits / 8);
      for (LONG y = r.top; y < r.bottom; ++y)
        memmove((uint8_t *)psoTrg->pvScan0 + (ptrdiff_t)y * psoTrg->lDelta + (size_t)r.left * (bits / 8),
               src.RowBytes((LONG)(r.left + sdx), (LONG)(y + sdy)), bytes);
    }
    return TRUE;
  }
  Transfer(
      psoTrg, rects, rop4, brush, useSrc, usePat, useMask,
      [&](LONG x, LONG y, LONG n, ULONG *out) {
        src.Row((LONG)(x + sdx), (LONG)(y + sdy), n, out);
        XlateRow(pxlo, out, n);
      },
      [&](LONG x, LONG y) { return GetPixel(psoMask, (LONG)(x + mdx), (LONG)(y + mdy)); });
  return TRUE;
}

ENGAPI BOOL APIENTRY EngCopyBits(SURFOBJ *psoDest, SURFOBJ *psoSrc, CLIPOBJ *pco, XLATEOBJ *pxlo, RECTL *prclDest,
                                 POINTL *pptlSrc) {
  return EngBitBlt(psoDest, psoSrc, nullptr, pco, pxlo, prclDest, pptlSrc, nullptr, nullptr, nullptr, 0xCCCC);
}

ENGAPI BOOL APIENTRY EngStretchBltROP(SURFOBJ *psoDest, SURFOBJ *psoSrc, SURFOBJ *psoMask, CLIPOBJ *pco,
                                      XLATEOBJ *pxlo, COLORADJUSTMENT *pca, POINTL *pptlHTOrg, RECTL *prclDest,
                                      RECTL *prclSrc, POINTL *pptlMask, ULONG iMode, BRUSHOBJ *pbo, DWORD rop4) {
  (void)pca;
  (void)pptlHTOrg;
  if (!IsDrawable(psoDest) || !prclDest || !prclSrc || iMode < BLACKONWHITE || iMode > HALFTONE)
    return Fail(ERROR_INVALID_PARAMETER);
  ULONG fg = rop4 & 0xFF, bg = (rop4 >> 8) & 0xFF;
  bool useSrc = RopUsesSource(fg) || RopUsesSource(bg);
  bool usePat = RopUsesPattern(fg) || RopUsesPattern(bg);
  bool useMask = fg != bg;
  if (useSrc && !IsDrawable(psoSrc)) return Fail(ERROR_INVALID_PARAMETER);
  if (useMask && (!IsDrawable(psoMask) || psoMask->iBitmapFormat != BMF_1BPP)) return Fail(ERROR_INVALID_PARAMETER);
  BrushSampler brush;
  if (usePat && !BrushSample(pbo, nullptr, brush)) return Fail(ERROR_INVALID_PARAMETER);
  RECTL s = *prclSrc;
  if (s.left >= s.right || s.top >= s.bottom) return Fail(ERROR_INVALID_PARAMETER);
  // The source rectangle must lie in the source bitmap (and the mask's in the mask).
  if (useSrc && (s.left < 0 || s.top < 0 || s.right > psoSrc->sizlBitmap.cx || s.bottom > psoSrc->sizlBitmap.cy))
    return Fail(ERROR_INVALID_PARAMETER);
  POINTL mo = pptlMask ? *pptlMask : POINTL{0, 0};
  if (useMask && (mo.x < 0 || mo.y < 0 || (int64_t)mo.x + (s.right - s.left) > psoMask->sizlBitmap.cx ||
                  (int64_t)mo.y + (s.bottom - s.top) > psoMask->sizlBitmap.cy))
    return Fail(ERROR_INVALID_PARAMETER);
  RECTL d = *prclDest;
  bool mirrorX = d.left > d.right, mirrorY = d.top > d.bottom;
  if (mirrorX) std::swap(d.left, d.right);
  if (mirrorY) std::swap(d.top, d.bottom);
  int64_t dw = (int64_t)d.right - d.left, dh = (int64_t)d.bottom - d.top;
  if (dw == 0 || dh == 0) return TRUE;
  std::vector<RECTL> rects = ClipRects(pco, d, psoDest);
  if (rects.empty()) return TRUE;
  // Only the visible part of the target is mapped, so a huge target costs no memory.
  RECTL vis = rects[0];
  for (const RECTL &r : rects) vis = Join(vis, r);
  LONG sw = s.right - s.left, sh = s.bottom - s.top;
  std::vector<LONG> cx0, cx1, cxc, cy0, cy1, cyc;
  auto mapRange = [&](int64_t n, int64_t m, bool mirror, int64_t offset, LONG count, std::vector<LONG> &f,
                      std::vector<LONG> &l, std::vector<LONG> &c) {
    f.resize(count), l.resize(count), c.resize(count);
    for (LONG i = 0; i < count; ++i) {
      // 128-bit products: a target wider than 2^31 times a source as wide does not overflow.
      __int128 t = offset + i, k = mirror ? n - 1 - t : t;
      f[i] = (LONG)(k * m / n);
      l[i] = std::max(f[i], (LONG)(((k + 1) * m - 1) / n));
      c[i] = (LONG)((2 * k + 1) * m / (2 * (__int128)n));
    }
  };
  mapRange(dw, sw, mirrorX, (int64_t)vis.left - d.left, vis.right - vis.left, cx0, cx1, cxc);
  mapRange(dh, sh, mirrorY, (int64_t)vis.top - d.top, vis.bottom - vis.top, cy0, cy1, cyc);
  bool combine = (iMode == BLACKONWHITE || iMode == WHITEONBLACK) && (sw > dw || sh > dh);
  SourceView src;
  src.so = psoSrc;
  if (useSrc && psoSrc == psoDest) src.Snapshot(s.left, s.top, s.right, s.bottom);
  auto srcAt = [&](LONG x, LONG y) -> ULONG {
    size_t i = x - vis.left, j = y - vis.top;
    if (!combine) return XlateColor(pxlo, src.At(s.left + cxc[i], s.top + cyc[j]));
    ULONG v = iMode == BLACKONWHITE ? 0xFFFFFFFF : 0;
    for (LONG yy = cy0[j]; yy <= cy1[j]; ++yy)
      for (LONG xx = cx0[i]; xx <= cx1[i]; ++xx) {
        ULONG p = src.At(s.left + xx, s.top + yy);
        v = iMode == BLACKONWHITE ? v & p : v | p;
      }
    return XlateColor(pxlo, v);
  };
  auto maskAt = [&](LONG x, LONG y) -> ULONG {
    return GetPixel(psoMask, mo.x + cxc[x - vis.left], mo.y + cyc[y - vis.top]);
  };
  Transfer(
      psoDest, rects, rop4, brush, useSrc, usePat, useMask,
      [&](LONG x, LONG y, LONG n, ULONG *out) {
        for (LONG i = 0; i < n; ++i) out[i] = srcAt(x + i, y);
      },
      maskAt);
  return TRUE;
}

ENGAPI BOOL APIENTRY EngStretchBlt(SURFOBJ *psoDest, SURFOBJ *psoSrc, SURFOBJ *psoMask, CLIPOBJ *pco, XLATEOBJ *pxlo,
                                   COLORADJUSTMENT *pca, POINTL *pptlHTOrg, RECTL *prclDest, RECTL *prclSrc,
                                   POINTL *pptlMask, ULONG iMode) {
  return EngStretchBltROP(psoDest, psoSrc, psoMask, pco, pxlo, pca, pptlHTOrg, prclDest, prclSrc, pptlMask, iMode,
                          nullptr, psoMask ? 0xAACC : 0xCCCC);
}
