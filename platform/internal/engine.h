// The graphics engine's own objects behind the records it hands graphics libraries. Every
// public record is the first member of its engine object, and the engine accepts a record only
// when it finds its object among the live ones, so a stray pointer is refused, never read.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/internal/handle_table.h"
#include "winddi.h"

namespace plat::eng {

// The part of `a` inside `b`, and whether a rectangle holds no pixel.
inline RECTL Cut(const RECTL &a, const RECTL &b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
inline bool Empty(const RECTL &r) { return r.left >= r.right || r.top >= r.bottom; }
// The smallest rectangle holding both `a` and `b`.
inline RECTL Join(const RECTL &a, const RECTL &b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// A device a library was enabled for: its hook table and its PDEV.
struct Device {
  std::vector<DRVFN> hooks;
  DHPDEV dhpdev = nullptr;
  PFN Hook(ULONG index) const;
};

struct Palette {
  ULONG mode = 0;                  // PAL_*
  std::vector<ULONG> colors;       // PAL_INDEXED: entries 0x00BBGGRR
  ULONG masks[3] = {0, 0, 0};      // PAL_BITFIELDS: red, green, blue
};

struct Surface {
  SURFOBJ so{};
  std::vector<uint8_t> own;  // the bits, unless the caller supplied them
  bool banding = false;
  FLONG hooks = 0;
  std::shared_ptr<Device> device;
  int locks = 0;
  bool deleted = false;
};

// Bits per pixel of a BMF_ format; 0 for formats the engine cannot draw on.
int FormatBits(ULONG format);
// The bits a pixel of the bitmap holds, as a mask of its low bits.
inline ULONG PixelMask(const SURFOBJ *so) {
  const int bits = FormatBits(so->iBitmapFormat);
  return bits >= 32 ? 0xFFFFFFFF : (1u << bits) - 1;
}
// Row size of a bitmap, DWORD aligned; 0 when it would not fit a LONG.
uint64_t FormatStride(ULONG format, uint64_t width);

// The live surface of a locked SURFOBJ, or null.
Surface *SurfaceOf(SURFOBJ *so);
// A surface the engine can draw on (a live bitmap with known format and bits).
bool IsDrawable(SURFOBJ *so);

// Pixel access in the surface's own values (a palette index, or 0x00RRGGBB for 24/32 bits,
// 5-5-5 for 16 bits). The caller keeps x, y inside the bitmap.
ULONG GetPixel(const SURFOBJ *so, LONG x, LONG y);
void PutPixel(SURFOBJ *so, LONG x, LONG y, ULONG v);
// The same for `n` pixels of row y from x on: one format decision per row instead of per pixel.
void ReadRow(const SURFOBJ *so, LONG x, LONG y, LONG n, ULONG *out);
void WriteRow(SURFOBJ *so, LONG x, LONG y, LONG n, const ULONG *in);

// Sets `n` pixels of 32 bits from `p` on to `v`. A long run goes to wmemset (a wide character is
// 32 bits here), which stores as fast as memset; a short one (a line, a side of a frame) is
// stored here, cheaper than a call.
inline void FillPixels32(uint32_t *p, size_t n, uint32_t v) {
  if (n < 16) {
    for (size_t i = 0; i < n; ++i) p[i] = v;
  } else if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
    wmemset((wchar_t *)p, (wchar_t)v, n);
  } else {
    std::fill(p, p + n, v);
  }
}

// Colours as 0x00RRGGBB.
ULONG PaletteColor(const Palette &p, ULONG index, int bits);
ULONG PaletteNearest(const Palette &p, ULONG rgb, int bits);
// The default palette of a bitmap format: black and white for 1 bit, the 16 standard colours
// for 4 bits, a 3-3-2 cube for 8 bits, none for deeper formats.
const Palette &DefaultPalette(int bits);

// Colour translations the engine builds between two palettes.
struct Xlate {
  XLATEOBJ xo{};
  std::vector<ULONG> table;
  Palette src, dst;
  int srcBits = 24, dstBits = 24;
};
Xlate *XlateOf(XLATEOBJ *xo);
// Translates a pixel value; a null or trivial translation keeps it.
ULONG XlateColor(XLATEOBJ *xo, ULONG v);

// Clip regions: a bounds rectangle, or disjoint rectangles for a complex region.
struct Clip {
  CLIPOBJ co{};
  std::vector<RECTL> rects;
  std::vector<RECTL> order;  // the rectangles of the enumeration started last
  size_t next = 0;           // enumeration position
  bool started = false;
  bool held = false;  // owned by a CallClipObject, not by EngCreateClip (EngDeleteClip leaves it)
};
Clip *ClipOf(CLIPOBJ *co);
// The clip object of a drawing into `target` through `region` (disjoint rectangles in bands),
// as GDI hands it to a library: DC_TRIVIAL when the region covers the target, DC_RECT when the
// part of the region inside the target is one rectangle (rclBounds), else DC_COMPLEX with the
// region's rectangles and rclBounds bounding the part inside the target. `uniq` becomes its
// iUniq. Null with `visible` false when no part of the target is inside the region; null with
// `visible` true when out of memory. Free with EngDeleteClip. The region is `count` rectangles
// from `region`.
CLIPOBJ *MakeClip(const RECTL *region, size_t count, const RECTL &target, ULONG uniq, bool &visible);
// The clip object of one drawing call, kept by the caller instead of the heap: a live clip
// object (ClipOf finds it) from Set until it goes out of scope. Set is MakeClip's answer.
class CallClipObject {
 public:
  CallClipObject() = default;
  CallClipObject(const CallClipObject &) = delete;
  CallClipObject &operator=(const CallClipObject &) = delete;
  ~CallClipObject();
  CLIPOBJ *Set(const RECTL *region, size_t count, const RECTL &target, ULONG uniq, bool &visible);

 private:
  Clip c_;
  bool live_ = false;
};
// The rectangles a drawing call may touch: target ∩ clip ∩ bitmap bounds.
std::vector<RECTL> ClipRects(CLIPOBJ *co, const RECTL &target, const SURFOBJ *so);
// Calls `each(rect)` for every rectangle ClipRects answers, in its order, without building the
// list.
template <class F>
void EachClipRect(CLIPOBJ *co, const RECTL &target, const SURFOBJ *so, F &&each);

// Paths: subpaths of points; each point after the first is reached by a line or is part of a
// Bezier triple.
struct SubPath {
  std::vector<POINTFIX> pts;
  std::vector<uint8_t> bezier;  // per point: 1 when the point is a Bezier control or end point
  bool closed = false;
};
struct ClipLines;  // a clip-line enumeration (eng_lines.cpp)
struct Path {
  PATHOBJ po{};
  std::vector<SubPath> subs;
  size_t enumSub = 0, enumPt = 0;
  std::vector<POINTFIX> batch;
  std::shared_ptr<ClipLines> clipLines;
  void Recount();
};
Path *PathOf(PATHOBJ *po);
Path *NewPath();
// The path flattened into polygons in device units (Beziers become line segments).
std::vector<std::vector<std::pair<double, double>>> Flatten(const Path &p);

// Brushes: a solid colour, or a pattern in the target's format.
struct Brush {
  BRUSHOBJ bo{};
  SURFOBJ *target = nullptr;            // surface the brush draws on
  HSURF pattern = nullptr;              // pattern bitmap (owned) for pattern and hatch brushes
  ULONG hatch = HS_DDI_MAX;
  XLATEOBJ *xlate = nullptr;            // pattern -> target translation handed to the library
  std::vector<uint8_t> realized;        // the library's realisation
  bool realizing = false;
  bool held = false;  // owned by a CallSolidBrush (ZeptEngDeleteBrush leaves it)
};
Brush *BrushOf(BRUSHOBJ *bo);
// A solid brush of one drawing call, kept by the caller instead of the heap: the brush
// ZeptEngCreateBrush makes for `color` on `target`, live (BrushOf finds it) while it exists.
class CallSolidBrush {
 public:
  CallSolidBrush(SURFOBJ *target, ULONG color);
  CallSolidBrush(const CallSolidBrush &) = delete;
  CallSolidBrush &operator=(const CallSolidBrush &) = delete;
  ~CallSolidBrush();
  BRUSHOBJ *get() { return &b_.bo; }

 private:
  Brush b_;
};
// A brush's pixels in the target's values, for the engine's own drawing.
struct BrushSampler {
  ULONG color = 0;
  std::vector<ULONG> pix;  // pattern rows, empty for a solid colour
  LONG w = 0, h = 0, ox = 0, oy = 0;
  ULONG At(LONG x, LONG y) const {
    if (pix.empty()) return color;
    LONG px = (LONG)((((int64_t)x - ox) % w + w) % w), py = (LONG)((((int64_t)y - oy) % h + h) % h);
    return pix[(size_t)py * w + px];
  }
};
// False for a brush that is not a live brush object.
bool BrushSample(BRUSHOBJ *bo, const POINTL *org, BrushSampler &out);

// Transforms.
struct Xform {
  XFORMOBJ xo{};
  XFORML m{1, 0, 0, 1, 0, 0};
};
Xform *XformOf(XFORMOBJ *xo);
Xform *NewXform(const XFORML &m);

// Raster operations shared by the drawing calls.
// Whether a ROP3 reads the source, the pattern or the destination: whether its result changes
// when that operand does.
inline bool RopUsesSource(ULONG rop3) { return ((rop3 >> 2) ^ rop3) & 0x33; }
inline bool RopUsesPattern(ULONG rop3) { return ((rop3 >> 4) ^ rop3) & 0x0F; }
inline bool RopUsesDest(ULONG rop3) { return ((rop3 >> 1) ^ rop3) & 0x55; }
// Applies ROP3 `rop` bitwise to pattern, source and destination values.
inline ULONG Rop3(ULONG rop, ULONG p, ULONG s, ULONG d) {
  switch (rop) {  // the frequent codes directly; every code also goes by its minterms below
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFFFF;
    case 0xCC: return s;
    case 0xF0: return p;
    case 0xAA: return d;
    case 0x33: return ~s;
    case 0x55: return ~d;
    case 0x66: return s ^ d;
    case 0x88: return s & d;
    case 0xEE: return s | d;
    case 0x5A: return p ^ d;
  }
  ULONG out = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(rop & (1u << i))) continue;
    ULONG term = ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    out |= term;
  }
  return out;
}
// The ROP3 of an R2 mix code (1-16).
ULONG Rop3FromMix(ULONG r2);
// Fills spans with brush `pbo` and ROP3 `rop` through clip `pco`; spans are {y, x0, x1} half
// open, already inside the bitmap.
struct Span {
  LONG y, x0, x1;
};
// A raster operation without source whose pattern is one colour (or unused), on a bitmap of 32
// bits a pixel: every bit of a new pixel depends only on the same bit of the old one, so the
// ROP3 comes down to new = (old & keep) ^ flip, written in place (a fill when `keep` is 0).
struct SolidRop {
  ULONG keep = 0, flip = 0;
  // False when the operation or the bitmap is not of that kind.
  bool Make(const SURFOBJ *so, ULONG rop3, const BrushSampler &brush) {
    if (so->iBitmapFormat != BMF_32BPP || !brush.pix.empty() || RopUsesSource(rop3)) return false;
    flip = Rop3(rop3, brush.color, 0, 0);
    keep = Rop3(rop3, brush.color, 0, 0xFFFFFFFF) ^ flip;
    return true;
  }
  bool KeepsAll() const { return keep == 0xFFFFFFFF && flip == 0; }
  static uint32_t *At(SURFOBJ *so, LONG x, LONG y) {
    return (uint32_t *)((uint8_t *)so->pvScan0 + (ptrdiff_t)y * so->lDelta) + x;
  }
  // Pixels [x0, x1) of row y.
  void Row(SURFOBJ *so, LONG y, LONG x0, LONG x1) const {
    uint32_t *p = At(so, x0, y), *end = p + (x1 - x0);
    if (keep == 0) {
      FillPixels32(p, (size_t)(x1 - x0), flip);
    } else {
      for (; p < end; ++p) *p = (*p & keep) ^ flip;
    }
  }
  // The pixels of `r`. A fill of whole rows of a top-down bitmap whose rows follow each other
  // without a gap is one run.
  __attribute__((noinline)) void Rect(SURFOBJ *so, const RECTL &r) const {
    if (r.left >= r.right || r.top >= r.bottom) return;
    const size_t w = (size_t)(r.right - r.left);
    if (keep == 0 && so->lDelta > 0 && (size_t)so->lDelta == w * 4) {
      FillPixels32(At(so, r.left, r.top), w * (size_t)(r.bottom - r.top), flip);
      return;
    }
    if (keep == 0) {
      // Row after row from the first row's address; a narrow fill (a line of a frame) stores
      // its few pixels a row without a call.
      uint8_t *row = (uint8_t *)At(so, r.left, r.top);
      const ptrdiff_t step = so->lDelta;
      if (w == 1) {
        for (LONG y = r.top; y < r.bottom; ++y, row += step) *(uint32_t *)row = flip;
      } else {
        for (LONG y = r.top; y < r.bottom; ++y, row += step) FillPixels32((uint32_t *)row, w, flip);
      }
      return;
    }
    for (LONG y = r.top; y < r.bottom; ++y) Row(so, y, r.left, r.right);
  }
};

