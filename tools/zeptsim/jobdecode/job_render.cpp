// Page drawing from the records of a job stream.
//
// The page is white at the start. Drawing records paint through the clip in force with the raster
// operation in force: a fill (box, spans, path) takes the paint as its source, an image its own
// pixels, with the paint as the pattern. The paint is the first colour of the colour record, or
// the pattern tile when a pattern is in force (set bits in the first colour, clear bits in the
// second, or left alone when the background is transparent); the tile lies at the page's origin.
// Paths are filled through pixel centres; a Bezier segment is followed as straight pieces of
// about two pixels.
//
// Strokes (job_render_paths.cpp) paint the pixels the line style in force covers, with the paint
// (the third colour for the stroke of a stroked and filled path). Text records are drawn by the
// text renderer (job_render_text.cpp); outline glyphs are filled here as paths.
//
// Caveats: the source position of an image record is ignored, its rows are
// stretched from the top-left of the rows sent to the destination, each pixel taking the source
// pixel under its centre.
#include "tools/zeptsim/jobdecode/job_render.h"
#include "tools/zeptsim/jobdecode/job_bytes.h"
#include "tools/zeptsim/jobdecode/job_render_paths.h"

#include "tools/zeptsim/jobdecode/job_render_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace jobdecode {

namespace {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// A ROP3 applied bit by bit: each set bit i of the code adds the combination of pattern (bit 2
// of i), source (bit 1) and destination (bit 0) it stands for.
uint8_t Rop3(uint8_t rop, uint8_t p, uint8_t s, uint8_t d) {
  switch (rop) {  // the common ones at once
    case 0xCC: return s;
    case 0xF0: return p;
    case 0xAA: return d;
    case 0x00: return 0;
    case 0xFF: return 0xFF;
    default: break;
  }
  uint8_t out = 0;
  for (int i = 0; i < 8; i++)
    if (rop >> i & 1) out |= uint8_t((i & 4 ? p : ~p) & (i & 2 ? s : ~s) & (i & 1 ? d : ~d));
  return out;
}

// Pixel rows [x0, x1) of each scan line from `top`: the area a clip or a fill covers.
struct Area {
  int64_t top = 0;
  std::vector<std::vector<std::pair<int64_t, int64_t>>> rows;
};

// The half-open rectangle of a record's four values, in either order.
struct Box {
  int64_t l, t, r, b;
};
Box BoxAt(const uint8_t *p) {
  int64_t a = I32(p), b = I32(p + 4), c = I32(p + 8), d = I32(p + 12);
  return {std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d)};
}

