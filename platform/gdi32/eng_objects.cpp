// Engine objects handed to graphics libraries: clip regions with their enumeration, paths with
// their walk, brushes with their realisation by the library, and transforms.
//
// Caveats: a clip region's path is the outline of each rectangle.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/internal/engine.h"
#include "windows.h"
#include "winddi.h"
#include "zeptsim/engine.h"

namespace plat::eng {

namespace {

// The registries know the live objects by address. The lookups below consult them before casting,
// so a pointer that was never added, or has been removed, gives null.
Registry<Clip> gClips;
Registry<Path> gPaths;
Registry<Brush> gBrushes;
Registry<Xform> gXforms;

// Splits overlapping rectangles into disjoint bands: every y interval between distinct edges
// holds the union of the x intervals that cover it.
std::vector<RECTL> Disjoint(const RECTL *rects, ULONG count) {
  // Example: {0,0,10,10} and {5,5,15,15} have the edges 0, 5, 10, 15 and give {0,0,10,5},
  // {0,5,15,10} and {5,10,15,15}.
  std::vector<LONG> ys;
  for (ULONG i = 0; i < count; ++i)
    if (!Empty(rects[i])) ys.push_back(rects[i].top), ys.push_back(rects[i].bottom);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<RECTL> out;
  for (size_t k = 0; k + 1 < ys.size(); ++k) {
    std::vector<std::pair<LONG, LONG>> xs;
    // Band edges are neighbouring values of the sorted edges, so a rectangle covers a band in full
    // height or not at all.
    for (ULONG i = 0; i < count; ++i)
      if (!Empty(rects[i]) && rects[i].top <= ys[k] && rects[i].bottom >= ys[k + 1])
        xs.push_back({rects[i].left, rects[i].right});
    std::sort(xs.begin(), xs.end());
    for (size_t j = 0; j < xs.size();) {
      LONG l = xs[j].first, r = xs[j].second;
      // The comparison with <= also joins intervals that only touch: 0 to 5 and 5 to 9 become 0 to
      // 9.
      for (++j; j < xs.size() && xs[j].first <= r; ++j) r = std::max(r, xs[j].second);
      out.push_back({l, ys[k], r, ys[k + 1]});
    }
  }
  return out;
}

}  // namespace

// The cast relies on the CLIPOBJ standing at the start of Clip; the path, brush and transform
// lookups rely on the same layout. Moving that member would break them.
Clip *ClipOf(CLIPOBJ *co) { return gClips.Has(co) ? reinterpret_cast<Clip *>(co) : nullptr; }
Path *PathOf(PATHOBJ *po) { return gPaths.Has(po) ? reinterpret_cast<Path *>(po) : nullptr; }
Brush *BrushOf(BRUSHOBJ *bo) { return gBrushes.Has(bo) ? reinterpret_cast<Brush *>(bo) : nullptr; }
Xform *XformOf(XFORMOBJ *xo) { return gXforms.Has(xo) ? reinterpret_cast<Xform *>(xo) : nullptr; }

// Returns null when memory runs out and leaves the last error alone; EngCreatePath sets it.
Path *NewPath() {
  Path *p = new (std::nothrow) Path;
  if (p) gPaths.Add(p);
  return p;
}

Xform *NewXform(const XFORML &m) {
  Xform *x = new (std::nothrow) Xform;
  if (!x) return nullptr;
  x->m = m;
  gXforms.Add(x);
  return x;
}

namespace {

// What `region` lets through of `target`: how many of its rectangles meet it, the first part
// and the bounds of all parts.
struct Through {
  size_t count = 0;
  RECTL first{}, bounds{};
};

// Works on the parts cut to the target, so `bounds` never reaches outside it. With a count of 0
// both rectangles stay zero.
Through Pass(const RECTL *region, size_t count, const RECTL &target) {
  Through t;
  for (size_t k = 0; k < count; ++k) {
    RECTL i = Cut(region[k], target);
    if (Empty(i)) continue;
    if (!t.count++) {
      t.first = t.bounds = i;
    } else {
      t.bounds = Join(t.bounds, i);
    }
  }
  return t;
}

// Describes the clip of a drawing into `target` through `region` (MakeClip's rules) in `c`.
void Describe(Clip &c, const RECTL *region, size_t count, const RECTL &target, ULONG uniq, const Through &t) {
  CLIPOBJ *co = &c.co;
  co->iUniq = uniq;
  co->iMode = TC_RECTANGLES;
  // Counts the rectangles that meet the target, not those of the region. For target {0,0,100,50},
  // a region {0,0,200,200} cuts to the whole target and is trivial, while {10,0,200,200} leaves
  // {10,0,100,50} and is DC_RECT.
  if (t.count == 1) {
    const RECTL &p = t.first;
    bool whole = p.left == target.left && p.top == target.top && p.right == target.right && p.bottom == target.bottom;
    co->iDComplexity = whole ? DC_TRIVIAL : DC_RECT;
    co->iFComplexity = FC_RECT;
    co->rclBounds = p;
    c.rects.clear();  // a clip of one rectangle is its bounds
    return;
  }
  co->iDComplexity = DC_COMPLEX;
  // Goes by the size of the whole region, since that is what `rects` receives, and not by how many
  // rectangles meet the target.
  co->iFComplexity = count <= 4 ? FC_RECT4 : FC_COMPLEX;
  co->rclBounds = t.bounds;
  // The rectangles are stored uncut and may reach beyond rclBounds; an enumeration with bAll hands
  // out the ones outside it too.
  c.rects.assign(region, region + count);
}

}  // namespace

// A null result has two meanings, told apart by `visible`: false when nothing of the target shows,
// true when the clip could not be allocated.
CLIPOBJ *MakeClip(const RECTL *region, size_t count, const RECTL &target, ULONG uniq, bool &visible) {
  const Through t = Pass(region, count, target);
  visible = t.count != 0;
  if (!visible) return nullptr;
  CLIPOBJ *co = EngCreateClip();
  if (!co) return nullptr;
  Describe(*reinterpret_cast<Clip *>(co), region, count, target, uniq, t);
  return co;
}

// Follows MakeClip's rules but reuses the clip inside this object, so null means only that nothing
// shows. The next visible Set overwrites what an earlier pointer describes, and the pointer ends
// with this object.
CLIPOBJ *CallClipObject::Set(const RECTL *region, size_t count, const RECTL &target, ULONG uniq, bool &visible) {
  const Through t = Pass(region, count, target);
  visible = t.count != 0;
  if (!visible) return nullptr;
  if (!live_) {
    // A held clip is refused by EngDeleteClip. That matters because c_ is a member of this object
    // and must not be passed to delete.
    c_.held = true;  // Describe below fills in every field a library reads
    gClips.Add(&c_);
    live_ = true;
  }
  Describe(c_, region, count, target, uniq, t);
  return &c_.co;
}

CallClipObject::~CallClipObject() {
  // The clip was registered only if some Set call found a visible part. It has to leave the
  // registry before its memory goes.
  if (live_) gClips.Remove(&c_);
}

CallSolidBrush::CallSolidBrush(SURFOBJ *target, ULONG color) {
  b_.target = target;
  b_.bo.iSolidColor = color;
  // Held, so ZeptEngDeleteBrush leaves this member alone; the destructor is what unregisters it.
  b_.held = true;
  gBrushes.Add(&b_);
}

CallSolidBrush::~CallSolidBrush() { gBrushes.Remove(&b_); }

std::vector<RECTL> ClipRects(CLIPOBJ *co, const RECTL &target, const SURFOBJ *so) {
  std::vector<RECTL> out;
  EachClipRect(co, target, so, [&](const RECTL &r) { out.push_back(r); });
  return out;
}

// Rebuilds the public count and flags from the subpaths. Code that changes `subs` has to call it
// afterwards, or a library reads stale values.
void Path::Recount() {
  ULONG curves = 0;
  bool beziers = false, integers = true;
  for (const SubPath &s : subs) {
    for (size_t i = 1; i < s.pts.size();) {
      // Point 0 is the start; from there a Bezier takes three points and a line one. A closed
      // figure of a start, one Bezier and two lines counts 1 + 2 + 1 = 4 curves.
      if (s.bezier[i]) beziers = true, i += 3;
      else ++i;
      ++curves;
    }
    if (s.closed && s.pts.size() > 1) ++curves;  // the closing line
    // Coordinates are 28.4 fixed point, so any of the low four bits set means a fraction of a
    // pixel.
    for (const POINTFIX &p : s.pts)
      if ((p.x & 15) || (p.y & 15)) integers = false;
  }
  po.cCurves = curves;
  po.fl = (beziers ? PO_BEZIERS : 0) | (integers ? PO_ALL_INTEGERS : 0);
}

// Gives one polyline in pixels for each subpath that has points. The closing line of a closed
// figure is not added; a caller that needs it appends the first point itself.
std::vector<std::vector<std::pair<double, double>>> Flatten(const Path &p) {
  std::vector<std::vector<std::pair<double, double>>> polys;
  for (const SubPath &s : p.subs) {
    if (s.pts.empty()) continue;
    std::vector<std::pair<double, double>> poly;
    auto at = [&](size_t i) { return std::make_pair(s.pts[i].x / 16.0, s.pts[i].y / 16.0); };
    poly.push_back(at(0));
    for (size_t i = 1; i < s.pts.size();) {
      // The second test keeps a curve with too few points from reading past the end; its points
      // are then taken as line ends.
      if (s.bezier[i] && i + 2 < s.pts.size()) {
        auto p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        double len = std::hypot(p1.first - p0.first, p1.second - p0.second) +
                     std::hypot(p2.first - p1.first, p2.second - p1.second) +
                     std::hypot(p3.first - p2.first, p3.second - p2.second);
        // The length of the control polygon is never less than that of the curve. One step is
        // taken for about two pixels of it: 100 gives 51 steps, 3 gives the minimum of 4.
        int n = std::clamp((int)(len / 2) + 1, 4, 256);
        for (int k = 1; k <= n; ++k) {
          double t = (double)k / n, u = 1 - t;
          // The four weights add up to 1. At k = n only d is left, so the last point is the
          // curve's end exactly; the start was pushed before the loop.
          double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          poly.push_back({a * p0.first + b * p1.first + c * p2.first + d * p3.first,
                          a * p0.second + b * p1.second + c * p2.second + d * p3.second});
        }
        i += 3;
      } else {
        poly.push_back(at(i));
        ++i;
      }
    }
    polys.push_back(std::move(poly));
  }
  return polys;
}

bool BrushSample(BRUSHOBJ *bo, const POINTL *org, BrushSampler &out) {
  out = BrushSampler();
  if (!bo) return false;
  out.color = bo->iSolidColor;
  // 0xFFFFFFFF marks a brush without a solid colour, whose pixels come from its pattern.
  if (bo->iSolidColor != 0xFFFFFFFF) return true;
  Brush *b = BrushOf(bo);
  if (!b || !b->pattern) return false;
  SURFOBJ *pat = EngLockSurface(b->pattern);
  if (!pat) return false;
  out.w = pat->sizlBitmap.cx, out.h = pat->sizlBitmap.cy;
  out.ox = org ? org->x : 0, out.oy = org ? org->y : 0;
  out.pix.resize((size_t)out.w * out.h);
  // The pattern is translated to target pixel values once, here, so the sampler needs neither the
  // lock nor the translation afterwards.
  for (LONG y = 0; y < out.h; ++y)
    for (LONG x = 0; x < out.w; ++x) out.pix[(size_t)y * out.w + x] = XlateColor(b->xlate, GetPixel(pat, x, y));
  EngUnlockSurface(pat);
  return true;
}

}  // namespace plat::eng

