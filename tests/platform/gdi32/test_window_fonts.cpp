// Fonts of windows' and memory contexts: a context opened for one paint or measure finds the
// fonts the one before realised, and a face installed on the machine meanwhile is what the next
// context (and a context still open) realises, in its metrics, its name and the pixels of its
// text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/engine.h"

namespace test_window_fonts {

namespace {

LRESULT CALLBACK Plain(HWND h, UINT msg, WPARAM w, LPARAM l) { return DefWindowProcW(h, msg, w, l); }

class WindowFonts : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = u"WindowFontsFrame";
    RegisterClassW(&wc);
    window = CreateWindowExW(0, u"WindowFontsFrame", u"Fonts", WS_POPUP | WS_VISIBLE, 0, 0, 300, 120, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    LOGFONTW lf{};
    lf.lfHeight = -24;
    lf.lfWeight = FW_NORMAL;
    std::u16string face = u"Window Face";
    face.copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
    font = CreateFontIndirectW(&lf);
    ASSERT_NE(font, nullptr);
  }
  void TearDown() override {
    DeleteObject(font);
    DestroyWindow(window);
    MachineTest::TearDown();
  }
  // What a context with the font selected tells of it; `dc` null: a context opened for it.
  struct Seen {
    std::u16string face;
    bool fixedPitch = false;
    LONG width = 0;                // of "iiii"
    std::vector<uint32_t> pixels;  // of the window after the text was drawn on white
  };
  Seen Look(HDC dc = nullptr) {
    Seen s;
    HDC hdc = dc ? dc : GetDC(window);
    EXPECT_NE(hdc, nullptr);
    HGDIOBJ was = SelectObject(hdc, font);
    WCHAR name[LF_FACESIZE] = {};
    EXPECT_GT(GetTextFaceW(hdc, LF_FACESIZE, name), 0);
    s.face = (const char16_t *)name;
    TEXTMETRICW tm{};
    EXPECT_TRUE(GetTextMetricsW(hdc, &tm));
    s.fixedPitch = !(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);  // the bit is set for variable pitch
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(hdc, u"iiii", 4, &size));
    s.width = size.cx;
    RECT all = {0, 0, 300, 120};
    FillRect(hdc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(ExtTextOutW(hdc, 10, 10, 0, nullptr, u"iiii WWWW", 9, nullptr));
    SelectObject(hdc, was);
    // The pixels through a copy into a bitmap of 32 bits, top row first.
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 300, -120, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HDC mem = CreateCompatibleDC(hdc);
    HBITMAP bm = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bm);
    EXPECT_TRUE(BitBlt(mem, 0, 0, 300, 120, hdc, 0, 0, SRCCOPY));
    SelectObject(mem, old);
    if (bits) s.pixels.assign((const uint32_t *)bits, (const uint32_t *)bits + 300 * 120);
    DeleteObject(bm);
    DeleteDC(mem);
    if (!dc) ReleaseDC(window, hdc);
    return s;
  }
  // The face a memory context (made for one measure) realises for the font.
  std::u16string MeasuredFace() {
    HDC mem = CreateCompatibleDC(nullptr);
    EXPECT_NE(mem, nullptr);
    HGDIOBJ was = SelectObject(mem, font);
    WCHAR name[LF_FACESIZE] = {};
    EXPECT_GT(GetTextFaceW(mem, LF_FACESIZE, name), 0);
    SelectObject(mem, was);
    DeleteDC(mem);
    return (const char16_t *)name;
  }
  HWND window = nullptr;
  HFONT font = nullptr;
};

TEST_F(WindowFonts, SharedRealisationsFollowTheMachinesFaces) {
  // Not installed: the fallback face, proportional, from context to context.
  const Seen first = Look(), again = Look();
  EXPECT_EQ(first.face, u"DejaVu Sans");
  EXPECT_FALSE(first.fixedPitch);
  EXPECT_EQ(again.face, first.face);
  EXPECT_EQ(again.width, first.width);
  EXPECT_EQ(again.pixels, first.pixels);
  EXPECT_EQ(MeasuredFace(), u"DejaVu Sans");
  // A context open across the installation and the next one both realise the new face.
  HDC open = GetDC(window);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(Look(open).face, u"DejaVu Sans");
  ASSERT_TRUE(ZeptEngInstallFace(u"C:\\Windows\\Fonts\\DejaVuSansMono.ttf", u"Window Face", u"windowface.ttf"));
  const Seen stillOpen = Look(open);
  ReleaseDC(window, open);
  const Seen next = Look();
  for (const Seen *s : {&stillOpen, &next}) {
    EXPECT_EQ(s->face, u"Window Face");
    EXPECT_TRUE(s->fixedPitch);
    EXPECT_GT(s->width, first.width) << "a fixed-pitch i is wider";
    EXPECT_NE(s->pixels, first.pixels);
  }
  EXPECT_EQ(next.pixels, stillOpen.pixels);
  EXPECT_EQ(MeasuredFace(), u"Window Face");
}

// The extent of a string belongs to the font realised for it: fonts of one face at other
// heights (and a bold and an italic one, which realise apart), measured one after the other
// with the same strings through contexts opened for each measure, answer their own extents,
// whatever was measured before.
TEST_F(WindowFonts, ExtentsOfOneFaceStayWithEachFont) {
  struct Variant {
    LONG height;
    LONG weight;
    BYTE italic;
  };
  // The first four grow taller one after the other.
  const Variant variants[] = {{-12, FW_NORMAL, 0}, {-16, FW_NORMAL, 0}, {-24, FW_NORMAL, 0},
                              {-32, FW_NORMAL, 0}, {-16, FW_BOLD, 0},   {-16, FW_NORMAL, 1}};
  const std::u16string texts[] = {u"Manage presets...", u"Paper size:", u"W"};
  std::vector<HFONT> fonts;
  for (const Variant &v : variants) {
    LOGFONTW lf{};
    lf.lfHeight = v.height;
    lf.lfWeight = v.weight;
    lf.lfItalic = v.italic;
    std::u16string(u"DejaVu Sans").copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
    fonts.push_back(CreateFontIndirectW(&lf));
    ASSERT_NE(fonts.back(), nullptr);
  }
  // extents[pass][font][text]; the second pass goes through the fonts in the other order.
  std::vector<std::vector<LONG>> extents[2];
  for (int pass = 0; pass < 2; ++pass) {
    extents[pass].assign(fonts.size(), std::vector<LONG>(std::size(texts)));
    for (size_t k = 0; k < fonts.size(); ++k) {
      const size_t f = pass == 0 ? k : fonts.size() - 1 - k;
      HDC dc = GetDC(window);
      ASSERT_NE(dc, nullptr);
      HGDIOBJ was = SelectObject(dc, fonts[f]);
      for (size_t t = 0; t < std::size(texts); ++t) {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32W(dc, (LPCWSTR)texts[t].c_str(), (int)texts[t].size(), &size));
        extents[pass][f][t] = size.cx;
      }
      SelectObject(dc, was);
      ReleaseDC(window, dc);
    }
  }
  EXPECT_EQ(extents[1], extents[0]);
  for (size_t t = 0; t < std::size(texts); ++t)
    for (size_t f = 1; f < 4; ++f)
      EXPECT_LT(extents[0][f - 1][t], extents[0][f][t]) << "text " << t << ", font " << f << ": taller is wider";
  for (HFONT f : fonts) DeleteObject(f);
}

}  // namespace

}  // namespace test_window_fonts
