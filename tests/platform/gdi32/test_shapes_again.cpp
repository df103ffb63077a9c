// Shapes drawn again: the same figure drawn right after itself, and right after figures of the
// same points under another fill mode, another pen style or on a bitmap of another size, sets
// exactly the pixels it sets when drawn after many unrelated figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/platform/gdi32/draw_canvas.h"
#include "tests/support/machine_fixture.h"

namespace test_shapes_again {

namespace {

using zepttest::Canvas;

class ShapesAgain : public zepttest::MachineTest {};

struct Shape {
  const char *name;
  int w, h;  // the bitmap drawn on
  std::function<void(HDC)> draw;
};

// A star whose points overlap: its middle is inside under the winding rule only.
void Star(HDC dc, int mode) {
  const POINT pts[5] = {{20, 2}, {32, 36}, {2, 14}, {38, 14}, {8, 36}};
  SetPolyFillMode(dc, mode);
  HGDIOBJ was = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Polygon(dc, pts, 5);
  SelectObject(dc, was);
}

void Circle(HDC dc, DWORD penStyle) {
  HPEN pen = CreatePen((int)penStyle, 1, 0x0000FF);
  HGDIOBJ was = SelectObject(dc, pen);
  HGDIOBJ brush = SelectObject(dc, GetStockObject(GRAY_BRUSH));
  Ellipse(dc, 3, 4, 33, 30);
  SelectObject(dc, brush);
  SelectObject(dc, was);
  DeleteObject(pen);
}

std::vector<uint32_t> Draw(const Shape &s) {
  Canvas c(s.w, s.h);
  EXPECT_TRUE(c.ok());
  if (!c.ok()) return {};
  s.draw(c.dc);
  std::vector<uint32_t> out;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) out.push_back(c.At(x, y));
  return out;
}

TEST_F(ShapesAgain, AShapeDrawnAgainSetsThePixelsItSetsAfterOthers) {
  const std::vector<Shape> shapes = {
      {"star, alternate", 40, 40, [](HDC dc) { Star(dc, ALTERNATE); }},
      {"star, winding", 40, 40, [](HDC dc) { Star(dc, WINDING); }},
      {"star on a smaller bitmap", 24, 20, [](HDC dc) { Star(dc, WINDING); }},
      {"circle, solid pen", 40, 40, [](HDC dc) { Circle(dc, PS_SOLID); }},
      {"circle, dotted pen", 40, 40, [](HDC dc) { Circle(dc, PS_DOT); }},
      {"circle, dashed pen", 40, 40, [](HDC dc) { Circle(dc, PS_DASH); }},
      {"circle, alternate pixels", 40, 40, [](HDC dc) { Circle(dc, PS_ALTERNATE); }},
      {"circle on a smaller bitmap", 20, 16, [](HDC dc) { Circle(dc, PS_SOLID); }},
  };
  // Each shape alone, after enough unrelated figures that nothing of the shapes is remembered.
  std::vector<std::vector<uint32_t>> alone;
  for (const Shape &s : shapes) {
    for (int i = 0; i < 24; ++i) {
      Canvas other(64, 64);
      Ellipse(other.dc, i, i, 40 + i, 30 + 2 * i);
    }
    alone.push_back(Draw(s));
  }
  // Every shape right after every other and after itself.
  for (size_t a = 0; a < shapes.size(); ++a)
    for (size_t b = 0; b < shapes.size(); ++b) {
      Draw(shapes[a]);
      EXPECT_EQ(Draw(shapes[b]), alone[b]) << shapes[b].name << " after " << shapes[a].name;
    }
  // The shapes differ where a shape drawn for another would show.
  EXPECT_NE(alone[0], alone[1]);
  EXPECT_NE(alone[3], alone[4]);
  EXPECT_NE(alone[4], alone[5]);
}

}  // namespace

}  // namespace test_shapes_again
