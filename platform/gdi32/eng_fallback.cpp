// The engine's fallbacks for alpha blending, transparent copies, gradients and parallelogram
// transfers. On a bitmap the engine draws through the clip; on a device surface through a
// temporary bitmap (eng_target.h).
//
// Caveats: stretching samples the nearest source pixel; blending and gradients work in 8-bit
// RGB and take the nearest colour of an indexed target; no dithering.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi32/eng_target.h"
#include "platform/internal/engine.h"
#include "windows.h"
#include "winddi.h"

namespace plat::eng {

namespace {

using namespace target;

// The colours of pixel values: a translation's palettes when the engine made it, else the
// default palettes of the formats.
struct Colors {
  Palette src, dst;
  int srcBits, dstBits;
  Colors(XLATEOBJ *xo, int sb, int db) : srcBits(sb), dstBits(db) {
    Xlate *x = XlateOf(xo);
    src = x ? x->src : DefaultPalette(sb);
    dst = x ? x->dst : DefaultPalette(db);
  }
  ULONG SrcRgb(ULONG v) const { return PaletteColor(src, v, srcBits); }
  ULONG DstRgb(ULONG v) const { return PaletteColor(dst, v, dstBits); }
  ULONG DstValue(ULONG rgb) const { return PaletteNearest(dst, rgb, dstBits); }
};

// Maps target pixels to source pixels of a stretch from `s` to the ordered `d` (mirrored when
// `d` was not ordered), nearest pixel.
struct Stretch {
  RECTL s, d;
  bool mx, my;
  // The mirror flags are read from the edges as given, while `d` keeps the ordered copy: a target
  // running from x = 10 to x = 0 becomes 0 to 10 with `mx` set.
  Stretch(const RECTL &src, const RECTL &dst) : s(src), d(Ordered(dst)), mx(dst.left > dst.right), my(dst.top > dst.bottom) {}
  LONG X(LONG x) const { return Map(x - d.left, d.right - d.left, s.right - s.left, mx) + s.left; }
  LONG Y(LONG y) const { return Map(y - d.top, d.bottom - d.top, s.bottom - s.top, my) + s.top; }
  // Scales the pixel's centre, (i + 1/2) * m / n, in whole numbers. With n = 4 and m = 2, i = 0,
  // 1, 2, 3 give 0, 0, 1, 1, and mirrored 1, 1, 0, 0. For i in 0 ... n - 1 the result stays in 0
  // ... m - 1, so no clamp follows. n must not be 0.
  static LONG Map(int64_t i, int64_t n, int64_t m, bool mirror) {
    if (mirror) i = n - 1 - i;
    return (LONG)((2 * i + 1) * m / (2 * n));
  }
};

// The source rectangle has to be ordered, non-empty and inside the bitmap, because the pixel loops
// read at the mapped positions without a further bounds check. Mirroring is therefore asked for
// through the target rectangle alone.
bool SourceOk(SURFOBJ *src, const RECTL *r) {
  return IsDrawable(src) && r && r->left >= 0 && r->top >= 0 && r->left < r->right && r->top < r->bottom &&
         r->right <= src->sizlBitmap.cx && r->bottom <= src->sizlBitmap.cy;
}

ULONG Channel(ULONG rgb, int shift) { return (rgb >> shift) & 0xFF; }

}  // namespace

}  // namespace plat::eng

using namespace plat::eng;

