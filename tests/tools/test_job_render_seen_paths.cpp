// Paths as they come out: fills and strokes sent by the driver's path hooks as records, drawn by
// the job stream reader, against the engine's own drawing of the same path with the same brush
// (what a raster-only job sends). Solid fills and one-bit patterns whose size divides 32 come out
// the same pixel for pixel; strokes within a pixel; hatches and 8 x 8 patterns (enlarged on
// purpose by the driver) and dashes (their unit differs on purpose) inside the area the engine
// covers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/gr64/draw_test_support.h"
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"
#include "zeptsim/engine.h"

namespace test_job_render_seen_paths {

namespace {

// 160 pixels of three bytes are 480 bytes, a multiple of four, so the 24-bit rows of EngineBitmap
// need no padding. Another width would have to keep that.
constexpr LONG kW = 160, kH = 120;
// A MIX holds the foreground operation in its low byte and the background one in the next; both
// are a plain copy of the brush.
constexpr MIX kCopy = R2_COPYPEN | R2_COPYPEN << 8;
constexpr DWORD kWhite = 0xFFFFFF;

// Whole pixels to the 28.4 format of path coordinates: 10 becomes 160.
FIX F(int pixels) { return FIX(pixels * 16); }

// A 24-bit top-down bitmap of the engine, white at first, over the test's memory.
struct EngineBitmap {
  // The engine draws straight into this vector, so it must not be resized while the handle lives.
  // The destructor body deletes the surface before the members are freed.
  std::vector<BYTE> bits;
  HBITMAP handle = nullptr;
  SURFOBJ *surface = nullptr;
  EngineBitmap() : bits(size_t(kW) * 3 * kH, 0xFF) {
    handle = EngCreateBitmap(SIZEL{kW, kH}, kW * 3, BMF_24BPP, BMF_TOPDOWN, bits.data());
    if (handle) surface = EngLockSurface(reinterpret_cast<HSURF>(handle));
  }
  ~EngineBitmap() {
    // The lock is given back before the surface is deleted. Either member is null if its step in
    // the constructor failed.
    if (surface) EngUnlockSurface(surface);
    if (handle) EngDeleteSurface(reinterpret_cast<HSURF>(handle));
  }
  DWORD At(LONG x, LONG y) const {
    // The bytes lie blue, green, red; the result is 0xRRGGBB, the same form the other At makes
    // from the red-first canvas, so the two can be compared.
    const BYTE *p = &bits[(size_t(y) * kW + size_t(x)) * 3];
    return DWORD(p[2]) << 16 | DWORD(p[1]) << 8 | p[0];
  }
};

DWORD At(const jobdecode::Canvas &c, LONG x, LONG y) {
  const uint8_t *p = &c.rgb[(size_t(y) * c.width + size_t(x)) * 3];
  return DWORD(p[0]) << 16 | DWORD(p[1]) << 8 | p[2];
}

// A one-bit pattern of `side` pixels, top-down: a checker of 4 x 4 cells with a bar across row 1.
struct OneBitPattern {
  std::vector<BYTE> bits;
  HBITMAP handle = nullptr;
  SURFOBJ *surface = nullptr;
  explicit OneBitPattern(LONG side) {
    // Rows are padded to 32 bits: sides of 8, 16 and 32 each give 4 bytes.
    const LONG stride = (side + 31) / 32 * 4;
    bits.assign(size_t(stride) * size_t(side), 0);
    // The leftmost pixel is the top bit of a byte. With a side of 8, row 0 is 0x0F and row 1, the
    // bar, is 0xFF.
    for (LONG y = 0; y < side; y++)
      for (LONG x = 0; x < side; x++)
        if (((x / 4 + y / 4) % 2) || y == 1) bits[size_t(y) * stride + size_t(x / 8)] |= BYTE(0x80 >> (x % 8));
    handle = EngCreateBitmap(SIZEL{side, side}, stride, BMF_1BPP, BMF_TOPDOWN, bits.data());
    if (handle) surface = EngLockSurface(reinterpret_cast<HSURF>(handle));
  }
  ~OneBitPattern() {
    if (surface) EngUnlockSurface(surface);
    if (handle) EngDeleteSurface(reinterpret_cast<HSURF>(handle));
  }
};

// The figures of a case: each a start, points (three per Bezier when `beziers`), closed or not.
struct Figure {
  std::vector<POINTFIX> points;
  bool beziers = false;
  bool closed = true;
};
// Each figure becomes a subpath of one engine path. The caller owns the result and gives it back
// with EngDeletePath.
PATHOBJ *MakePath(const std::vector<Figure> &figures) {
  PATHOBJ *path = EngCreatePath();
  for (const Figure &f : figures) {
    PATHOBJ_bMoveTo(path, f.points[0]);
    std::vector<POINTFIX> rest(f.points.begin() + 1, f.points.end());
    // The count for Beziers must be a multiple of three: two control points and an end point for
    // each curve, after the start.
    if (f.beziers) PATHOBJ_bPolyBezierTo(path, rest.data(), ULONG(rest.size()));
    else PATHOBJ_bPolyLineTo(path, rest.data(), ULONG(rest.size()));
    // An open figure keeps its ends, so a stroke puts caps there instead of a join.
    if (f.closed) PATHOBJ_bCloseFigure(path);
  }
  return path;
}

std::vector<POINTFIX> Box(int l, int t, int r, int b) { return {{F(l), F(t)}, {F(r), F(t)}, {F(r), F(b)}, {F(l), F(b)}}; }

enum Brush { kSolid, kHatch, kPattern };
// From strict to loose: the same colour at each pixel, the same colour within one pixel both ways,
// and ink no further than a pixel outside the area the engine covers.
enum Compare { kExact, kWithinAPixel, kInsideTheArea };

struct Case {
  const char *what;
  std::vector<Figure> figures;
  bool stroke;       // else a fill
  FLONG fillMode;    // FP_ALTERNATEMODE or FP_WINDINGMODE
  Brush brush;
  ULONG hatch;       // for kHatch
  LONG patternSide;  // for kPattern
  LINEATTRS line;    // for strokes
  Compare compare;
};

// elWidth is a union: a cosmetic line uses its long member, a geometric one the float.
LINEATTRS Cosmetic() {
  LINEATTRS a = {};
  a.elWidth.l = 1;
  a.eMiterLimit = 10.0f;
  return a;
}
LINEATTRS Geometric(float width, ULONG join, ULONG cap) {
  LINEATTRS a = {};
  a.fl = LA_GEOMETRIC;
  a.elWidth.e = width;
  a.iJoin = join;
  a.iEndCap = cap;
  a.eMiterLimit = 10.0f;
  return a;
}
// Three units on, two off. The array lives as long as the program, so a LINEATTRS can be copied
// along with its pointer.
const FLOAT_LONG kDashes[] = {{.l = 3}, {.l = 2}};
LINEATTRS Dashed() {
  LINEATTRS a = Cosmetic();
  a.fl = LA_STYLED;
  a.cstyle = 2;
  a.pstyle = const_cast<FLOAT_LONG *>(kDashes);
  return a;
}

// Draws one case in two ways: DriverPage goes through the driver's hook, the decoder and the page
// drawing, EnginePage straight through the engine. Both use the same path, origin and mix, so the
// pages can be compared pixel by pixel.
class SeenPathsTest : public drawtest::DrawTest {
 protected:
  // The page the driver's records draw: the records its hook wrote, behind a page begin.
  bool DriverPage(const Case &c, PATHOBJ *path, jobdecode::Canvas &out, std::string &why) {
    // The comma form sets the reason and returns false in one statement; the test prints that
    // reason.
    if (!Ready()) return why = "no Pdev", false;
    // A pattern is made for each case, 8 pixels wide if the case names no size, but it reaches the
    // brush for kPattern alone.
    OneBitPattern pattern(c.patternSide ? c.patternSide : 8);
    std::vector<ULONG> entries = {0x2040C0, 0xF0E0A0};  // set bits and clear bits of the pattern
    XLATEOBJ xlate = {};
    xlate.flXlate = XO_TABLE;
    xlate.cEntries = 2;
    xlate.pulXlate = entries.data();
    BRUSHOBJ *brush = MakeBrush(c, &device, pattern.surface, &xlate);
    // The test's device surface is no engine surface: the brush is realised here, as the engine
    // would ask the library to.
    std::vector<ULONG> hatchEntries = {kWhite, 0x2040C0};  // clear bits, set bits
    XLATEOBJ hatchXlate = {};
    hatchXlate.flXlate = XO_TABLE;
    hatchXlate.cEntries = 2;
    hatchXlate.pulXlate = hatchEntries.data();
    // HS_DDI_MAX lies past the standard hatches and says that the brush has a pattern instead.
    if (c.brush == kPattern && !DrvRealizeBrush(brush, &device, pattern.surface, nullptr, &xlate, HS_DDI_MAX))
      return why = "pattern not realised", false;
    if (c.brush == kHatch && !DrvRealizeBrush(brush, &device, nullptr, nullptr, &hatchXlate, c.hatch))
      return why = "hatch not realised", false;
    POINTL origin = {0, 0};
    BOOL done = c.stroke ? DrvStrokePath(&device, path, nullptr, nullptr, brush, &origin, const_cast<LINEATTRS *>(&c.line), kCopy)
                         : DrvFillPath(&device, path, nullptr, brush, &origin, kCopy, c.fillMode);
    ZeptEngDeleteBrush(brush);
    // Compared with TRUE because DDI_ERROR is not zero, and a plain truth test would take it for
    // success.
    if (done != TRUE) return why = "the hook did not send the path", false;
    std::vector<BYTE> drawing = {0x60, 0, 0, 0};
    for (DWORD v : {DWORD(kW), DWORD(kH)})
      for (int k = 0; k < 4; k++) drawing.push_back(BYTE(v >> (8 * k)));
    for (int k = 0; k < 2; k++) drawing.insert(drawing.end(), {0x58, 0x02});  // 600 dpi both ways
    // Taken after the hook has run: what it wrote becomes the middle of the page, between page
    // begin and page end.
    std::vector<BYTE> records = Written();
    drawing.insert(drawing.end(), records.begin(), records.end());
    drawing.insert(drawing.end(), {0x61, 0, 0, 0});
    std::vector<BYTE> stream = {0xF4, 0, 0, 0, 0, 0, 0, 0, 0xF5, 0, 0, 0};
    for (int k = 0; k < 4; k++) stream.push_back(BYTE(drawing.size() >> (8 * k)));
    stream.insert(stream.end(), drawing.begin(), drawing.end());
    jobdecode::Result r = jobdecode::Decode(stream.data(), stream.size(), false);
    if (!r.ok) return why = "stream: " + r.error + " at " + std::to_string(r.errorOffset), false;
    std::vector<jobdecode::NotDrawn> notDrawn;
    if (!jobdecode::RenderPage(r.records, 1, 0, out, notDrawn, why)) return false;
    // A record that was marked rather than drawn would count as ink in the comparison, so it is a
    // failure here.
    if (!notDrawn.empty()) return why = "not drawn: " + notDrawn[0].name, false;
    return true;
  }
  // The engine's drawing of the same path; `solidArea` draws it with a solid brush instead.
  bool EnginePage(const Case &c, PATHOBJ *path, bool solidArea, EngineBitmap &out) {
    OneBitPattern pattern(c.patternSide ? c.patternSide : 8);
    std::vector<ULONG> entries = {0x2040C0, 0xF0E0A0};
    XLATEOBJ xlate = {};
    xlate.flXlate = XO_TABLE;
    xlate.cEntries = 2;
    xlate.pulXlate = entries.data();
    Case solid = c;
    if (solidArea) solid.brush = kSolid;
    // A copy, because the engine call takes a non-const pointer and the style may be removed
    // below, while the case stays as it is.
    LINEATTRS line = c.line;
    // Without its style the line is solid, so the engine's ink covers the gaps between the dashes
    // too and bounds what the driver may print.
    if (solidArea) line.fl &= ~LA_STYLED, line.pstyle = nullptr, line.cstyle = 0;
    BRUSHOBJ *brush = MakeBrush(solid, out.surface, pattern.surface, &xlate);
    POINTL origin = {0, 0};
    BOOL done = c.stroke ? EngStrokePath(out.surface, path, nullptr, nullptr, brush, &origin, &line, kCopy)
                         : EngFillPath(out.surface, path, nullptr, brush, &origin, kCopy, c.fillMode);
    ZeptEngDeleteBrush(brush);
    return done == TRUE;
  }
  // Both pages get their brushes here, so the colours agree. 0x2040C0 is also the colour that the
  // kInsideTheArea comparison looks for.
  static BRUSHOBJ *MakeBrush(const Case &c, SURFOBJ *target, SURFOBJ *pattern, XLATEOBJ *xlate) {
    switch (c.brush) {
      case kHatch: return ZeptEngCreateBrush(target, 0, nullptr, c.hatch, 0x2040C0, kWhite, nullptr);
      case kPattern: return ZeptEngCreateBrush(target, 0, pattern, HS_DDI_MAX, 0, 0, xlate);
      default: return ZeptEngCreateBrush(target, 0x2040C0, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    }
  }
};

// True when a pixel within one of (x, y) in `c` has colour `v`.
template <typename Get>
bool Near(Get get, LONG x, LONG y, DWORD v) {
  for (LONG dy = -1; dy <= 1; dy++)
    for (LONG dx = -1; dx <= 1; dx++) {
      LONG px = x + dx, py = y + dy;
      // The bounds are tested before the pixel is read, as neither At checks its coordinates.
      if (px >= 0 && py >= 0 && px < kW && py < kH && get(px, py) == v) return true;
    }
  return false;
}

// Each case is drawn by both routes from one path. Besides the comparison, both pages must hold
// some ink, because two blank pages would agree as well.
TEST_F(SeenPathsTest, HookRecordsDrawAsTheEngineDraws) {
  const POINTFIX bez[] = {{F(20), F(100)}, {F(40), F(10)}, {F(120), F(10)}, {F(140), F(100)}};
  const Case cases[] = {
      {"solid box", {{Box(10, 10, 90, 70)}}, false, FP_ALTERNATEMODE, kSolid, 0, 0, {}, kExact},
      {"two subpaths, alternate: the inner square left out",
       {{Box(10, 10, 110, 100)}, {Box(40, 40, 80, 70)}}, false, FP_ALTERNATEMODE, kSolid, 0, 0, {}, kExact},
      {"two subpaths, winding: the inner square filled too",
       {{Box(10, 10, 110, 100)}, {Box(40, 40, 80, 70)}}, false, FP_WINDINGMODE, kSolid, 0, 0, {}, kExact},
      {"a triangle", {{{{F(5), F(110)}, {F(80), F(5)}, {F(150), F(110)}}}}, false, FP_ALTERNATEMODE, kSolid, 0, 0, {},
       kExact},
      {"a Bezier closed by a line",  // 4
       {{{bez, bez + 4}, true, true}}, false, FP_ALTERNATEMODE, kSolid, 0, 0, {}, kWithinAPixel},
      {"16 x 16 one-bit pattern", {{Box(3, 5, 150, 110)}}, false, FP_ALTERNATEMODE, kPattern, 0, 16, {}, kExact},
      {"32 x 32 one-bit pattern", {{Box(3, 5, 150, 110)}}, false, FP_ALTERNATEMODE, kPattern, 0, 32, {}, kExact},
      {"8 x 8 one-bit pattern, enlarged", {{Box(3, 5, 150, 110)}}, false, FP_ALTERNATEMODE, kPattern, 0, 8, {},
       kInsideTheArea},
      {"horizontal hatch", {{Box(10, 10, 150, 110)}}, false, FP_ALTERNATEMODE, kHatch, HS_HORIZONTAL, 0, {},
       kInsideTheArea},
      {"vertical hatch", {{Box(10, 10, 150, 110)}}, false, FP_ALTERNATEMODE, kHatch, HS_VERTICAL, 0, {},
       kInsideTheArea},  // 9
      {"forward diagonal hatch", {{Box(10, 10, 150, 110)}}, false, FP_ALTERNATEMODE, kHatch, HS_FDIAGONAL, 0, {},
       kInsideTheArea},
      {"backward diagonal hatch", {{Box(10, 10, 150, 110)}}, false, FP_ALTERNATEMODE, kHatch, HS_BDIAGONAL, 0, {},
       kInsideTheArea},
      {"cross hatch", {{Box(10, 10, 150, 110)}}, false, FP_ALTERNATEMODE, kHatch, HS_CROSS, 0, {}, kInsideTheArea},
      {"diagonal cross hatch", {{Box(10, 10, 150, 110)}}, false, FP_ALTERNATEMODE, kHatch, HS_DIAGCROSS, 0, {},
       kInsideTheArea},
      {"one-pixel outline of a box", {{Box(10, 10, 90, 70)}}, true, 0, kSolid, 0, 0, Cosmetic(), kWithinAPixel},
      {"one-pixel open polyline",  // 15
       {{{{F(5), F(5)}, {F(150), F(60)}, {F(20), F(115)}}, false, false}}, true, 0, kSolid, 0, 0, Cosmetic(),
       kWithinAPixel},
      {"wide line, flat ends, miter join",
       {{{{F(20), F(100)}, {F(80), F(30)}, {F(140), F(100)}}, false, false}}, true, 0, kSolid, 0, 0,
       Geometric(7.0f, JOIN_MITER, ENDCAP_BUTT), kWithinAPixel},
      {"wide line, square ends, bevel join",
       {{{{F(20), F(20)}, {F(140), F(20)}, {F(140), F(100)}}, false, false}}, true, 0, kSolid, 0, 0,
       Geometric(9.0f, JOIN_BEVEL, ENDCAP_SQUARE), kWithinAPixel},
      {"wide closed figure, round joins", {{Box(30, 30, 130, 90)}}, true, 0, kSolid, 0, 0,
       Geometric(6.0f, JOIN_ROUND, ENDCAP_ROUND), kWithinAPixel},
      {"a Bezier stroked", {{{bez, bez + 4}, true, false}}, true, 0, kSolid, 0, 0, Cosmetic(), kWithinAPixel},
      {"dashed line", {{{{F(5), F(60)}, {F(155), F(60)}}, false, false}}, true, 0, kSolid, 0, 0, Dashed(),
       kInsideTheArea},  // 20
  };
  for (size_t i = 0; i < std::size(cases); i++) {
    const Case &c = cases[i];
    PATHOBJ *path = MakePath(c.figures);
    ASSERT_NE(nullptr, path) << i;
    jobdecode::Canvas printed;
    std::string why;
    const bool sent = DriverPage(c, path, printed, why);
    EngineBitmap engine;
    // For the loosest comparison the engine draws solid: the area itself is wanted, not its hatch,
    // pattern or dashes.
    const bool drawn = EnginePage(c, path, c.compare == kInsideTheArea, engine);
    // Deleted before the assertions, since a failing one leaves the function at once.
    EngDeletePath(path);
    ASSERT_TRUE(sent) << i << " " << c.what << ": " << why;
    ASSERT_TRUE(drawn) << i << " " << c.what << ": the engine did not draw it";
    ASSERT_EQ(printed.width, ULONG(kW)) << i;
    auto p = [&](LONG x, LONG y) { return At(printed, x, y); };
    auto e = [&](LONG x, LONG y) { return engine.At(x, y); };
    uint64_t bad = 0, inked = 0, engineInked = 0;
    LONG firstX = -1, firstY = -1;
    for (LONG y = 0; y < kH; y++)
      for (LONG x = 0; x < kW; x++) {
        const DWORD a = p(x, y), b = e(x, y);
        inked += a != kWhite;
        engineInked += b != kWhite;
        bool ok = true;
        switch (c.compare) {
          case kExact: ok = a == b; break;
          // Both ways round: the printed colour must be near in the engine's page and the engine's
          // colour near in the printed one. A thin line shifted by one pixel passes; one that is
          // missing or two pixels off does not.
          case kWithinAPixel: ok = a == b || (Near(e, x, y, a) && Near(p, x, y, b)); break;
          // White passes here wherever it stands, so a blank page would too; the count of inked
          // pixels below rules that out.
          case kInsideTheArea: ok = a == kWhite || Near(e, x, y, 0x2040C0); break;
        }
        // bad++ runs just for a pixel that failed, and the coordinates are kept when the count was
        // still 0.
        if (!ok && !bad++) firstX = x, firstY = y;
      }
    EXPECT_GT(inked, 0u) << i << " " << c.what << ": nothing printed";
    EXPECT_GT(engineInked, 0u) << i << " " << c.what << ": nothing drawn by the engine";
    // The message is built when the check fails and not before, so no pixel is read at (-1, -1)
    // when nothing differs.
    EXPECT_EQ(0u, bad) << i << " " << c.what << ": " << bad << " pixels differ, the first at (" << firstX << ","
                       << firstY << ") printed " << std::hex << p(firstX, firstY) << " engine " << e(firstX, firstY);
    // The engine drew a solid line here, so as much ink in the printed page would mean that the
    // dashes came out without gaps.
    if (c.compare == kInsideTheArea && c.stroke) {
      EXPECT_LT(inked, engineInked) << i << " " << c.what << ": the dashes leave gaps";
    }
  }
}

}  // namespace

}  // namespace test_job_render_seen_paths
