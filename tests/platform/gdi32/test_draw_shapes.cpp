// Rectangles, arcs, clip rectangles, nearest colours, system colours and metrics, and icons on
// memory contexts over 32-bit bitmaps.
#include <cmath>
#include <string>

#include <windows.h>
#include "tests/platform/gdi32/draw_canvas.h"
#include "tests/support/machine_fixture.h"

namespace test_draw_shapes {

namespace {

using zepttest::Canvas;
using zepttest::Str;

class DrawShapes : public zepttest::MachineTest {};

// FillRect covers left and top edges but not right and bottom ones; FrameRect draws a border one
// pixel wide inside the rectangle; a brush may be a system colour index + 1.
TEST_F(DrawShapes, FillAndFrame) {
  Canvas c(20, 20);
  ASSERT_TRUE(c.ok());
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const RECT r = {3, 4, 9, 12};
  ASSERT_TRUE(FillRect(c.dc, &r, red));
  EXPECT_EQ(Str(c.Ink()), Str(r));
  EXPECT_EQ(c.At(3, 4), 0xFF0000u);
  c.Fill(0xFFFFFF);
  ASSERT_TRUE(FillRect(c.dc, &r, (HBRUSH)(COLOR_HIGHLIGHT + 1)));
  EXPECT_EQ(c.At(5, 5), GetSysColor(COLOR_HIGHLIGHT) >> 16 | (GetSysColor(COLOR_HIGHLIGHT) & 0xFF00) |
                            (GetSysColor(COLOR_HIGHLIGHT) & 0xFF) << 16);
  c.Fill(0xFFFFFF);
  ASSERT_TRUE(FrameRect(c.dc, &r, red));
  EXPECT_EQ(Str(c.Ink()), Str(r));
  int border = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) border += c.At(x, y) == 0xFF0000u;
  EXPECT_EQ(border, 2 * 6 + 2 * 8 - 4);
  EXPECT_EQ(c.At(5, 6), 0xFFFFFFu);
  // A rectangle turned inside out draws no frame.
  c.Fill(0xFFFFFF);
  RECT inside_out = {9, 4, 3, 12};
  EXPECT_FALSE(FrameRect(c.dc, &inside_out, red));
  EXPECT_EQ(Str(c.Ink()), "(0,0,0,0)");
  DeleteObject(red);
}

// FillRect fills with the brush it is given and leaves the context's own selected; the given
// brush is not held by the context afterwards (it can be deleted at once).
TEST_F(DrawShapes, FillRectLeavesTheSelectedBrush) {
  Canvas c(10, 10);
  ASSERT_TRUE(c.ok());
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ first = SelectObject(c.dc, blue);
  ASSERT_NE(first, nullptr);
  SetDCBrushColor(c.dc, RGB(0, 255, 0));
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const uint32_t windowPixel = (window & 0xFF) << 16 | (window & 0xFF00) | (window >> 16 & 0xFF);
  struct Row {
    bool made;          // a brush made for the row (deleted after it)
    HBRUSH brush;
    BOOL result;
    uint32_t want;      // the pixel inside the rectangle afterwards
  };
  const Row rows[] = {
      {true, CreateSolidBrush(RGB(255, 0, 0)), TRUE, 0xFF0000u},  // 0
      {false, (HBRUSH)(COLOR_WINDOW + 1), TRUE, windowPixel},
      {false, (HBRUSH)GetStockObject(DC_BRUSH), TRUE, 0x00FF00u},
      {false, (HBRUSH)GetStockObject(NULL_BRUSH), TRUE, 0x808080u},
      {false, (HBRUSH)GetStockObject(LTGRAY_BRUSH), TRUE, 0xC0C0C0u},
      {false, (HBRUSH)GetStockObject(BLACK_BRUSH), TRUE, 0x000000u},  // 5
  };
  const RECT r = {0, 0, 6, 6};
  for (size_t i = 0; i < std::size(rows); i++) {
    c.Fill(0x808080);
    EXPECT_EQ(FillRect(c.dc, &r, rows[i].brush), rows[i].result) << "row " << i;
    EXPECT_EQ(c.At(0, 0), rows[i].want) << "row " << i;
    EXPECT_EQ(c.At(8, 8), 0x808080u) << "row " << i;
    if (rows[i].made) {
      EXPECT_TRUE(DeleteObject(rows[i].brush)) << "row " << i;
    }
  }
  // The blue brush is still the selected one: it cannot be deleted until it is selected out.
  EXPECT_FALSE(DeleteObject(blue));
  EXPECT_EQ(SelectObject(c.dc, first), (HGDIOBJ)blue);
  EXPECT_TRUE(DeleteObject(blue));
}

// DrawFocusRect inverts every other pixel of the rectangle's border: drawn twice, nothing is left.
TEST_F(DrawShapes, FocusRectangleIsUndoneBySecondCall) {
  Canvas c(30, 20, 0x336699);
  ASSERT_TRUE(c.ok());
  const RECT r = {2, 3, 25, 15};
  ASSERT_TRUE(DrawFocusRect(c.dc, &r));
  int changed = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x)
      if (c.At(x, y) != 0x336699u) {
        ++changed;
        EXPECT_EQ(c.At(x, y), 0xCC9966u) << x << "," << y;
        bool onBorder = (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1) && x >= r.left &&
                        x < r.right && y >= r.top && y < r.bottom;
        EXPECT_TRUE(onBorder) << x << "," << y;
      }
  // A dotted line: about half of the border.
  const int perimeter = 2 * (23 + 12) - 4;
  EXPECT_GE(changed, perimeter / 2 - 2);
  EXPECT_LE(changed, perimeter / 2 + 2);
  // Neighbouring pixels of the top edge differ.
  EXPECT_NE(c.At(10, r.top), c.At(11, r.top));
  ASSERT_TRUE(DrawFocusRect(c.dc, &r));
  EXPECT_EQ(Str(c.Ink(0x336699)), "(0,0,0,0)");
}

