// Pens, pattern brushes, lines, shapes, paths and the world transform: the objects' argument
// checks, what the engine draws on a memory context, the path state's call order, transforms,
// hostile calls, and what a printer's library receives through its path hooks.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"

namespace test_paths {

namespace {

constexpr DWORD kPoison = 0xdeadbeef;
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// ---- Objects ---------------------------------------------------------------------------------

// A packed 2 x 2 24-bit DIB: red and blue on the top row, blue and red below (bottom-up rows).
std::vector<BYTE> Checker(LONG height = 2, WORD bits = 24, DWORD compression = BI_RGB) {
  std::vector<BYTE> p(sizeof(BITMAPINFOHEADER) + 16, 0);
  BITMAPINFOHEADER &h = *(BITMAPINFOHEADER *)p.data();
  h = {sizeof h, 2, height, 1, bits, compression, 0, 0, 0, 0, 0};
  BYTE *row = p.data() + sizeof h;
  const BYTE bottom[8] = {255, 0, 0, 0, 0, 255, 0, 0}, top[8] = {0, 0, 255, 255, 0, 0, 0, 0};  // B G R
  memcpy(row, bottom, 8);
  memcpy(row + 8, top, 8);
  return p;
}

TEST(Pens, CreationChecksItsArgumentsAsDocumented) {
  const DWORD kDash[] = {4, 2}, kMany[17] = {1};
  const LOGBRUSH solid = {BS_SOLID, kRed, 0}, hatched = {BS_HATCHED, kRed, HS_CROSS}, hollow = {BS_NULL, 0, 0};
  const LOGBRUSH badHatch = {BS_HATCHED, kRed, 6};
  struct Row {
    DWORD style;
    DWORD width;
    const LOGBRUSH *brush;
    DWORD count;
    const DWORD *dashes;
    bool made;
  };
  const Row kRows[] = {
      {PS_COSMETIC | PS_SOLID, 1, &solid, 0, nullptr, true},
      {PS_COSMETIC | PS_ALTERNATE, 1, &solid, 0, nullptr, true},
      {PS_COSMETIC | PS_USERSTYLE, 1, &solid, 2, kDash, true},
      {PS_COSMETIC | PS_SOLID, 2, &solid, 0, nullptr, false},  // cosmetic pens are one unit wide
      {PS_COSMETIC | PS_SOLID, 1, &hatched, 0, nullptr, false},  // and of a solid brush
      {PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 9, &solid, 0, nullptr, true},  // 5
      {PS_GEOMETRIC | PS_DASH, 9, &hatched, 0, nullptr, true},
      {PS_GEOMETRIC | PS_NULL, 3, &hollow, 0, nullptr, true},
      {PS_GEOMETRIC | PS_ALTERNATE, 3, &solid, 0, nullptr, false},
      {PS_GEOMETRIC | PS_USERSTYLE, 3, &solid, 0, nullptr, false},
      {PS_GEOMETRIC | PS_USERSTYLE, 3, &solid, 2, nullptr, false},  // 10
      {PS_GEOMETRIC | PS_USERSTYLE, 3, &solid, 17, kMany, false},
      {PS_GEOMETRIC | PS_USERSTYLE, 3, &solid, 16, kMany, true},
      {PS_GEOMETRIC | PS_SOLID, 3, &solid, 2, kDash, false},  // dashes only with PS_USERSTYLE
      {PS_GEOMETRIC | 9, 3, &solid, 0, nullptr, false},
      {PS_GEOMETRIC | PS_SOLID | 0x300, 3, &solid, 0, nullptr, false},  // 15
      {PS_GEOMETRIC | PS_SOLID | 0x3000, 3, &solid, 0, nullptr, false},
      {0x20000 | PS_SOLID, 3, &solid, 0, nullptr, false},
      {PS_GEOMETRIC | PS_SOLID, 3, nullptr, 0, nullptr, false},
      {PS_GEOMETRIC | PS_SOLID, 3, &badHatch, 0, nullptr, false},
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row &r = kRows[i];
    SetLastError(kPoison);
    HPEN p = ExtCreatePen(r.style, r.width, r.brush, r.count, r.dashes);
    EXPECT_EQ(p != nullptr, r.made) << "row " << i;
    if (p) {
      EXPECT_EQ(GetObjectType(p), (DWORD)OBJ_PEN) << "row " << i;
      EXPECT_TRUE(DeleteObject(p)) << "row " << i;
    } else {
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i;
    }
  }
  for (int style : {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME})
    for (int width : {0, 1, 7}) {
      HPEN p = CreatePen(style, width, kRed);
      ASSERT_NE(p, nullptr) << style << " " << width;
      EXPECT_TRUE(DeleteObject(p));
    }
}

TEST(Brushes, HatchedAndPatternBrushesCheckTheirArguments) {
  std::vector<BYTE> ok = Checker(), topDown = Checker(-2), mono = Checker(2, 1), rle = Checker(2, 24, 1 /* BI_RLE8 */);
  std::vector<BYTE> zero = Checker(0), wide = Checker(2, 3);
  struct Row {
    std::function<HBRUSH()> make;
    bool made;
  };
  const Row kRows[] = {
      {[] { return CreateHatchBrush(HS_HORIZONTAL, kRed); }, true},
      {[] { return CreateHatchBrush(HS_DIAGCROSS, kRed); }, true},
      {[] { return CreateHatchBrush(HS_DIAGCROSS + 1, kRed); }, false},
      {[] { return CreateHatchBrush(-1, kRed); }, false},
      {[&] { return CreateDIBPatternBrushPt(ok.data(), DIB_RGB_COLORS); }, true},  // 4
      {[&] { return CreateDIBPatternBrushPt(topDown.data(), DIB_RGB_COLORS); }, true},
      {[&] { return CreateDIBPatternBrushPt(mono.data(), DIB_RGB_COLORS); }, true},
      {[&] { return CreateDIBPatternBrushPt(ok.data(), DIB_PAL_COLORS); }, false},
      {[&] { return CreateDIBPatternBrushPt(rle.data(), DIB_RGB_COLORS); }, false},
      {[&] { return CreateDIBPatternBrushPt(zero.data(), DIB_RGB_COLORS); }, false},  // 9
      {[&] { return CreateDIBPatternBrushPt(wide.data(), DIB_RGB_COLORS); }, false},
      {[] { return CreateDIBPatternBrushPt(nullptr, DIB_RGB_COLORS); }, false},
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SetLastError(kPoison);
    HBRUSH b = kRows[i].make();
    EXPECT_EQ(b != nullptr, kRows[i].made) << "row " << i;
    if (b) {
      EXPECT_EQ(GetObjectType(b), (DWORD)OBJ_BRUSH) << "row " << i;
      EXPECT_TRUE(DeleteObject(b)) << "row " << i;
    } else {
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i;
    }
  }
}

// ---- Drawing on a memory context -------------------------------------------------------------

// A memory context holding a white 24-bit top-down DIB section of 32 x 32 pixels, with a red
// one-pixel pen and a blue brush selected.
struct Canvas {
  static constexpr LONG kSize = 32;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr, oldPen = nullptr, oldBrush = nullptr;
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  BYTE *bits = nullptr;
  Canvas() {
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), kSize, -kSize, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void *p = nullptr;
    bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = (BYTE *)p;
    if (bits) memset(bits, 0xFF, (size_t)kSize * kSize * 3);
    dc = CreateCompatibleDC(nullptr);
    oldBitmap = SelectObject(dc, bitmap);
    pen = CreatePen(PS_SOLID, 1, kRed);
    brush = CreateSolidBrush(kBlue);
    oldPen = SelectObject(dc, pen);
    oldBrush = SelectObject(dc, brush);
  }
  ~Canvas() {
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(bitmap);
  }
  COLORREF At(LONG x, LONG y) const {
    const BYTE *p = bits + ((size_t)y * kSize + x) * 3;
    return RGB(p[2], p[1], p[0]);
  }
  // Replaces the pen or the brush for the rest of the canvas's life.
  void Use(HGDIOBJ object) {
    HGDIOBJ was = SelectObject(dc, object);
    if (was == pen || was == brush) DeleteObject(was);
  }
};

struct Probe {
  LONG x, y;
  COLORREF want;
};
struct DrawRow {
  const char *what;
  std::function<BOOL(Canvas &)> draw;
  std::vector<Probe> probes;
};

const POINT kStar[] = {{16, 2}, {25, 29}, {2, 11}, {30, 11}, {7, 29}};

const DrawRow kDrawRows[] = {
    // A one-pixel outline over the fill; GM_COMPATIBLE leaves out the right and bottom edges.
    {"rectangle", [](Canvas &c) { return Rectangle(c.dc, 2, 2, 10, 8); },
     {{2, 2, kRed}, {9, 7, kRed}, {9, 4, kRed}, {5, 7, kRed}, {5, 5, kBlue}, {8, 6, kBlue}, {10, 5, kWhite},
      {5, 8, kWhite}}},
    {"rectangle without a pen",
     [](Canvas &c) {
       c.Use(GetStockObject(NULL_PEN));
       return Rectangle(c.dc, 2, 2, 10, 8);
     },
     {{2, 2, kBlue}, {8, 6, kBlue}, {9, 6, kWhite}, {8, 7, kWhite}}},
    {"rectangle without a brush",
     [](Canvas &c) {
       c.Use(GetStockObject(NULL_BRUSH));
       return Rectangle(c.dc, 2, 2, 10, 8);
     },
     {{2, 2, kRed}, {5, 5, kWhite}}},
    // A line leaves out its last pixel.
    {"line",
     [](Canvas &c) { return MoveToEx(c.dc, 0, 0, nullptr) && LineTo(c.dc, 10, 0) && LineTo(c.dc, 10, 5); },
     {{0, 0, kRed}, {9, 0, kRed}, {10, 0, kRed}, {10, 4, kRed}, {10, 5, kWhite}, {0, 1, kWhite}}},
    {"ellipse", [](Canvas &c) { return Ellipse(c.dc, 0, 0, 21, 21); },  // 4
     {{10, 10, kBlue}, {10, 0, kRed}, {0, 10, kRed}, {1, 1, kWhite}, {19, 19, kWhite}, {20, 10, kRed}}},
    // A star's middle is inside under WINDING only.
    {"alternate star",
     [](Canvas &c) {
       c.Use(GetStockObject(NULL_PEN));
       return Polygon(c.dc, kStar, 5);
     },
     {{16, 17, kWhite}, {16, 6, kBlue}}},
    {"winding star",
     [](Canvas &c) {
       c.Use(GetStockObject(NULL_PEN));
       return SetPolyFillMode(c.dc, WINDING) == ALTERNATE && Polygon(c.dc, kStar, 5);
     },
     {{16, 17, kBlue}, {16, 6, kBlue}}},
    // A path of two squares, the same way round: a hole under ALTERNATE, none under WINDING.
    {"two-figure path, alternate",
     [](Canvas &c) {
       const POINT outer[] = {{2, 2}, {20, 2}, {20, 20}, {2, 20}}, inner[] = {{8, 8}, {14, 8}, {14, 14}, {8, 14}};
       return BeginPath(c.dc) && Polygon(c.dc, outer, 4) && Polygon(c.dc, inner, 4) && EndPath(c.dc) &&
              FillPath(c.dc);
     },
     {{4, 4, kBlue}, {11, 11, kWhite}, {2, 2, kBlue}}},
    {"two-figure path, winding",  // 8
     [](Canvas &c) {
       const POINT outer[] = {{2, 2}, {20, 2}, {20, 20}, {2, 20}}, inner[] = {{8, 8}, {14, 8}, {14, 14}, {8, 14}};
       return SetPolyFillMode(c.dc, WINDING) && BeginPath(c.dc) && Polygon(c.dc, outer, 4) &&
              Polygon(c.dc, inner, 4) && EndPath(c.dc) && StrokeAndFillPath(c.dc);
     },
     {{4, 4, kBlue}, {11, 11, kBlue}, {2, 2, kRed}, {8, 8, kRed}}},
    {"stroked open path",
     [](Canvas &c) {
       return BeginPath(c.dc) && MoveToEx(c.dc, 3, 3, nullptr) && LineTo(c.dc, 13, 3) && LineTo(c.dc, 13, 13) &&
              EndPath(c.dc) && StrokePath(c.dc);
     },
     {{3, 3, kRed}, {13, 12, kRed}, {8, 8, kWhite}, {3, 8, kWhite}}},
    // Twice the size under a world transform; GM_ADVANCED takes the right and bottom edges in.
    {"scaled rectangle",  // 10
     [](Canvas &c) {
       XFORM twice = {2, 0, 0, 2, 0, 0};
       c.Use(GetStockObject(NULL_PEN));
       return SetGraphicsMode(c.dc, GM_ADVANCED) && SetWorldTransform(c.dc, &twice) && Rectangle(c.dc, 1, 1, 5, 5);
     },
     {{2, 2, kBlue}, {9, 9, kBlue}, {10, 10, kWhite}, {1, 1, kWhite}}},
    {"horizontal hatch",
     [](Canvas &c) {
       c.Use(GetStockObject(NULL_PEN));
       c.Use(CreateHatchBrush(HS_HORIZONTAL, kRed));
       return Rectangle(c.dc, 0, 0, 17, 17);
     },
     {{3, 4, kRed}, {3, 5, kWhite}, {3, 12, kRed}, {3, 3, kWhite}}},
    {"pattern",
     [](Canvas &c) {
       std::vector<BYTE> dib = Checker();
       c.Use(GetStockObject(NULL_PEN));
       c.Use(CreateDIBPatternBrushPt(dib.data(), DIB_RGB_COLORS));
       return Rectangle(c.dc, 0, 0, 9, 9);
     },
     {{0, 0, kRed}, {1, 0, kBlue}, {0, 1, kBlue}, {1, 1, kRed}, {6, 7, kBlue}, {9, 0, kWhite}}},
    // A wide pen covers half its width either side of the line.
    {"wide line",
     [](Canvas &c) {
       c.Use(CreatePen(PS_SOLID, 5, kRed));
       return MoveToEx(c.dc, 5, 10, nullptr) && LineTo(c.dc, 25, 10);
     },
     {{15, 8, kRed}, {15, 11, kRed}, {15, 5, kWhite}, {15, 13, kWhite}}},
    // Cosmetic dashes: 18 pixels on, 6 off.
    {"dashed line",  // 14
     [](Canvas &c) {
       c.Use(CreatePen(PS_DASH, 1, kRed));
       return MoveToEx(c.dc, 0, 0, nullptr) && LineTo(c.dc, 31, 0);
     },
     {{0, 0, kRed}, {17, 0, kRed}, {18, 0, kWhite}, {23, 0, kWhite}, {24, 0, kRed}}},
    // Degenerate pens: a geometric pen of no width draws one pixel wide (the band 9.5 to 10.5,
    // bottom edge out, holds the centres of row 9); one of the largest width covers the whole
    // bitmap and no more.
    {"pen of no width",
     [](Canvas &c) {
       LOGBRUSH lb = {BS_SOLID, kRed, 0};
       c.Use(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 0, &lb, 0, nullptr));
       return MoveToEx(c.dc, 2, 10, nullptr) && LineTo(c.dc, 20, 10);
     },
     {{10, 9, kRed}, {10, 10, kWhite}, {10, 8, kWhite}}},
    {"pen of the largest width",
     [](Canvas &c) {
       LOGBRUSH lb = {BS_SOLID, kRed, 0};
       c.Use(ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 0xFFFFFFFF, &lb, 0, nullptr));
       return MoveToEx(c.dc, 2, 10, nullptr) && LineTo(c.dc, 20, 10);
     },
     {{0, 0, kRed}, {31, 31, kRed}, {0, 31, kRed}}},
    {"bezier",
     [](Canvas &c) {
       const POINT b[] = {{0, 16}, {10, 0}, {20, 32}, {30, 16}};
       return PolyBezier(c.dc, b, 4);
     },
     {{0, 16, kRed}, {15, 16, kRed}, {15, 10, kWhite}, {15, 22, kWhite}}},
};

