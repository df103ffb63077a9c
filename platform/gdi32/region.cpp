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
// covers a row, for rows asked in increasing order.
struct BandCursor {
  const Rects &r;
  size_t i = 0;
  Spans At(LONG y) {
    while (i < r.size() && r[i].bottom <= y) ++i;
    Spans s;
    for (size_t k = i; k < r.size() && r[k].top == r[i].top && r[k].top <= y; ++k) s.push_back({r[k].left, r[k].right});
    return s;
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

Spans CombineSpans(const Spans &a, const Spans &b, int mode) {
  std::vector<LONG> xs;
  for (const auto &p : a) xs.push_back(p.first), xs.push_back(p.second);
  for (const auto &p : b) xs.push_back(p.first), xs.push_back(p.second);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  Spans out;
  size_t ia = 0, ib = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    bool inA = Inside(a, ia, xs[i]), inB = Inside(b, ib, xs[i]);
    if (!Keep(inA, inB, mode)) continue;
    if (!out.empty() && out.back().second == xs[i]) out.back().second = xs[i + 1];
    else out.push_back({xs[i], xs[i + 1]});
  }
  return out;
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
  if (b.empty() && a.size() <= 1) return a;  // OR, XOR and DIFF keep `a`
  if (a.empty() && b.size() <= 1) return mode == RGN_OR || mode == RGN_XOR ? b : Rects{};
  std::vector<LONG> ys;
  for (const Rects *r : {&a, &b})
    for (const RECTL &q : *r) ys.push_back(q.top), ys.push_back(q.bottom);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  BandCursor ca{a}, cb{b};
  Rects out;
  Spans prev;
  size_t prevStart = 0;  // first rectangle of the previous band in `out`
  LONG prevBottom = 0;
  for (size_t k = 0; k + 1 < ys.size(); ++k) {
    Spans s = CombineSpans(ca.At(ys[k]), cb.At(ys[k]), mode);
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