// Fills a path record's subpaths through pixel centres: the area inside, by the alternate or
// the winding rule.
Area PathArea(const Record &rec, bool winding, int64_t height) {
  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  const uint8_t *b = rec.bytes.data();
  uint32_t len = rec.length, o = 28;
  bool multi = b[2] & 0x10;
  uint32_t words = U32(b + 24), used = 0, body = words - (multi ? 1 : 0);
  auto add = [&](double x0, double y0, double x1, double y1) {
    if (y0 == y1) return;
    edges.push_back(y0 < y1 ? Edge{x0, y0, x1, y1, 1} : Edge{x1, y1, x0, y0, -1});
  };
  while (used < body && o + 12 <= len) {
    uint32_t n = U32(b + o);
    double sx = I32(b + o + 4) / 16.0, sy = I32(b + o + 8) / 16.0, x = sx, y = sy;
    o += 12;
    used += 3;
    for (uint32_t s = 0; s < n && o + 4 <= len; s++) {
      if (U32(b + o) == 0 && o + 12 <= len) {
        double nx = I32(b + o + 4) / 16.0, ny = I32(b + o + 8) / 16.0;
        add(x, y, nx, ny);
        x = nx, y = ny;
        o += 12;
        used += 3;
      } else if (o + 28 <= len) {
        double px[4] = {x, I32(b + o + 4) / 16.0, I32(b + o + 12) / 16.0, I32(b + o + 20) / 16.0};
        double py[4] = {y, I32(b + o + 8) / 16.0, I32(b + o + 16) / 16.0, I32(b + o + 24) / 16.0};
        const int pieces = BezierPieces(px, py);
        for (int k = 1; k <= pieces; k++) {
          double t = double(k) / pieces, u = 1 - t;
          double nx = u * u * u * px[0] + 3 * u * u * t * px[1] + 3 * u * t * t * px[2] + t * t * t * px[3];
          double ny = u * u * u * py[0] + 3 * u * u * t * py[1] + 3 * u * t * t * py[2] + t * t * t * py[3];
          add(x, y, nx, ny);
          x = nx, y = ny;
        }
        o += 28;
        used += 7;
      } else {
        break;
      }
    }
    add(x, y, sx, sy);  // filled and clip paths are closed
  }
  Area area;
  if (edges.empty()) return area;
  double top = edges[0].y0, bottom = edges[0].y1;
  for (const Edge &e : edges) top = std::min(top, e.y0), bottom = std::max(bottom, e.y1);
  int64_t first = std::max<int64_t>(0, (int64_t)std::ceil(top - 0.5));
  int64_t last = std::min<int64_t>(height - 1, (int64_t)std::ceil(bottom - 0.5) - 1);
  area.top = first;
  if (last < first) return area;
  std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &c) { return a.y0 < c.y0; });
  area.rows.resize(size_t(last - first + 1));
  std::vector<std::pair<double, int>> cross;
  size_t next = 0;
  std::vector<const Edge *> active;
  for (int64_t y = first; y <= last; y++) {
    double yc = y + 0.5;
    while (next < edges.size() && edges[next].y0 <= yc) active.push_back(&edges[next++]);
    active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge *e) { return e->y1 <= yc; }),
                 active.end());
    cross.clear();
    for (const Edge *e : active)
      if (e->y0 <= yc && yc < e->y1) cross.push_back({e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->dir});
    std::sort(cross.begin(), cross.end());
    int count = 0;
    for (size_t i = 0; i + 1 < cross.size(); i++) {
      count += winding ? cross[i].second : 1;
      bool inside = winding ? count != 0 : (count & 1);
      if (!inside) continue;
      int64_t x0 = (int64_t)std::ceil(cross[i].first - 0.5), x1 = (int64_t)std::ceil(cross[i + 1].first - 0.5);
      if (x0 < x1) area.rows[size_t(y - first)].push_back({x0, x1});
    }
  }
  return area;
}

// Paints the rows of the page a band canvas holds: `c` is `c.height` rows of the page's width
// from page row `top`, of a page `pageHeight` rows high.
class Painter {
 public:
  Painter(Canvas &c, int64_t top, int64_t pageHeight) : c_(c), top_(top), end_(top + c.height), pageHeight_(pageHeight) {}

  void Colour(const Record &r) {
    const uint8_t *b = r.bytes.data();
    fore_ = {b[4], b[5], b[6]};
    opaque_ = b[2] & 0x8;
    if (opaque_) back_ = {b[7], b[8], b[9]};
    stroke_ = b[2] & 0x10;
    if (stroke_) third_ = opaque_ ? Rgb{b[10], b[11], b[12]} : Rgb{b[7], b[8], b[9]};
  }
  void Pattern(const Record &r) {
    const uint8_t *b = r.bytes.data();
    tileSize_ = (b[1] & 0x80) ? b[2] : 0;
    tile24_ = b[1] & 0x1;
    tile_.assign(b + 6, b + 6 + U16(b + 4));
  }
  void Rop(uint8_t rop) { rop_ = rop; }
  // The page rows [top, end) the band holds.
  int64_t top() const { return top_; }
  int64_t end() const { return end_; }
  void ClipNone() { clip_ = kNone; }
  void ClipRect(Box b) {
    clip_ = kRect;
    clipBox_ = b;
  }
  void ClipArea(Area a) {
    clip_ = kArea;
    clipArea_ = std::move(a);
  }