TEST(MemoryContextDrawing, TheEngineDrawsLinesShapesAndPaths) {
  for (size_t i = 0; i < std::size(kDrawRows); ++i) {
    const DrawRow &r = kDrawRows[i];
    Canvas c;
    ASSERT_NE(c.bits, nullptr);
    EXPECT_TRUE(r.draw(c)) << "row " << i << " (" << r.what << ") error " << GetLastError();
    for (const Probe &p : r.probes)
      EXPECT_EQ(c.At(p.x, p.y), p.want) << "row " << i << " (" << r.what << ") at " << p.x << "," << p.y;
  }
}

// ---- The path's call order -------------------------------------------------------------------

// Runs a program of path calls (B BeginPath, E EndPath, C CloseFigure, A AbortPath, S
// StrokePath, F FillPath, P StrokeAndFillPath, M MoveToEx to (4, 4), L LineTo (20, 4) at odd steps
// and (20, 20) at even ones, R Rectangle) and gives each
// call's outcome: '1', or 'x' for FALSE with ERROR_CAN_NOT_COMPLETE, '?' for anything else.
std::string RunPathCalls(HDC dc, const char *ops) {
  std::string out;
  int step = 0;
  for (const char *o = ops; *o; ++o) {
    SetLastError(kPoison);
    BOOL r = FALSE;
    ++step;
    switch (*o) {
      case 'B': r = BeginPath(dc); break;
      case 'E': r = EndPath(dc); break;
      case 'C': r = CloseFigure(dc); break;
      case 'A': r = AbortPath(dc); break;
      case 'S': r = StrokePath(dc); break;
      case 'F': r = FillPath(dc); break;
      case 'P': r = StrokeAndFillPath(dc); break;
      case 'M': r = MoveToEx(dc, 4, 4, nullptr); break;
      case 'L': r = LineTo(dc, 20, step % 2 ? 4 : 20); break;
      case 'R': r = Rectangle(dc, 1, 20, 9, 28); break;
    }
    out += r ? '1' : GetLastError() == ERROR_CAN_NOT_COMPLETE ? 'x' : '?';
  }
  return out;
}