using namespace plat::eng;

// ---- Clip regions ----------------------------------------------------------------------------

ENGAPI CLIPOBJ *APIENTRY EngCreateClip(void) {
  Clip *c = new (std::nothrow) Clip;
  if (!c) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  c->co.iUniq = 0;
  c->co.iDComplexity = DC_TRIVIAL;
  c->co.iFComplexity = FC_RECT;
  c->co.iMode = TC_RECTANGLES;
  gClips.Add(c);
  return &c->co;
}

ENGAPI VOID APIENTRY EngDeleteClip(CLIPOBJ *pco) {
  Clip *c = reinterpret_cast<Clip *>(pco);
  // The clip is freed only if it was taken out of the registry by this call, so a second delete or
  // a held clip does nothing.
  if (pco && gClips.RemoveUnless(c, [](const Clip &k) { return k.held; })) delete c;
}

ZEPTSIMAPI CLIPOBJ *ZeptEngCreateClip(const RECTL *rects, ULONG count) {
  if (count && !rects) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  CLIPOBJ *co = EngCreateClip();
  if (!co) return nullptr;
  Clip *c = reinterpret_cast<Clip *>(co);
  c->rects = Disjoint(rects, count);
  co->iUniq = NextUniq();
  // An empty region is still a valid clip: a rectangle with empty bounds.
  if (c->rects.empty()) {
    co->rclBounds = {0, 0, 0, 0};
    co->iDComplexity = DC_RECT;
    return co;
  }
  RECTL b = c->rects[0];
  for (const RECTL &r : c->rects) b = Join(b, r);
  co->rclBounds = b;
  // A region that is one rectangle after merging is a rectangle.
  bool single = true;
  // The rectangles are disjoint, so their areas add up to that of the bounds only when they fill
  // it. {0,0,10,5} and {0,5,10,10} give 50 + 50 = 100 = 10 * 10, one rectangle; an L shape falls
  // short. The sums are 64-bit because an area can exceed a LONG.
  int64_t area = 0;
  for (const RECTL &r : c->rects) area += (int64_t)(r.right - r.left) * (r.bottom - r.top);
  single = area == (int64_t)(b.right - b.left) * (b.bottom - b.top);
  co->iDComplexity = single ? DC_RECT : DC_COMPLEX;
  co->iFComplexity = single ? FC_RECT : (c->rects.size() <= 4 ? FC_RECT4 : FC_COMPLEX);
  if (single) c->rects.assign(1, b);
  return co;
}