// DrawFocusRect of rectangles of several shapes and places: along each side every other pixel
// is inverted, nothing off the border changes, and a hatched fill on the same context right after
// it draws with its own brush, as it does on a context that drew nothing before.
TEST_F(DrawShapes, FocusRectangleSidesAreDottedAndLeaveTheNextBrushAlone) {
  const RECT rects[] = {
      {2, 3, 25, 15},  // 0: wide
      {3, 2, 12, 20},  // tall, odd corner
      {5, 5, 20, 6},   // one row
      {5, 5, 7, 17},   // two columns: the sides meet
      {1, 1, 4, 4},    // 4: small square
  };
  constexpr uint32_t kBack = 0x336699, kInverted = 0xCC9966;
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 0, 0));
  ASSERT_NE(hatch, nullptr);
  const RECT after = {0, 0, 30, 22};
  Canvas fresh(30, 22, kBack);
  ASSERT_TRUE(fresh.ok());
  ASSERT_TRUE(FillRect(fresh.dc, &after, hatch));
  for (size_t i = 0; i < std::size(rects); ++i) {
    const RECT &r = rects[i];
    Canvas c(30, 22, kBack);
    ASSERT_TRUE(c.ok());
    ASSERT_TRUE(DrawFocusRect(c.dc, &r)) << "rect " << i;
    auto onBorder = [&](int x, int y) {
      return x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
             (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
    };
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 30; ++x) {
        const uint32_t v = c.At(x, y);
        if (!onBorder(x, y)) ASSERT_EQ(v, kBack) << "rect " << i << " at " << x << "," << y;
        else ASSERT_TRUE(v == kBack || v == kInverted) << "rect " << i << " at " << x << "," << y;
      }
    // Dotted: neighbours along the top and bottom rows, and down the left and right columns.
    for (int x = r.left; x + 1 < r.right; ++x)
      for (int y : {(int)r.top, (int)r.bottom - 1})
        EXPECT_NE(c.At(x, y), c.At(x + 1, y)) << "rect " << i << " row " << y << " at " << x;
    for (int y = r.top; y + 1 < r.bottom; ++y)
      for (int x : {(int)r.left, (int)r.right - 1})
        EXPECT_NE(c.At(x, y), c.At(x, y + 1)) << "rect " << i << " column " << x << " at " << y;
    c.Fill(kBack);
    ASSERT_TRUE(FillRect(c.dc, &after, hatch)) << "rect " << i;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 30; ++x) ASSERT_EQ(c.At(x, y), fresh.At(x, y)) << "rect " << i << " at " << x << "," << y;
  }
  DeleteObject(hatch);
}