ENGAPI BOOL APIENTRY EngAlphaBlend(SURFOBJ *psoDest, SURFOBJ *psoSrc, CLIPOBJ *pco, XLATEOBJ *pxlo, RECTL *prclDest,
                                   RECTL *prclSrc, BLENDOBJ *pBlendObj) {
  if (!psoDest || !prclDest || !pBlendObj || !SourceOk(psoSrc, prclSrc)) return Fail(ERROR_INVALID_PARAMETER);
  const BLENDFUNCTION bf = pBlendObj->BlendFunction;
  bool perPixel = (bf.AlphaFormat & AC_SRC_ALPHA) != 0;
  // Per-pixel alpha is read from the top byte of a pixel, which needs a 32-bit source. An empty
  // target is refused because Stretch::Map divides by its width and height.
  if (bf.BlendOp != AC_SRC_OVER || (perPixel && psoSrc->iBitmapFormat != BMF_32BPP) || Empty(Ordered(*prclDest)))
    return Fail(ERROR_INVALID_PARAMETER);
  Stretch map(*prclSrc, *prclDest);
  return OnTarget(psoDest, pco, *prclDest, [&](Canvas &c) {
    // Built inside the callback because the target depth is that of the canvas bitmap, c.so.
    Colors col(pxlo, FormatBits(psoSrc->iBitmapFormat), FormatBits(c.so->iBitmapFormat));
    ULONG sca = bf.SourceConstantAlpha;
    for (const RECTL &r : c.rects)
      for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x) {
          // The rectangles are in the canvas's own coordinates; adding c.dx and c.dy gives the
          // coordinates of prclDest, which the stretch expects.
          ULONG v = GetPixel(psoSrc, map.X(x + c.dx), map.Y(y + c.dy));
          ULONG s = col.SrcRgb(v), d = col.DstRgb(GetPixel(c.so, x, y)), out = 0;
          // Source over: a per-pixel alpha takes premultiplied colours, both scaled by the
          // constant alpha.
          ULONG a = perPixel ? (v >> 24) * sca / 255 : sca;
          for (int sh : {0, 8, 16}) {
            ULONG sc = Channel(s, sh) * sca / 255;
            ULONG dc = Channel(d, sh);
            // Constant alpha 128, source 200 over target 100: (200 * 128 + 100 * 127) / 255 = 150.
            // Per pixel, with alpha 128, constant 255 and a premultiplied 100 over 200: 100 + 200
            // * 127 / 255 = 199.
            ULONG o = perPixel ? sc + dc * (255 - a) / 255 : (Channel(s, sh) * a + dc * (255 - a)) / 255;
            // A source colour larger than its alpha can push the sum over 255 (255 with alpha 0
            // over 200 gives 455); without the clamp it would spill into the next channel.
            out |= std::min<ULONG>(o, 255) << sh;
          }
          PutPixel(c.so, x, y, col.DstValue(out));
        }
  });
}

ENGAPI BOOL APIENTRY EngTransparentBlt(SURFOBJ *psoDst, SURFOBJ *psoSrc, CLIPOBJ *pco, XLATEOBJ *pxlo,
                                       RECTL *prclDst, RECTL *prclSrc, ULONG iTransColor, ULONG Reserved) {
  (void)Reserved;
  if (!psoDst || !prclDst || !SourceOk(psoSrc, prclSrc) || Empty(Ordered(*prclDst)))
    return Fail(ERROR_INVALID_PARAMETER);
  Stretch map(*prclSrc, *prclDst);
  return OnTarget(psoDst, pco, *prclDst, [&](Canvas &c) {
    for (const RECTL &r : c.rects)
      for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x) {
          // The transparent colour is a source pixel value.
          ULONG v = GetPixel(psoSrc, map.X(x + c.dx), map.Y(y + c.dy));
          // The whole pixel value is compared, before translation, so in a 32-bit source the top
          // byte has to match as well.
          if (v != iTransColor) PutPixel(c.so, x, y, XlateColor(pxlo, v));
        }
  });
}