TEST(MemoryContextDrawing, PathCallsFollowTheirDocumentedOrder) {
  struct Row {
    const char *ops;
    const char *want;
    bool drawn;  // anything reached the bitmap
  };
  const Row kRows[] = {
      {"E", "x", false},            // EndPath without BeginPath
      {"S", "x", false},            // a path call without a path
      {"BMLLF", "1111x", false},    // FillPath before EndPath
      {"BMLLEFF", "111111x", true}, // the second FillPath has no path left
      {"BMLLEAF", "111111x", false},
      {"BRE", "111", false},        // a shape in a path draws nothing
      {"BC", "1x", false},          // CloseFigure without a figure
      {"BMLLCLESA", "111111111", true},
      {"BMLLBEP", "1111111", false},  // BeginPath drops the figures before it
      {"R", "1", true},
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    Canvas c;
    std::string got = RunPathCalls(c.dc, kRows[i].ops);
    EXPECT_EQ(got, kRows[i].want) << "row " << i << " " << kRows[i].ops;
    bool drawn = false;
    for (LONG y = 0; y < Canvas::kSize; ++y)
      for (LONG x = 0; x < Canvas::kSize; ++x) drawn |= c.At(x, y) != kWhite;
    EXPECT_EQ(drawn, kRows[i].drawn) << "row " << i << " " << kRows[i].ops;
  }
}