// Every raster operation of pattern and destination alone, with a solid brush (or the null
// brush, which only operations without a pattern draw through), fills only what a clip of two
// pieces lets through, each pixel as the code's truth table says; FrameRect and DrawFocusRect
// stay inside the clip as well.
TEST_F(DrawShapes, PatternOperationsFillThroughAClipOfPieces) {
  constexpr uint32_t P = 0x5A3C96, D = 0x9ABCDE;
  // What code `rop` makes of pattern p and destination d, bit by bit.
  auto apply = [](uint32_t rop, uint32_t p, uint32_t d) {
    uint32_t out = 0;
    for (int bit = 0; bit < 24; ++bit) {
      const int pb = (p >> bit) & 1, db = (d >> bit) & 1;
      out |= ((rop >> (pb * 4 + db)) & 1u) << bit;  // the source bit doubles the destination's
    }
    return out;
  };
  const RECT clipped = {4, 3, 26, 17}, hole = {10, 0, 16, 20};  // two pieces: left and right
  auto inside = [&](int x, int y) {
    return x >= clipped.left && x < clipped.right && y >= clipped.top && y < clipped.bottom &&
           !(x >= hole.left && x < hole.right);
  };
  for (uint32_t rop = 0; rop < 256; ++rop) {
    if ((((rop >> 2) ^ rop) & 0x33) != 0) continue;  // uses the source
    const bool usesPattern = (((rop >> 4) ^ rop) & 0x0F) != 0;
    for (bool nullBrush : {false, true}) {
      Canvas c(30, 20, D);
      ASSERT_TRUE(c.ok());
      HBRUSH brush = CreateSolidBrush(RGB(P >> 16, (P >> 8) & 0xFF, P & 0xFF));
      HGDIOBJ was = SelectObject(c.dc, nullBrush ? GetStockObject(NULL_BRUSH) : brush);
      IntersectClipRect(c.dc, clipped.left, clipped.top, clipped.right, clipped.bottom);
      ExcludeClipRect(c.dc, hole.left, hole.top, hole.right, hole.bottom);
      ASSERT_TRUE(PatBlt(c.dc, 0, 0, 30, 20, rop << 16)) << rop;
      const bool draws = !(nullBrush && usesPattern);
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
          const uint32_t want = draws && inside(x, y) ? apply(rop, P, D) : D;
          ASSERT_EQ(c.At(x, y), want) << "ROP3 " << rop << (nullBrush ? " null brush " : " ") << x << "," << y;
        }
      SelectObject(c.dc, was);
      DeleteObject(brush);
    }
  }
  // A frame and a focus rectangle over the hole and past the clip keep to the clip's pieces.
  Canvas c(30, 20, D);
  ASSERT_TRUE(c.ok());
  IntersectClipRect(c.dc, clipped.left, clipped.top, clipped.right, clipped.bottom);
  ExcludeClipRect(c.dc, hole.left, hole.top, hole.right, hole.bottom);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const RECT frame = {2, 5, 28, 15};
  ASSERT_TRUE(FrameRect(c.dc, &frame, red));
  ASSERT_TRUE(DrawFocusRect(c.dc, &frame));
  int drawn = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      if (c.At(x, y) == D) continue;
      ++drawn;
      EXPECT_TRUE(inside(x, y)) << x << "," << y;
      EXPECT_TRUE(y == frame.top || y == frame.bottom - 1) << x << "," << y;  // the sides lie outside the clip
    }
  EXPECT_EQ(drawn, 2 * (6 + 10));  // the top and bottom rows of both pieces
  DeleteObject(red);
}

