// Stroking of path records: subpaths flattened to polylines, cut by the dash pattern, and each
// piece widened into convex polygons (segment bodies, caps, joins) whose covered pixel centres
// are gathered per row and merged, so overlapping pieces paint a pixel once.
#include "tools/zeptsim/jobdecode/job_render_paths.h"
#include "tools/zeptsim/jobdecode/job_bytes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace jobdecode {

namespace {

struct Pt {
  double x, y;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
double Len(Pt a) { return std::hypot(a.x, a.y); }

struct Polyline {
  std::vector<Pt> pts;
  bool closed = false;
};

// The subpaths of a path record, Beziers flattened, in pixel-centre coordinates.
std::vector<Polyline> Subpaths(const Record &rec) {
  std::vector<Polyline> out;
  const uint8_t *b = rec.bytes.data();
  uint32_t len = rec.length, o = 28;
  bool multi = b[2] & 0x10, closed = b[2] & 0x08;
  uint32_t words = U32(b + 24), used = 0, body = words - (multi ? 1 : 0);
  auto at = [&](uint32_t off) { return Pt{I32(b + off) / 16.0 + 0.5, I32(b + off + 4) / 16.0 + 0.5}; };
  while (used < body && o + 12 <= len) {
    uint32_t n = U32(b + o);
    Polyline line;
    line.closed = closed;
    line.pts.push_back(at(o + 4));
    o += 12;
    used += 3;
    for (uint32_t s = 0; s < n && o + 4 <= len; s++) {
      if (U32(b + o) == 0 && o + 12 <= len) {
        line.pts.push_back(at(o + 4));
        o += 12;
        used += 3;
      } else if (o + 28 <= len) {
        Pt p[4] = {line.pts.back(), at(o + 4), at(o + 12), at(o + 20)};
        const double xs[4] = {p[0].x, p[1].x, p[2].x, p[3].x}, ys[4] = {p[0].y, p[1].y, p[2].y, p[3].y};
        const int pieces = BezierPieces(xs, ys);
        for (int k = 1; k <= pieces; k++) {
          double t = double(k) / pieces, u = 1 - t;
          line.pts.push_back(p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t));
        }
        o += 28;
        used += 7;
      } else {
        break;
      }
    }
    out.push_back(std::move(line));
  }
  return out;
}

// The convex pieces of a stroke; their covered pixel centres are gathered a band of rows at a
// time and merged per row, so memory stays bounded whatever the page's height.
class Coverage {
 public:
  explicit Coverage(int64_t height) : height_(height) {}