// ---- World transform and hostile calls --------------------------------------------------------

TEST(MemoryContextDrawing, WorldTransformsAreCheckedAndKept) {
  const float kNan = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
  struct Row {
    int mode;  // the graphics mode set first
    XFORM xf;
    bool set;
  };
  const Row kRows[] = {
      {GM_ADVANCED, {2, 0, 0, 3, 10, -4}, true},
      {GM_ADVANCED, {0, 1, -1, 0, 0, 0}, true},  // a quarter turn
      {GM_COMPATIBLE, {2, 0, 0, 3, 10, -4}, false},
      {GM_ADVANCED, {kNan, 0, 0, 1, 0, 0}, false},
      {GM_ADVANCED, {1, 0, 0, 1, kInf, 0}, false},  // 4
      {GM_ADVANCED, {1, 2, 2, 4, 0, 0}, false},     // no inverse
      {GM_ADVANCED, {0, 0, 0, 0, 0, 0}, false},
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    Canvas c;
    const Row &r = kRows[i];
    if (r.mode == GM_ADVANCED) {
      EXPECT_EQ(SetGraphicsMode(c.dc, GM_ADVANCED), GM_COMPATIBLE) << "row " << i;
    }
    SetLastError(kPoison);
    EXPECT_EQ(SetWorldTransform(c.dc, &r.xf), (BOOL)r.set) << "row " << i;
    XFORM got = {};
    ASSERT_TRUE(GetWorldTransform(c.dc, &got)) << "row " << i;
    XFORM want = r.set ? r.xf : XFORM{1, 0, 0, 1, 0, 0};
    EXPECT_EQ(memcmp(&got, &want, sizeof got), 0) << "row " << i;
    // Back to GM_COMPATIBLE only with the identity.
    EXPECT_EQ(SetGraphicsMode(c.dc, GM_COMPATIBLE) != 0, !r.set) << "row " << i;
  }
  Canvas c;
  XFORM shift = {1, 0, 0, 1, 5, 0}, twice = {2, 0, 0, 2, 0, 0}, got;
  ASSERT_TRUE(SetGraphicsMode(c.dc, GM_ADVANCED));
  ASSERT_TRUE(SetWorldTransform(c.dc, &shift));
  ASSERT_TRUE(ModifyWorldTransform(c.dc, &twice, MWT_RIGHTMULTIPLY));  // shift, then scale
  ASSERT_TRUE(GetWorldTransform(c.dc, &got));
  EXPECT_EQ(got.eDx, 10.0f);
  ASSERT_TRUE(ModifyWorldTransform(c.dc, &shift, MWT_LEFTMULTIPLY));  // shift first: 5 more scaled
  ASSERT_TRUE(GetWorldTransform(c.dc, &got));
  EXPECT_EQ(got.eDx, 20.0f);
  ASSERT_TRUE(ModifyWorldTransform(c.dc, nullptr, MWT_IDENTITY));
  ASSERT_TRUE(GetWorldTransform(c.dc, &got));
  EXPECT_EQ(got.eDx, 0.0f);
  EXPECT_EQ(got.eM11, 1.0f);
}

