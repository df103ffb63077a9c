// Text inside a path bracket: between BeginPath and EndPath ExtTextOutW draws nothing and adds
// the outlines of its glyphs to the path, which StrokePath and FillPath then draw; outside a
// bracket (never begun, ended or aborted) text draws as always.
#include <gtest/gtest.h>

#include <windows.h>
#include "tests/platform/gdi32/draw_canvas.h"
#include "tests/support/machine_fixture.h"

namespace test_text_path {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr uint32_t kRedPixel = 0xFF0000, kWhitePixel = 0xFFFFFF;

class TextPathTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    LOGFONTW lf = {};
    lf.lfHeight = 40;
    lf.lfWeight = FW_BOLD;
    lstrcpynW(lf.lfFaceName, u"DejaVu Sans", LF_FACESIZE);
    font = CreateFontIndirectW(&lf);
    ASSERT_NE(nullptr, font);
  }
  void TearDown() override {
    DeleteObject(font);
    DeleteObject(pen);
    DeleteObject(brush);
    MachineTest::TearDown();
  }
  // Selects the font, a red pen and a red brush, and a transparent background.
  void Prepare(zepttest::Canvas &c) {
    SelectObject(c.dc, font);
    SelectObject(c.dc, pen);
    SelectObject(c.dc, brush);
    SetBkMode(c.dc, TRANSPARENT);
    SetTextColor(c.dc, RGB(0, 0, 255));
  }
  static int Count(const zepttest::Canvas &c, uint32_t pixel) {
    int n = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) n += c.At(x, y) == pixel;
    return n;
  }
  HFONT font = nullptr;
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HBRUSH brush = CreateSolidBrush(kRed);
};

TEST_F(TextPathTest, TextInsideABracketDrawsNothingAndStrokesAsItsOutline) {
  zepttest::Canvas plain(160, 60), outlined(160, 60), filled(160, 60);
  ASSERT_TRUE(plain.ok() && outlined.ok() && filled.ok());
  Prepare(plain), Prepare(outlined), Prepare(filled);
  ASSERT_TRUE(ExtTextOutW(plain.dc, 10, 5, 0, nullptr, u"HOB", 3, nullptr));
  const RECT drawn = plain.Ink();
  ASSERT_GT(drawn.right - drawn.left, 40);

  ASSERT_TRUE(BeginPath(outlined.dc));
  ASSERT_TRUE(ExtTextOutW(outlined.dc, 10, 5, 0, nullptr, u"HOB", 3, nullptr));
  EXPECT_EQ(0, Count(outlined, 0x0000FF));  // nothing drawn yet, not in the text colour either
  EXPECT_EQ(160 * 60, Count(outlined, kWhitePixel));
  ASSERT_TRUE(EndPath(outlined.dc));
  ASSERT_TRUE(StrokePath(outlined.dc));
  // The outline in the pen's colour around where the text would stand.
  const RECT stroked = outlined.Ink();
  EXPECT_NEAR(drawn.left, stroked.left, 2);
  EXPECT_NEAR(drawn.top, stroked.top, 2);
  EXPECT_NEAR(drawn.right, stroked.right, 2);
  EXPECT_NEAR(drawn.bottom, stroked.bottom, 2);
  EXPECT_EQ(0, Count(outlined, 0x0000FF));
  // An outline leaves the inside of the thick strokes white: fewer pixels than the glyphs.
  const int outlinePixels = Count(outlined, kRedPixel);
  EXPECT_GT(outlinePixels, 40);

  ASSERT_TRUE(BeginPath(filled.dc));
  ASSERT_TRUE(ExtTextOutW(filled.dc, 10, 5, 0, nullptr, u"HOB", 3, nullptr));
  ASSERT_TRUE(EndPath(filled.dc));
  ASSERT_TRUE(FillPath(filled.dc));
  EXPECT_GT(Count(filled, kRedPixel), outlinePixels);
}

TEST_F(TextPathTest, OutsideAnOpenBracketTextDrawsAsAlways) {
  zepttest::Canvas ended(120, 60), aborted(120, 60), blanks(120, 60);
  Prepare(ended), Prepare(aborted), Prepare(blanks);
  ASSERT_TRUE(BeginPath(ended.dc));
  ASSERT_TRUE(EndPath(ended.dc));
  ASSERT_TRUE(ExtTextOutW(ended.dc, 5, 5, 0, nullptr, u"A", 1, nullptr));
  EXPECT_GT(Count(ended, 0x0000FF), 20);  // drawn in the text colour
  ASSERT_TRUE(BeginPath(aborted.dc));
  ASSERT_TRUE(ExtTextOutW(aborted.dc, 5, 5, 0, nullptr, u"A", 1, nullptr));
  ASSERT_TRUE(AbortPath(aborted.dc));
  EXPECT_EQ(120 * 60, Count(aborted, kWhitePixel));
  ASSERT_TRUE(ExtTextOutW(aborted.dc, 5, 5, 0, nullptr, u"A", 1, nullptr));
  EXPECT_GT(Count(aborted, 0x0000FF), 20);
  // Blanks have no outline: the path stays empty.
  ASSERT_TRUE(BeginPath(blanks.dc));
  ASSERT_TRUE(ExtTextOutW(blanks.dc, 5, 5, 0, nullptr, u"   ", 3, nullptr));
  ASSERT_TRUE(EndPath(blanks.dc));
  StrokePath(blanks.dc);
  EXPECT_EQ(120 * 60, Count(blanks, kWhitePixel));
}

}  // namespace

}  // namespace test_text_path
