// Text on bitmaps of 32 bits a pixel of other row lengths and row orders, drawn one after
// another in any order: a string sets the same pixels from its start on each of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"

namespace test_text_surfaces {

namespace {

class TextSurfaces : public zepttest::MachineTest {};

constexpr int kH = 24, kSeen = 44;  // the rows and columns every bitmap has

// The pixels of columns [0, kSeen) of a bitmap `width` pixels wide, its rows bottom-up when
// `bottomUp`, after the string is drawn at (2, 3) on white.
std::vector<uint32_t> Drawn(int width, bool bottomUp, const std::u16string &text) {
  BITMAPINFO bi = {};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), width, bottomUp ? kH : -kH, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void *p = nullptr;
  HBITMAP bm = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  std::vector<uint32_t> out;
  EXPECT_TRUE(bm && dc && p);
  if (!bm || !dc || !p) return out;
  HGDIOBJ old = SelectObject(dc, bm);
  uint32_t *bits = (uint32_t *)p;
  for (int i = 0; i < width * kH; ++i) bits[i] = 0xFFFFFF;
  LOGFONTW lf = {};
  lf.lfHeight = -15;
  lf.lfWeight = FW_NORMAL;
  const std::u16string face = u"DejaVu Sans";
  face.copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0x2040C0);
  EXPECT_TRUE(ExtTextOutW(dc, 2, 3, 0, nullptr, (LPCWSTR)text.c_str(), (UINT)text.size(), nullptr));
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kSeen; ++x) out.push_back(bits[(size_t)(bottomUp ? kH - 1 - y : y) * width + x] & 0xFFFFFF);
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bm);
  return out;
}

TEST_F(TextSurfaces, AStringSetsTheSamePixelsOnEveryRowLengthAndOrder) {
  const std::u16string text = u"Wag&j";
  const std::vector<uint32_t> first = Drawn(kSeen, false, text);
  size_t inked = 0;
  for (uint32_t v : first) inked += v != 0xFFFFFF;
  EXPECT_GT(inked, 20u);
  const struct {
    int width;
    bool bottomUp;
  } order[] = {{64, false}, {kSeen, false}, {45, true}, {64, true}, {kSeen, true}, {45, false}, {kSeen, false}};
  for (const auto &o : order)
    EXPECT_EQ(Drawn(o.width, o.bottomUp, text), first) << o.width << (o.bottomUp ? " bottom-up" : " top-down");
}

}  // namespace

}  // namespace test_text_surfaces