  // A convex polygon: the pixels whose centres lie inside.
  void Convex(std::vector<Pt> poly) {
    if (poly.size() < 3) return;
    double top = poly[0].y, bottom = poly[0].y;
    for (const Pt &p : poly) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    int64_t first = std::max<int64_t>(0, int64_t(std::ceil(top - 0.5)));
    int64_t last = std::min<int64_t>(height_ - 1, int64_t(std::ceil(bottom - 0.5)) - 1);
    if (last < first) return;
    pieces_.push_back({std::move(poly), first, last});
  }
  void Disc(Pt c, double r) {
    std::vector<Pt> poly;
    for (int k = 0; k < 16; k++) {
      double a = k * M_PI / 8;
      poly.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    Convex(std::move(poly));
  }
  void Emit(const std::function<void(int64_t, int64_t, int64_t)> &run) {
    if (pieces_.empty()) return;
    std::sort(pieces_.begin(), pieces_.end(), [](const Piece &a, const Piece &b) { return a.first < b.first; });
    int64_t last = 0;
    for (const Piece &p : pieces_) last = std::max(last, p.last);
    constexpr int64_t kBand = 1024;
    std::vector<std::vector<std::pair<int64_t, int64_t>>> rows(kBand);
    size_t from = 0;  // pieces before it end above the band
    for (int64_t band = pieces_[0].first; band <= last; band += kBand) {
      const int64_t bandEnd = std::min(band + kBand, last + 1);
      while (from < pieces_.size() && pieces_[from].last < band && pieces_[from].first < band) from++;
      for (size_t i = from; i < pieces_.size() && pieces_[i].first < bandEnd; i++) {
        const Piece &p = pieces_[i];
        for (int64_t y = std::max(p.first, band); y <= std::min(p.last, bandEnd - 1); y++) Row(p.poly, y, rows[size_t(y - band)]);
      }
      for (int64_t y = band; y < bandEnd; y++) {
        auto &spans = rows[size_t(y - band)];
        if (spans.empty()) continue;
        std::sort(spans.begin(), spans.end());
        int64_t a = spans[0].first, b = spans[0].second;
        for (size_t i = 1; i < spans.size(); i++) {
          if (spans[i].first <= b) {
            b = std::max(b, spans[i].second);
          } else {
            run(y, a, b);
            a = spans[i].first, b = spans[i].second;
          }
        }
        run(y, a, b);
        spans.clear();
      }
    }
  }

 private:
  struct Piece {
    std::vector<Pt> poly;
    int64_t first, last;  // rows it may cover
  };
  // The run of row y inside a convex polygon, if any.
  static void Row(const std::vector<Pt> &poly, int64_t y, std::vector<std::pair<int64_t, int64_t>> &out) {
    double yc = y + 0.5, lo = INFINITY, hi = -INFINITY;
    for (size_t i = 0; i < poly.size(); i++) {
      Pt a = poly[i], c = poly[(i + 1) % poly.size()];
      if ((a.y <= yc && yc < c.y) || (c.y <= yc && yc < a.y)) {
        double x = a.x + (yc - a.y) * (c.x - a.x) / (c.y - a.y);
        lo = std::min(lo, x), hi = std::max(hi, x);
      }
    }
    if (!(lo < hi)) return;
    int64_t x0 = int64_t(std::max(-1e15, std::ceil(lo - 0.5))), x1 = int64_t(std::min(1e15, std::ceil(hi - 0.5)));
    if (x0 < x1) out.push_back({x0, x1});
  }

  int64_t height_;
  std::vector<Piece> pieces_;
};

// Widens one dash (an open polyline) or a closed figure into convex pieces.
void Widen(Coverage &cov, const std::vector<Pt> &pts, bool closed, const LineState &line) {
  const double h = line.width / 2.0;
  std::vector<Pt> p;
  for (const Pt &q : pts)
    if (p.empty() || Len(q - p.back()) > 1e-9) p.push_back(q);
  if (closed && p.size() > 2 && Len(p.front() - p.back()) <= 1e-9) p.pop_back();
  if (p.size() == 1) {  // a dot: its caps alone
    if (line.cap == 0) cov.Disc(p[0], h);
    if (line.cap == 2) cov.Convex({p[0] + Pt{-h, -h}, p[0] + Pt{h, -h}, p[0] + Pt{h, h}, p[0] + Pt{-h, h}});
    return;
  }
  if (p.size() < 2) return;
  size_t segments = closed ? p.size() : p.size() - 1;
  auto normal = [&](size_t i) {
    Pt d = p[(i + 1) % p.size()] - p[i];
    double l = Len(d);
    return Pt{-d.y / l * h, d.x / l * h};
  };
  for (size_t i = 0; i < segments; i++) {
    Pt a = p[i], b = p[(i + 1) % p.size()], n = normal(i);
    cov.Convex({a + n, b + n, b - n, a - n});
  }
  // Joins at the inner vertices (every vertex of a closed figure); a thin line covers the pixel
  // of each vertex, as the engine's lines meet.
  if (line.width <= 1) {
    for (size_t v = closed ? 0 : 1; v < (closed ? p.size() : p.size() - 1); v++)
      cov.Convex({p[v] + Pt{-0.5, -0.5}, p[v] + Pt{0.5, -0.5}, p[v] + Pt{0.5, 0.5}, p[v] + Pt{-0.5, 0.5}});
  } else {
    for (size_t v = closed ? 0 : 1; v < (closed ? p.size() : p.size() - 1); v++) {
      size_t in = (v + segments - 1) % segments, outSeg = v % segments;
      Pt n0 = normal(in), n1 = normal(outSeg), c = p[v];
      if (line.join == 0) {
        cov.Disc(c, h);
        continue;
      }
      // The outer side is where the turn opens: the sign of the cross product.
      Pt d0 = p[v] - p[in], d1 = p[(outSeg + 1) % p.size()] - p[v];
      double cross = d0.x * d1.y - d0.y * d1.x;
      Pt o0 = cross > 0 ? n0 * -1 : n0, o1 = cross > 0 ? n1 * -1 : n1;
      cov.Convex({c, c + o0, c + o1});
      if (line.join == 2) {
        // The miter point: where the two outer edges meet, kept within the limit.
        Pt m = o0 + o1;
        double ml = Len(m);
        if (ml < 1e-9) continue;
        double cosHalf = ml / (2 * h), length = h / cosHalf;  // distance from the vertex
        if (length / h <= line.miter) cov.Convex({c, c + o0, c + m * (length / ml), c + o1});
      }
    }
  }
  if (!closed) {
    Pt d0 = p[1] - p[0], d1 = p[p.size() - 1] - p[p.size() - 2];
    Pt ends[2] = {p[0], p.back()};
    Pt dirs[2] = {d0 * (-1 / Len(d0)), d1 * (1 / Len(d1))};
    for (int e = 0; e < 2; e++) {
      if (line.cap == 0) cov.Disc(ends[e], h);
      if (line.cap == 2) {
        Pt n = {-dirs[e].y * h, dirs[e].x * h}, f = dirs[e] * h;
        cov.Convex({ends[e] + n, ends[e] + n + f, ends[e] - n + f, ends[e] - n});
      }
    }
  }
}

// Cuts a polyline into the dashes the pattern turns on, each stroked on its own.
void Dash(Coverage &cov, const Polyline &line, const LineState &style) {
  std::vector<Pt> pts = line.pts;
  if (line.closed && pts.size() > 1) pts.push_back(pts.front());
  if (style.dashes == 0xFFFFFFFF) return Widen(cov, line.pts, line.closed, style);
  if (style.dashes == 0) return;
  const double unit = std::max<uint32_t>(style.unit, 1);
  double total = 0;
  for (size_t i = 0; i + 1 < pts.size(); i++) total += Len(pts[i + 1] - pts[i]);
  if (!(total / unit < 1e6)) return Widen(cov, line.pts, line.closed, style);  // too many dashes to walk
  auto on = [&](uint64_t bit) { return style.dashes >> (31 - (bit + style.phase) % 32) & 1; };
  std::vector<Pt> dash;
  size_t dashSegment = 0;  // the segment the dash's last point lies on
  double s = 0;            // distance walked
  for (size_t i = 0; i + 1 < pts.size(); i++) {
    Pt a = pts[i], b = pts[i + 1];
    double l = Len(b - a);
    double t = 0;
    while (t < l) {
      uint64_t bit = uint64_t((s + t) / unit);
      double next = std::min(l, (bit + 1) * unit - s);
      if (next <= t) next = std::min(l, t + 1e-6);
      Pt from = a + (b - a) * (t / l), to = a + (b - a) * (next / l);
      if (on(bit)) {
        if (dash.empty()) dash.push_back(from);
        if (dash.size() > 1 && dashSegment == i) dash.back() = to;  // still along the same segment
        else dash.push_back(to);
        dashSegment = i;
      } else if (!dash.empty()) {
        Widen(cov, dash, false, style);
        dash.clear();
      }
      t = next;
    }
    s += l;
  }
  if (!dash.empty()) Widen(cov, dash, false, style);
}

}  // namespace

int BezierPieces(const double x[4], const double y[4]) {
  double length = 0;
  for (int i = 0; i < 3; i++) length += std::hypot(x[i + 1] - x[i], y[i + 1] - y[i]);
  if (!(length < 2048)) return 1024;  // also NaN
  return std::clamp(int(std::ceil(length / 2)), 16, 1024);
}

void LineStateTake(LineState &line, const Record &r) {
  const uint8_t *b = r.bytes.data();
  switch (r.opcode) {
    case 0x33:
      line.unit = b[1];
      line.width = U16(b + 2);
      line.dashes = U32(b + 4);
      break;
    case 0x34: line.phase = b[1]; break;
    case 0x35: line.cap = b[1]; break;
    case 0x36:
      line.join = b[1];
      line.miter = std::max(1.0, I32(b + 4) / 256.0);
      break;
    default: break;
  }
}

void StrokeRuns(const Record &path, const LineState &line, int64_t height,
                const std::function<void(int64_t, int64_t, int64_t)> &run) {
  LineState style = line;
  style.width = std::max<uint32_t>(style.width, 1);
  Coverage cov(height);
  for (const Polyline &p : Subpaths(path)) Dash(cov, p, style);
  cov.Emit(run);
}

}  // namespace jobdecode