// Starts an enumeration: the whole region (bAll) or the rectangles that meet rclBounds, in the
// order asked for (CD_ANY gives right-down). Returns their count, 0xFFFFFFFF when it is above a
// non-zero cLimit.
ENGAPI ULONG APIENTRY CLIPOBJ_cEnumStart(CLIPOBJ *pco, BOOL bAll, ULONG iType, ULONG iDirection, ULONG cLimit) {
  Clip *c = ClipOf(pco);
  if (!c || iType != CT_RECTANGLES) return 0xFFFFFFFF;
  // The enumeration walks its own sorted copy, so the order in `rects` is untouched.
  c->order.clear();
  if (pco->iDComplexity == DC_COMPLEX) {
    // The rectangles that meet rclBounds are handed out whole, not cut to it.
    for (const RECTL &r : c->rects)
      if (bAll || !Empty(Cut(r, pco->rclBounds))) c->order.push_back(r);
  } else {
    c->order.push_back(pco->rclBounds);
  }
  // The region's rectangles run in bands top to bottom, left to right within a band.
  bool up = iDirection != CD_ANY && (iDirection & CD_UPWARDS), left = iDirection != CD_ANY && (iDirection & CD_LEFTWARDS);
  // Bands go by `top`, then rectangles by `left`. With A at (0,0), B at (5,0) and C at (0,5),
  // going up and leftwards gives C, B, A.
  std::stable_sort(c->order.begin(), c->order.end(), [&](const RECTL &a, const RECTL &b) {
    if (a.top != b.top) return up ? a.top > b.top : a.top < b.top;
    return left ? a.left > b.left : a.left < b.left;
  });
  c->next = 0;
  c->started = true;
  size_t n = c->order.size();
  // Going over the limit changes only the returned value: the enumeration is ready, and
  // CLIPOBJ_bEnum still hands out all of it.
  return cLimit && n > cLimit ? 0xFFFFFFFF : (ULONG)n;
}

