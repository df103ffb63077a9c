// Text on printer and information contexts: the alignment that places the reference point,
// turned text, the opaque rectangle and background colour the library receives, font
// metrics, extents and face names, and information contexts that answer queries but draw
// nothing.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"
#include "zeptsim/engine.h"

namespace test_dc_text {

namespace {

using zepttest::RecorderLines;
using zepttest::RecorderLinesOf;

constexpr DWORD kPoison = 0xdeadbeef;
constexpr char16_t kPrinter[] = u"Recorder";

HFONT Font(LONG height, const char16_t *face, LONG escapement = 0) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  lf.lfEscapement = lf.lfOrientation = escapement;
  std::u16string f = face;
  f.copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&lf);
}

// What the recorder saw of one DrvTextOut call.
struct TextLine {
  bool found = false;
  POINTL start{}, last{};
  unsigned accel = 0, inc = 0;
  unsigned font = 0;   // the realisation's number (the pvConsumer the recorder set)
  std::string opaque;  // "(l,t,r,b) bk=rrggbb", empty without an opaque rectangle
};

TextLine LastText() {
  TextLine t;
  std::vector<std::string> lines = RecorderLinesOf({"DrvTextOut "});
  if (lines.empty()) return t;
  const std::string &l = lines.back();
  size_t at = l.find(" start=");
  if (at == std::string::npos) return t;
  t.found = sscanf(l.c_str() + at, " start=(%d,%d) last=(%d,%d) accel=%x inc=%u", &t.start.x, &t.start.y, &t.last.x,
                   &t.last.y, &t.accel, &t.inc) == 6;
  size_t fo = l.find(" font=");
  if (fo != std::string::npos) t.font = (unsigned)strtoul(l.c_str() + fo + 6, nullptr, 10);
  size_t op = l.find(" opaque=");
  if (op != std::string::npos) t.opaque = l.substr(op + 8);
  return t;
}

class DcText : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, kPrinter, why)) << why;
    zepttest::StartRecorderLog(*machine);
  }
  void TearDown() override {
    unsetenv("ZEPT_TEST_DDI_TEXT");
    MachineTest::TearDown();
  }
  // A context with an open page whose text calls the recorder details.
  HDC OpenPage() {
    HDC hdc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
    if (!hdc) return nullptr;
    DOCINFOW di = {sizeof di, u"text", nullptr, nullptr, 0};
    if (StartDocW(hdc, &di) <= 0 || StartPage(hdc) != 1) return nullptr;
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_TEXT", "1", 1);
    return hdc;
  }
  static void Close(HDC hdc) {
    EndDoc(hdc);
    DeleteDC(hdc);
  }
};

