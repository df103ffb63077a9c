// The engine's path drawing: fills under the alternate and winding rules, cosmetic (one-pixel)
// and geometric (wide) strokes with caps, joins and dash styles. On a bitmap the engine draws
// through the clip; on a library's device surface through a temporary bitmap (eng_target.h).
//
// Caveats: a pixel is filled when its centre lies inside the path; Bezier curves are flattened
// into short lines; a geometric pen's width is scaled by the transform's mean scale (an
// anisotropic transform gives a round pen, not an elliptic one); cosmetic style entries count
// pixels.
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gdi32/eng_target.h"
#include "platform/internal/engine.h"
#include "windows.h"
#include "winddi.h"

namespace plat::eng {

namespace {

using Pt = std::pair<double, double>;
using Poly = std::vector<Pt>;

constexpr double kPi = 3.14159265358979323846;

bool Fail(DWORD err) {
  SetLastError(err);
  return false;
}

// Makes a polygon counter-clockwise in device space (positive area), so that a union of
// polygons under the winding rule never cancels.
void Orient(Poly &p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.first * v.second - v.first * u.second;
  }
  if (a < 0) std::reverse(p.begin(), p.end());
}

Poly Circle(Pt c, double r) {
  int n = std::clamp((int)(r * 2), 8, 128);
  Poly p;
  for (int i = 0; i < n; ++i)
    p.push_back({c.first + r * std::cos(2 * kPi * i / n), c.second + r * std::sin(2 * kPi * i / n)});
  return p;
}

// Splits a polyline into its "on" pieces by a dash pattern of lengths (first entry drawn
// unless startGap).
std::vector<Poly> Dash(const Poly &line, const std::vector<double> &pattern, bool startGap) {
  std::vector<Poly> out;
  double total = 0;
  for (double d : pattern) total += d;
  double length = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i)
    length += std::hypot(line[i + 1].first - line[i].first, line[i + 1].second - line[i].second);
  // A pattern too fine for the line's length (more than a million dashes) draws it solid.
  if (pattern.empty() || total <= 0 || length / total > 1e6) {
    out.push_back(line);
    return out;
  }
  size_t k = 0;
  double left = pattern[0];
  bool on = !startGap;
  Poly cur;
  if (on) cur.push_back(line[0]);
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    Pt a = line[i], b = line[i + 1];
    double len = std::hypot(b.first - a.first, b.second - a.second), pos = 0;
    while (len - pos > left) {
      pos += left;
      Pt m{a.first + (b.first - a.first) * pos / len, a.second + (b.second - a.second) * pos / len};
      if (on) {
        cur.push_back(m);
        out.push_back(cur);
        cur.clear();
      } else {
        cur.push_back(m);
      }
      on = !on;
      k = (k + 1) % pattern.size();
      left = pattern[k];
      if (left <= 0) left = 1e-9;
    }
    left -= len - pos;
    if (on) cur.push_back(b);
  }
  if (on && cur.size() > 1) out.push_back(cur);
  return out;
}