  // Paints pixels [x0, x1) of line y with the paint as the source.
  void FillRun(int64_t y, int64_t x0, int64_t x1) {
    if (!tileSize_ && rop_ == 0xCC) {  // a solid paint copied: the usual case, at once
      const Rgb s = fore_;
      return Run(y, x0, x1, [&](int64_t, int64_t, uint8_t *d) { d[0] = s.r, d[1] = s.g, d[2] = s.b; });
    }
    Run(y, x0, x1, [&](int64_t x, int64_t yy, uint8_t *d) {
      Rgb s;
      if (!PaintAt(x, yy, s)) return;
      d[0] = Rop3(rop_, s.r, s.r, d[0]);
      d[1] = Rop3(rop_, s.g, s.g, d[1]);
      d[2] = Rop3(rop_, s.b, s.b, d[2]);
    });
  }
  // Paints a run of a stroke: with the stroke colour when the colour record carries one.
  void StrokeRun(int64_t y, int64_t x0, int64_t x1) {
    if (!stroke_) return FillRun(y, x0, x1);
    Run(y, x0, x1, [&](int64_t, int64_t, uint8_t *d) {
      d[0] = Rop3(rop_, third_.r, third_.r, d[0]);
      d[1] = Rop3(rop_, third_.g, third_.g, d[1]);
      d[2] = Rop3(rop_, third_.b, third_.b, d[2]);
    });
  }
  void FillBox(Box b) {
    for (int64_t y = std::max<int64_t>(b.t, top_); y < std::min<int64_t>(b.b, end_); y++) FillRun(y, b.l, b.r);
  }
  void FillArea(const Area &a) {
    const int64_t last = std::min<int64_t>(int64_t(a.rows.size()), end_ - a.top);
    for (int64_t i = std::max<int64_t>(0, top_ - a.top); i < last; i++)
      for (auto [x0, x1] : a.rows[size_t(i)]) FillRun(a.top + i, x0, x1);
  }

  // An image of `width` x `rows` pixels (`pixel` gives one) drawn at x, y, w, h.
  template <typename PixelFn>
  void Image(int64_t x, int64_t y, int64_t w, int64_t h, uint32_t width, uint32_t rows, PixelFn pixel) {
    if (w <= 0 || h <= 0 || !width || !rows) return;
    for (int64_t dy = std::max<int64_t>(0, top_ - y); dy < h && y + dy < end_; dy++) {
      // Each pixel takes the source pixel under its centre.
      uint32_t sy = uint32_t(uint64_t(2 * dy + 1) * rows / uint64_t(2 * h));
      Run(y + dy, std::max<int64_t>(x, 0), std::min<int64_t>(x + w, c_.width), [&](int64_t px, int64_t py, uint8_t *d) {
        Rgb s = pixel(uint32_t(uint64_t(2 * (px - x) + 1) * width / uint64_t(2 * w)), sy), p;
        PaintAt(px, py, p);
        d[0] = Rop3(rop_, p.r, s.r, d[0]);
        d[1] = Rop3(rop_, p.g, s.g, d[1]);
        d[2] = Rop3(rop_, p.b, s.b, d[2]);
      });
    }
  }

  // The outline and diagonals of a box in magenta, ignoring the clip: where a record not drawn
  // would have drawn.
  void Mark(Box b, int64_t thick) {
    auto dot = [&](int64_t x, int64_t y) {
      for (int64_t dy = 0; dy < thick; dy++)
        for (int64_t dx = 0; dx < thick; dx++) {
          int64_t px = x + dx, py = y + dy;
          if (px < std::max<int64_t>(b.l, 0) || py < std::max<int64_t>(b.t, top_) || px >= std::min<int64_t>(b.r, c_.width) ||
              py >= std::min<int64_t>(b.b, end_))
            continue;
          uint8_t *d = &c_.rgb[(size_t(py - top_) * c_.width + size_t(px)) * 3];
          d[0] = 0xFF, d[1] = 0x00, d[2] = 0xFF;
        }
    };
    int64_t l = std::max<int64_t>(b.l, -1), t = std::max<int64_t>(b.t, -1);
    int64_t r = std::min<int64_t>(b.r, c_.width + 1), bo = std::min<int64_t>(b.b, pageHeight_ + 1);
    if (l >= r || t >= bo) return;
    for (int64_t x = l; x < r; x++) dot(x, t), dot(x, bo - thick);
    for (int64_t y = t; y < bo; y++) dot(l, y), dot(r - thick, y);
    int64_t w = r - l, h = bo - t, n = std::max(w, h);
    for (int64_t i = 0; i < n; i++) dot(l + i * w / n, t + i * h / n), dot(r - 1 - i * w / n, t + i * h / n);
  }

