// The engine's cosmetic lines and region paints: EngLineTo, EngPaint, the clip-line enumeration
// of a path (PATHOBJ_vEnumStartClipLines, PATHOBJ_bEnumClipLines) and transforms as floats
// (XFORMOBJ_iGetFloatObjXform).
//
// A cosmetic line lights, for i = 0 ... n - 1 with n the larger of its pixel extents, the pixel
// nearest to its start pixel plus i/n of the way (its end pixel left out), as the engine's
// strokes draw it; the clip lines give the runs of those i whose pixels the clip lets through.
//
// Caveats: Béziers are flattened before their lines are enumerated; the style state handed back
// is the one of the line attributes (styles do not advance along the runs).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/internal/engine.h"
#include "windows.h"
#include "winddi.h"

namespace plat::eng {

struct ClipLines {
  struct Line {
    POINTFIX a, b;
    std::vector<RUN> runs;
  };
  std::vector<Line> lines;
  size_t line = 0, run = 0;
  LONG styleState = 0;
};

namespace {

bool Fail(DWORD err) {
  SetLastError(err);
  return false;
}

// The runs of pixels of the line a -> b (device units) that lie inside `rects`.
std::vector<RUN> Runs(std::pair<double, double> a, std::pair<double, double> b, const std::vector<RECTL> &rects,
                      const SIZEL &size) {
  std::vector<RUN> out;
  double x0 = std::floor(a.first), y0 = std::floor(a.second), x1 = std::floor(b.first), y1 = std::floor(b.second);
  double dx = x1 - x0, dy = y1 - y0, steps = std::max(std::fabs(dx), std::fabs(dy));
  if (steps == 0 || rects.empty()) return out;
  // Only the part of the line over the surface (widened by a pixel) is walked.
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 + 1, size.cx - x0, y0 + 1, size.cy - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return out;
      continue;
    }
    double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
  }
  if (t0 > t1) return out;
  long first = std::max(0L, (long)std::floor(t0 * steps)), end = std::min((long)steps, (long)std::ceil(t1 * steps) + 1);
  for (long i = first; i < end; ++i) {
    LONG x = (LONG)std::lround(x0 + dx * i / steps), y = (LONG)std::lround(y0 + dy * i / steps);
    bool in = false;
    for (const RECTL &r : rects)
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
        in = true;
        break;
      }
    if (!in) continue;
    if (!out.empty() && out.back().iStop == i - 1) out.back().iStop = i;
    else out.push_back({(LONG)i, (LONG)i});
  }
  return out;
}

}  // namespace

}  // namespace plat::eng

using namespace plat::eng;

ENGAPI ULONG APIENTRY XFORMOBJ_iGetFloatObjXform(XFORMOBJ *pxo, FLOATOBJ_XFORM *pxfo) {
  XFORML m;
  ULONG kind = XFORMOBJ_iGetXform(pxo, &m);
  if (kind == DDI_ERROR) return DDI_ERROR;
  if (pxfo) *pxfo = {m.eM11, m.eM12, m.eM21, m.eM22, m.eDx, m.eDy};
  return kind;
}

ENGAPI VOID APIENTRY PATHOBJ_vEnumStartClipLines(PATHOBJ *ppo, CLIPOBJ *pco, SURFOBJ *pso, LINEATTRS *pla) {
  Path *p = PathOf(ppo);
  if (!p) return;
  auto e = std::make_shared<ClipLines>();
  p->clipLines = e;
  if (!pso || !SurfaceOf(pso)) return;
  e->styleState = pla ? pla->elStyleState.l : 0;
  const RECTL all = {0, 0, pso->sizlBitmap.cx, pso->sizlBitmap.cy};
  std::vector<RECTL> rects = ClipRects(pco, all, pso);
  auto polys = Flatten(*p);
  for (size_t k = 0; k < polys.size() && k < p->subs.size(); ++k) {
    std::vector<std::pair<double, double>> line = polys[k];
    if (p->subs[k].closed && line.size() > 1) line.push_back(line.front());
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      ClipLines::Line l;
      l.a = {(FIX)std::lround(line[i].first * 16), (FIX)std::lround(line[i].second * 16)};
      l.b = {(FIX)std::lround(line[i + 1].first * 16), (FIX)std::lround(line[i + 1].second * 16)};
      l.runs = Runs(line[i], line[i + 1], rects, pso->sizlBitmap);
      if (!l.runs.empty()) e->lines.push_back(std::move(l));
    }
  }
}