// The polygons covered by a wide pen of half width h along a polyline.
void WideLine(const Poly &line, bool closed, double h, const LINEATTRS &la, std::vector<Poly> &out) {
  Poly pts;
  for (const Pt &p : line)
    if (pts.empty() || std::hypot(p.first - pts.back().first, p.second - pts.back().second) > 1e-9) pts.push_back(p);
  if (closed && pts.size() > 2 &&
      std::hypot(pts.front().first - pts.back().first, pts.front().second - pts.back().second) < 1e-9)
    pts.pop_back();
  if (pts.size() == 1) {
    if (la.iEndCap == ENDCAP_ROUND) out.push_back(Circle(pts[0], h));
    else if (la.iEndCap == ENDCAP_SQUARE)
      out.push_back({{pts[0].first - h, pts[0].second - h}, {pts[0].first + h, pts[0].second - h},
                     {pts[0].first + h, pts[0].second + h}, {pts[0].first - h, pts[0].second + h}});
    return;
  }
  size_t n = pts.size(), segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    Pt a = pts[i], b = pts[(i + 1) % n];
    double dx = b.first - a.first, dy = b.second - a.second, len = std::hypot(dx, dy);
    double ux = dx / len, uy = dy / len, nx = -uy * h, ny = ux * h;
    double ea = 0, eb = 0;
    if (!closed && la.iEndCap == ENDCAP_SQUARE) {
      if (i == 0) ea = h;
      if (i == segs - 1) eb = h;
    }
    Pt a2{a.first - ux * ea, a.second - uy * ea}, b2{b.first + ux * eb, b.second + uy * eb};
    out.push_back({{a2.first + nx, a2.second + ny}, {b2.first + nx, b2.second + ny},
                   {b2.first - nx, b2.second - ny}, {a2.first - nx, a2.second - ny}});
  }
  if (!closed && la.iEndCap == ENDCAP_ROUND) {
    out.push_back(Circle(pts.front(), h));
    out.push_back(Circle(pts.back(), h));
  }
  // Joins at inner vertices (every vertex of a closed figure).
  for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
    Pt p = pts[i], a = pts[(i + n - 1) % n], b = pts[(i + 1) % n];
    if (la.iJoin == JOIN_ROUND) {
      out.push_back(Circle(p, h));
      continue;
    }
    double d1x = p.first - a.first, d1y = p.second - a.second, l1 = std::hypot(d1x, d1y);
    double d2x = b.first - p.first, d2y = b.second - p.second, l2 = std::hypot(d2x, d2y);
    d1x /= l1, d1y /= l1, d2x /= l2, d2y /= l2;
    double cross = d1x * d2y - d1y * d2x;
    if (std::fabs(cross) < 1e-12) continue;
    // The outer side of the turn.
    double s = cross > 0 ? -1 : 1;
    Pt o1{p.first - d1y * h * s, p.second + d1x * h * s}, o2{p.first - d2y * h * s, p.second + d2x * h * s};
    double cosT = std::clamp(d1x * d2x + d1y * d2y, -1.0, 1.0);
    double miter = 1 / std::sqrt(std::max(1e-12, (1 + cosT) / 2));  // miter length / half width
    double limit = la.eMiterLimit > 1 ? la.eMiterLimit : 10;
    if (la.iJoin == JOIN_MITER && miter <= limit) {
      double mx = (o1.first + o2.first) / 2 - p.first, my = (o1.second + o2.second) / 2 - p.second;
      double ml = std::hypot(mx, my);
      Pt tip{p.first + mx / ml * h * miter, p.second + my / ml * h * miter};
      out.push_back({p, o1, tip, o2});
    } else {
      out.push_back({p, o1, o2});
    }
  }
}

// Cosmetic line pixels from a to b inside the bitmap `size`, the end pixel left out unless
// `last`. Only the part of the line over the bitmap is walked.
void ThinLine(Pt a, Pt b, bool last, const SIZEL &size, std::vector<std::pair<LONG, LONG>> &pix) {
  double x0 = std::floor(a.first), y0 = std::floor(a.second), x1 = std::floor(b.first), y1 = std::floor(b.second);
  double dx = x1 - x0, dy = y1 - y0;
  double steps = std::max(std::fabs(dx), std::fabs(dy));
  double t0 = 0, t1 = 1;
  // Liang-Barsky against the bitmap widened by a pixel.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 + 1, size.cx - x0, y0 + 1, size.cy - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
  }
  if (t0 > t1) return;
  long first = (long)std::floor(t0 * steps), end = (long)std::ceil(t1 * steps) + 1;
  long n = (long)steps + (last ? 1 : 0);  // a line of no length lights nothing, as its end is left out
  for (long i = std::max(0L, first); i < std::min(n, end); ++i) {
    double t = steps ? i / steps : 0;
    LONG x = (LONG)std::lround(x0 + dx * t), y = (LONG)std::lround(y0 + dy * t);
    if (x >= 0 && y >= 0 && x < size.cx && y < size.cy) pix.push_back({x, y});
  }
}