 private:
  enum ClipKind { kNone, kRect, kArea };

  // The paint at a pixel; false where a transparent pattern leaves it alone.
  bool PaintAt(int64_t x, int64_t y, Rgb &out) const {
    if (!tileSize_) {
      out = fore_;
      return true;
    }
    uint64_t tx = uint64_t(x % tileSize_ + tileSize_) % tileSize_, ty = uint64_t(y % tileSize_ + tileSize_) % tileSize_;
    if (tile24_) {
      size_t at = (ty * tileSize_ + tx) * 3;
      if (at + 2 >= tile_.size()) return out = fore_, true;
      out = {tile_[at + 2], tile_[at + 1], tile_[at]};
      return true;
    }
    size_t at = ty * tileSize_ / 8 + tx / 8;
    bool set = at < tile_.size() && (tile_[at] >> (7 - tx % 8) & 1);
    if (set) return out = fore_, true;
    out = back_;
    return opaque_;
  }

  // Calls `fn` for each pixel of [x0, x1) on line y inside the page and the clip.
  template <typename Fn>
  void Run(int64_t y, int64_t x0, int64_t x1, Fn fn) {
    if (y < top_ || y >= end_) return;
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, c_.width);
    uint8_t *line = &c_.rgb[size_t(y - top_) * c_.width * 3];
    auto span = [&](int64_t a, int64_t b) {
      for (int64_t x = std::max(a, x0); x < std::min(b, x1); x++) fn(x, y, line + size_t(x) * 3);
    };
    if (clip_ == kNone) return span(x0, x1);
    if (clip_ == kRect) {
      if (y >= clipBox_.t && y < clipBox_.b) span(clipBox_.l, clipBox_.r);
      return;
    }
    if (y < clipArea_.top || y >= clipArea_.top + int64_t(clipArea_.rows.size())) return;
    for (auto [a, b] : clipArea_.rows[size_t(y - clipArea_.top)]) span(a, b);
  }

  Canvas &c_;
  const int64_t top_, end_, pageHeight_;
  Rgb fore_{0, 0, 0}, back_{255, 255, 255}, third_{0, 0, 0};
  bool opaque_ = false, stroke_ = false;
  uint8_t rop_ = 0xCC;
  uint32_t tileSize_ = 0;
  bool tile24_ = false;
  std::vector<uint8_t> tile_;
  ClipKind clip_ = kNone;
  Box clipBox_{};
  Area clipArea_;
};

// The raster image record's pixels as colours.
void DrawImage(Painter &p, const Record &r) {
  const uint8_t *b = r.bytes.data();
  uint8_t flags = b[2];
  static constexpr uint32_t kBits[] = {1, 4, 8, 0, 24};
  uint32_t bits = kBits[flags & 0x0F];
  bool grey = flags & 0x10;
  size_t palette = (flags & 0x20) || grey || bits == 24 ? 0 : (size_t(1) << bits) * 3;
  uint32_t width = U32(b + 32), rows = U32(b + 36);
  size_t rowBytes = ((uint64_t(width) * bits + 7) / 8 + 3) & ~size_t(3);
  const uint8_t *pal = b + 56, *data = b + 56 + palette;
  uint32_t most = (1u << (bits == 24 ? 8 : bits)) - 1;
  p.Image(I32(b + 40), I32(b + 44), I32(b + 48), I32(b + 52), width, rows, [&](uint32_t x, uint32_t y) {
    const uint8_t *row = data + y * rowBytes;
    if (bits == 24) return Rgb{row[x * 3 + 2], row[x * 3 + 1], row[x * 3]};
    uint32_t v = bits == 8 ? row[x] : bits == 4 ? (row[x / 2] >> (x % 2 ? 0 : 4) & 0xF) : (row[x / 8] >> (7 - x % 8) & 1);
    if (palette) return Rgb{pal[v * 3 + 2], pal[v * 3 + 1], pal[v * 3]};
    uint8_t level = uint8_t(v * 255 / most);
    return Rgb{level, level, level};
  });
}