// Fills the ENUMRECTS at pul (cj bytes) with the next rectangles; TRUE while more follow. Without
// a started enumeration, the rectangles that meet rclBounds go right-down.
ENGAPI BOOL APIENTRY CLIPOBJ_bEnum(CLIPOBJ *pco, ULONG cj, ULONG *pul) {
  Clip *c = ClipOf(pco);
  if (!c || !pul || cj < sizeof(ULONG)) return FALSE;
  if (!c->started) CLIPOBJ_cEnumStart(pco, FALSE, CT_RECTANGLES, CD_RIGHTDOWN, 0);
  ENUMRECTS *er = reinterpret_cast<ENUMRECTS *>(pul);
  // With 40 bytes, (40 - 4) / 16 leaves room for 2 rectangles. A buffer too small for one gets a
  // count of 0 and the position does not move, so a caller looping on TRUE has to offer room for
  // at least one.
  size_t room = cj < sizeof(ULONG) + sizeof(RECTL) ? 0 : (cj - offsetof(ENUMRECTS, arcl)) / sizeof(RECTL);
  size_t n = 0;
  while (n < room && c->next < c->order.size()) er->arcl[n++] = c->order[c->next++];
  er->c = (ULONG)n;
  // FALSE comes together with the last rectangles, so the caller has to use er->c before it looks
  // at the result.
  return c->next < c->order.size();
}

