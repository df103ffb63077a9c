// Fills without a source (PatBlt, FillRect, FrameRect) on every kind of surface the engine draws:
// a window's (32 bits a pixel, with its blank parts and the value it knows a part holds) and
// memory contexts over bitmaps of 32, 24 and 1 bits a pixel. Through clips of none, one and
// several rectangles, rectangles partly outside the bitmap, with negative extents, every pattern
// raster operation and solid, hatched and pattern brushes, each surface ends with the same
// pixels; with a solid brush they are the operation's definition applied pixel by pixel inside
// the rectangle and the clip, and the old pixels elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/platform/gdi32/surface_compare.h"
#include "tests/support/machine_fixture.h"

namespace test_fill_surfaces {

namespace {

constexpr int kW = 48, kH = 32;
constexpr uint32_t kMask = 0xFFFFFF;

struct Dib : zepttest::DepthDib {
  explicit Dib(int depth) : DepthDib(kW, kH, depth) {}
};


uint32_t Rop3(uint32_t rop, uint32_t p, uint32_t d) {
  uint32_t out = 0;
  for (int i = 0; i < 8; ++i)
    if (rop >> i & 1) out |= ((i & 4) ? p : ~p) & ((i & 1) ? d : ~d);  // the source bit is 1 and 0 alike
  return out & kMask;
}

enum Call { kPatBlt, kFillRect, kFrameRect };
enum BrushKind { kSolid, kHatched, kPattern };

struct Case {
  const char *name;
  Call call;
  RECT r;  // PatBlt: x, y, width, height
  DWORD rop;
  std::vector<RECT> clip;  // none when empty
  BrushKind brush = kSolid;
};

class FillSurfaces : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    zepttest::RegisterBareClass(u"FillSurfacesBare");
  }

  HBRUSH MakeBrush(BrushKind kind, COLORREF color) {
    if (kind == kHatched) return CreateHatchBrush(HS_DIAGCROSS, color);
    if (kind == kPattern) {
      // A packed DIB of 8 x 8 pixels at one bit: a cross of the colour on white.
      struct {
        BITMAPINFOHEADER h;
        RGBQUAD colors[2];
        DWORD rows[8];
      } dib = {};
      dib.h = {sizeof(BITMAPINFOHEADER), 8, 8, 1, 1, BI_RGB, 0, 0, 0, 0, 0};
      dib.colors[0] = {(BYTE)(color >> 16), (BYTE)(color >> 8), (BYTE)color, 0};
      dib.colors[1] = {0xFF, 0xFF, 0xFF, 0};
      const BYTE rows[8] = {0x7E, 0xBD, 0xDB, 0xE7, 0xE7, 0xDB, 0xBD, 0x7E};
      for (int i = 0; i < 8; ++i) dib.rows[i] = rows[i];
      return CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS);
    }
    return CreateSolidBrush(color);
  }

  // The old pixels (`a`, with `b` on the left half), then the case's call with a brush of
  // `color`, on `dc`.
  void Draw(HDC dc, const Case &c, COLORREF a, COLORREF b, COLORREF color) {
    zepttest::PaintOldPixels(dc, kW, kH, a, b);
    zepttest::SelectClipRects(dc, c.clip);
    HBRUSH brush = MakeBrush(c.brush, color);
    SetBkColor(dc, 0x00FF00);
    switch (c.call) {
      case kPatBlt: {
        HGDIOBJ was = SelectObject(dc, brush);
        EXPECT_TRUE(PatBlt(dc, c.r.left, c.r.top, c.r.right, c.r.bottom, c.rop)) << c.name;
        SelectObject(dc, was);
        break;
      }
      case kFillRect: EXPECT_TRUE(FillRect(dc, &c.r, brush)) << c.name; break;
      case kFrameRect: EXPECT_TRUE(FrameRect(dc, &c.r, brush)) << c.name; break;
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    ExtSelectClipRgn(dc, nullptr, RGN_COPY);
  }

  std::vector<uint32_t> OnWindow(const Case &c, COLORREF a, COLORREF b, COLORREF color) {
    std::vector<uint32_t> out = zepttest::WindowPixels(u"FillSurfacesBare", kW, kH, [&](HDC dc) { Draw(dc, c, a, b, color); });
    EXPECT_FALSE(out.empty()) << c.name;
    return out;
  }

  std::vector<uint32_t> OnBitmap(int depth, const Case &c, COLORREF a, COLORREF b, COLORREF color) {
    Dib dib(depth);
    EXPECT_TRUE(dib.ok());
    if (!dib.ok()) return {};
    Draw(dib.dc, c, a, b, color);
    return dib.Pixels();
  }

  // What a solid brush of `color` draws: the definition inside the rectangles and the clip.
  static std::vector<uint32_t> Model(const Case &c, COLORREF a, COLORREF b, COLORREF color) {
    std::vector<RECT> parts;
    DWORD rop = c.rop;
    if (c.call == kPatBlt) {
      LONG l = c.r.left, t = c.r.top, r = l + c.r.right, bt = t + c.r.bottom;
      parts.push_back({std::min(l, r), std::min(t, bt), std::max(l, r), std::max(t, bt)});
    } else if (c.call == kFillRect) {
      parts.push_back(c.r);
      rop = PATCOPY;
    } else {
      const RECT &r = c.r;
      parts = {{r.left, r.top, r.right, r.top + 1},
               {r.left, r.bottom - 1, r.right, r.bottom},
               {r.left, r.top, r.left + 1, r.bottom},
               {r.right - 1, r.top, r.right, r.bottom}};
      rop = PATCOPY;
    }
    auto in = [](const RECT &r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
    std::vector<uint32_t> out;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        uint32_t d = zepttest::SurfaceRgb(x < kW / 2 ? b : a);
        bool inside = false, clipped = c.clip.empty();
        for (const RECT &r : parts) inside |= in(r, x, y);
        for (const RECT &r : c.clip) clipped |= in(r, x, y);
        out.push_back(inside && clipped ? Rop3(rop >> 16 & 0xFF, zepttest::SurfaceRgb(color), d) : d);
      }
    return out;
  }
};