// Averages (or repeats) rows [y0, y0 + in.height) of the page, `pageHeight` rows high, to output
// rows [row, row + count) of `out` (the asked size: `out.width` x `outHeight`), which those page
// rows cover.
void Resample(const Canvas &in, uint32_t y0Page, uint32_t pageHeight, Canvas &out, uint32_t row, uint32_t count,
              uint32_t outHeight) {
  const uint32_t width = out.width;
  for (uint32_t oy = row; oy < row + count; oy++) {
    uint64_t y0 = uint64_t(oy) * pageHeight / outHeight, y1 = std::max(y0 + 1, uint64_t(oy + 1) * pageHeight / outHeight);
    uint8_t *line = &out.rgb[size_t(oy - row) * width * 3];
    for (uint32_t ox = 0; ox < width; ox++) {
      uint64_t x0 = uint64_t(ox) * in.width / width, x1 = std::max(x0 + 1, uint64_t(ox + 1) * in.width / width);
      uint64_t sum[3] = {0, 0, 0}, n = (x1 - x0) * (y1 - y0);
      for (uint64_t y = y0; y < y1; y++)
        for (uint64_t x = x0; x < x1; x++)
          for (int k = 0; k < 3; k++) sum[k] += in.rgb[((y - y0Page) * in.width + x) * 3 + k];
      for (int k = 0; k < 3; k++) line[ox * 3 + k] = uint8_t((sum[k] + n / 2) / n);
    }
  }
}

// True when one of the colours a record can paint with is not a grey (red, green and blue
// equal): its colours, pattern tile or image pixels. Without such a record every pixel of the
// page stays grey, as raster operations and averaging work on each of the three alike.
bool RecordHasColour(const Record &r) {
  const uint8_t *b = r.bytes.data();
  const size_t n = r.bytes.size();
  auto coloured = [&](size_t at, size_t end) {
    for (end = std::min(end, n); at + 3 <= end; at += 3)
      if (b[at] != b[at + 1] || b[at + 1] != b[at + 2]) return true;
    return false;
  };
  switch (r.opcode) {
    case 0x30: return coloured(4, (b[2] & 0x8) && (b[2] & 0x10) ? 13 : (b[2] & 0x18) ? 10 : 7);
    case 0x40: return (b[1] & 0x80) && (b[1] & 0x1) && coloured(6, 6 + U16(b + 4));
    case 0x20: {
      static constexpr uint32_t kBits[] = {1, 4, 8, 0, 24};
      const uint8_t flags = b[2];
      if ((flags & 0x0F) > 4 || !kBits[flags & 0x0F]) return true;
      const uint32_t bits = kBits[flags & 0x0F];
      if (flags & 0x10) return false;  // grey levels
      if (bits == 24) return coloured(56, n);
      return !(flags & 0x20) && coloured(56, 56 + (size_t(3) << bits));  // the palette
    }
    default: return false;
  }
}

// The page as the text renderer paints on it.
class PageText : public TextCanvas {
 public:
  template <typename SkipFn>
  PageText(Painter &p, int64_t width, int64_t height, SkipFn skip) : p_(p), width_(width), height_(height), skip_(skip) {}
  // Only the part of the bitmap on the page is read.
  void Bits(int64_t x, int64_t y, const GlyphBitmap &bits) override {
    size_t rowBytes = (size_t(bits.width) + 7) / 8;
    int64_t j0 = std::clamp<int64_t>(std::max<int64_t>(-y, p_.top() - y), 0, bits.height);
    int64_t j1 = std::clamp<int64_t>(std::min<int64_t>(height_ - y, p_.end() - y), 0, bits.height);
    int64_t i0 = std::clamp<int64_t>(-x, 0, bits.width), i1 = std::clamp<int64_t>(width_ - x, 0, bits.width);
    for (int64_t j = j0; j < j1; j++) {
      const uint8_t *row = bits.rows.data() + size_t(j) * rowBytes;
      for (int64_t i = i0; i < i1;) {
        if (!(row[i / 8] >> (7 - i % 8) & 1)) {
          i++;
          continue;
        }
        int64_t start = i;
        while (i < i1 && (row[i / 8] >> (7 - i % 8) & 1)) i++;
        p_.FillRun(y + j, x + start, x + i);
      }
    }
  }
  void FillPath(const Record &path) override { p_.FillArea(PathArea(path, true, height_)); }
  void Skip(const std::string &name, const Record &record, bool boxed) override { skip_(name, record, boxed); }

