// Text (ExtTextOutW, DrawTextW) on every kind of surface the engine draws: a window's (32 bits a
// pixel, with its blank parts) and memory contexts over bitmaps of 32, 24, 8 and 1 bits a pixel.
// Through clips of none, one and several rectangles, clip and opaque rectangles, both background
// modes, every alignment, fonts whose glyphs reach past their cells, advances given, glyph
// indices and strings partly outside the bitmap, each surface ends with the same pixels: a
// string's glyphs, cell and rectangles land on the same pixels whatever the bitmap's depth.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/platform/gdi32/surface_compare.h"
#include "tests/support/machine_fixture.h"

namespace test_text_every_surface {

namespace {

constexpr int kW = 96, kH = 40;

struct Dib : zepttest::DepthDib {
  explicit Dib(int depth) : DepthDib(kW, kH, depth) {}
};

enum Call { kExtTextOut, kDrawText };

struct Case {
  const char *name;
  Call call;
  std::u16string text;
  POINT at;        // ExtTextOutW's reference point
  UINT options;    // ETO_* for ExtTextOutW, DT_* for DrawTextW
  RECT rect;       // ExtTextOutW's clip and opaque rectangle; DrawTextW's box
  UINT align = TA_LEFT | TA_TOP;
  int bkMode = TRANSPARENT;
  std::vector<RECT> clip = {};  // none when empty
  LONG height = -15;
  bool italic = false;
  std::vector<INT> dx = {};     // advances given, none when empty
  bool twice = false;      // drawn a second time from the current position the first one left
};

class TextEverySurface : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    zepttest::RegisterBareClass(u"TextEverySurfaceBare");
  }

  // The old pixels (`a`, with `b` on the left half), then the case's text in `fore` on the
  // background `back`, on `dc`.
  void Draw(HDC dc, const Case &c, COLORREF a, COLORREF b, COLORREF fore, COLORREF back) {
    zepttest::PaintOldPixels(dc, kW, kH, a, b);
    zepttest::SelectClipRects(dc, c.clip);
    LOGFONTW lf = {};
    lf.lfHeight = c.height;
    lf.lfWeight = FW_NORMAL;
    lf.lfItalic = c.italic;
    const std::u16string face = u"DejaVu Sans";
    face.copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, fore);
    SetBkColor(dc, back);
    SetBkMode(dc, c.bkMode);
    const UINT oldAlign = SetTextAlign(dc, c.align);
    const LPCWSTR text = (LPCWSTR)c.text.c_str();
    if (c.call == kExtTextOut) {
      MoveToEx(dc, c.at.x, c.at.y, nullptr);
      for (int i = 0; i < (c.twice ? 2 : 1); ++i)
        EXPECT_TRUE(ExtTextOutW(dc, c.at.x, c.at.y, c.options, &c.rect, text, (UINT)c.text.size(),
                                c.dx.empty() ? nullptr : c.dx.data()))
            << c.name;
    } else {
      RECT box = c.rect;
      EXPECT_NE(DrawTextW(dc, text, (int)c.text.size(), &box, c.options), 0) << c.name;
    }
    SetTextAlign(dc, oldAlign);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    ExtSelectClipRgn(dc, nullptr, RGN_COPY);
  }

  std::vector<uint32_t> OnWindow(const Case &c, COLORREF a, COLORREF b, COLORREF fore, COLORREF back) {
    std::vector<uint32_t> out = zepttest::WindowPixels(u"TextEverySurfaceBare", kW, kH, [&](HDC dc) { Draw(dc, c, a, b, fore, back); });
    EXPECT_FALSE(out.empty()) << c.name;
    return out;
  }

  std::vector<uint32_t> OnBitmap(int depth, const Case &c, COLORREF a, COLORREF b, COLORREF fore, COLORREF back) {
    Dib dib(depth);
    EXPECT_TRUE(dib.ok());
    if (!dib.ok()) return {};
    Draw(dib.dc, c, a, b, fore, back);
    return dib.Pixels();
  }
};


// The first pixel where two of this test's surfaces differ, as text; empty when none does.
std::string FirstDifference(const std::vector<uint32_t> &got, const std::vector<uint32_t> &want) {
  return zepttest::FirstDifference(got, want, kW);
}