// The first pixel where two of this test's surfaces differ, as text; empty when none does.
std::string FirstDifference(const std::vector<uint32_t> &got, const std::vector<uint32_t> &want) {
  return zepttest::FirstDifference(got, want, kW);
}

TEST_F(FillSurfaces, EverySurfaceFillsAsTheDefinitionGives) {
  const RECT inside = {6, 4, 30, 20}, across = {-6, 20, 60, 40}, two[2] = {{2, 2, 14, 12}, {20, 8, 44, 28}};
  const std::vector<Case> cases = {
      {"copy", kPatBlt, {5, 3, 30, 20}, PATCOPY, {}},
      {"copy negative extents", kPatBlt, {40, 25, -30, -20}, PATCOPY, {}},
      {"copy partly outside", kPatBlt, {-8, -4, 30, 20}, PATCOPY, {}},
      {"copy past the right and bottom", kPatBlt, {30, 20, 40, 40}, PATCOPY, {}},
      {"copy through one rectangle", kPatBlt, {0, 0, kW, kH}, PATCOPY, {inside}},
      {"copy through two rectangles", kPatBlt, {4, 0, 40, kH}, PATCOPY, {two[0], two[1]}},
      {"copy through a clip partly outside", kPatBlt, {0, 0, kW, kH}, PATCOPY, {across}},
      {"invert with the pattern", kPatBlt, {5, 3, 30, 20}, PATINVERT, {two[0], two[1]}},
      {"invert the destination", kPatBlt, {5, 3, 30, 20}, DSTINVERT, {inside}},
      {"blackness", kPatBlt, {5, 3, 30, 20}, BLACKNESS, {}},
      {"whiteness", kPatBlt, {-5, 3, 30, 20}, WHITENESS, {across}},
      {"destination kept", kPatBlt, {5, 3, 30, 20}, 0x00AA0029, {}},
      {"pattern inverted", kPatBlt, {5, 3, 30, 20}, 0x000F0001, {two[0], two[1]}},
      {"pattern and destination", kPatBlt, {5, 3, 30, 20}, 0x00A000C9, {}},
      {"pattern or destination", kPatBlt, {5, 3, 30, 20}, 0x00FA0089, {inside}},
      {"neither", kPatBlt, {5, 3, 30, 20}, 0x00050000, {}},
      {"fill", kFillRect, {3, 2, 40, 30}, PATCOPY, {}},
      {"fill through two rectangles", kFillRect, {0, 0, kW, kH}, PATCOPY, {two[0], two[1]}},
      {"frame", kFrameRect, {3, 2, 40, 30}, PATCOPY, {}},
      {"frame partly outside", kFrameRect, {-3, 2, 60, 30}, PATCOPY, {}},
      {"frame through two rectangles", kFrameRect, {3, 4, 44, 26}, PATCOPY, {two[0], two[1]}},
      {"hatched copy", kPatBlt, {5, 3, 30, 20}, PATCOPY, {two[0], two[1]}, kHatched},
      {"hatched inversion", kPatBlt, {-5, 3, 30, 20}, PATINVERT, {}, kHatched},
      {"hatched frame", kFrameRect, {3, 2, 40, 30}, PATCOPY, {inside}, kHatched},
      {"pattern copy", kPatBlt, {5, 3, 30, 20}, PATCOPY, {across}, kPattern},
      {"pattern fill", kFillRect, {3, 2, 40, 30}, PATCOPY, {two[0], two[1]}, kPattern},
  };
  // Colours of every channel, and black and white alone, which a bitmap of one bit holds. The
  // brush's colour is the old one too: a fill of what the surface holds already.
  const struct {
    COLORREF a, b, color;
    bool mono;
  } colourings[] = {{0x336699, 0xEEFFC0, 0x963C5A, false},
                    {0x336699, 0xEEFFC0, 0x336699, false},
                    {0xFFFFFF, 0x000000, 0x000000, true},
                    {0xFFFFFF, 0x000000, 0xFFFFFF, true}};
  for (const Case &c : cases)
    for (const auto &k : colourings) {
      SCOPED_TRACE(std::string(c.name) + (k.mono ? ", black and white" : ", colours") +
                   (k.color == k.a ? ", the old colour" : ""));
      const std::vector<uint32_t> window = OnWindow(c, k.a, k.b, k.color);
      EXPECT_EQ(FirstDifference(OnBitmap(32, c, k.a, k.b, k.color), window), "") << "32 bits";
      EXPECT_EQ(FirstDifference(OnBitmap(24, c, k.a, k.b, k.color), window), "") << "24 bits";
      if (k.mono && c.brush == kSolid) {
        EXPECT_EQ(FirstDifference(OnBitmap(1, c, k.a, k.b, k.color), window), "") << "1 bit";
      }
      if (c.brush == kSolid) {
        EXPECT_EQ(FirstDifference(window, Model(c, k.a, k.b, k.color)), "") << "definition";
      }
    }
}

}  // namespace

}  // namespace test_fill_surfaces