TEST(MemoryContextDrawing, HostileCallsFailCleanly) {
  Canvas c;
  const POINT three[] = {{0, 0}, {5, 5}, {9, 0}};
  const POINT far[] = {{0, 0}, {INT_MAX, 0}, {0, 10}};
  XFORM huge = {1e30f, 0, 0, 1e30f, 0, 0};
  HPEN dead = CreatePen(PS_SOLID, 1, kRed);
  ASSERT_TRUE(DeleteObject(dead));
  struct Row {
    std::function<BOOL()> call;
    DWORD error;
  };
  const Row kRows[] = {
      {[&] { return Polygon(c.dc, three, INT_MAX); }, ERROR_INVALID_PARAMETER},  // never read past the points
      {[&] { return Polygon(c.dc, three, 1); }, ERROR_INVALID_PARAMETER},
      {[&] { return Polygon(c.dc, nullptr, 3); }, ERROR_INVALID_PARAMETER},
      {[&] { return PolyBezier(c.dc, three, 3); }, ERROR_INVALID_PARAMETER},
      {[&] { return PolyBezierTo(c.dc, three, 2); }, ERROR_INVALID_PARAMETER},  // 4
      {[&] { return Polyline(c.dc, three, -1); }, ERROR_INVALID_PARAMETER},
      {[&] { return Polygon(c.dc, far, 3); }, ERROR_INVALID_PARAMETER},  // beyond 2^27 device pixels
      {[&] {
         return SetGraphicsMode(c.dc, GM_ADVANCED) && SetWorldTransform(c.dc, &huge) && Rectangle(c.dc, 1, 1, 4, 4);
       },
       ERROR_INVALID_PARAMETER},
      {[&] { return SelectObject(c.dc, dead) != nullptr; }, ERROR_INVALID_HANDLE},
      {[&] { return LineTo((HDC)0x1234, 1, 1); }, ERROR_INVALID_HANDLE},  // 9
      {[&] { return BeginPath(nullptr); }, ERROR_INVALID_HANDLE},
      {[&] { return SetPolyFillMode(c.dc, 3) != 0; }, ERROR_INVALID_PARAMETER},
      {[&] { return DeleteObject(c.pen); }, ERROR_INVALID_PARAMETER},  // still selected
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SetLastError(kPoison);
    EXPECT_FALSE(kRows[i].call()) << "row " << i;
    EXPECT_EQ(GetLastError(), kRows[i].error) << "row " << i;
  }
  for (LONG y = 0; y < Canvas::kSize; ++y)
    for (LONG x = 0; x < Canvas::kSize; ++x) ASSERT_EQ(c.At(x, y), kWhite) << x << "," << y;
}

