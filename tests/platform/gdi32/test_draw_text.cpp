// Formatted text (DrawTextW) on a memory context over a 32-bit bitmap: the rectangle measured
// (DT_CALCRECT) for lines, word breaks, prefixes and tabs, where the text lands for each
// alignment, clipping, prefix underlines, the end ellipsis, the background mode, ABC widths and
// bad arguments; and text whose glyphs reach past their cells, kept inside the clip.
#include <string>
#include <utility>
#include <vector>

#include <windows.h>
#include "tests/platform/gdi32/draw_canvas.h"
#include "tests/support/machine_fixture.h"

namespace test_draw_text {

namespace {

using zepttest::Canvas;
using zepttest::Str;

std::string Ascii(const std::u16string &s) { return std::string(s.begin(), s.end()); }

class DrawText : public zepttest::MachineTest {
 protected:
  LONG Extent(HDC dc, const char16_t *s) {
    SIZE sz{};
    EXPECT_TRUE(GetTextExtentPoint32W(dc, s, (int)std::char_traits<char16_t>::length(s), &sz));
    return sz.cx;
  }
};

TEST_F(DrawText, CalcRectMeasuresLinesPrefixesAndTabs) {
  Canvas c(200, 100);
  ASSERT_TRUE(c.ok());
  TEXTMETRICW tm;
  ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
  ASSERT_GT(tm.tmHeight, 0);
  const LONG tab = 8 * tm.tmAveCharWidth;
  const struct {
    const char16_t *text;
    UINT format;
    LONG width;  // of the measured rectangle
    int lines;
  } rows[] = {
      {u"Paper size", DT_SINGLELINE, Extent(c.dc, u"Paper size"), 1},
      {u"a\nbb\r\nccc", 0, Extent(c.dc, u"ccc"), 3},
      {u"a\nbb\r\nccc", DT_SINGLELINE | DT_NOPREFIX, Extent(c.dc, u"a\nbb\r\nccc"), 1},
      {u"&File", 0, Extent(c.dc, u"File"), 1},
      {u"&File", DT_NOPREFIX, Extent(c.dc, u"&File"), 1},
      {u"a&&b", 0, Extent(c.dc, u"a&b"), 1},  // 5
      {u"a\tb", DT_EXPANDTABS, tab + Extent(c.dc, u"b"), 1},
      {u"", 0, 0, 1},
      {u"one\n\nthree", 0, Extent(c.dc, u"three"), 3},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    RECT r = {10, 20, 10 + 500, 20 + 5};
    int h = DrawTextW(c.dc, rows[i].text, -1, &r, rows[i].format | DT_CALCRECT);
    EXPECT_EQ(h, rows[i].lines * tm.tmHeight) << i;
    EXPECT_EQ(Str(r), Str({10, 20, 10 + rows[i].width, 20 + rows[i].lines * tm.tmHeight})) << i;
  }
  EXPECT_EQ(Str(c.Ink()), "(0,0,0,0)") << "measuring draws nothing";
}

// DT_WORDBREAK breaks between words so that each line fits; the spaces at a break go.
TEST_F(DrawText, WordBreakKeepsLinesInsideTheRectangle) {
  Canvas c(300, 200);
  ASSERT_TRUE(c.ok());
  TEXTMETRICW tm;
  ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
  const std::u16string words = u"Print on both sides of the paper";
  const LONG widest = Extent(c.dc, u"paper") + 2;
  const struct {
    LONG width;
    int lines;
  } rows[] = {
      {Extent(c.dc, words.c_str()), 1},
      {Extent(c.dc, u"Print on both sides"), 2},
      {std::max(Extent(c.dc, u"Print on both"), Extent(c.dc, u"sides of the")) + 1, 3},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    RECT r = {0, 0, std::max(rows[i].width, widest), 0};
    int h = DrawTextW(c.dc, words.c_str(), (int)words.size(), &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(h, rows[i].lines * tm.tmHeight) << i;
    EXPECT_LE(r.right, std::max(rows[i].width, widest)) << i;
    // Drawn, no ink leaves the rectangle.
    c.Fill(0xFFFFFF);
    RECT box = {0, 0, std::max(rows[i].width, widest), 200};
    EXPECT_EQ(DrawTextW(c.dc, words.c_str(), -1, &box, DT_WORDBREAK), h) << i;
    RECT ink = c.Ink();
    EXPECT_LE(ink.right, box.right) << i << " " << Str(ink);
    EXPECT_LE(ink.bottom, h) << i << " " << Str(ink);
  }
}

// A line holds the words that fit to the pixel: with the rectangle exactly as wide as the first
// k words measure, the first line is those k words; one pixel narrower, it is one word fewer.
// Checked for every word of a paragraph in a proportional font at sizes with fractional
// advances and in a fixed-pitch font, against the first line drawn alone.
TEST_F(DrawText, WordBreakFitsToThePixel) {
  const std::u16string words = u"Print on both sides of the paper, then fold it twice";
  std::vector<size_t> ends;  // where each word ends
  for (size_t i = 0; i <= words.size(); ++i)
    if (i == words.size() || words[i] == u' ') ends.push_back(i);
  for (const auto &f : {std::pair<LONG, const char16_t *>{-13, u"DejaVu Sans"}, {-17, u"DejaVu Sans"},
                        {-12, u"DejaVu Sans Mono"}}) {
    Canvas c(600, 60), alone(600, 60);
    ASSERT_TRUE(c.ok() && alone.ok());
    LOGFONTW lf{};
    lf.lfHeight = f.first;
    lf.lfWeight = FW_NORMAL;
    std::u16string(f.second).copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&lf);
    ASSERT_NE(font, nullptr);
    SelectObject(c.dc, font);
    SelectObject(alone.dc, font);
    TEXTMETRICW tm;
    ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
    auto firstLine = [&](const Canvas &cv) {
      std::vector<uint32_t> rows;
      for (int y = 0; y < tm.tmHeight; ++y)
        for (int x = 0; x < cv.width; ++x) rows.push_back(cv.At(x, y));
      return rows;
    };
    for (size_t k = 1; k < ends.size(); ++k)
      for (LONG less : {0, 1}) {
        const std::u16string prefix = words.substr(0, ends[k]);
        const LONG width = Extent(c.dc, prefix.c_str()) - less;
        const std::u16string expected = words.substr(0, ends[less ? k - 1 : k]);
        c.Fill(0xFFFFFF);
        alone.Fill(0xFFFFFF);
        RECT box = {0, 0, width, 60};
        ASSERT_GT(DrawTextW(c.dc, words.c_str(), -1, &box, DT_WORDBREAK | DT_NOCLIP), 0);
        RECT line = {0, 0, 600, 60};
        ASSERT_GT(DrawTextW(alone.dc, expected.c_str(), -1, &line, DT_SINGLELINE), 0);
        EXPECT_TRUE(firstLine(c) == firstLine(alone))
            << Ascii(f.second) << " " << f.first << " width " << width << ": first line is not " << Ascii(expected);
      }
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
    SelectObject(alone.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
  }
}

// Where one line lands for each alignment: its ink lies in the part of the rectangle the format
// names; DT_VCENTER and DT_BOTTOM answer the offset from the top to the text's bottom.
TEST_F(DrawText, AlignmentPlacesTheLine) {
  Canvas c(300, 100);
  ASSERT_TRUE(c.ok());
  TEXTMETRICW tm;
  ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
  SetBkMode(c.dc, TRANSPARENT);
  const RECT box = {20, 10, 280, 90};
  const LONG w = Extent(c.dc, u"WWW");
  const struct {
    UINT format;
    LONG left, right;  // the line's cell
    LONG top;
    int answer;
  } rows[] = {
      {DT_SINGLELINE, box.left, box.left + w, box.top, tm.tmHeight},
      {DT_SINGLELINE | DT_CENTER, box.left + (260 - w) / 2, box.left + (260 - w) / 2 + w, box.top, tm.tmHeight},
      {DT_SINGLELINE | DT_RIGHT, box.right - w, box.right, box.top, tm.tmHeight},
      {DT_SINGLELINE | DT_VCENTER, box.left, box.left + w, box.top + (80 - tm.tmHeight) / 2,
       (80 - tm.tmHeight) / 2 + tm.tmHeight},
      {DT_SINGLELINE | DT_BOTTOM, box.left, box.left + w, box.bottom - tm.tmHeight, 80},
      {DT_VCENTER, box.left, box.left + w, box.top, tm.tmHeight},  // 5: only a single line centres
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    c.Fill(0xFFFFFF);
    RECT r = box;
    EXPECT_EQ(DrawTextW(c.dc, u"WWW", 3, &r, rows[i].format), rows[i].answer) << i;
    RECT ink = c.Ink();
    ASSERT_LT(ink.left, ink.right) << i;
    EXPECT_GE(ink.left, rows[i].left - 1) << i << " " << Str(ink);
    EXPECT_LE(ink.right, rows[i].right + 1) << i << " " << Str(ink);
    EXPECT_GE(ink.top, rows[i].top) << i << " " << Str(ink);
    EXPECT_LE(ink.bottom, rows[i].top + tm.tmHeight) << i << " " << Str(ink);
  }
}

// Each call lays out and draws with the font selected at the time, whatever the call before
// used, and puts back the alignment the context had: the lines are placed from their cells' top
// left all the same.
TEST_F(DrawText, EachCallTakesTheSelectedFontAndKeepsTheAlignment) {
  Canvas c(300, 120);
  ASSERT_TRUE(c.ok());
  SetBkMode(c.dc, TRANSPARENT);
  const struct {
    LONG height;  // of the font selected (lfHeight, character height)
    UINT align;   // the context's alignment before the call
  } rows[] = {
      {-12, TA_LEFT | TA_TOP},
      {-40, TA_RIGHT | TA_BOTTOM},
      {-12, TA_CENTER | TA_BASELINE},
      {-40, TA_LEFT | TA_TOP},
      {-24, TA_RIGHT | TA_BASELINE},
  };
  const RECT box = {10, 10, 290, 110};
  for (size_t i = 0; i < std::size(rows); ++i) {
    LOGFONTW lf = {};
    lf.lfHeight = rows[i].height;
    HFONT font = CreateFontIndirectW(&lf);
    ASSERT_NE(font, nullptr) << i;
    HGDIOBJ was = SelectObject(c.dc, font);
    SetTextAlign(c.dc, rows[i].align);
    TEXTMETRICW tm;
    ASSERT_TRUE(GetTextMetricsW(c.dc, &tm)) << i;
    const LONG w = Extent(c.dc, u"Hello");
    RECT r = box;
    EXPECT_EQ(DrawTextW(c.dc, u"Hello", 5, &r, DT_SINGLELINE | DT_CALCRECT), tm.tmHeight) << i;
    EXPECT_EQ(r.right - r.left, w) << i;
    EXPECT_EQ(GetTextAlign(c.dc), rows[i].align) << i;
    c.Fill(0xFFFFFF);
    r = box;
    EXPECT_EQ(DrawTextW(c.dc, u"Hello", 5, &r, DT_SINGLELINE), tm.tmHeight) << i;
    EXPECT_EQ(GetTextAlign(c.dc), rows[i].align) << i;
    const RECT ink = c.Ink();
    ASSERT_LT(ink.left, ink.right) << i;
    EXPECT_GE(ink.left, box.left - 1) << i << " " << Str(ink);
    EXPECT_LE(ink.right, box.left + w + 1) << i << " " << Str(ink);
    EXPECT_GE(ink.top, box.top) << i << " " << Str(ink);
    EXPECT_LE(ink.bottom, box.top + tm.tmHeight) << i << " " << Str(ink);
    EXPECT_GT(ink.bottom - ink.top, tm.tmHeight / 3) << i << " " << Str(ink);  // drawn at this font's size
    SelectObject(c.dc, was);
    DeleteObject(font);
  }
}

// The text is clipped to the rectangle unless DT_NOCLIP; an ellipsis keeps a long line inside.
TEST_F(DrawText, ClippingAndEndEllipsis) {
  Canvas c(300, 60);
  ASSERT_TRUE(c.ok());
  SetBkMode(c.dc, TRANSPARENT);
  const std::u16string text = u"Watermark text that is far too long";
  const RECT box = {10, 10, 10 + Extent(c.dc, u"Watermark"), 40};
  const struct {
    UINT format;
    bool outside;
  } rows[] = {
      {DT_SINGLELINE, false},
      {DT_SINGLELINE | DT_NOCLIP, true},
      {DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP, false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    c.Fill(0xFFFFFF);
    RECT r = box;
    EXPECT_GT(DrawTextW(c.dc, text.c_str(), -1, &r, rows[i].format), 0) << i;
    EXPECT_EQ(c.InkOutside(box) > 0, rows[i].outside) << i;
  }
  // The ellipsis is measured too, and the string is left as it was.
  RECT r = box;
  std::u16string copy = text;
  DrawTextW(c.dc, copy.c_str(), -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
  EXPECT_LE(r.right, box.right);
  EXPECT_EQ(copy, text);
}

// A prefixed character is underlined one pixel below the baseline, across its cell, in the text
// colour; DT_NOPREFIX draws the '&' instead.
TEST_F(DrawText, PrefixUnderline) {
  Canvas c(100, 40);
  ASSERT_TRUE(c.ok());
  TEXTMETRICW tm;
  ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, RGB(0, 0, 255));
  RECT r = {0, 0, 100, 40};
  ASSERT_GT(DrawTextW(c.dc, u"a&bc", -1, &r, DT_SINGLELINE), 0);
  const LONG x0 = Extent(c.dc, u"a"), x1 = Extent(c.dc, u"ab"), y = tm.tmAscent + 1;
  for (LONG x = x0; x < x1; ++x) EXPECT_EQ(c.At(x, y), 0x0000FFu) << x;
  EXPECT_NE(c.At(x0 - 1, y), 0x0000FFu);
  EXPECT_NE(c.At(x1, y), 0x0000FFu);
  c.Fill(0xFFFFFF);
  ASSERT_GT(DrawTextW(c.dc, u"a&bc", -1, &r, DT_SINGLELINE | DT_NOPREFIX), 0);
  EXPECT_GT(c.Ink().right, Extent(c.dc, u"abc"));
}

// In OPAQUE mode (a context's first mode) text fills its cells with the background colour; in
// TRANSPARENT mode it leaves them.
TEST_F(DrawText, BackgroundMode) {
  Canvas c(100, 40);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(GetBkMode(c.dc), OPAQUE);
  TEXTMETRICW tm;
  ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
  SetBkColor(c.dc, RGB(0xFF, 0xFF, 0x00));
  const LONG w = Extent(c.dc, u"ii");
  const struct {
    int mode;
    bool filled;
  } rows[] = {{OPAQUE, true}, {TRANSPARENT, false}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    c.Fill(0xFFFFFF);
    EXPECT_NE(SetBkMode(c.dc, rows[i].mode), 0) << i;
    EXPECT_TRUE(ExtTextOutW(c.dc, 5, 5, 0, nullptr, u"ii", 2, nullptr)) << i;
    // The cell's top left and bottom right corners.
    EXPECT_EQ(c.At(5, 5) == 0xFFFF00u, rows[i].filled) << i;
    EXPECT_EQ(c.At(5 + w - 1, 5 + tm.tmHeight - 1) == 0xFFFF00u, rows[i].filled) << i;
    EXPECT_EQ(c.At(5 + w, 5), 0xFFFFFFu) << i;
  }
  SetLastError(0);
  EXPECT_EQ(SetBkMode(c.dc, 3), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

// DrawTextW in OPAQUE mode fills the cell of each piece it draws (a line, or the pieces between
// its tabs), each as wide as GetTextExtentPoint32W measures the piece, at the place the format
// puts it; between the pieces nothing is filled.
TEST_F(DrawText, OpaqueCellsAreAsWideAsTheirPieces) {
  Canvas c(320, 40);
  ASSERT_TRUE(c.ok());
  TEXTMETRICW tm;
  ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
  const LONG tab = 8 * tm.tmAveCharWidth;
  const RECT box = {10, 5, 310, 35};
  const LONG width = box.right - box.left;
  struct Run {
    LONG left, right;
  };
  const LONG both = Extent(c.dc, u"Print on both sides"), ab = Extent(c.dc, u"ab"), cd = Extent(c.dc, u"cdef"),
             copies = Extent(c.dc, u"Copies"), paper = Extent(c.dc, u"Paper");
  const struct {
    const char16_t *text;
    UINT format;
    std::vector<Run> want;  // the filled runs of the cell's top row
  } rows[] = {
      {u"Print on both sides", DT_SINGLELINE, {{box.left, box.left + both}}},
      {u"ab\tcdef", DT_SINGLELINE | DT_EXPANDTABS, {{box.left, box.left + ab}, {box.left + tab, box.left + tab + cd}}},
      {u"Paper", DT_SINGLELINE | DT_CENTER, {{box.left + (width - paper) / 2, box.left + (width - paper) / 2 + paper}}},
      {u"&Copies", DT_SINGLELINE | DT_RIGHT, {{box.right - copies, box.right}}},
  };
  SetBkMode(c.dc, OPAQUE);
  SetBkColor(c.dc, RGB(0, 255, 0));
  for (size_t i = 0; i < std::size(rows); ++i) {
    c.Fill(0xFFFFFF);
    RECT r = box;
    ASSERT_GT(DrawTextW(c.dc, rows[i].text, -1, &r, rows[i].format), 0) << "row " << i;
    std::vector<Run> runs;
    for (LONG x = 0; x < c.width; ++x) {
      if (c.At(x, box.top) == 0xFFFFFFu) continue;
      if (!runs.empty() && runs.back().right == x) runs.back().right = x + 1;
      else runs.push_back({x, x + 1});
    }
    ASSERT_EQ(runs.size(), rows[i].want.size()) << "row " << i;
    for (size_t k = 0; k < runs.size(); ++k) {
      EXPECT_EQ(runs[k].left, rows[i].want[k].left) << "row " << i << " run " << k;
      EXPECT_EQ(runs[k].right, rows[i].want[k].right) << "row " << i << " run " << k;
    }
  }
}

// A + B + C is the character's advance; B is its ink's width.
TEST_F(DrawText, AbcWidthsAddUpToTheAdvance) {
  Canvas c(10, 10);
  ASSERT_TRUE(c.ok());
  ABC abc[26];
  ASSERT_TRUE(GetCharABCWidthsW(c.dc, 'a', 'z', abc));
  for (int i = 0; i < 26; ++i) {
    char16_t ch[2] = {(char16_t)('a' + i), 0};
    EXPECT_EQ(abc[i].abcA + (LONG)abc[i].abcB + abc[i].abcC, Extent(c.dc, ch)) << (char)('a' + i);
    EXPECT_GT(abc[i].abcB, 0u) << (char)('a' + i);
  }
  const struct {
    HDC dc;
    UINT first, last;
    LPABC out;
    DWORD error;
  } bad[] = {
      {c.dc, 'b', 'a', abc, ERROR_INVALID_PARAMETER},
      {c.dc, 'a', 'b', nullptr, ERROR_INVALID_PARAMETER},
      {(HDC)(uintptr_t)0x7777, 'a', 'a', abc, ERROR_INVALID_HANDLE},
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    SetLastError(0);
    EXPECT_FALSE(GetCharABCWidthsW(bad[i].dc, bad[i].first, bad[i].last, bad[i].out)) << i;
    EXPECT_EQ(GetLastError(), bad[i].error) << i;
  }
}

TEST_F(DrawText, GlyphsReachingPastTheirCellsStayInsideTheClip) {
  static const INT kSpread[] = {4, 40, 4};
  // Italic glyphs overhang their cells; a clip that takes in the whole cell (and a pixel more)
  // must still cut them. Each row first draws without a clip to show that the glyphs do reach
  // past it.
  const struct {
    const char16_t *text;
    LONG height;
    LONG weight;
    int bkMode;
    const INT *dx;  // advances given with the text
  } rows[] = {
      {u"ff", -48, FW_NORMAL, TRANSPARENT, nullptr},
      {u"jfWf", -40, FW_BOLD, TRANSPARENT, nullptr},
      {u"fjW", -40, FW_BOLD, OPAQUE, nullptr},
      {u"aaf", -48, FW_NORMAL, TRANSPARENT, nullptr},  // only the last glyph overhangs
      {u"jaa", -48, FW_NORMAL, OPAQUE, nullptr},       // only the first
      {u"faf", -40, FW_NORMAL, TRANSPARENT, kSpread},  // 5: placed by the advances
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    LOGFONTW lf{};
    lf.lfHeight = rows[i].height;
    lf.lfWeight = rows[i].weight;
    lf.lfItalic = TRUE;
    HFONT font = CreateFontIndirectW(&lf);
    ASSERT_NE(nullptr, font);
    const int len = (int)std::char_traits<char16_t>::length(rows[i].text);
    RECT clip{};
    for (bool clipped : {false, true}) {
      Canvas c(300, 120);
      ASSERT_TRUE(c.ok());
      HGDIOBJ was = SelectObject(c.dc, font);
      SIZE cell{};
      ASSERT_TRUE(GetTextExtentPoint32W(c.dc, rows[i].text, len, &cell));
      clip = {20, 20, 20 + cell.cx + 1, 20 + cell.cy + 1};
      if (clipped) IntersectClipRect(c.dc, clip.left, clip.top, clip.right, clip.bottom);
      SetBkMode(c.dc, rows[i].bkMode);
      SetBkColor(c.dc, RGB(255, 255, 0));
      EXPECT_TRUE(ExtTextOutW(c.dc, 20, 20, 0, nullptr, rows[i].text, len, rows[i].dx)) << "row " << i;
      SelectObject(c.dc, was);
      if (clipped) {
        EXPECT_EQ(0, c.InkOutside(clip)) << "row " << i << ": drawn outside the clip " << Str(clip);
      } else {
        EXPECT_GT(c.InkOutside(clip), 0) << "row " << i << ": the glyphs do not reach past " << Str(clip);
      }
    }
    DeleteObject(font);
  }
}

TEST_F(DrawText, BadArgumentsFailCleanly) {
  Canvas c(10, 10);
  ASSERT_TRUE(c.ok());
  RECT r = {0, 0, 10, 10};
  const struct {
    HDC dc;
    const char16_t *text;
    int count;
    LPRECT rect;
    DWORD error;
  } rows[] = {
      {c.dc, u"x", 1, nullptr, ERROR_INVALID_PARAMETER},
      {c.dc, nullptr, 3, &r, ERROR_INVALID_PARAMETER},
      {c.dc, u"x", -2, &r, ERROR_INVALID_PARAMETER},
      {(HDC)(uintptr_t)0x7777, u"x", 1, &r, ERROR_INVALID_HANDLE},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SetLastError(0);
    EXPECT_EQ(DrawTextW(rows[i].dc, rows[i].text, rows[i].count, rows[i].rect, 0), 0) << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << i;
  }
  EXPECT_EQ(Str(c.Ink()), "(0,0,0,0)");
}

}  // namespace

}  // namespace test_draw_text