// The alignment moves the start of the baseline from the reference point by the cell's
// ascent or descent (GetTextMetricsW) and the string's extent (GetTextExtentPoint32W), along
// the turned axes of a turned font.
TEST_F(DcText, AlignmentPlacesTheBaseline) {
  struct Row {
    UINT align;
    LONG escapement;
    // The start of the baseline from the reference point, in units of the ascent A, the descent
    // D and the extent E (each -2..2 halves: 1 is half of it).
    int aX, dX, eX, aY, dY, eY;
    unsigned accel;
  };
  const unsigned kH = SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL, kV = SO_FLAG_DEFAULT_PLACEMENT | SO_VERTICAL;
  const Row rows[] = {
      {TA_LEFT | TA_TOP, 0, 0, 0, 0, 2, 0, 0, kH},
      {TA_LEFT | TA_BASELINE, 0, 0, 0, 0, 0, 0, 0, kH},
      {TA_LEFT | TA_BOTTOM, 0, 0, 0, 0, 0, -2, 0, kH},
      {TA_RIGHT | TA_BASELINE, 0, 0, 0, -2, 0, 0, 0, kH},
      {TA_CENTER | TA_TOP, 0, 0, 0, -1, 2, 0, 0, kH},  // 4
      {TA_LEFT | TA_TOP, 900, 2, 0, 0, 0, 0, 0, kV | SO_REVERSED},
      {TA_RIGHT | TA_BASELINE, 900, 0, 0, 0, 0, 0, 2, kV | SO_REVERSED},
      {TA_CENTER | TA_BOTTOM, 1800, 0, 0, 1, 0, 2, 0, kH | SO_REVERSED},
      {TA_RIGHT | TA_TOP, 2700, -2, 0, 0, 0, 0, -2, kV},
  };
  HDC hdc = OpenPage();
  ASSERT_NE(hdc, nullptr);
  const std::u16string text = u"Hello";
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    HFONT f = Font(-40, u"DejaVu Sans", r.escapement);
    HGDIOBJ was = SelectObject(hdc, f);
    TEXTMETRICW tm;
    SIZE ext;
    ASSERT_TRUE(GetTextMetricsW(hdc, &tm)) << "row " << i;
    ASSERT_TRUE(GetTextExtentPoint32W(hdc, (LPCWSTR)text.c_str(), (int)text.size(), &ext)) << "row " << i;
    SetTextAlign(hdc, r.align);
    ASSERT_TRUE(ExtTextOutW(hdc, 500, 600, 0, nullptr, (LPCWSTR)text.c_str(), (UINT)text.size(), nullptr))
        << "row " << i << " " << GetLastError();
    TextLine t = LastText();
    ASSERT_TRUE(t.found) << "row " << i;
    double wantX = 500 + (r.aX * tm.tmAscent + r.dX * tm.tmDescent + r.eX * ext.cx) / 2.0;
    double wantY = 600 + (r.aY * tm.tmAscent + r.dY * tm.tmDescent + r.eY * ext.cx) / 2.0;
    EXPECT_NEAR(t.start.x, wantX, 1.01) << "row " << i;
    EXPECT_NEAR(t.start.y, wantY, 1.01) << "row " << i;
    EXPECT_EQ(t.accel, r.accel) << "row " << i;
    SelectObject(hdc, was);
    DeleteObject(f);
  }
  Close(hdc);
}

TEST_F(DcText, TextAlignAndBackgroundState) {
  HDC hdc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
  ASSERT_NE(hdc, nullptr);
  struct Row {
    UINT set, before, after;
  };
  const Row rows[] = {
      {TA_RIGHT | TA_BOTTOM, TA_LEFT | TA_TOP, TA_RIGHT | TA_BOTTOM},
      {TA_CENTER | TA_BASELINE | TA_UPDATECP, TA_RIGHT | TA_BOTTOM, TA_CENTER | TA_BASELINE | TA_UPDATECP},
      {0x10000 | TA_RIGHT, TA_CENTER | TA_BASELINE | TA_UPDATECP, TA_RIGHT},  // unknown bits dropped
      {TA_RTLREADING, TA_RIGHT, TA_RTLREADING},
  };
  EXPECT_EQ(GetTextAlign(hdc), (UINT)(TA_LEFT | TA_TOP | TA_NOUPDATECP));
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(SetTextAlign(hdc, rows[i].set), rows[i].before) << "row " << i;
    EXPECT_EQ(GetTextAlign(hdc), rows[i].after) << "row " << i;
  }
  EXPECT_EQ(GetBkColor(hdc), (COLORREF)0xFFFFFF);
  EXPECT_EQ(SetBkColor(hdc, 0x00123456), (COLORREF)0xFFFFFF);
  EXPECT_EQ(GetBkColor(hdc), (COLORREF)0x123456);
  DeleteDC(hdc);
  // Handles that are no printer context.
  for (HDC bad : {(HDC) nullptr, (HDC)0x1234}) {
    SetLastError(kPoison);
    EXPECT_EQ(SetTextAlign(bad, TA_RIGHT), (UINT)GDI_ERROR);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
    EXPECT_EQ(GetTextAlign(bad), (UINT)GDI_ERROR);
    EXPECT_EQ(SetBkColor(bad, 0), (COLORREF)CLR_INVALID);
    EXPECT_EQ(GetBkColor(bad), (COLORREF)CLR_INVALID);
  }
}

