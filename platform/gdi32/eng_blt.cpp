// The engine's pixel transfers on bitmaps it manages: erase, copy, bit-block transfer with every
// ROP4 (pattern, source, destination and mask), stretches, and the span fill that the path and
// text calls share.
//
// Caveats: raster operations work bitwise on the pixel values, as Windows does; HALFTONE
// stretches sample like COLORONCOLOR; source and mask pixels outside their bitmaps are never
// read: the part of the target they would paint is left out.
#include <algorithm>
#include <vector>

#include "platform/internal/engine.h"
#include "windows.h"
#include "winddi.h"

namespace plat::eng {

namespace {

ULONG PixelMask(const SURFOBJ *so) {
  int bits = FormatBits(so->iBitmapFormat);
  return bits >= 32 ? 0xFFFFFFFF : (1u << bits) - 1;
}

bool RopUsesSource(ULONG rop3) { return ((rop3 >> 2) ^ rop3) & 0x33; }
bool RopUsesPattern(ULONG rop3) { return ((rop3 >> 4) ^ rop3) & 0x0F; }

// A copy of a source rectangle, so that a transfer within one bitmap reads the old pixels.
struct SourceView {
  const SURFOBJ *so = nullptr;
  std::vector<ULONG> copy;
  LONG x0 = 0, y0 = 0, w = 0;
  ULONG At(LONG x, LONG y) const {
    return copy.empty() ? GetPixel(so, x, y) : copy[(size_t)(y - y0) * w + (x - x0)];
  }
  void Snapshot(LONG l, LONG t, LONG r, LONG b) {
    x0 = l, y0 = t, w = r - l;
    copy.resize((size_t)(r - l) * (b - t));
    for (LONG y = t; y < b; ++y)
      for (LONG x = l; x < r; ++x) copy[(size_t)(y - t) * w + (x - l)] = GetPixel(so, x, y);
  }
};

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

void FillSpans(SURFOBJ *so, const std::vector<Span> &spans, CLIPOBJ *pco, BRUSHOBJ *pbo, const POINTL *org,
               ULONG rop3) {
  BrushSampler brush;
  if (RopUsesPattern(rop3)) BrushSample(pbo, org, brush);
  std::vector<RECTL> clip = ClipRects(pco, RECTL{0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy}, so);
  ULONG mask = PixelMask(so);
  for (const Span &s : spans)
    for (const RECTL &c : clip) {
      if (s.y < c.top || s.y >= c.bottom) continue;
      LONG x0 = std::max(s.x0, c.left), x1 = std::min(s.x1, c.right);
      for (LONG x = x0; x < x1; ++x)
        PutPixel(so, x, s.y, Rop3(rop3, brush.At(x, s.y), 0, GetPixel(so, x, s.y)) & mask);
    }
}

// The transfer common to EngBitBlt and the stretches: for every target pixel of `trg` inside
// the clip, `srcAt` and `maskAt` give the source value (already translated) and the mask bit.
template <class SrcFn, class MaskFn>
static void Transfer(SURFOBJ *trg, const std::vector<RECTL> &rects, ULONG rop4, const BrushSampler &brush,
                     bool useSrc, bool usePat, bool useMask, SrcFn srcAt, MaskFn maskAt) {
  ULONG fg = rop4 & 0xFF, bg = (rop4 >> 8) & 0xFF, pmask = PixelMask(trg);
  for (const RECTL &r : rects)
    for (LONG y = r.top; y < r.bottom; ++y)
      for (LONG x = r.left; x < r.right; ++x) {
        ULONG s = useSrc ? srcAt(x, y) : 0;
        ULONG p = usePat ? brush.At(x, y) : 0;
        ULONG rop = useMask && !maskAt(x, y) ? bg : fg;
        PutPixel(trg, x, y, Rop3(rop, p, s, GetPixel(trg, x, y)) & pmask);
      }
}

}  // namespace plat::eng

using namespace plat::eng;

ENGAPI BOOL APIENTRY EngEraseSurface(SURFOBJ *pso, RECTL *prcl, ULONG iColor) {
  if (!IsDrawable(pso) || !prcl) return Fail(ERROR_INVALID_PARAMETER);
  ULONG mask = FormatBits(pso->iBitmapFormat) >= 32 ? 0xFFFFFFFF : (1u << FormatBits(pso->iBitmapFormat)) - 1;
  for (const RECTL &r : ClipRects(nullptr, *prcl, pso))
    for (LONG y = r.top; y < r.bottom; ++y)
      for (LONG x = r.left; x < r.right; ++x) PutPixel(pso, x, y, iColor & mask);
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
  std::vector<RECTL> rects = ClipRects(pco, t, psoTrg);
  SourceView src;
  src.so = psoSrc;
  if (useSrc && psoSrc == psoTrg)
    src.Snapshot((LONG)(t.left + sdx), (LONG)(t.top + sdy), (LONG)(t.right + sdx), (LONG)(t.bottom + sdy));
  Transfer(
      psoTrg, rects, rop4, brush, useSrc, usePat, useMask,
      [&](LONG x, LONG y) { return XlateColor(pxlo, src.At((LONG)(x + sdx), (LONG)(y + sdy))); },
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
  for (const RECTL &r : rects)
    vis = {std::min(vis.left, r.left), std::min(vis.top, r.top), std::max(vis.right, r.right),
           std::max(vis.bottom, r.bottom)};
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
  Transfer(psoDest, rects, rop4, brush, useSrc, usePat, useMask, srcAt, maskAt);
  return TRUE;
}

ENGAPI BOOL APIENTRY EngStretchBlt(SURFOBJ *psoDest, SURFOBJ *psoSrc, SURFOBJ *psoMask, CLIPOBJ *pco, XLATEOBJ *pxlo,
                                   COLORADJUSTMENT *pca, POINTL *pptlHTOrg, RECTL *prclDest, RECTL *prclSrc,
                                   POINTL *pptlMask, ULONG iMode) {
  return EngStretchBltROP(psoDest, psoSrc, psoMask, pco, pxlo, pca, pptlHTOrg, prclDest, prclSrc, pptlMask, iMode,
                          nullptr, psoMask ? 0xAACC : 0xCCCC);
}