 private:
  Painter &p_;
  int64_t width_, height_;
  std::function<void(const std::string &, const Record &, bool)> skip_;
};

}  // namespace

bool PageRenderer::Begin(const std::vector<Record> &records, unsigned page, unsigned dpi, std::string &why,
                         DeviceFonts *fonts) {
  auto first = std::find_if(records.begin(), records.end(), [&](const Record &r) { return r.page == page; });
  if (first == records.end()) {
    unsigned pages = 0;
    for (const Record &r : records) pages = std::max(pages, r.page);
    why = pages && page > pages ? "no page " + std::to_string(page) + ": the job has " + std::to_string(pages) +
                                      (pages == 1 ? " page" : " pages")
                                : "the job has no drawing records on page " + std::to_string(page);
    return false;
  }
  if (first->opcode != 0x60) {
    why = "page " + std::to_string(page) + " does not begin with a page-begin record";
    return false;
  }
  const uint8_t *pb = first->bytes.data();
  uint32_t width = U32(pb + 4), height = U32(pb + 8), xres = U16(pb + 12), yres = U16(pb + 14);
  if (!width || !height || uint64_t(width) * height > kMaxRenderPixels || !xres || !yres) {
    why = "page " + std::to_string(page) + " of " + std::to_string(width) + " x " + std::to_string(height) +
          " dots at " + std::to_string(xres) + " x " + std::to_string(yres) + " dpi cannot be drawn (at most " +
          std::to_string(kMaxRenderPixels) + " dots)";
    return false;
  }
  bool resample = dpi && (dpi != xres || dpi != yres);
  uint64_t outW = resample ? (uint64_t(width) * dpi + xres - 1) / xres : width;
  uint64_t outH = resample ? (uint64_t(height) * dpi + yres - 1) / yres : height;
  if (outW * outH > kMaxRenderPixels) {
    why = "page " + std::to_string(page) + " at " + std::to_string(dpi) + " dpi would be larger than " +
          std::to_string(kMaxRenderPixels) + " pixels";
    return false;
  }
  first_ = first;
  end_ = std::find_if(first, records.end(), [&](const Record &r) { return r.page != page; });
  fonts_ = fonts;
  pageWidth_ = width;
  pageHeight_ = height;
  resample_ = resample;
  width_ = uint32_t(outW);
  height_ = uint32_t(outH);
  dpiX_ = resample ? dpi : xres;
  dpiY_ = resample ? dpi : yres;
  markThickness_ = dpi && dpi < xres ? (xres + dpi - 1) / dpi : 1;
  // A replay onto no rows names what is not drawn and finds the marks, which are magenta.
  Canvas none;
  none.width = width;
  std::map<std::string, NotDrawn> skipped;
  size_t marks = Draw(none, 0, &skipped, &notes_);
  notDrawn_.clear();
  for (const auto &kv : skipped) notDrawn_.push_back(kv.second);
  colour_ = marks > 0 || std::any_of(first_, end_, RecordHasColour);
  return true;
}

