// Region arithmetic on banded rectangle lists: every distinct top or bottom edge of the two
// operands starts a band, each band combines the operands' x intervals, and bands with equal
// intervals that touch are joined.
#include <algorithm>
#include <climits>

#include "platform/gdi32/gdi_objects.h"

namespace plat::gdi {

namespace {

using Spans = std::vector<std::pair<LONG, LONG>>;

// Walks the bands of a region (in band form) downwards: the x intervals of the band that
// covers a row, for rows asked in increasing order, into `s`.
struct BandCursor {
  const Rects &r;
  size_t i = 0;
  void At(LONG y, Spans &s) {
    while (i < r.size() && r[i].bottom <= y) ++i;
    s.clear();
    for (size_t k = i; k < r.size() && r[k].top == r[i].top && r[k].top <= y; ++k) s.push_back({r[k].left, r[k].right});
  }
};

bool Keep(bool inA, bool inB, int mode) {
  switch (mode) {
    case RGN_AND: return inA && inB;
    case RGN_OR: return inA || inB;
    case RGN_XOR: return inA != inB;
    case RGN_DIFF: return inA && !inB;
  }
  return inA;
}

// Whether x lies in the interval at or after `i` of the ordered intervals `s` (x increasing
// from call to call).
bool Inside(const Spans &s, size_t &i, LONG x) {
  while (i < s.size() && s[i].second <= x) ++i;
  return i < s.size() && s[i].first <= x;
}

// The intervals of `a` and `b` combined, into `out`; `xs` is room for the edges.
void CombineSpans(const Spans &a, const Spans &b, int mode, std::vector<LONG> &xs, Spans &out) {
  xs.clear();
  for (const auto &p : a) xs.push_back(p.first), xs.push_back(p.second);
  for (const auto &p : b) xs.push_back(p.first), xs.push_back(p.second);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  out.clear();
  size_t ia = 0, ib = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    bool inA = Inside(a, ia, xs[i]), inB = Inside(b, ib, xs[i]);
    if (!Keep(inA, inB, mode)) continue;
    if (!out.empty() && out.back().second == xs[i]) out.back().second = xs[i + 1];
    else out.push_back({xs[i], xs[i + 1]});
  }
}

// `a` cut to the rectangle `c` (left < right, top < bottom), when `a` is in band form as the walk
// below leaves a region: rectangles ordered by band, each band's intervals increasing and apart,
// no two touching bands with equal intervals. Each band is cut to the rows of `c` and its
// intervals to its columns; touching bands left with equal intervals are joined, as the walk
// joins them. False when `a` is in no such form (the walk then orders it).
bool ClipBandsToRect(const Rects &a, const RECTL &c, Rects &out) {
  out.clear();
  size_t prevStart = 0, prevEnd = 0;  // the last band put out: its rectangles in `out`
  size_t lastStart = 0, lastEnd = 0;  // the last band of `a`
  bool havePrev = false;
  for (size_t i = 0; i < a.size();) {
    const LONG top = a[i].top, bottom = a[i].bottom;
    if (top >= bottom) return false;
    size_t end = i;
    for (; end < a.size() && a[end].top == top; ++end) {
      const RECTL &q = a[end];
      if (q.bottom != bottom || q.left >= q.right || (end > i && a[end - 1].right >= q.left)) return false;
    }
    if (i > 0) {
      if (top < a[lastStart].bottom) return false;
      if (top == a[lastStart].bottom && end - i == lastEnd - lastStart &&
          std::equal(a.begin() + i, a.begin() + end, a.begin() + lastStart,
                     [](const RECTL &x, const RECTL &y) { return x.left == y.left && x.right == y.right; }))
        return false;
    }
    lastStart = i;
    lastEnd = end;
    const LONG t = std::max(top, c.top), b = std::min(bottom, c.bottom);
    size_t start = out.size();
    if (t < b)
      for (size_t k = i; k < end; ++k) {
        const LONG l = std::max(a[k].left, c.left), r = std::min(a[k].right, c.right);
        if (l < r) out.push_back({l, t, r, b});
      }
    if (out.size() == start) {
      havePrev = false;
    } else if (havePrev && out[prevStart].bottom == t && out.size() - start == prevEnd - prevStart &&
               std::equal(out.begin() + start, out.end(), out.begin() + prevStart,
                          [](const RECTL &x, const RECTL &y) { return x.left == y.left && x.right == y.right; })) {
      // The band continues the one above: stretch its rectangles down.
      out.resize(start);
      for (size_t k = prevStart; k < prevEnd; ++k) out[k].bottom = b;
    } else {
      prevStart = start;
      prevEnd = out.size();
      havePrev = true;
    }
    i = end;
  }
  return true;
}

}  // namespace