ENGAPI BOOL APIENTRY EngGradientFill(SURFOBJ *psoDest, CLIPOBJ *pco, XLATEOBJ *pxlo, TRIVERTEX *pVertex,
                                     ULONG nVertex, PVOID pMesh, ULONG nMesh, RECTL *prclExtents,
                                     POINTL *pptlDitherOrg, ULONG ulMode) {
  (void)pptlDitherOrg;
  // A mesh of no entries is accepted, even with a null pMesh, and paints nothing.
  if (!psoDest || !pVertex || !nVertex || (nMesh && !pMesh) || !prclExtents || ulMode > GRADIENT_FILL_TRIANGLE)
    return Fail(ERROR_INVALID_PARAMETER);
  // Every mesh entry names vertices that exist.
  bool tri = ulMode == GRADIENT_FILL_TRIANGLE;
  for (ULONG i = 0; i < nMesh; ++i) {
    // The vertex numbers of an entry are consecutive ULONGs, so one pointer serves both kinds of
    // mesh. The whole mesh is checked before anything is painted; the loops below index pVertex
    // unchecked.
    const ULONG *v = tri ? &((GRADIENT_TRIANGLE *)pMesh)[i].Vertex1 : &((GRADIENT_RECT *)pMesh)[i].UpperLeft;
    for (int k = 0; k < (tri ? 3 : 2); ++k)
      if (v[k] >= nVertex) return Fail(ERROR_INVALID_PARAMETER);
  }
  return OnTarget(psoDest, pco, *prclExtents, [&](Canvas &c) {
    Colors col(pxlo, 24, FormatBits(c.so->iBitmapFormat));
    auto rgb = [](double r, double g, double b) {
      // Vertex colours have 16 bits a channel: 0x8000 gives 128, while 0xFFFF / 256 rounds to 256
      // and needs the clamp to 255.
      auto ch = [](double v) { return (ULONG)std::clamp(std::lround(v / 256.0), 0L, 255L); };
      return (ch(r) << 16) | (ch(g) << 8) | ch(b);
    };
    // Entries are painted in mesh order, so where they overlap the later one stays.
    for (ULONG m = 0; m < nMesh; ++m) {
      if (!tri) {
        const GRADIENT_RECT &g = ((GRADIENT_RECT *)pMesh)[m];
        const TRIVERTEX &a = pVertex[g.UpperLeft], &b = pVertex[g.LowerRight];
        RECTL area = Ordered(RECTL{a.x, a.y, b.x, b.y});
        bool horizontal = ulMode == GRADIENT_FILL_RECT_H;
        // Colours run from the first vertex's side to the second's.
        const TRIVERTEX &from = (horizontal ? a.x <= b.x : a.y <= b.y) ? a : b, &to = &from == &a ? b : a;
        // Kept as a double so that the division for `t` below is not a whole-number one.
        double span = horizontal ? area.right - area.left : area.bottom - area.top;
        for (const RECTL &r : c.rects) {
          RECTL part = Cut(r, RECTL{area.left - c.dx, area.top - c.dy, area.right - c.dx, area.bottom - c.dy});
          for (LONG y = part.top; y < part.bottom; ++y)
            for (LONG x = part.left; x < part.right; ++x) {
              // `t` is 0 at the first pixel and stays below 1: over a width of 4 it takes 0, 0.25,
              // 0.5 and 0.75. Red from 0 to 0xFF00 is then 32640 at the third pixel, which rounds
              // to 128.
              double t = span > 0 ? ((horizontal ? x + c.dx - area.left : y + c.dy - area.top)) / span : 0;
              PutPixel(c.so, x, y,
                       col.DstValue(rgb(from.Red + t * (to.Red - from.Red), from.Green + t * (to.Green - from.Green),
                                        from.Blue + t * (to.Blue - from.Blue))));
            }
        }
        continue;
      }
      const GRADIENT_TRIANGLE &g = ((GRADIENT_TRIANGLE *)pMesh)[m];
      const TRIVERTEX &p0 = pVertex[g.Vertex1], &p1 = pVertex[g.Vertex2], &p2 = pVertex[g.Vertex3];
      // Twice the signed area of the triangle. Its sign cancels in the weights, so the vertices
      // may run either way round; 0 means they lie on one line.
      double det = (double)(p1.x - p0.x) * (p2.y - p0.y) - (double)(p2.x - p0.x) * (p1.y - p0.y);
      if (det == 0) continue;
      LONG l = std::min({p0.x, p1.x, p2.x}), t = std::min({p0.y, p1.y, p2.y});
      LONG rr = std::max({p0.x, p1.x, p2.x}), b = std::max({p0.y, p1.y, p2.y});
      for (const RECTL &r : c.rects) {
        RECTL part = Cut(r, RECTL{l - c.dx, t - c.dy, rr - c.dx, b - c.dy});
        for (LONG y = part.top; y < part.bottom; ++y)
          for (LONG x = part.left; x < part.right; ++x) {
            // Barycentric weights of the pixel's centre.
            double px = x + c.dx + 0.5, py = y + c.dy + 0.5;
            // For (0,0), (4,0), (0,4) det is 16. Pixel (1,0) has its centre at (1.5, 0.5), so w1 =
            // 6 / 16 = 0.375, w2 = 2 / 16 = 0.125 and w0 = 0.5.
            double w1 = ((px - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (py - p0.y)) / det;
            double w2 = ((p1.x - p0.x) * (py - p0.y) - (px - p0.x) * (p1.y - p0.y)) / det;
            double w0 = 1 - w1 - w2;
            // A weight of 0 counts as inside, so a centre exactly on an edge shared by two
            // triangles is painted by both.
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            PutPixel(c.so, x, y,
                     col.DstValue(rgb(w0 * p0.Red + w1 * p1.Red + w2 * p2.Red,
                                      w0 * p0.Green + w1 * p1.Green + w2 * p2.Green,
                                      w0 * p0.Blue + w1 * p1.Blue + w2 * p2.Blue)));
          }
      }
    }
  });
}

// pptfx: the target's points of the source rectangle's top left, top right and bottom left
// corners (28.4 fixed point). A mask pixel 0 leaves the target as it was.
ENGAPI BOOL APIENTRY EngPlgBlt(SURFOBJ *psoTrg, SURFOBJ *psoSrc, SURFOBJ *psoMsk, CLIPOBJ *pco, XLATEOBJ *pxlo,
                               COLORADJUSTMENT *pca, POINTL *pptlBrushOrg, POINTFIX *pptfx, RECTL *prcl,
                               POINTL *pptl, ULONG iMode) {
  (void)pca;
  (void)pptlBrushOrg;
  // iMode is checked for its range only; the sampling below is the same for each mode.
  if (!psoTrg || !pptfx || !SourceOk(psoSrc, prcl) || iMode < BLACKONWHITE || iMode > HALFTONE ||
      (psoMsk && (!IsDrawable(psoMsk) || psoMsk->iBitmapFormat != BMF_1BPP)))
    return Fail(ERROR_INVALID_PARAMETER);
  double x0 = pptfx[0].x / 16.0, y0 = pptfx[0].y / 16.0;
  double ux = pptfx[1].x / 16.0 - x0, uy = pptfx[1].y / 16.0 - y0;  // along the source's rows
  double vx = pptfx[2].x / 16.0 - x0, vy = pptfx[2].y / 16.0 - y0;  // down its columns
  double det = ux * vy - vx * uy;
  // The three points lie on one line, so there is no area to paint and the call succeeds.
  if (det == 0) return TRUE;
  // The fourth corner follows from the other three. The bounds need all four, since the
  // parallelogram may lean either way.
  double xs[] = {x0, x0 + ux, x0 + vx, x0 + ux + vx}, ys[] = {y0, y0 + uy, y0 + vy, y0 + uy + vy};
  auto lo = [](double *v) { return std::floor(*std::min_element(v, v + 4)); };
  auto hi = [](double *v) { return std::ceil(*std::max_element(v, v + 4)); };
  const double kLimit = 2147483647.0;
  // Checked before the casts below, because converting a double that a LONG cannot hold is
  // undefined.
  if (lo(xs) < -kLimit || lo(ys) < -kLimit || hi(xs) > kLimit || hi(ys) > kLimit) return Fail(ERROR_INVALID_PARAMETER);
  RECTL area = {(LONG)lo(xs), (LONG)lo(ys), (LONG)hi(xs), (LONG)hi(ys)};
  LONG sw = prcl->right - prcl->left, sh = prcl->bottom - prcl->top;
  POINTL mo = pptl ? *pptl : POINTL{0, 0};
  return OnTarget(psoTrg, pco, area, [&](Canvas &c) {
    for (const RECTL &r : c.rects)
      for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x) {
          double px = x + c.dx + 0.5 - x0, py = y + c.dy + 0.5 - y0;
          // Solves (px, py) = u * (ux, uy) + v * (vx, vy). With sides (8,0) and (0,4) at the
          // origin, pixel (2,1) gives u = 2.5 * 4 / 32 = 0.3125 and v = 8 * 1.5 / 32 = 0.375; a
          // source 16 wide is read at column 5.
          double u = (px * vy - vx * py) / det, v = (ux * py - px * uy) / det;
          // The far edges are left out, so a centre on an edge shared by two parallelograms laid
          // side by side is not painted twice.
          if (u < 0 || v < 0 || u >= 1 || v >= 1) continue;
          // `u` just below 1 may round up to sw when multiplied; the minimum keeps the read inside
          // the source rectangle.
          LONG sx = std::min<LONG>((LONG)(u * sw), sw - 1), sy = std::min<LONG>((LONG)(v * sh), sh - 1);
          if (psoMsk) {
            // The sums are 64-bit because pptl may hold large values. A position outside the mask
            // counts as a mask pixel of 0.
            int64_t mx = (int64_t)mo.x + sx, my = (int64_t)mo.y + sy;
            if (mx < 0 || my < 0 || mx >= psoMsk->sizlBitmap.cx || my >= psoMsk->sizlBitmap.cy ||
                !GetPixel(psoMsk, (LONG)mx, (LONG)my))
              continue;
          }
          PutPixel(c.so, x, y, XlateColor(pxlo, GetPixel(psoSrc, prcl->left + sx, prcl->top + sy)));
        }
  });
}