// Fill after fill through clips of several pieces follows the clip in force at each: a new clip,
// the first one made again, a clipped text between two fills (which cuts its own call's clip
// further, not the next call's).
TEST_F(DrawShapes, FillsFollowEachNewClipOfPieces) {
  struct Piece {
    RECT keep, hole;  // the clip: `keep` without `hole`
  };
  const Piece kLeftRight = {{2, 2, 28, 18}, {12, 0, 18, 20}}, kTopBottom = {{4, 1, 26, 19}, {0, 8, 30, 12}};
  const struct {
    const Piece *clip;
    bool clippedTextBefore;  // an ETO_CLIPPED text inside the clip before the fill
  } rows[] = {
      {&kLeftRight, false}, {&kTopBottom, false}, {&kLeftRight, false},  // the first clip made again
      {&kTopBottom, true},  {&kTopBottom, false},
  };
  Canvas c(30, 20);
  ASSERT_TRUE(c.ok());
  HBRUSH brushes[2] = {CreateSolidBrush(RGB(255, 0, 0)), CreateSolidBrush(RGB(0, 0, 255))};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Piece &p = *rows[i].clip;
    c.Fill(0xFFFFFF);
    SelectClipRgn(c.dc, nullptr);
    IntersectClipRect(c.dc, p.keep.left, p.keep.top, p.keep.right, p.keep.bottom);
    ExcludeClipRect(c.dc, p.hole.left, p.hole.top, p.hole.right, p.hole.bottom);
    if (rows[i].clippedTextBefore) {
      const RECT small = {5, 3, 7, 5};
      ASSERT_TRUE(ExtTextOutW(c.dc, 5, 3, ETO_CLIPPED | ETO_OPAQUE, &small, u"x", 1, nullptr)) << i;
    }
    const RECT all = {0, 0, 30, 20};
    ASSERT_TRUE(FillRect(c.dc, &all, brushes[i & 1])) << i;
    const uint32_t colour = i & 1 ? 0x0000FFu : 0xFF0000u;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        const bool in = x >= p.keep.left && x < p.keep.right && y >= p.keep.top && y < p.keep.bottom &&
                        !(x >= p.hole.left && x < p.hole.right && y >= p.hole.top && y < p.hole.bottom);
        ASSERT_EQ(c.At(x, y), in ? colour : 0xFFFFFFu) << "row " << i << " at " << x << "," << y;
      }
  }
  SelectClipRgn(c.dc, nullptr);
  for (HBRUSH b : brushes) DeleteObject(b);
}