// Fills spans one at a time, in the order given, as FillSpans fills a list of them: the brush,
// the clip's rectangles and the raster operation are taken once, so a caller that finds its
// spans one by one (a string's glyphs) keeps no list of them.
class SpanFill {
 public:
  SpanFill(SURFOBJ *so, CLIPOBJ *pco, BRUSHOBJ *pbo, const POINTL *org, ULONG rop3);
  SpanFill(const SpanFill &) = delete;
  SpanFill &operator=(const SpanFill &) = delete;
  void operator()(const Span &s) {
    const RECTL *clip = many_.empty() ? &one_ : many_.data();
    for (size_t k = 0; k < count_; ++k) {
      const RECTL &c = clip[k];
      if (s.y < c.top || s.y >= c.bottom) continue;
      const LONG x0 = std::max(s.x0, c.left), x1 = std::min(s.x1, c.right);
      if (x0 >= x1) continue;
      if (inPlace_) solid_.Row(so_, s.y, x0, x1);
      else General(s.y, x0, x1);
    }
  }

 private:
  // Pixels [x0, x1) of row y by the raster operation, pixel by pixel.
  void General(LONG y, LONG x0, LONG x1);
  SURFOBJ *so_;
  ULONG rop3_;
  BrushSampler brush_;
  // The clip's rectangles: most clips have one, held here instead of in a list on the heap.
  RECTL one_{};
  size_t count_ = 0;
  std::vector<RECTL> many_;
  ULONG mask_ = 0;
  bool useDst_ = false, inPlace_ = false, solidCopy_ = false;
  SolidRop solid_;
  std::vector<ULONG> row_;
};
void FillSpans(SURFOBJ *so, const std::vector<Span> &spans, CLIPOBJ *pco, BRUSHOBJ *pbo,
               const POINTL *org, ULONG rop3);