// ---- Printer contexts ------------------------------------------------------------------------

constexpr char16_t kPrinter[] = u"Recorder";

class PrinterPathTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, kPrinter, why)) << why;
    zepttest::StartRecorderLog(*machine);
  }
  void TearDown() override {
    Close();
    zepttest::StartRecorderLog(*machine);
    unsetenv("ZEPT_TEST_DDI_LOG");
    MachineTest::TearDown();
  }
  void Open(const char *hooks) {
    Close();
    setenv("ZEPT_TEST_DDI_HOOKS", hooks, 1);
    hdc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    DOCINFOW di = {sizeof di, u"Paths", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(hdc, &di), 0);
    ASSERT_EQ(StartPage(hdc), 1);
    zepttest::StartRecorderLog(*machine);
  }
  void Close() {
    if (!hdc) return;
    EndDoc(hdc);
    DeleteDC(hdc);
    hdc = nullptr;
  }
  HDC hdc = nullptr;
};

std::string Join(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

// Path hooks (stroke 0x20, fill 0x40, both 0x80) with DrvCopyBits and DrvBitBlt (0x401). The
// recorder logs solid colours as the 24-bit device's 0xRRGGBB.
constexpr const char *kAllPathHooks = "4e1";
constexpr const char *kNoJointHook = "461";
constexpr const char *kNoPathHooks = "401";

struct HookRow {
  const char *hooks;
  const char *refuse;  // hooks that answer FALSE
  std::function<BOOL(HDC)> draw;
  const char *want;
};

const HookRow kHookRows[] = {
    {kAllPathHooks, "", [](HDC dc) { return Rectangle(dc, 10, 20, 110, 70); },
     "DrvStrokeAndFillPath figures=1 points=4 bounds(10,20,109,69) stroke=000000 fill=ffffff cosmetic fl=0 "
     "styles=0 mode=1 clip=trivial\n"},
    {kNoJointHook, "", [](HDC dc) { return Rectangle(dc, 10, 20, 110, 70); },
     "DrvFillPath figures=1 points=4 bounds(10,20,109,69) brush=ffffff mode=1 clip=trivial\n"
     "DrvStrokePath figures=1 points=4 bounds(10,20,109,69) brush=000000 cosmetic fl=0 styles=0 clip=trivial\n"},
    {kAllPathHooks, "",
     [](HDC dc) {
       HPEN pen = CreatePen(PS_DASH, 1, kRed);
       HGDIOBJ old = SelectObject(dc, pen);
       BOOL ok = MoveToEx(dc, 0, 5, nullptr) && LineTo(dc, 50, 5);
       SelectObject(dc, old);
       DeleteObject(pen);
       return ok;
     },
     "DrvStrokePath figures=1 points=2 bounds(0,5,50,5) brush=ff0000 cosmetic fl=8 styles=2 clip=trivial\n"},
    {kAllPathHooks, "",
     [](HDC dc) {
       LOGBRUSH lb = {BS_SOLID, kBlue, 0};
       HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 12, &lb, 0, nullptr);
       HGDIOBJ old = SelectObject(dc, pen);
       const POINT b[] = {{0, 100}, {30, 0}, {60, 200}, {90, 100}};
       BOOL ok = PolyBezier(dc, b, 4);
       SelectObject(dc, old);
       DeleteObject(pen);
       return ok;
     },
     "DrvStrokePath figures=1 points=4 bounds(0,0,90,200) brush=0000ff geometric width=12 join=2 cap=2 styles=0 "
     "clip=trivial\n"},
    // A hatched brush is realised by the library when its fill asks for it.
    {kAllPathHooks, "",  // 4
     [](HDC dc) {
       HBRUSH b = CreateHatchBrush(HS_CROSS, kRed);
       HGDIOBJ old = SelectObject(dc, b), oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
       const POINT tri[] = {{0, 0}, {40, 0}, {0, 40}};
       BOOL ok = Polygon(dc, tri, 3);
       SelectObject(dc, old);
       SelectObject(dc, oldPen);
       DeleteObject(b);
       return ok;
     },
     "DrvRealizeBrush hatch=4 size=8x8 format=1 xlate=yes\n"
     "DrvFillPath figures=1 points=3 bounds(0,0,40,40) brush=pattern mode=1 clip=trivial\n"},
    // A path of two figures in one call, with its fill mode.
    {kAllPathHooks, "",
     [](HDC dc) {
       SetPolyFillMode(dc, WINDING);
       BOOL ok = BeginPath(dc) && Rectangle(dc, 0, 0, 50, 50) && Ellipse(dc, 10, 10, 40, 40) && EndPath(dc) &&
                 FillPath(dc);
       SetPolyFillMode(dc, ALTERNATE);
       return ok;
     },
     "DrvFillPath figures=2 points=17 bounds(0,0,49,49) brush=ffffff mode=2 clip=trivial\n"},
    // A hook that declines leaves the drawing to the engine, which reads the device's pixels back
    // and hands them over drawn with DrvCopyBits (the recorder's device has none to read:
    // ffffffff).
    {kAllPathHooks, "DrvFillPath",  // 6
     [](HDC dc) {
       HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
       BOOL ok = Rectangle(dc, 10, 20, 30, 40);
       SelectObject(dc, oldPen);
       return ok;
     },
     "DrvFillPath figures=1 points=4 bounds(10,20,29,39) brush=ffffff mode=1 clip=trivial\n"
     "DrvFillPath refused\n"
     "DrvCopyBits trg=(0,0,19,19) src=(10,20) first=ffffffff clip=trivial\n"
     "DrvCopyBits trg=(10,20,29,39) src=(0,0) first=ffffff clip=trivial\n"},
    {kNoPathHooks, "",
     [](HDC dc) { return MoveToEx(dc, 0, 0, nullptr) && LineTo(dc, 3, 0); },
     "DrvCopyBits trg=(0,0,3,1) src=(0,0) first=ffffffff clip=trivial\n"
     "DrvCopyBits trg=(0,0,3,1) src=(0,0) first=000000 clip=trivial\n"},
    // The context's clip reaches the hooks.
    {kAllPathHooks, "",  // 8
     [](HDC dc) {
       HRGN r = CreateRectRgn(0, 0, 20, 20);
       SelectClipRgn(dc, r);
       DeleteObject(r);
       BOOL ok = Ellipse(dc, 5, 5, 60, 60);
       SelectClipRgn(dc, nullptr);
       return ok;
     },
     "DrvStrokeAndFillPath figures=1 points=13 bounds(5,5,59,59) stroke=000000 fill=ffffff cosmetic fl=0 "
     "styles=0 mode=1 clip=rect(0,0,20,20)\n"},
};