// The path is new and belongs to the caller, who frees it with EngDeletePath.
ENGAPI PATHOBJ *APIENTRY CLIPOBJ_ppoGetPath(CLIPOBJ *pco) {
  Clip *c = ClipOf(pco);
  if (!c) return nullptr;
  Path *p = NewPath();
  if (!p) return nullptr;
  // Only a complex clip keeps its shape in `rects`; for the others rclBounds is the region.
  std::vector<RECTL> rects = pco->iDComplexity == DC_COMPLEX ? c->rects : std::vector<RECTL>{pco->rclBounds};
  for (const RECTL &r : rects) {
    SubPath s;
    s.pts = {{LTOFX(r.left), LTOFX(r.top)}, {LTOFX(r.right), LTOFX(r.top)},
             {LTOFX(r.right), LTOFX(r.bottom)}, {LTOFX(r.left), LTOFX(r.bottom)}};
    s.bezier.assign(4, 0);
    s.closed = true;
    p->subs.push_back(std::move(s));
  }
  p->Recount();
  return &p->po;
}

// ---- Paths -----------------------------------------------------------------------------------

ENGAPI PATHOBJ *APIENTRY EngCreatePath(void) {
  Path *p = NewPath();
  if (!p) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return p ? &p->po : nullptr;
}

ENGAPI VOID APIENTRY EngDeletePath(PATHOBJ *ppo) {
  Path *p = reinterpret_cast<Path *>(ppo);
  if (ppo && gPaths.Remove(p)) delete p;
}

ENGAPI BOOL APIENTRY PATHOBJ_bMoveTo(PATHOBJ *ppo, POINTFIX ptfx) {
  Path *p = PathOf(ppo);
  if (!p) return FALSE;
  // A move straight after a move replaces it, so no subpath of a lone point is left behind. A
  // closed one is kept.
  if (!p->subs.empty() && p->subs.back().pts.size() == 1 && !p->subs.back().closed) p->subs.pop_back();
  SubPath s;
  s.pts.push_back(ptfx);
  // `bezier` runs parallel to `pts`, one entry for each point; the entry of a starting point
  // carries no meaning.
  s.bezier.push_back(0);
  p->subs.push_back(std::move(s));
  p->Recount();
  return TRUE;
}

static BOOL AddPoints(PATHOBJ *ppo, POINTFIX *pptfx, ULONG cptfx, bool bezier) {
  Path *p = PathOf(ppo);
  // Bezier points have to come in threes, since Recount and Flatten step over them three at a
  // time. Zero points are accepted.
  if (!p || (cptfx && !pptfx) || (bezier && cptfx % 3)) return FALSE;
  if (p->subs.empty() || p->subs.back().closed) {
    // A figure drawn on from a closed one starts at its first point.
    POINTFIX start = p->subs.empty() ? POINTFIX{0, 0} : p->subs.back().pts[0];
    SubPath s;
    s.pts.push_back(start);
    s.bezier.push_back(0);
    p->subs.push_back(std::move(s));
  }
  // Taken only after the push above, which may move the subpaths in memory.
  SubPath &s = p->subs.back();
  s.pts.insert(s.pts.end(), pptfx, pptfx + cptfx);
  s.bezier.insert(s.bezier.end(), cptfx, bezier ? 1 : 0);
  p->Recount();
  return TRUE;
}

ENGAPI BOOL APIENTRY PATHOBJ_bPolyLineTo(PATHOBJ *ppo, POINTFIX *pptfx, ULONG cptfx) {
  return AddPoints(ppo, pptfx, cptfx, false);
}

ENGAPI BOOL APIENTRY PATHOBJ_bPolyBezierTo(PATHOBJ *ppo, POINTFIX *pptfx, ULONG cptfx) {
  return AddPoints(ppo, pptfx, cptfx, true);
}

ENGAPI BOOL APIENTRY PATHOBJ_bCloseFigure(PATHOBJ *ppo) {
  Path *p = PathOf(ppo);
  if (!p || p->subs.empty()) return FALSE;
  // Only the flag is set; the closing line is not stored as a point. Points added later begin a
  // new subpath.
  p->subs.back().closed = true;
  p->Recount();
  return TRUE;
}

ENGAPI VOID APIENTRY PATHOBJ_vEnumStart(PATHOBJ *ppo) {
  Path *p = PathOf(ppo);
  if (!p) return;
  // The only place that rewinds: PATHOBJ_bEnum carries on from the stored position and stays at
  // the end once it gets there.
  p->enumSub = 0;
  p->enumPt = 0;
}