// ETO_OPAQUE hands the library its rectangle, well ordered, with the background colour; an
// empty or missing rectangle is no opaque rectangle; without characters the rectangle alone is
// painted with a pattern copy.
TEST_F(DcText, OpaqueRectangle) {
  struct Row {
    UINT options;
    bool rect;
    RECT r;
    UINT count;
    const char *want;  // the opaque part of the text line, or the fill line without characters
  };
  const Row rows[] = {
      {ETO_OPAQUE, true, {10, 20, 300, 80}, 2, "(10,20,300,80) bk=112233"},
      {ETO_OPAQUE, true, {300, 80, 10, 20}, 2, "(10,20,300,80) bk=112233"},
      {ETO_OPAQUE, true, {10, 20, 10, 80}, 2, ""},
      {0, true, {10, 20, 300, 80}, 2, ""},
      {ETO_OPAQUE | ETO_CLIPPED, true, {10, 20, 300, 80}, 2, "(10,20,300,80) bk=112233"},  // 4
      {ETO_OPAQUE, false, {}, 2, ""},
      {ETO_OPAQUE, true, {10, 20, 300, 80}, 0, "DrvBitBlt rop4=f0f0 trg=(10,20,300,80) src=none brush=112233 clip=trivial"},
      {0, true, {10, 20, 300, 80}, 0, nullptr},  // nothing at all
  };
  HDC hdc = OpenPage();
  ASSERT_NE(hdc, nullptr);
  SetBkColor(hdc, RGB(0x11, 0x22, 0x33));
  HFONT f = Font(-30, u"DejaVu Sans");
  SelectObject(hdc, f);
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_TEXT", "1", 1);
    ASSERT_TRUE(ExtTextOutW(hdc, 40, 40, r.options, r.rect ? &r.r : nullptr, u"Hi", r.count, nullptr))
        << "row " << i << " " << GetLastError();
    if (r.count) {
      TextLine t = LastText();
      ASSERT_TRUE(t.found) << "row " << i;
      EXPECT_EQ(t.opaque, r.want) << "row " << i;
    } else if (r.want) {
      std::vector<std::string> lines = RecorderLines();
      ASSERT_EQ(lines.size(), 1u) << "row " << i;
      EXPECT_EQ(lines[0], r.want) << "row " << i;
    } else {
      EXPECT_TRUE(RecorderLines().empty()) << "row " << i;
    }
  }
  // A clipped text call needs its rectangle.
  SetLastError(kPoison);
  EXPECT_FALSE(ExtTextOutW(hdc, 0, 0, ETO_CLIPPED, nullptr, u"Hi", 2, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  Close(hdc);
  DeleteObject(f);
}

// Glyph indices reach the library flagged, and a fixed-pitch face placed by its own advances
// steps by its increment.
TEST_F(DcText, GlyphIndicesAndFixedIncrements) {
  HDC hdc = OpenPage();
  ASSERT_NE(hdc, nullptr);
  HFONT mono = Font(-20, u"DejaVu Sans Mono");
  SelectObject(hdc, mono);
  SetTextAlign(hdc, TA_BASELINE);
  struct Row {
    UINT options;
    bool dx;
    unsigned accel;
    bool inc;
  };
  const Row rows[] = {
      {0, false, SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL, true},
      {ETO_GLYPH_INDEX, false, SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL | SO_GLYPHINDEX_TEXTOUT, true},
      {0, true, SO_HORIZONTAL, false},
  };
  const INT dx[4] = {30, 30, 30, 30};
  const WCHAR text[4] = {u'a', u'b', u'c', u'd'};
  for (size_t i = 0; i < std::size(rows); ++i) {
    ASSERT_TRUE(ExtTextOutW(hdc, 100, 100, rows[i].options, nullptr, text, 4, rows[i].dx ? dx : nullptr))
        << "row " << i;
    TextLine t = LastText();
    ASSERT_TRUE(t.found) << "row " << i;
    EXPECT_EQ(t.accel, rows[i].accel) << "row " << i;
    EXPECT_EQ(t.inc != 0, rows[i].inc) << "row " << i;
    EXPECT_EQ(t.start.x, 100) << "row " << i;
    EXPECT_EQ(t.last.x - t.start.x, rows[i].dx ? 90 : 3 * (LONG)t.inc) << "row " << i;
  }
  Close(hdc);
  DeleteObject(mono);
}

// TA_UPDATECP takes the current position as the reference point and moves it along the text;
// a world transform places, scales and mirrors the text.
TEST_F(DcText, CurrentPositionAndWorldTransform) {
  HDC hdc = OpenPage();
  ASSERT_NE(hdc, nullptr);
  HFONT f = Font(-20, u"DejaVu Sans");
  SelectObject(hdc, f);
  SIZE ext;
  ASSERT_TRUE(GetTextExtentPoint32W(hdc, u"Hello", 5, &ext));
  // Left-aligned text moves the position to its end, right-aligned text back by its length.
  struct CpRow {
    UINT align;
    int endSign;
  };
  const CpRow cpRows[] = {{TA_LEFT, 1}, {TA_RIGHT, -1}, {TA_CENTER, 0}};
  for (size_t i = 0; i < std::size(cpRows); ++i) {
    ASSERT_TRUE(MoveToEx(hdc, 300, 400, nullptr)) << "row " << i;
    SetTextAlign(hdc, cpRows[i].align | TA_BASELINE | TA_UPDATECP);
    ASSERT_TRUE(ExtTextOutW(hdc, 5, 5, 0, nullptr, u"Hello", 5, nullptr)) << "row " << i;
    TextLine t = LastText();
    ASSERT_TRUE(t.found) << "row " << i;
    EXPECT_NEAR(t.start.x, 300 - (cpRows[i].align == TA_RIGHT ? ext.cx : cpRows[i].align == TA_CENTER ? ext.cx / 2 : 0),
                1.01) << "row " << i;
    EXPECT_EQ(t.start.y, 400) << "row " << i;
    POINT cp;
    ASSERT_TRUE(GetCurrentPositionEx(hdc, &cp)) << "row " << i;
    EXPECT_NEAR(cp.x, 300 + cpRows[i].endSign * ext.cx, 1) << "row " << i;
    EXPECT_EQ(cp.y, 400) << "row " << i;
  }
  SetTextAlign(hdc, TA_BASELINE);
  // World transforms: {eM11, eM12, eM21, eM22, eDx, eDy}; the start of "Hello" at (100, 200).
  struct WorldRow {
    XFORM xf;
    LONG startX, startY;
    unsigned accel;
    double lengthFactor;  // of the last glyph's distance from the first, against the untransformed
  };
  const unsigned kH = SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL;
  const WorldRow worldRows[] = {
      {{1, 0, 0, 1, 30, 40}, 130, 240, kH, 1},
      {{2, 0, 0, 2, 0, 0}, 200, 400, kH, 2},
      {{-1, 0, 0, 1, 1000, 0}, 900, 200, kH | SO_REVERSED, 1},
      {{0, -1, 1, 0, 0, 1000}, 200, 900, SO_FLAG_DEFAULT_PLACEMENT | SO_VERTICAL | SO_REVERSED, 1},
  };
  ASSERT_TRUE(ExtTextOutW(hdc, 100, 200, 0, nullptr, u"Hello", 5, nullptr));
  TextLine plain = LastText();
  double plainLength = plain.last.x - plain.start.x;
  ASSERT_GT(plainLength, 20);
  ASSERT_EQ(SetGraphicsMode(hdc, GM_ADVANCED), GM_COMPATIBLE);
  for (size_t i = 0; i < std::size(worldRows); ++i) {
    const WorldRow &r = worldRows[i];
    ASSERT_TRUE(SetWorldTransform(hdc, &r.xf)) << "row " << i;
    ASSERT_TRUE(ExtTextOutW(hdc, 100, 200, 0, nullptr, u"Hello", 5, nullptr)) << "row " << i;
    TextLine t = LastText();
    ASSERT_TRUE(t.found) << "row " << i;
    EXPECT_EQ(t.start.x, r.startX) << "row " << i;
    EXPECT_EQ(t.start.y, r.startY) << "row " << i;
    EXPECT_EQ(t.accel, r.accel) << "row " << i;
    double length = std::hypot(t.last.x - t.start.x, t.last.y - t.start.y);
    EXPECT_NEAR(length, plainLength * r.lengthFactor, 2 * r.lengthFactor) << "row " << i;
  }
  Close(hdc);
  DeleteObject(f);
}

// A library gets the same realisation of a font from call to call (the FONTOBJ keeps the
// pvConsumer it set) while another size or escapement is another realisation; a face installed
// on the machine meanwhile is what the next call realises.
TEST_F(DcText, RealisationsLastFromCallToCall) {
  HDC hdc = OpenPage();
  ASSERT_NE(hdc, nullptr);
  HFONT a = Font(-40, u"DejaVu Sans"), small = Font(-20, u"DejaVu Sans"), turned = Font(-40, u"DejaVu Sans", 900);
  struct Row {
    HFONT font;
    int sameAs;  // the row whose realisation it gets, -1: a new one
  };
  const Row rows[] = {{a, -1}, {a, 0}, {small, -1}, {a, 0}, {turned, -1}, {small, 2}};
  std::vector<unsigned> seen;
  for (size_t i = 0; i < std::size(rows); ++i) {
    SelectObject(hdc, rows[i].font);
    ASSERT_TRUE(ExtTextOutW(hdc, 100, 100 + 50 * (int)i, 0, nullptr, u"Again", 5, nullptr)) << "row " << i;
    TextLine t = LastText();
    ASSERT_TRUE(t.found && t.font) << "row " << i;
    for (size_t k = 0; k < seen.size(); ++k)
      EXPECT_EQ(seen[k] == t.font, (int)k == rows[i].sameAs || rows[k].font == rows[i].font) << "row " << i << " vs " << k;
    seen.push_back(t.font);
  }
  // A face that is not installed falls back; installed, it is the face of the next call.
  HFONT fresh = Font(-30, u"Fresh Face");
  SelectObject(hdc, fresh);
  WCHAR name[LF_FACESIZE];
  ASSERT_GT(GetTextFaceW(hdc, LF_FACESIZE, name), 0);
  EXPECT_EQ(std::u16string((const char16_t *)name), u"DejaVu Sans");
  ASSERT_TRUE(ExtTextOutW(hdc, 100, 500, 0, nullptr, u"Fresh", 5, nullptr));
  const TextLine before = LastText();
  EXPECT_EQ(before.inc, 0u) << "the fallback face is proportional";
  ASSERT_TRUE(ZeptEngInstallFace(u"C:\\Windows\\Fonts\\DejaVuSansMono.ttf", u"Fresh Face", u"fresh.ttf"));
  ASSERT_GT(GetTextFaceW(hdc, LF_FACESIZE, name), 0);
  EXPECT_EQ(std::u16string((const char16_t *)name), u"Fresh Face");
  ASSERT_TRUE(ExtTextOutW(hdc, 100, 550, 0, nullptr, u"Fresh", 5, nullptr));
  TextLine after = LastText();
  EXPECT_NE(after.font, before.font);
  EXPECT_GT(after.inc, 0u) << "the installed face is fixed-pitch";
  // A reset gives the context another device: its fonts are realised anew for it.
  ASSERT_EQ(EndPage(hdc), 1);
  DEVMODEW dm{};
  memcpy(dm.dmDeviceName, kPrinter, sizeof kPrinter);
  dm.dmSpecVersion = 0x401;
  dm.dmSize = sizeof dm;
  dm.dmFields = DM_ORIENTATION;
  dm.dmOrientation = 2;  // landscape
  ASSERT_EQ(ResetDCW(hdc, &dm), hdc) << GetLastError();
  ASSERT_EQ(StartPage(hdc), 1);
  SelectObject(hdc, a);
  ASSERT_TRUE(ExtTextOutW(hdc, 100, 100, 0, nullptr, u"Again", 5, nullptr));
  TextLine reset = LastText();
  ASSERT_TRUE(reset.found);
  for (size_t k = 0; k < seen.size(); ++k) EXPECT_NE(reset.font, seen[k]) << "row " << k;
  Close(hdc);
  for (HFONT f : {a, small, turned, fresh}) DeleteObject(f);
}

// Metrics and extents of the selected font as the device realises it.
TEST_F(DcText, MetricsExtentsAndFaceNames) {
  HDC hdc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
  ASSERT_NE(hdc, nullptr);
  struct Row {
    LONG height;
    const char16_t *face;
    bool fixed;
    const char16_t *family;
  };
  const Row rows[] = {
      {-40, u"DejaVu Sans", false, u"DejaVu Sans"},
      {30, u"DejaVu Sans Mono", true, u"DejaVu Sans Mono"},  // a positive height is the cell
      {-12, u"No Such Face", false, u"DejaVu Sans"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    HFONT f = Font(r.height, r.face);
    HGDIOBJ was = SelectObject(hdc, f);
    TEXTMETRICW tm;
    memset(&tm, 0xAB, sizeof tm);
    ASSERT_TRUE(GetTextMetricsW(hdc, &tm)) << "row " << i;
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent) << "row " << i;
    if (r.height > 0) { EXPECT_NEAR(tm.tmHeight, r.height, 1) << "row " << i; }
    else EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, -r.height, 1) << "row " << i;
    EXPECT_GT(tm.tmAveCharWidth, 0) << "row " << i;
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth) << "row " << i;
    EXPECT_EQ(tm.tmWeight, 400) << "row " << i;
    // TMPF_FIXED_PITCH is set for a variable-pitch font.
    EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, r.fixed) << "row " << i;
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_TRUETYPE) << "row " << i;
    EXPECT_EQ(tm.tmDigitizedAspectX, 100) << "row " << i;
    SIZE s;
    ASSERT_TRUE(GetTextExtentPoint32W(hdc, u"MMMM", 4, &s)) << "row " << i;
    EXPECT_EQ(s.cy, tm.tmHeight) << "row " << i;
    if (r.fixed) { EXPECT_NEAR(s.cx, 4 * tm.tmAveCharWidth, 4) << "row " << i; }
    ASSERT_TRUE(GetTextExtentPoint32W(hdc, u"", 0, &s)) << "row " << i;
    EXPECT_EQ(s.cx, 0) << "row " << i;
    // The face name ladder: no buffer, exact, one short, no room.
    std::u16string family = r.family;
    int n = (int)family.size() + 1;
    EXPECT_EQ(GetTextFaceW(hdc, 0, nullptr), n) << "row " << i;
    WCHAR name[64];
    memset(name, 0xAB, sizeof name);
    EXPECT_EQ(GetTextFaceW(hdc, n, name), n) << "row " << i;
    EXPECT_EQ(std::u16string((const char16_t *)name), family) << "row " << i;
    memset(name, 0xAB, sizeof name);
    EXPECT_EQ(GetTextFaceW(hdc, n - 1, name), n - 1) << "row " << i;
    EXPECT_EQ(std::u16string((const char16_t *)name), family.substr(0, n - 2)) << "row " << i;
    SetLastError(kPoison);
    EXPECT_EQ(GetTextFaceW(hdc, 0, name), 0) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i;
    SelectObject(hdc, was);
    DeleteObject(f);
  }
  // Bad arguments.
  SIZE s;
  TEXTMETRICW tm;
  struct Bad {
    HDC hdc;
    int count;
    bool string, size;
    DWORD error;
  };
  const Bad bad[] = {
      {hdc, -1, true, true, ERROR_INVALID_PARAMETER},
      {hdc, 2, false, true, ERROR_INVALID_PARAMETER},
      {hdc, 2, true, false, ERROR_INVALID_PARAMETER},
      {hdc, 70000, true, true, ERROR_INVALID_PARAMETER},
      {(HDC)0x1234, 2, true, true, ERROR_INVALID_HANDLE},
  };
  std::u16string longText(70000, u'x');
  for (size_t i = 0; i < std::size(bad); ++i) {
    SetLastError(kPoison);
    EXPECT_FALSE(GetTextExtentPoint32W(bad[i].hdc, bad[i].string ? (LPCWSTR)longText.c_str() : nullptr, bad[i].count,
                                       bad[i].size ? &s : nullptr))
        << "bad row " << i;
    EXPECT_EQ(GetLastError(), bad[i].error) << "bad row " << i;
  }
  SetLastError(kPoison);
  EXPECT_FALSE(GetTextMetricsW(hdc, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  SetLastError(kPoison);
  EXPECT_FALSE(GetTextMetricsW((HDC)0x1234, &tm));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  DeleteDC(hdc);
}

// An information context: the library's device is enabled and completed but gets no surface;
// it answers GetDeviceCaps and font queries, refuses documents, escapes, resets and drawing,
// and its deletion disables only the device.
TEST_F(DcText, InformationContext) {
  HDC ic = CreateICW(u"WINSPOOL", kPrinter, nullptr, nullptr);
  ASSERT_NE(ic, nullptr) << GetLastError();
  std::vector<std::string> made = RecorderLinesOf({"DrvEnable", "DrvComplete"});
  ASSERT_EQ(made.size(), 3u);
  const char *order[] = {"DrvEnableDriver", "DrvEnablePDEV", "DrvCompletePDEV"};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(made[i].substr(0, made[i].find(' ')), order[i]) << made[i];
  EXPECT_EQ(GetDeviceCaps(ic, HORZRES), 1000);
  EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSY), 100);
  HFONT f = Font(-20, u"DejaVu Sans");
  SelectObject(ic, f);
  TEXTMETRICW tm;
  EXPECT_TRUE(GetTextMetricsW(ic, &tm));
  SIZE s;
  EXPECT_TRUE(GetTextExtentPoint32W(ic, u"ab", 2, &s));
  EXPECT_GT(s.cx, 0);
  EXPECT_EQ(SetTextAlign(ic, TA_BASELINE), (UINT)TA_TOP);

  zepttest::StartRecorderLog(*machine);
  DOCINFOW di = {sizeof di, u"never", nullptr, nullptr, 0};
  SetLastError(kPoison);
  EXPECT_EQ(StartDocW(ic, &di), SP_ERROR);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  SetLastError(kPoison);
  EXPECT_FALSE(ExtTextOutW(ic, 0, 0, 0, nullptr, u"ab", 2, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  SetLastError(kPoison);
  EXPECT_EQ(ExtEscape(ic, 4107, 0, nullptr, 0, nullptr), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  SetLastError(kPoison);
  EXPECT_EQ(ResetDCW(ic, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_TRUE(RecorderLinesOf({"DrvStartDoc", "DrvTextOut", "DrvEscape", "DrvEnableSurface", "DrvResetPDEV"}).empty());
  EXPECT_TRUE(DeleteDC(ic));
  std::vector<std::string> gone = RecorderLinesOf({"DrvDisable"});
  ASSERT_EQ(gone.size(), 2u);
  EXPECT_EQ(gone[0].substr(0, gone[0].find(' ')), "DrvDisablePDEV");
  EXPECT_EQ(gone[1].substr(0, gone[1].find(' ')), "DrvDisableDriver");
  DeleteObject(f);

  // Creation fails as a context's does.
  SetLastError(kPoison);
  EXPECT_EQ(CreateICW(u"WINSPOOL", u"No Such Printer", nullptr, nullptr), nullptr);
  EXPECT_NE(GetLastError(), kPoison);
  SetLastError(kPoison);
  EXPECT_EQ(CreateICW(u"DISPLAY", kPrinter, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

}  // namespace

}  // namespace test_dc_text