TEST_F(PrinterPathTest, ShapesAndPathsReachTheLibrarysPathHooks) {
  for (size_t i = 0; i < std::size(kHookRows); ++i) {
    const HookRow &r = kHookRows[i];
    Open(r.hooks);
    setenv("ZEPT_TEST_DDI_REFUSE", r.refuse, 1);
    SetLastError(kPoison);
    EXPECT_TRUE(r.draw(hdc)) << "row " << i << " error " << GetLastError();
    EXPECT_EQ(Join(zepttest::RecorderLinesOf(
                  {"DrvStrokePath", "DrvFillPath", "DrvStrokeAndFillPath", "DrvRealizeBrush", "DrvCopyBits"})),
              r.want)
        << "row " << i;
    unsetenv("ZEPT_TEST_DDI_REFUSE");
  }
}

// On a banding surface each band gets the part of the path over it, in its own pixels.
TEST_F(PrinterPathTest, BandsGetTheirPartOfEachPath) {
  setenv("ZEPT_TEST_DDI_BANDING", "1", 1);
  setenv("ZEPT_TEST_DDI_BAND", "500", 1);
  Open("e0");  // the path hooks only
  HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(BLACK_BRUSH));
  EXPECT_TRUE(Rectangle(hdc, 100, 450, 201, 601));
  SelectObject(hdc, oldPen);
  SelectObject(hdc, oldBrush);
  ASSERT_EQ(EndPage(hdc), 1);
  EXPECT_EQ(Join(zepttest::RecorderLinesOf({"DrvFillPath", "DrvNextBand"})),
            "DrvFillPath figures=1 points=4 bounds(100,450,200,600) brush=000000 mode=1 clip=trivial\n"
            "DrvNextBand top=0 ink=yes\n"
            "DrvFillPath figures=1 points=4 bounds(100,-50,200,100) brush=000000 mode=1 clip=trivial\n"
            "DrvNextBand top=500 ink=yes\n"
            "DrvFillPath figures=1 points=4 bounds(100,-550,200,-400) brush=000000 mode=1 clip=trivial\n"
            "DrvNextBand top=1000 ink=no\n");
  unsetenv("ZEPT_TEST_DDI_BANDING");
  unsetenv("ZEPT_TEST_DDI_BAND");
}