// One line a call: its end points and as many of its runs as `cb` bytes hold (the rest come
// with the same line at the next call). FALSE after the last.
ENGAPI BOOL APIENTRY PATHOBJ_bEnumClipLines(PATHOBJ *ppo, ULONG cb, CLIPLINE *pcl) {
  Path *p = PathOf(ppo);
  if (!p || !pcl || cb < sizeof(CLIPLINE)) return FALSE;
  pcl->c = 0;
  ClipLines *e = p->clipLines.get();
  if (!e || e->line >= e->lines.size()) return FALSE;
  const ClipLines::Line &l = e->lines[e->line];
  const size_t room = (cb - offsetof(CLIPLINE, arun)) / sizeof(RUN);
  size_t n = std::min(room, l.runs.size() - e->run);
  pcl->ptfxA = l.a;
  pcl->ptfxB = l.b;
  pcl->lStyleState = e->styleState;
  for (size_t i = 0; i < n; ++i) pcl->arun[i] = l.runs[e->run + i];
  pcl->c = (ULONG)n;
  e->run += n;
  if (e->run >= l.runs.size()) {
    ++e->line;
    e->run = 0;
  }
  return e->line < e->lines.size();
}

ENGAPI BOOL APIENTRY EngLineTo(SURFOBJ *pso, CLIPOBJ *pco, BRUSHOBJ *pbo, LONG x1, LONG y1, LONG x2, LONG y2,
                               RECTL *prclBounds, MIX mix) {
  (void)prclBounds;  // a hint of the line's bounds; the engine works them out itself
  if (!pso || !pbo) return Fail(ERROR_INVALID_PARAMETER);
  // Lines reach 2^27 pixels at most, as 28.4 numbers hold.
  const LONG kMax = 0x7FFFFFF;
  for (LONG v : {x1, y1, x2, y2})
    if (v > kMax || v < -kMax) return Fail(ERROR_INVALID_PARAMETER);
  PATHOBJ *ppo = EngCreatePath();
  if (!ppo) return FALSE;
  POINTFIX to = {LTOFX(x2), LTOFX(y2)};
  BOOL ok = PATHOBJ_bMoveTo(ppo, POINTFIX{LTOFX(x1), LTOFX(y1)}) && PATHOBJ_bPolyLineTo(ppo, &to, 1);
  LINEATTRS la = {};
  la.elWidth.l = 1;
  POINTL org = {0, 0};
  if (ok) ok = EngStrokePath(pso, ppo, pco, nullptr, pbo, &org, &la, mix);
  EngDeletePath(ppo);
  return ok;
}

// Paints the whole clip region with the brush.
ENGAPI BOOL APIENTRY EngPaint(SURFOBJ *pso, CLIPOBJ *pco, BRUSHOBJ *pbo, POINTL *pptlBrushOrg, MIX mix) {
  if (!pso || !pco || !pbo || !ClipOf(pco)) return Fail(ERROR_INVALID_PARAMETER);
  PATHOBJ *ppo = CLIPOBJ_ppoGetPath(pco);
  if (!ppo) return Fail(ERROR_NOT_ENOUGH_MEMORY);
  BOOL ok = EngFillPath(pso, ppo, pco, pbo, pptlBrushOrg, mix, FP_ALTERNATEMODE);
  EngDeletePath(ppo);
  return ok;
}