TEST_F(TextEverySurface, EverySurfaceSetsTheSamePixels) {
  const RECT box = {4, 6, 80, 30}, inside = {10, 4, 60, 26}, across = {-6, 12, 50, 60};
  const RECT two[2] = {{2, 2, 30, 20}, {36, 10, 90, 36}};
  const std::u16string word = u"Wag&j", line = u"Fly quij";
  const std::vector<Case> cases = {
      {"plain", kExtTextOut, word, {5, 4}, 0, box},
      {"opaque mode", kExtTextOut, word, {5, 4}, 0, box, TA_LEFT | TA_TOP, OPAQUE},
      {"opaque rectangle", kExtTextOut, word, {5, 4}, ETO_OPAQUE, box},
      {"opaque rectangle turned round", kExtTextOut, word, {5, 4}, ETO_OPAQUE, {70, 28, 8, 2}},
      {"opaque rectangle without area", kExtTextOut, word, {5, 4}, ETO_OPAQUE, {8, 8, 8, 30}, TA_LEFT | TA_TOP,
       OPAQUE},
      {"clipped", kExtTextOut, line, {2, 4}, ETO_CLIPPED, {12, 8, 40, 18}},
      {"clipped and opaque", kExtTextOut, line, {2, 4}, ETO_CLIPPED | ETO_OPAQUE, {12, 8, 40, 18}},
      {"through one rectangle", kExtTextOut, line, {2, 4}, 0, box, TA_LEFT | TA_TOP, OPAQUE, {inside}},
      {"through two rectangles", kExtTextOut, line, {2, 4}, 0, box, TA_LEFT | TA_TOP, OPAQUE, {two[0], two[1]}},
      {"two rectangles and a clip rectangle", kExtTextOut, line, {2, 4}, ETO_CLIPPED | ETO_OPAQUE, {6, 6, 70, 24},
       TA_LEFT | TA_TOP, TRANSPARENT, {two[0], two[1]}},
      {"through a clip partly outside", kExtTextOut, line, {-3, 18}, 0, box, TA_LEFT | TA_TOP, OPAQUE, {across}},
      {"centred on the baseline", kExtTextOut, line, {48, 24}, 0, box, TA_CENTER | TA_BASELINE, OPAQUE},
      {"right at the bottom", kExtTextOut, line, {90, 38}, 0, box, TA_RIGHT | TA_BOTTOM},
      {"from the current position", kExtTextOut, u"ab", {3, 6}, 0, box, TA_LEFT | TA_TOP | TA_UPDATECP, OPAQUE,
       {}, -15, false, {}, true},
      {"partly outside", kExtTextOut, line, {-9, 30}, 0, box, TA_LEFT | TA_TOP, OPAQUE},
      {"past the right", kExtTextOut, line, {70, -6}, ETO_OPAQUE, {60, -10, 120, 12}},
      {"italic reaching past its cell", kExtTextOut, u"fff", {4, 4}, 0, box, TA_LEFT | TA_TOP, TRANSPARENT,
       {inside}, -24, true},
      {"large", kExtTextOut, u"Qg", {4, 0}, 0, box, TA_LEFT | TA_TOP, OPAQUE, {two[0], two[1]}, -30},
      {"advances given", kExtTextOut, u"abcd", {4, 6}, 0, box, TA_LEFT | TA_TOP, OPAQUE, {}, -15, false,
       {14, 3, 20, 9}},
      {"glyph indices", kExtTextOut, u"\x0024\x0025\x0044", {4, 6}, ETO_GLYPH_INDEX, box, TA_LEFT | TA_TOP, OPAQUE},
      {"formatted", kDrawText, u"Fo&ur", {0, 0}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, box, TA_LEFT | TA_TOP,
       OPAQUE},
      {"formatted over lines", kDrawText, u"one two three four", {0, 0}, DT_WORDBREAK | DT_RIGHT, {2, 0, 60, 40}},
      {"formatted and clipped", kDrawText, u"Wide text here", {0, 0}, DT_SINGLELINE, {10, 8, 40, 20},
       TA_LEFT | TA_TOP, OPAQUE, {two[0], two[1]}},
  };
  // A clip rectangle whose right and bottom edges cut through the glyphs at every pixel of them.
  std::vector<Case> cut = cases;
  for (LONG e = 0; e < 16; ++e)
    cut.push_back({"clip edges through glyphs", kExtTextOut, u"WgW", {2, 2}, ETO_CLIPPED, {0, 0, 8 + 2 * e, 6 + e}});
  // Colours of every channel, and black and white alone, which bitmaps of one and eight bits
  // (here) hold.
  const struct {
    COLORREF a, b, fore, back;
    bool mono;
  } colourings[] = {{0x336699, 0xEEFFC0, 0x2040C0, 0x33CC99, false}, {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF, true},
                    {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, true}};
  for (const Case &c : cut)
    for (const auto &k : colourings) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.rect.right) + "," + std::to_string(c.rect.bottom) + (k.mono ? ", black and white" : ", colours"));
      const std::vector<uint32_t> general = OnBitmap(24, c, k.a, k.b, k.fore, k.back);
      size_t inked = 0;
      for (uint32_t v : general) inked += v == zepttest::SurfaceRgb(k.fore);
      EXPECT_GT(inked, 0u) << "no glyph drawn";
      EXPECT_EQ(FirstDifference(OnWindow(c, k.a, k.b, k.fore, k.back), general), "") << "window";
      EXPECT_EQ(FirstDifference(OnBitmap(32, c, k.a, k.b, k.fore, k.back), general), "") << "32 bits";
      if (k.mono) {
        EXPECT_EQ(FirstDifference(OnBitmap(8, c, k.a, k.b, k.fore, k.back), general), "") << "8 bits";
        EXPECT_EQ(FirstDifference(OnBitmap(1, c, k.a, k.b, k.fore, k.back), general), "") << "1 bit";
      }
    }
}

}  // namespace

}  // namespace test_text_every_surface