// An arc runs counter-clockwise from the radial through the first point to the one through the
// second: a quarter from the right to the top stays in the upper right quarter of its box.
TEST_F(DrawShapes, ArcRunsCounterClockwise) {
  const struct {
    POINT from, to;
    RECT quarter;  // where every pixel of the arc lies
  } rows[] = {
      {{40, 20}, {20, 0}, {19, 0, 41, 22}},   // right to top
      {{20, 0}, {40, 20}, {0, 0, 41, 41}},    // top to right: three quarters
      {{0, 20}, {20, 40}, {0, 18, 22, 41}},   // left to bottom
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    Canvas c(41, 41);
    ASSERT_TRUE(c.ok());
    ASSERT_TRUE(Arc(c.dc, 0, 0, 41, 41, rows[i].from.x, rows[i].from.y, rows[i].to.x, rows[i].to.y)) << i;
    RECT ink = c.Ink();
    EXPECT_GE(ink.left, rows[i].quarter.left) << i << " " << Str(ink);
    EXPECT_GE(ink.top, rows[i].quarter.top) << i << " " << Str(ink);
    EXPECT_LE(ink.right, rows[i].quarter.right) << i << " " << Str(ink);
    EXPECT_LE(ink.bottom, rows[i].quarter.bottom) << i << " " << Str(ink);
    // Every pixel lies near the circle of radius 20 around (20, 20).
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x)
        if (c.At(x, y) != 0xFFFFFFu) { EXPECT_NEAR(std::hypot(x - 20.0, y - 20.0), 20.0, 1.5) << i << " " << x << "," << y; }
  }
  // Three quarters reach the lower left.
  Canvas c(41, 41);
  ASSERT_TRUE(Arc(c.dc, 0, 0, 41, 41, 20, 0, 40, 20));
  EXPECT_EQ(Str(c.Ink()).substr(0, 5), "(0,0,");
  SetLastError(0);
  EXPECT_FALSE(Arc((HDC)(uintptr_t)0x7777, 0, 0, 4, 4, 0, 0, 4, 4));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

// The clip shrinks by a rectangle: excluded, or intersected; what is drawn follows it.
TEST_F(DrawShapes, ClipRectangles) {
  Canvas c(20, 20);
  ASSERT_TRUE(c.ok());
  HBRUSH black = (HBRUSH)GetStockObject(BLACK_BRUSH);
  const RECT all = {0, 0, 20, 20};
  EXPECT_EQ(IntersectClipRect(c.dc, 2, 2, 18, 18), SIMPLEREGION);
  EXPECT_EQ(ExcludeClipRect(c.dc, 5, 5, 10, 10), COMPLEXREGION);
  ASSERT_TRUE(FillRect(c.dc, &all, black));
  EXPECT_EQ(Str(c.Ink()), "(2,2,18,18)");
  EXPECT_EQ(c.At(5, 5), 0xFFFFFFu);
  EXPECT_EQ(c.At(9, 9), 0xFFFFFFu);
  EXPECT_EQ(c.At(10, 10), 0u);
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc, &box), COMPLEXREGION);
  EXPECT_EQ(Str(box), "(2,2,18,18)");
  // Nothing left to draw on.
  EXPECT_EQ(IntersectClipRect(c.dc, 6, 6, 9, 9), NULLREGION);
  EXPECT_EQ(ExcludeClipRect((HDC)(uintptr_t)0x7777, 0, 0, 1, 1), ERROR);
}

TEST_F(DrawShapes, NearestColourOfTheBitmapsFormat) {
  Canvas c(1, 1);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(GetNearestColor(c.dc, RGB(12, 34, 56)), RGB(12, 34, 56));
  HDC mono = CreateCompatibleDC(nullptr);  // its first bitmap is monochrome
  EXPECT_EQ(GetNearestColor(mono, RGB(200, 190, 180)), RGB(255, 255, 255));
  EXPECT_EQ(GetNearestColor(mono, RGB(20, 90, 80)), RGB(0, 0, 0));
  DeleteDC(mono);
  EXPECT_EQ(GetNearestColor((HDC)(uintptr_t)0x7777, 0), CLR_INVALID);
}