// A surface the path calls draw on: an engine bitmap or a library's device surface.
bool IsTarget(SURFOBJ *pso) { return pso && (IsDrawable(pso) || (SurfaceOf(pso) && pso->iType == STYPE_DEVICE)); }

// Paints `spans` (target pixels) with brush `pbo` through the clip, on whichever surface.
bool PaintSpans(SURFOBJ *pso, const std::vector<Span> &spans, CLIPOBJ *pco, BRUSHOBJ *pbo, const POINTL *org,
                ULONG rop) {
  if (spans.empty()) return true;
  RECTL area = {spans[0].x0, spans[0].y, spans[0].x1, spans[0].y + 1};
  for (const Span &q : spans) {
    area.left = std::min(area.left, q.x0);
    area.right = std::max(area.right, q.x1);
    area.top = std::min(area.top, q.y);
    area.bottom = std::max(area.bottom, q.y + 1);
  }
  const bool usesPattern = RopUsesPattern(rop);
  const ULONG mask = PixelMask(pso);
  return target::OnTarget(pso, pco, area, [&](target::Canvas &c) {
    BrushSampler brush;
    POINTL o = {(LONG)((org ? (int64_t)org->x : 0) - c.dx), (LONG)((org ? (int64_t)org->y : 0) - c.dy)};
    if (usesPattern) BrushSample(pbo, &o, brush);
    // A solid colour on 32 bits a pixel is written a run at a time.
    SolidRop solid;
    const bool inPlace = solid.Make(c.so, rop, brush);
    for (const Span &q : spans)
      for (const RECTL &r : c.rects) {
        LONG y = q.y - c.dy;
        if (y < r.top || y >= r.bottom) continue;
        LONG x0 = std::max(q.x0 - c.dx, r.left), x1 = std::min(q.x1 - c.dx, r.right);
        if (inPlace) {
          if (x0 < x1) solid.Row(c.so, y, x0, x1);
          continue;
        }
        for (LONG x = x0; x < x1; ++x)
          PutPixel(c.so, x, y, Rop3(rop, brush.At(x, y), 0, GetPixel(c.so, x, y)) & mask);
      }
  });
}

// The spans of the small paths filled and stroked with a cosmetic pen last, by all they depend
// on: the path's points, the operation (`op`: the fill rule, or the pen's line flags), the style
// entries and the bitmap's size. A window draws the same shapes paint after paint (a radio
// button's circle): they are flattened and scanned once. Larger paths (a page's drawings) are
// neither kept nor looked for.
class SpanMemo {
 public:
  template <class Make>
  std::shared_ptr<const std::vector<Span>> Get(const Path &p, ULONG op, const std::vector<LONG> &style, SIZEL size,
                                               Make make) {
    size_t points = 0;
    for (const SubPath &sub : p.subs) points += sub.pts.size();
    if (points > kMostPoints || style.size() > kMostPoints) return std::make_shared<const std::vector<Span>>(make());
    {
      std::lock_guard<std::mutex> g(lock_);
      for (const Entry &e : entries_)
        if (e.spans && e.op == op && e.size.cx == size.cx && e.size.cy == size.cy && e.style == style &&
            Same(e.subs, p.subs))
          return e.spans;
    }
    auto spans = std::make_shared<const std::vector<Span>>(make());
    if (spans->size() > kMostSpans) return spans;
    std::lock_guard<std::mutex> g(lock_);
    Entry &e = entries_[next_];
    next_ = (next_ + 1) % kKept;
    e = Entry{p.subs, op, style, size, spans};
    return spans;
  }

 private:
  static constexpr size_t kKept = 8, kMostPoints = 256, kMostSpans = 4096;
  struct Entry {
    std::vector<SubPath> subs;
    ULONG op = 0;
    std::vector<LONG> style;
    SIZEL size{};
    std::shared_ptr<const std::vector<Span>> spans;
  };
  static bool Same(const std::vector<SubPath> &a, const std::vector<SubPath> &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      const SubPath &x = a[i], &y = b[i];
      if (x.closed != y.closed || x.pts.size() != y.pts.size() || x.bezier != y.bezier) return false;
      for (size_t k = 0; k < x.pts.size(); ++k)
        if (x.pts[k].x != y.pts[k].x || x.pts[k].y != y.pts[k].y) return false;
    }
    return true;
  }
  std::mutex lock_;
  Entry entries_[kKept];
  size_t next_ = 0;
};