Rects RegionFromRect(int64_t l, int64_t t, int64_t r, int64_t b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  auto clamp = [](int64_t v) { return (LONG)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); };
  if (l == r || t == b) return {};
  return {RECTL{clamp(l), clamp(t), clamp(r), clamp(b)}};
}

Rects RegionCombine(const Rects &a, const Rects &b, int mode) {
  if (mode == RGN_COPY) return a;
  // The common cases answered at once, as the bands would answer them: a clip of one rectangle
  // by another, and an operand that is empty while the other is one rectangle.
  if (mode == RGN_AND && (a.empty() || b.empty())) return {};
  if (mode == RGN_AND && a.size() == 1 && b.size() == 1) {
    const RECTL x = {std::max(a[0].left, b[0].left), std::max(a[0].top, b[0].top), std::min(a[0].right, b[0].right),
                     std::min(a[0].bottom, b[0].bottom)};
    if (x.left >= x.right || x.top >= x.bottom) return {};
    return {x};
  }
  // One rectangle covering the whole of the other operand (a window's update region grown or
  // taken away by its client area) answers at once.
  auto covers = [](const Rects &r, const Rects &other) {
    if (r.size() != 1 || other.empty() || r[0].left >= r[0].right || r[0].top >= r[0].bottom) return false;
    const RECTL box = RegionBounds(other);
    return r[0].left <= box.left && r[0].top <= box.top && r[0].right >= box.right && r[0].bottom >= box.bottom;
  };
  if (mode == RGN_OR && covers(b, a)) return b;
  if (mode == RGN_OR && covers(a, b)) return a;
  if (mode == RGN_DIFF && covers(b, a)) return {};
  // One rectangle less a region apart from it (a sibling's area taken from a window's update
  // region) stays as it was.
  if (mode == RGN_DIFF && a.size() == 1 && a[0].left < a[0].right && a[0].top < a[0].bottom && !b.empty()) {
    const RECTL box = RegionBounds(b);
    if (box.left >= a[0].right || box.right <= a[0].left || box.top >= a[0].bottom || box.bottom <= a[0].top)
      return a;
  }
  // A region cut to one rectangle (a clip cut to a band or a window) is cut band by band.
  if (mode == RGN_AND && (a.size() == 1 || b.size() == 1)) {
    const Rects &many = a.size() == 1 ? b : a;
    const RECTL &c = a.size() == 1 ? a[0] : b[0];
    Rects out;
    if (c.left < c.right && c.top < c.bottom && ClipBandsToRect(many, c, out)) return out;
  }
  if (b.empty() && a.size() <= 1) return a;  // OR, XOR and DIFF keep `a`
  if (a.empty() && b.size() <= 1) return mode == RGN_OR || mode == RGN_XOR ? b : Rects{};
  std::vector<LONG> ys;
  ys.reserve(2 * (a.size() + b.size()));
  for (const Rects *r : {&a, &b})
    for (const RECTL &q : *r) ys.push_back(q.top), ys.push_back(q.bottom);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  BandCursor ca{a}, cb{b};
  Rects out;
  // Room reused from band to band.
  Spans sa, sb, s, prev;
  std::vector<LONG> xs;
  size_t prevStart = 0;  // first rectangle of the previous band in `out`
  LONG prevBottom = 0;
  for (size_t k = 0; k + 1 < ys.size(); ++k) {
    ca.At(ys[k], sa);
    cb.At(ys[k], sb);
    CombineSpans(sa, sb, mode, xs, s);
    if (s.empty()) {
      prev.clear();
      continue;
    }
    if (!prev.empty() && prevBottom == ys[k] && s == prev) {
      // The band continues the one above: stretch its rectangles down.
      for (size_t i = prevStart; i < out.size(); ++i) out[i].bottom = ys[k + 1];
    } else {
      prevStart = out.size();
      for (const auto &p : s) out.push_back({p.first, ys[k], p.second, ys[k + 1]});
      prev = s;
    }
    prevBottom = ys[k + 1];
  }
  return out;
}

int RegionComplexity(const Rects &r) {
  return r.empty() ? NULLREGION : r.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECTL RegionBounds(const Rects &r) {
  if (r.empty()) return {0, 0, 0, 0};
  RECTL b = r[0];
  for (const RECTL &q : r)
    b = {std::min(b.left, q.left), std::min(b.top, q.top), std::max(b.right, q.right), std::max(b.bottom, q.bottom)};
  return b;
}

}  // namespace plat::gdi