// A transfer with a hatched or pattern brush hands the library a brush of no solid colour, whose
// realisation it may ask for.
TEST_F(PrinterPathTest, TransfersTakeHatchedAndPatternBrushes) {
  std::vector<BYTE> dib = Checker();
  const struct {
    HBRUSH brush;
    const char *want;
  } kRows[] = {
      {CreateHatchBrush(HS_BDIAGONAL, kRed), "DrvBitBlt rop4=f0f0 trg=(10,20,110,70) src=none brush=ffffffff clip=trivial\n"},
      {CreateDIBPatternBrushPt(dib.data(), DIB_RGB_COLORS),
       "DrvBitBlt rop4=5a5a trg=(10,20,110,70) src=none brush=ffffffff clip=trivial\n"},
      {CreateSolidBrush(kBlue), "DrvBitBlt rop4=f0f0 trg=(10,20,110,70) src=none brush=0000ff clip=trivial\n"},
  };
  const DWORD kRops[] = {PATCOPY, PATINVERT, PATCOPY};
  Open("e1");
  for (size_t i = 0; i < std::size(kRows); ++i) {
    ASSERT_NE(kRows[i].brush, nullptr) << "row " << i;
    zepttest::StartRecorderLog(*machine);
    HGDIOBJ old = SelectObject(hdc, kRows[i].brush);
    EXPECT_TRUE(PatBlt(hdc, 10, 20, 100, 50, kRops[i])) << "row " << i;
    SelectObject(hdc, old);
    EXPECT_TRUE(DeleteObject(kRows[i].brush)) << "row " << i;
    EXPECT_EQ(Join(zepttest::RecorderLinesOf({"DrvBitBlt"})), kRows[i].want) << "row " << i;
  }
}

TEST_F(PrinterPathTest, DrawingOutsideAPageIsRefused) {
  Open(kAllPathHooks);
  ASSERT_EQ(EndPage(hdc), 1);
  SetLastError(kPoison);
  EXPECT_FALSE(Rectangle(hdc, 0, 0, 10, 10));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE);
  // A path may be built between pages; drawing it waits for one.
  EXPECT_TRUE(BeginPath(hdc) && Rectangle(hdc, 0, 0, 10, 10) && EndPath(hdc));
  ASSERT_EQ(StartPage(hdc), 1);
  zepttest::StartRecorderLog(*machine);
  EXPECT_TRUE(FillPath(hdc));
  EXPECT_EQ(zepttest::RecorderLinesOf({"DrvFillPath"}).size(), 1u);
}

}  // namespace

}  // namespace test_paths