// System colour brushes are shared and outlive DeleteObject; indexes without an element answer
// nothing; the screen is 1024 x 768.
TEST_F(DrawShapes, SystemColoursAndMetrics) {
  const int used[] = {COLOR_BTNFACE, COLOR_WINDOW, COLOR_GRAYTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT,
                      COLOR_MENUTEXT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_WINDOWTEXT};
  Canvas c(1, 1);
  ASSERT_TRUE(c.ok());
  for (size_t i = 0; i < std::size(used); ++i) {
    HBRUSH b = GetSysColorBrush(used[i]);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(GetSysColorBrush(used[i]), b) << i;
    DeleteObject(b);
    RECT r = {0, 0, 1, 1};
    ASSERT_TRUE(FillRect(c.dc, &r, b)) << i << " the brush outlives DeleteObject";
    COLORREF want = GetSysColor(used[i]);
    EXPECT_EQ(c.At(0, 0), (want & 0xFF) << 16 | (want & 0xFF00) | (want >> 16 & 0xFF)) << i;
  }
  EXPECT_NE(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColorBrush(25), nullptr);
  EXPECT_EQ(GetSysColorBrush(-1), nullptr);
  EXPECT_EQ(GetSysColorBrush(1000), nullptr);
  EXPECT_EQ(GetSysColor(1000), 0u);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  EXPECT_GT(GetSystemMetrics(SM_CXHSCROLL), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(-5), 0);
  EXPECT_EQ(GetSystemMetrics(100000), 0);
}

// Stock icons and cursors: shared handles, drawn through their masks (the corners of a round
// icon keep the target); the pointer's cursor; unknown ids and handles fail.
TEST_F(DrawShapes, IconsAndCursors) {
  HICON hand = LoadIconW(nullptr, IDI_HAND);
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(LoadIconW(nullptr, IDI_ERROR), hand);
  const LPCWSTR icons[] = {IDI_APPLICATION, IDI_QUESTION, IDI_WARNING, IDI_INFORMATION};
  for (size_t i = 0; i < std::size(icons); ++i) EXPECT_NE(LoadIconW(nullptr, icons[i]), nullptr) << i;
  Canvas c(40, 40, 0x00FF00);
  ASSERT_TRUE(c.ok());
  ASSERT_TRUE(DrawIconEx(c.dc, 4, 4, hand, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(c.At(4, 4), 0x00FF00u) << "a corner shows the target";
  EXPECT_NE(c.At(12, 20), 0x00FF00u) << "the disc covers it";
  EXPECT_EQ(Str(c.Ink(0x00FF00)).size() > 0, true);
  RECT ink = c.Ink(0x00FF00);
  EXPECT_GE(ink.left, 4);
  EXPECT_LE(ink.right, 36);
  // Stretched to twice the size.
  c.Fill(0x00FF00);
  ASSERT_TRUE(DrawIconEx(c.dc, 0, 0, hand, 40, 40, 0, nullptr, DI_NORMAL));
  EXPECT_GT(c.Ink(0x00FF00).right, 36);

  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(beam, nullptr);
  EXPECT_NE(arrow, beam);
  HCURSOR before = SetCursor(arrow);
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_EQ(SetCursor(beam), arrow);
  EXPECT_EQ(SetCursor(before), beam);

  const struct {
    const char *what;
    bool ok;
    DWORD error;
  } rows[] = {
      {"unknown stock cursor", LoadCursorW(nullptr, MAKEINTRESOURCEW(12)) != nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"unknown stock icon", LoadIconW(nullptr, MAKEINTRESOURCEW(32600)) != nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
  };
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_FALSE(rows[i].ok) << i << " " << rows[i].what;
  SetLastError(0);
  EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
  SetLastError(0);
  EXPECT_EQ(SetCursor((HCURSOR)(uintptr_t)0x1234), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_CURSOR_HANDLE);
  EXPECT_EQ(GetCursor(), before);
  SetLastError(0);
  EXPECT_FALSE(DrawIconEx(c.dc, 0, 0, (HICON)(uintptr_t)0x1234, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_CURSOR_HANDLE);
  // A shared icon survives DestroyIcon.
  EXPECT_TRUE(DestroyIcon(hand));
  EXPECT_TRUE(DrawIconEx(c.dc, 0, 0, hand, 0, 0, 0, nullptr, DI_NORMAL));
}

}  // namespace

}  // namespace test_draw_shapes