// The same for the pixels of a rectangle (its corners in any order) inside the bitmap.
void FillRect(SURFOBJ *so, const RECTL &r, CLIPOBJ *pco, BRUSHOBJ *pbo, const POINTL *org, ULONG rop3);
// The pixels of `target` inside the disjoint rectangles `rects` (and the bitmap), under a raster
// operation without source whose pattern is the solid `color` (or unused), drawn as EngBitBlt
// draws them through a clip of those rectangles, without clip or brush objects: the engine's
// own fills of contexts no library draws for. False, drawing nothing, when the bitmap or the
// operation is not of that kind (a bitmap of 32 bits a pixel).
bool FillSolidRects(SURFOBJ *so, const RECTL *rects, size_t count, const RECTL &target, ULONG rop3, ULONG color);
// Spans covered by polygons under the alternate or winding rule, pixel centres sampled.
std::vector<Span> PolygonSpans(const std::vector<std::vector<std::pair<double, double>>> &polys,
                               bool winding, const SIZEL &size);

// Registry of live objects of one kind. Each thread remembers the object it found last, with
// the count of removals it was found under: asked again before anything left the registry, it
// answers without the lock (a record is asked for again and again while one call draws).
template <class T>
struct Registry {
  std::mutex lock;
  std::vector<T *> live;
  std::atomic<uint64_t> removals{0};
  void Add(T *p) {
    std::lock_guard<std::mutex> g(lock);
    live.push_back(p);
  }
  bool Has(const void *p) {
    static thread_local LastFound<std::pair<const Registry *, const void *>, bool> last;
    // Read before the look-up: a removal during it makes the remembered answer stale.
    const uint64_t now = removals.load(std::memory_order_acquire);
    if (p && last.Get({this, p}, now)) return true;
    std::lock_guard<std::mutex> g(lock);
    for (T *q : live)
      if (q == p) {
        last.Set({this, p}, now, true);
        return true;
      }
    return false;
  }
  bool Remove(T *p) {
    return RemoveUnless(p, [](const T &) { return false; });
  }
  // Removes a live `p` unless `keep(*p)`; true when it was removed.
  template <class Keep>
  bool RemoveUnless(T *p, Keep keep) {
    std::lock_guard<std::mutex> g(lock);
    for (size_t i = live.size(); i-- > 0;)
      if (live[i] == p) {
        if (keep(*p)) return false;
        live.erase(live.begin() + i);
        removals.fetch_add(1, std::memory_order_acq_rel);
        return true;
      }
    return false;
  }
};

ULONG NextUniq();

template <class F>
void EachClipRect(CLIPOBJ *co, const RECTL &target, const SURFOBJ *so, F &&each) {
  const RECTL bounds = Cut(target, RECTL{0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy});
  if (Empty(bounds)) return;
  if (!co || co->iDComplexity == DC_TRIVIAL) {
    each(bounds);
    return;
  }
  if (co->iDComplexity == DC_COMPLEX) {
    if (Clip *c = ClipOf(co)) {
      for (const RECTL &r : c->rects)
        if (RECTL i = Cut(r, bounds); !Empty(i)) each(i);
      return;
    }
  }
  if (RECTL i = Cut(co->rclBounds, bounds); !Empty(i)) each(i);
}

}  // namespace plat::eng