// Each record holds points of one subpath of one kind (lines or Beziers); the first record of
// a subpath starts with its first point.
ENGAPI BOOL APIENTRY PATHOBJ_bEnum(PATHOBJ *ppo, PATHDATA *ppd) {
  Path *p = PathOf(ppo);
  if (!p || !ppd) return FALSE;
  while (p->enumSub < p->subs.size() && p->subs[p->enumSub].pts.empty()) ++p->enumSub;
  if (p->enumSub >= p->subs.size()) {
    ppd->flags = 0;
    ppd->count = 0;
    ppd->pptfx = nullptr;
    return FALSE;
  }
  const SubPath &s = p->subs[p->enumSub];
  FLONG flags = 0;
  // A start, two line points and then one Bezier give two records: the first has 3 points and
  // begins the subpath, the second has the 3 Bezier points and ends it.
  size_t begin = p->enumPt, end;
  if (begin == 0) {
    flags |= PD_BEGINSUBPATH | PD_RESETSTYLE;
    // The first point has no kind of its own, so the record takes the kind of the second.
    end = 1;
    bool bez = s.pts.size() > 1 && s.bezier[1];
    while (end < s.pts.size() && (bool)s.bezier[end] == bez) ++end;
    if (bez) flags |= PD_BEZIERS;
  } else {
    // A later record does not repeat the point before it; its first line or curve starts at the
    // last point of the previous record.
    bool bez = s.bezier[begin];
    end = begin;
    while (end < s.pts.size() && (bool)s.bezier[end] == bez) ++end;
    if (bez) flags |= PD_BEZIERS;
  }
  // The points are handed out from this buffer in the path, so ppd->pptfx holds only until the
  // next record is fetched or the path is deleted.
  p->batch.assign(s.pts.begin() + begin, s.pts.begin() + end);
  if (end >= s.pts.size()) {
    flags |= PD_ENDSUBPATH | (s.closed ? PD_CLOSEFIGURE : 0);
    ++p->enumSub;
    p->enumPt = 0;
  } else {
    p->enumPt = end;
  }
  ppd->flags = flags;
  ppd->count = (ULONG)p->batch.size();
  ppd->pptfx = p->batch.data();
  while (p->enumSub < p->subs.size() && p->subs[p->enumSub].pts.empty()) ++p->enumSub;
  // The last record comes with FALSE, so the caller has to draw what it got before it stops.
  return p->enumSub < p->subs.size();
}

ENGAPI VOID APIENTRY PATHOBJ_vGetBounds(PATHOBJ *ppo, PRECTFX prectfx) {
  Path *p = PathOf(ppo);
  if (!prectfx) return;
  *prectfx = {0, 0, 0, 0};
  if (!p) return;
  bool first = true;
  // Bezier control points are included, so the bounds can be larger than the curve itself.
  for (const SubPath &s : p->subs)
    for (const POINTFIX &q : s.pts) {
      // The first point replaces the zero rectangle; otherwise the origin would be part of the
      // bounds of every path.
      if (first) {
        *prectfx = {q.x, q.y, q.x, q.y};
        first = false;
      }
      prectfx->xLeft = std::min(prectfx->xLeft, q.x);
      prectfx->yTop = std::min(prectfx->yTop, q.y);
      prectfx->xRight = std::max(prectfx->xRight, q.x);
      prectfx->yBottom = std::max(prectfx->yBottom, q.y);
    }
}

// ---- Brushes ---------------------------------------------------------------------------------