size_t PageRenderer::Draw(Canvas &band, int64_t top, std::map<std::string, NotDrawn> *skipped,
                          std::vector<std::string> *notes) const {
  const int64_t height = pageHeight_;
  Painter p(band, top, height);
  LineState line;
  std::vector<Box> marks;
  auto skip = [&](const std::string &name, const Record &r, bool boxed) {
    if (skipped) skipped->try_emplace(name, NotDrawn{name, 0, boxed}).first->second.count++;
    if (boxed) marks.push_back(BoxAt(r.bytes.data() + 8));
  };
  PageText pageText(p, pageWidth_, height, skip);
  TextRenderer text(pageText, fonts_);
  for (auto it = first_; it != end_; ++it) {
    const Record &r = *it;
    const uint8_t *b = r.bytes.data();
    switch (r.opcode) {
      case 0x10:
        if (b[2] == 5) p.ClipRect(BoxAt(b + 8));
        else if (b[2] == 1) p.FillBox(BoxAt(b + 8));
        else skip("rectangle of kind " + std::to_string(b[2]), r, true);
        break;
      case 0x11:
      case 0x12: {
        uint8_t mode = b[2] & 0x7;
        if (mode == 5) p.ClipArea(PathArea(r, false, height));
        else if (mode != 0) p.FillArea(PathArea(r, mode == 2 || mode == 4, height));
        if (mode == 0 || mode == 3 || mode == 4)
          StrokeRuns(r, line, height, [&](int64_t y, int64_t x0, int64_t x1) { p.StrokeRun(y, x0, x1); });
        break;
      }
      case 0x13: {
        bool wide = b[2] & 0x10;
        uint32_t entry = wide ? 12 : 6, count = (r.length - 24) / entry;
        for (uint32_t i = 0; i < count; i++) {
          const uint8_t *e = b + 24 + i * entry;
          int64_t y = wide ? I32(e) : int16_t(U16(e)), x0 = wide ? I32(e + 4) : int16_t(U16(e + 2)),
                  x1 = wide ? I32(e + 8) : int16_t(U16(e + 4));
          p.FillRun(y, std::min(x0, x1), std::max(x0, x1) + 1);
        }
        break;
      }
      case 0x20: DrawImage(p, r); break;
      case 0x30: p.Colour(r); break;
      case 0x31: p.Rop(b[1]); break;
      case 0x37: p.ClipNone(); break;
      case 0x40: p.Pattern(r); break;
      case 0x33: case 0x34: case 0x35: case 0x36: LineStateTake(line, r); break;
      case 0x32: case 0x60: case 0x61:
        break;  // state the drawing here does not need: background mode (the colour record has it)
      case 0x50: case 0x51: case 0x52: case 0x53: case 0x54: case 0x55: case 0x56: case 0x57: text.Draw(r); break;
      default: {
        char name[32];
        snprintf(name, sizeof name, "record 0x%02X", r.opcode);
        skip(name, r, false);
      }
    }
  }
  for (const Box &m : marks) p.Mark(m, markThickness_);
  if (notes) *notes = text.Notes();
  return marks.size();
}

uint32_t PageRenderer::BandRows(size_t bytes) const {
  const uint64_t perRow = std::max<uint64_t>(1, uint64_t(pageWidth_) * 3);
  const uint64_t pageRows = std::max<uint64_t>(1, bytes / perRow);
  // Output rows whose page rows fit, at least one.
  return uint32_t(std::clamp<uint64_t>(pageRows * height_ / pageHeight_, 1, height_));
}

const uint8_t *PageRenderer::Rows(uint32_t row, uint32_t count) {
  if (!count || row >= height_) return nullptr;
  count = std::min(count, height_ - row);
  // The page rows these output rows are made of.
  uint32_t y0 = row, y1 = row + count;
  if (resample_) {
    const uint64_t last = row + count - 1;
    y0 = uint32_t(uint64_t(row) * pageHeight_ / height_);
    y1 = uint32_t(std::max(last * pageHeight_ / height_ + 1, uint64_t(last + 1) * pageHeight_ / height_));
  }
  band_.width = pageWidth_;
  band_.height = y1 - y0;
  band_.rgb.assign(size_t(band_.width) * band_.height * 3, 0xFF);
  Draw(band_, y0, nullptr, nullptr);
  if (!resample_) return band_.rgb.data();
  out_.width = width_;
  out_.height = count;
  out_.rgb.resize(size_t(width_) * count * 3);
  Resample(band_, y0, pageHeight_, out_, row, count, height_);
  return out_.rgb.data();
}

bool RenderPage(const std::vector<Record> &records, unsigned page, unsigned dpi, Canvas &out,
                std::vector<NotDrawn> &notDrawn, std::string &why, DeviceFonts *fonts,
                std::vector<std::string> *notes) {
  PageRenderer renderer;
  if (!renderer.Begin(records, page, dpi, why, fonts)) return false;
  const uint8_t *rows = renderer.Rows(0, renderer.height());
  out.width = renderer.width();
  out.height = renderer.height();
  out.dpiX = renderer.dpiX();
  out.dpiY = renderer.dpiY();
  out.rgb.assign(rows, rows + size_t(out.width) * out.height * 3);
  notDrawn = renderer.notDrawn();
  if (notes) *notes = renderer.notes();
  return true;
}

}  // namespace jobdecode