// Never destroyed: paths may be drawn at exit.
SpanMemo &Memo() {
  static SpanMemo *memo = new SpanMemo;
  return *memo;
}

bool StrokeWorker(SURFOBJ *pso, PATHOBJ *ppo, CLIPOBJ *pco, XFORMOBJ *pxo, BRUSHOBJ *pbo, POINTL *org,
                  LINEATTRS *la, MIX mix) {
  Path *p = PathOf(ppo);
  if (!IsTarget(pso) || !p || !pbo || !la) return Fail(ERROR_INVALID_PARAMETER);
  ULONG rop = Rop3FromMix(mix & 0xFF);
  std::vector<Span> spans;
  if (la->fl & LA_GEOMETRIC) {
    const auto polys = Flatten(*p);
    double scale = 1;
    if (Xform *x = XformOf(pxo)) scale = std::sqrt(std::fabs((double)x->m.eM11 * x->m.eM22 - (double)x->m.eM12 * x->m.eM21));
    double h = std::max(0.5, la->elWidth.e * scale / 2);
    std::vector<double> pattern;
    if ((la->fl & LA_STYLED) && la->pstyle)
      for (ULONG i = 0; i < la->cstyle && i < 1024; ++i) pattern.push_back(la->pstyle[i].e * scale);
    std::vector<Poly> shapes;
    for (size_t i = 0; i < polys.size(); ++i) {
      Poly line = polys[i];
      bool closed = p->subs[i].closed;
      if (pattern.empty()) {
        WideLine(line, closed, h, *la, shapes);
        continue;
      }
      if (closed) line.push_back(line.front());
      for (const Poly &piece : Dash(line, pattern, la->fl & LA_STARTGAP)) WideLine(piece, false, h, *la, shapes);
    }
    for (Poly &s : shapes) Orient(s);
    spans = PolygonSpans(shapes, true, pso->sizlBitmap);
  } else {
    std::vector<LONG> style;
    if (!(la->fl & LA_ALTERNATE) && (la->fl & LA_STYLED) && la->pstyle)
      for (ULONG i = 0; i < la->cstyle && i < 1024; ++i) style.push_back(la->pstyle[i].l);
    const ULONG op = 2 | (la->fl & (LA_ALTERNATE | LA_STYLED | LA_STARTGAP)) << 2;
    auto thin = Memo().Get(*p, op, style, pso->sizlBitmap, [&] {
      std::vector<Span> out;
      std::vector<std::pair<LONG, LONG>> pix;
      std::vector<double> pattern;
      if (la->fl & LA_ALTERNATE) pattern = {1, 1};
      else
        for (LONG l : style) pattern.push_back(std::max<LONG>(0, l));
      const auto polys = Flatten(*p);
      for (size_t i = 0; i < polys.size(); ++i) {
        Poly line = polys[i];
        if (p->subs[i].closed) line.push_back(line.front());
        std::vector<Poly> pieces =
            pattern.empty() ? std::vector<Poly>{line} : Dash(line, pattern, la->fl & LA_STARTGAP);
        for (const Poly &piece : pieces)
          for (size_t k = 0; k + 1 < piece.size(); ++k) ThinLine(piece[k], piece[k + 1], false, pso->sizlBitmap, pix);
      }
      for (auto &q : pix) out.push_back({q.second, q.first, q.first + 1});
      return out;
    });
    return PaintSpans(pso, *thin, pco, pbo, org, rop);
  }
  return PaintSpans(pso, spans, pco, pbo, org, rop);
}