ZEPTSIMAPI BRUSHOBJ *ZeptEngCreateBrush(SURFOBJ *target, ULONG iSolidColor, SURFOBJ *pattern, ULONG iHatch,
                                        ULONG fore, ULONG back, XLATEOBJ *pxlo) {
  Brush *b = new (std::nothrow) Brush;
  if (!b) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  b->target = target;
  b->bo.iSolidColor = iSolidColor;
  b->hatch = iHatch;
  // A valid hatch goes before `pattern`, and either goes before iSolidColor. With neither, the
  // brush is solid.
  if (iHatch < HS_DDI_MAX) {
    // The hatch as an 8 x 8 one-bit pattern: set bits are the lines, drawn in `fore`.
    static constexpr uint8_t kHatch[HS_DDI_MAX][8] = {
        {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // horizontal
        {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
        {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
        {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08},  // cross
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
    };
    // A row of 8 one-bit pixels fills one byte, and rows are padded to 4.
    b->pattern = (HSURF)EngCreateBitmap(SIZEL{8, 8}, 4, BMF_1BPP, BMF_TOPDOWN, nullptr);
    SURFOBJ *so = b->pattern ? EngLockSurface(b->pattern) : nullptr;
    if (!so) {
      delete b;
      return nullptr;
    }
    for (int y = 0; y < 8; ++y) ((uint8_t *)so->pvScan0)[y * so->lDelta] = kHatch[iHatch][y];
    EngUnlockSurface(so);
    // The hatch's own translation: bit 0 is the background, bit 1 the foreground.
    Xlate *x = new Xlate;
    x->table = {back, fore};
    x->xo.iUniq = NextUniq();
    x->xo.flXlate = XO_TABLE;
    x->xo.cEntries = 2;
    x->xo.pulXlate = x->table.data();
    x->xo.iSrcType = PAL_INDEXED;
    b->xlate = &x->xo;
    b->bo.iSolidColor = 0xFFFFFFFF;
  } else if (pattern) {
    if (!IsDrawable(pattern)) {
      delete b;
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    // The pattern is copied, so the caller's surface may change or go afterwards. The translation
    // is not: pxlo is stored as a pointer and has to outlive its use by the brush.
    b->pattern = (HSURF)EngCreateBitmap(pattern->sizlBitmap, 0, pattern->iBitmapFormat, BMF_TOPDOWN, nullptr);
    SURFOBJ *so = b->pattern ? EngLockSurface(b->pattern) : nullptr;
    if (!so) {
      delete b;
      return nullptr;
    }
    for (LONG y = 0; y < so->sizlBitmap.cy; ++y)
      for (LONG x = 0; x < so->sizlBitmap.cx; ++x) PutPixel(so, x, y, GetPixel(pattern, x, y));
    EngUnlockSurface(so);
    b->xlate = pxlo;
    b->bo.iSolidColor = 0xFFFFFFFF;
  }
  // Registered last, so the failures above can simply delete the brush.
  gBrushes.Add(b);
  return &b->bo;
}

ZEPTSIMAPI void ZeptEngDeleteBrush(BRUSHOBJ *pbo) {
  Brush *b = reinterpret_cast<Brush *>(pbo);
  // Leaving the registry comes first; a pointer that is not registered, or a held brush, goes no
  // further.
  if (!pbo || !gBrushes.RemoveUnless(b, [](const Brush &k) { return k.held; })) return;
  if (b->pattern) EngDeleteSurface(b->pattern);
  // Only a hatch brush made its translation itself. That of a pattern brush is the caller's and is
  // left alone.
  if (b->hatch < HS_DDI_MAX && b->xlate) {
    delete reinterpret_cast<Xlate *>(b->xlate);  // the hatch's own translation
  }
  delete b;
}

// Memory for the library's realisation, owned by the brush (freed with it).
ENGAPI PVOID APIENTRY BRUSHOBJ_pvAllocRbrush(BRUSHOBJ *pbo, ULONG cj) {
  Brush *b = BrushOf(pbo);
  if (!b || cj == 0) return nullptr;
  try {
    // The memory starts zeroed. A second call reuses or replaces the buffer, so a pointer from an
    // earlier call must not be used after it.
    b->realized.assign(cj, 0);
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return b->realized.data();
}

typedef BOOL(APIENTRY *PFN_DrvRealizeBrush)(BRUSHOBJ *, SURFOBJ *, SURFOBJ *, SURFOBJ *, XLATEOBJ *, ULONG);

// The library's realisation of a pattern brush: asks DrvRealizeBrush of the target's device
// the first time; null for a solid brush or when the library cannot realise it.
ENGAPI PVOID APIENTRY BRUSHOBJ_pvGetRbrush(BRUSHOBJ *pbo) {
  Brush *b = BrushOf(pbo);
  if (!b) return nullptr;
  // Once a realisation is stored, it is returned without asking the library again.
  if (pbo->pvRbrush) return pbo->pvRbrush;
  // `realizing` stops recursion: a library that asks for the realisation from inside
  // DrvRealizeBrush gets null.
  if (pbo->iSolidColor != 0xFFFFFFFF || !b->pattern || b->realizing) return nullptr;
  Surface *t = SurfaceOf(b->target);
  if (!t || !t->device) return nullptr;
  auto realize = (PFN_DrvRealizeBrush)(void *)t->device->Hook(INDEX_DrvRealizeBrush);
  if (!realize) return nullptr;
  SURFOBJ *pat = EngLockSurface(b->pattern);
  if (!pat) return nullptr;
  b->realizing = true;
  // No mask is passed. The last argument is the hatch number, or HS_DDI_MAX for a brush made from
  // a pattern bitmap.
  BOOL ok = realize(pbo, b->target, pat, nullptr, b->xlate, b->hatch < HS_DDI_MAX ? b->hatch : HS_DDI_MAX);
  b->realizing = false;
  EngUnlockSurface(pat);
  if (!ok) return nullptr;
  // A library that stored nothing gets the memory it allocated.
  if (!pbo->pvRbrush && !b->realized.empty()) pbo->pvRbrush = b->realized.data();
  return pbo->pvRbrush;
}

ENGAPI ULONG APIENTRY BRUSHOBJ_ulGetBrushColor(BRUSHOBJ *pbo) {
  if (!pbo) return 0xFFFFFFFF;
  if (pbo->iSolidColor != 0xFFFFFFFF) return pbo->iSolidColor;
  // A pattern brush has no single colour, so it gives the same value as a null brush.
  return 0xFFFFFFFF;
}

// ---- Transforms ------------------------------------------------------------------------------

ZEPTSIMAPI XFORMOBJ *ZeptEngCreateXform(const XFORML *pxf) {
  if (!pxf) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Xform *x = NewXform(*pxf);
  return x ? &x->xo : nullptr;
}

ZEPTSIMAPI void ZeptEngDeleteXform(XFORMOBJ *pxo) {
  Xform *x = reinterpret_cast<Xform *>(pxo);
  if (pxo && gXforms.Remove(x)) delete x;
}

ENGAPI ULONG APIENTRY XFORMOBJ_iGetXform(XFORMOBJ *pxo, XFORML *pxform) {
  Xform *x = XformOf(pxo);
  if (!x) return DDI_ERROR;
  if (pxform) *pxform = x->m;
  const XFORML &m = x->m;
  // Tested from the most general kind down, with exact comparisons, so the first match names the
  // kind: a scale of 2 with an offset of 5 is GX_SCALE. The kind is returned even when pxform is
  // null.
  if (m.eM12 != 0 || m.eM21 != 0) return GX_GENERAL;
  if (m.eM11 != 1 || m.eM22 != 1) return GX_SCALE;
  if (m.eDx != 0 || m.eDy != 0) return GX_OFFSET;
  return GX_IDENTITY;
}

// Applies the transform (or its inverse) to points: XF_LTOL and XF_INV_LTOL take and give
// POINTL, XF_LTOFX gives POINTFIX, XF_INV_FXTOL takes POINTFIX.
ENGAPI BOOL APIENTRY XFORMOBJ_bApplyXform(XFORMOBJ *pxo, ULONG iMode, ULONG cPoints, PVOID pvIn, PVOID pvOut) {
  Xform *x = XformOf(pxo);
  if (!x || !pvIn || !pvOut || iMode > XF_INV_FXTOL) return FALSE;
  const XFORML &m = x->m;
  double a = m.eM11, b = m.eM12, c = m.eM21, d = m.eM22, ex = m.eDx, ey = m.eDy;
  bool inverse = iMode == XF_INV_LTOL || iMode == XF_INV_FXTOL;
  double det = a * d - b * c;
  // Only the inverse needs a determinant other than 0; a matrix that flattens the plane can still
  // be applied forwards.
  if (inverse && det == 0) return FALSE;
  for (ULONG i = 0; i < cPoints; ++i) {
    const LONG *in = (const LONG *)pvIn + 2 * i;
    // Both coordinates are read before the result is written, so pvIn and pvOut may be the same
    // array.
    double px = in[0], py = in[1];
    if (iMode == XF_INV_FXTOL) px /= 16, py /= 16;
    double ox, oy;
    if (!inverse) {
      ox = px * a + py * c + ex;
      oy = px * b + py * d + ey;
    } else {
      // The inverse takes the offset off first and then undoes the matrix. With a scale of 2 and
      // an offset of 5, x = 15 gives (10 * 2) / 4 = 5.
      px -= ex, py -= ey;
      ox = (px * d - py * c) / det;
      oy = (py * a - px * b) / det;
    }
    if (iMode == XF_LTOFX) ox *= 16, oy *= 16;
    // Checked after the scaling by 16, so XF_LTOFX fails from about 2^27 pixels on. Points before
    // the failing one have already been written.
    if (std::fabs(ox) > 2147483647.0 || std::fabs(oy) > 2147483647.0) return FALSE;
    LONG *out = (LONG *)pvOut + 2 * i;
    out[0] = (LONG)std::lround(ox);
    out[1] = (LONG)std::lround(oy);
  }
  return TRUE;
}