bool FillWorker(SURFOBJ *pso, PATHOBJ *ppo, CLIPOBJ *pco, BRUSHOBJ *pbo, POINTL *org, MIX mix, FLONG fl) {
  Path *p = PathOf(ppo);
  if (!IsTarget(pso) || !p || !pbo) return Fail(ERROR_INVALID_PARAMETER);
  const bool winding = (fl & FP_WINDINGMODE) != 0;
  auto spans = Memo().Get(*p, winding ? 1 : 0, {}, pso->sizlBitmap,
                          [&] { return PolygonSpans(Flatten(*p), winding, pso->sizlBitmap); });
  return PaintSpans(pso, *spans, pco, pbo, org, Rop3FromMix(mix & 0xFF));
}

}  // namespace

std::vector<Span> PolygonSpans(const std::vector<std::vector<std::pair<double, double>>> &polys, bool winding,
                               const SIZEL &size) {
  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  size_t corners = 0;
  for (const auto &poly : polys) corners += poly.size();
  edges.reserve(corners);
  double minY = 1e300, maxY = -1e300;
  for (const auto &poly : polys)
    for (size_t i = 0; i < poly.size(); ++i) {
      Pt a = poly[i], b = poly[(i + 1) % poly.size()];
      if (a.second == b.second) continue;
      int dir = b.second > a.second ? 1 : -1;
      if (dir < 0) std::swap(a, b);
      edges.push_back({a.first, a.second, b.first, b.second, dir});
      minY = std::min(minY, a.second);
      maxY = std::max(maxY, b.second);
    }
  std::vector<Span> out;
  if (edges.empty()) return out;
  LONG y0 = (LONG)std::max(0.0, std::floor(minY)), y1 = (LONG)std::min<double>(size.cy, std::ceil(maxY));
  std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.y0 < b.y0; });
  std::vector<std::pair<double, int>> xs;
  for (LONG y = y0; y < y1; ++y) {
    double yc = y + 0.5;
    xs.clear();
    for (const Edge &e : edges) {
      if (e.y0 > yc) break;
      if (yc >= e.y1) continue;
      xs.push_back({e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
    }
    std::sort(xs.begin(), xs.end());
    int count = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      count += winding ? xs[i].second : 1;
      bool inside = winding ? count != 0 : (count & 1);
      if (!inside) continue;
      double xa = std::ceil(xs[i].first - 0.5), xb = std::ceil(xs[i + 1].first - 0.5);
      xa = std::max(xa, 0.0);
      xb = std::min<double>(xb, size.cx);
      if (xa < xb) {
        if (!out.empty() && out.back().y == y && out.back().x1 >= (LONG)xa)
          out.back().x1 = std::max(out.back().x1, (LONG)xb);
        else
          out.push_back({y, (LONG)xa, (LONG)xb});
      }
    }
  }
  return out;
}

}  // namespace plat::eng

using namespace plat::eng;

ENGAPI BOOL APIENTRY EngStrokePath(SURFOBJ *pso, PATHOBJ *ppo, CLIPOBJ *pco, XFORMOBJ *pxo, BRUSHOBJ *pbo,
                                   POINTL *pptlBrushOrg, LINEATTRS *plineattrs, MIX mix) {
  return StrokeWorker(pso, ppo, pco, pxo, pbo, pptlBrushOrg, plineattrs, mix);
}

ENGAPI BOOL APIENTRY EngFillPath(SURFOBJ *pso, PATHOBJ *ppo, CLIPOBJ *pco, BRUSHOBJ *pbo, POINTL *pptlBrushOrg,
                                 MIX mix, FLONG flOptions) {
  return FillWorker(pso, ppo, pco, pbo, pptlBrushOrg, mix, flOptions);
}

ENGAPI BOOL APIENTRY EngStrokeAndFillPath(SURFOBJ *pso, PATHOBJ *ppo, CLIPOBJ *pco, XFORMOBJ *pxo,
                                          BRUSHOBJ *pboStroke, LINEATTRS *plineattrs, BRUSHOBJ *pboFill,
                                          POINTL *pptlBrushOrg, MIX mixFill, FLONG flOptions) {
  return FillWorker(pso, ppo, pco, pboFill, pptlBrushOrg, mixFill, flOptions) &&
         StrokeWorker(pso, ppo, pco, pxo, pboStroke, pptlBrushOrg, plineattrs, mixFill);
}
