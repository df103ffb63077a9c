// Engine text under rotation, mirroring and simulation: the strings' flags, fixed increments
// and positions, the glyphs' bits against an upright glyph turned or flipped, the faces a test
// installs under a family name of its own, and hostile sizes and strings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include "tests/platform/gdi32/engine_support.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/engine.h"

namespace test_eng_text_xform {

namespace {

using engtest::Bitmap;

LOGFONTW Logical(LONG height, const char16_t *face, LONG escapement = 0, LONG weight = FW_NORMAL, BYTE italic = 0) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfEscapement = lf.lfOrientation = escapement;
  std::u16string f = face;
  f.copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
  return lf;
}

std::u16string Family(FONTOBJ *fo) {
  IFIMETRICS *ifi = FONTOBJ_pifi(fo);
  return ifi ? std::u16string((const char16_t *)((const BYTE *)ifi + ifi->dpwszFamilyName)) : u"";
}

// A glyph's bits as a set of ink points relative to the glyph origin.
struct Ink {
  std::vector<std::pair<LONG, LONG>> points;
  bool Has(LONG x, LONG y) const {
    for (auto &p : points)
      if (p.first == x && p.second == y) return true;
    return false;
  }
};

Ink InkOf(FONTOBJ *fo, HGLYPH hg) {
  Ink ink;
  GLYPHDATA *gd = nullptr;
  if (FONTOBJ_cGetGlyphs(fo, FO_GLYPHBITS, 1, &hg, (PVOID *)&gd) != 1) return ink;
  const GLYPHBITS *gb = gd->gdf.pgb;
  size_t pitch = ((size_t)gb->sizlBitmap.cx + 7) / 8;
  for (LONG y = 0; y < gb->sizlBitmap.cy; ++y)
    for (LONG x = 0; x < gb->sizlBitmap.cx; ++x)
      if (gb->aj[y * pitch + x / 8] & (0x80 >> (x % 8))) ink.points.push_back({gb->ptlOrigin.x + x, gb->ptlOrigin.y + y});
  return ink;
}

class EngTextXform : public zepttest::MachineTest {};

// Strings run along the baseline the font's transform gives: flags, the fixed increment of a
// fixed-pitch face placed by its own advances, and every glyph's position.
TEST_F(EngTextXform, StringFlagsIncrementsAndPositions) {
  struct Row {
    const char16_t *face;
    LONG escapement;
    float m11, m22;  // world transform diagonal
    bool dx;
    FLONG accel;
    bool charInc;
    int stepX, stepY;  // direction of the steps (signs), 0 where the coordinate stays
  };
  const Row rows[] = {
      {u"DejaVu Sans Mono", 0, 1, 1, false, SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL, true, 1, 0},
      {u"DejaVu Sans Mono", 900, 1, 1, false, SO_FLAG_DEFAULT_PLACEMENT | SO_VERTICAL | SO_REVERSED, true, 0, -1},
      {u"DejaVu Sans Mono", 1800, 1, 1, false, SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL | SO_REVERSED, true, -1, 0},
      {u"DejaVu Sans Mono", 2700, 1, 1, false, SO_FLAG_DEFAULT_PLACEMENT | SO_VERTICAL, true, 0, 1},
      {u"DejaVu Sans Mono", 450, 1, 1, false, SO_FLAG_DEFAULT_PLACEMENT, false, 1, -1},  // 4
      {u"DejaVu Sans Mono", 0, -1, 1, false, SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL | SO_REVERSED, true, -1, 0},
      {u"DejaVu Sans Mono", 0, 1, -1, false, SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL, true, 1, 0},
      {u"DejaVu Sans Mono", 0, 1, 1, true, SO_HORIZONTAL, false, 1, 0},
      {u"DejaVu Sans Mono", 900, 1, 1, true, SO_VERTICAL | SO_REVERSED, false, 0, -1},
      {u"DejaVu Sans", 0, 1, 1, false, SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL, false, 1, 0},  // 9
      {u"DejaVu Sans", 2700, 1, 1, false, SO_FLAG_DEFAULT_PLACEMENT | SO_VERTICAL, false, 0, 1},
  };
  const std::u16string text = u"HIMW.l";
  const std::vector<LONG> dx(text.size(), 17);
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    LOGFONTW lf = Logical(-24, r.face, r.escapement);
    XFORML world = {r.m11, 0, 0, r.m22, 0, 0};
    FONTOBJ *fo = ZeptEngCreateFontEx(&lf, &world);
    ASSERT_NE(fo, nullptr) << "row " << i;
    STROBJ *so = ZeptEngCreateString(fo, (LPCWSTR)text.c_str(), (ULONG)text.size(), 500, 400,
                                     r.dx ? dx.data() : nullptr, FALSE);
    ASSERT_NE(so, nullptr) << "row " << i;
    EXPECT_EQ(so->flAccel, r.accel) << "row " << i;
    EXPECT_EQ(so->ulCharInc != 0, r.charInc) << "row " << i;
    ASSERT_NE(so->pgp, nullptr) << "row " << i;
    EXPECT_EQ(so->pgp[0].ptl.x, 500) << "row " << i;
    EXPECT_EQ(so->pgp[0].ptl.y, 400) << "row " << i;
    for (ULONG k = 1; k < so->cGlyphs; ++k) {
      LONG ddx = so->pgp[k].ptl.x - so->pgp[k - 1].ptl.x, ddy = so->pgp[k].ptl.y - so->pgp[k - 1].ptl.y;
      auto sign = [](LONG v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
      EXPECT_EQ(sign(ddx), r.stepX) << "row " << i << " glyph " << k;
      EXPECT_EQ(sign(ddy), r.stepY) << "row " << i << " glyph " << k;
      LONG step = std::abs(ddx) + std::abs(ddy);
      if (so->ulCharInc) { EXPECT_EQ(step, (LONG)so->ulCharInc) << "row " << i << " glyph " << k; }
      if (r.dx) { EXPECT_EQ(step, 17) << "row " << i << " glyph " << k; }
    }
    // The cell box holds every position.
    for (ULONG k = 0; k < so->cGlyphs; ++k) {
      EXPECT_GE(so->pgp[k].ptl.x, so->rclBkGround.left) << "row " << i;
      EXPECT_LE(so->pgp[k].ptl.x, so->rclBkGround.right) << "row " << i;
      EXPECT_GE(so->pgp[k].ptl.y, so->rclBkGround.top) << "row " << i;
      EXPECT_LE(so->pgp[k].ptl.y, so->rclBkGround.bottom) << "row " << i;
    }
    // The reported transform: a mirrored world gives eM11 and eM22 of opposite signs.
    XFORML m;
    ASSERT_NE(XFORMOBJ_iGetXform(FONTOBJ_pxoGetXform(fo), &m), DDI_ERROR) << "row " << i;
    if (r.escapement == 0) {
      EXPECT_EQ(m.eM11 > 0, r.m11 > 0) << "row " << i;
      EXPECT_EQ(m.eM22 > 0, r.m22 > 0) << "row " << i;
    }
    ZeptEngDeleteString(so);
    ZeptEngDeleteFont(fo);
  }
}

// A glyph turned by a quarter, a half or three quarters, or mirrored, is the upright glyph's
// ink turned or flipped the same way (the rasteriser may round a few edge pixels differently).
TEST_F(EngTextXform, TurnedAndMirroredGlyphBits) {
  struct Row {
    LONG escapement;
    float m11, m22;
    // Where an upright ink point (x, y) lands: x' = a*x + b*y, y' = c*x + d*y.
    int a, b, c, d;
  };
  const Row rows[] = {
      {900, 1, 1, 0, 1, -1, 0},    // up the page: x goes up, y goes right
      {1800, 1, 1, -1, 0, 0, -1},
      {2700, 1, 1, 0, -1, 1, 0},
      {0, -1, 1, -1, 0, 0, 1},     // mirrored left to right
      {0, 1, -1, 1, 0, 0, -1},     // upside down
  };
  LOGFONTW up = Logical(-48, u"DejaVu Sans");
  FONTOBJ *upright = ZeptEngCreateFont(&up);
  ASSERT_NE(upright, nullptr);
  for (char16_t ch : {u'R', u'g', u'7'}) {
    STROBJ *s0 = ZeptEngCreateString(upright, (LPCWSTR)&ch, 1, 0, 0, nullptr, FALSE);
    ASSERT_NE(s0, nullptr);
    Ink base = InkOf(upright, s0->pgp[0].hg);
    ASSERT_GT(base.points.size(), 100u);
    for (size_t i = 0; i < std::size(rows); ++i) {
      const Row &r = rows[i];
      LOGFONTW lf = Logical(-48, u"DejaVu Sans", r.escapement);
      XFORML world = {r.m11, 0, 0, r.m22, 0, 0};
      FONTOBJ *fo = ZeptEngCreateFontEx(&lf, &world);
      ASSERT_NE(fo, nullptr) << "row " << i;
      Ink turned = InkOf(fo, s0->pgp[0].hg);
      size_t missing = 0;
      for (auto &p : base.points) {
        // A pixel's corner at (x, y) maps to a corner; the pixel itself is the one whose
        // top-left corner is the smallest of its mapped corners.
        LONG x0 = r.a * p.first + r.b * p.second, y0 = r.c * p.first + r.d * p.second;
        LONG x1 = r.a * (p.first + 1) + r.b * (p.second + 1), y1 = r.c * (p.first + 1) + r.d * (p.second + 1);
        missing += !turned.Has(std::min(x0, x1), std::min(y0, y1));
      }
      EXPECT_LT(missing * 20, base.points.size()) << "row " << i << " char " << (int)ch;
      EXPECT_NEAR((double)turned.points.size(), (double)base.points.size(), base.points.size() * 0.05)
          << "row " << i << " char " << (int)ch;
      ZeptEngDeleteFont(fo);
    }
    ZeptEngDeleteString(s0);
  }
  ZeptEngDeleteFont(upright);
}

// EngTextOut draws a turned string where its positions and glyph bits say: every ink pixel of
// the bitmap belongs to a glyph placed at its position, and every glyph's ink is drawn.
TEST_F(EngTextXform, TurnedTextDrawsItsGlyphsAtTheirPositions) {
  const LONG escapements[] = {900, 1800, 2700, 300};
  for (size_t i = 0; i < std::size(escapements); ++i) {
    LOGFONTW lf = Logical(-20, u"DejaVu Sans", escapements[i]);
    FONTOBJ *fo = ZeptEngCreateFont(&lf);
    ASSERT_NE(fo, nullptr) << "row " << i;
    Bitmap dst(240, 240, BMF_1BPP);
    dst.Fill(0);
    STROBJ *so = ZeptEngCreateString(fo, u"Lift", 4, 120, 120, nullptr, FALSE);
    ASSERT_NE(so, nullptr) << "row " << i;
    BRUSHOBJ *ink = ZeptEngCreateBrush(dst.so(), 1, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    ASSERT_TRUE(EngTextOut(dst.so(), so, fo, nullptr, nullptr, nullptr, ink, nullptr, nullptr, R2_COPYPEN | R2_COPYPEN << 8))
        << "row " << i;
    std::vector<uint8_t> want(240 * 240, 0);
    for (ULONG k = 0; k < so->cGlyphs; ++k)
      for (auto &p : InkOf(fo, so->pgp[k].hg).points) {
        LONG x = so->pgp[k].ptl.x + p.first, y = so->pgp[k].ptl.y + p.second;
        ASSERT_TRUE(x >= 0 && x < 240 && y >= 0 && y < 240) << "row " << i;
        want[y * 240 + x] = 1;
      }
    int wrong = 0, inkCount = 0;
    for (LONG y = 0; y < 240; ++y)
      for (LONG x = 0; x < 240; ++x) {
        wrong += dst.Get(x, y) != want[y * 240 + x];
        inkCount += want[y * 240 + x];
      }
    EXPECT_EQ(wrong, 0) << "row " << i;
    EXPECT_GT(inkCount, 60) << "row " << i;
    ZeptEngDeleteBrush(ink);
    ZeptEngDeleteString(so);
    ZeptEngDeleteFont(fo);
  }
}

// Bold and italic that the face lacks are simulated and flagged; the simulated bold glyph is
// wider than the regular one.
TEST_F(EngTextXform, Simulations) {
  struct Row {
    LONG weight;
    BYTE italic;
    FLONG flags;
  };
  const Row rows[] = {
      {FW_NORMAL, 0, 0},
      {FW_BOLD, 0, FO_SIM_BOLD},
      {FW_NORMAL, 1, FO_SIM_ITALIC},
      {FW_HEAVY, 1, FO_SIM_BOLD | FO_SIM_ITALIC},
      {FW_MEDIUM, 0, 0},
  };
  LONG regularWidth = 0;
  for (size_t i = 0; i < std::size(rows); ++i) {
    LOGFONTW lf = Logical(-40, u"DejaVu Sans", 0, rows[i].weight, rows[i].italic);
    FONTOBJ *fo = ZeptEngCreateFont(&lf);
    ASSERT_NE(fo, nullptr) << "row " << i;
    EXPECT_EQ(fo->flFontType & (FO_SIM_BOLD | FO_SIM_ITALIC), rows[i].flags) << "row " << i;
    STROBJ *so = ZeptEngCreateString(fo, u"l", 1, 0, 0, nullptr, FALSE);
    GLYPHDATA *gd = nullptr;
    HGLYPH hg = so->pgp[0].hg;
    ASSERT_EQ(FONTOBJ_cGetGlyphs(fo, FO_GLYPHBITS, 1, &hg, (PVOID *)&gd), 1u) << "row " << i;
    if (i == 0) regularWidth = gd->gdf.pgb->sizlBitmap.cx;
    if (rows[i].flags == FO_SIM_BOLD) { EXPECT_EQ(gd->gdf.pgb->sizlBitmap.cx, regularWidth + 1) << "row " << i; }
    if (rows[i].flags & FO_SIM_ITALIC) { EXPECT_GT(gd->gdf.pgb->sizlBitmap.cx, regularWidth + 2) << "row " << i; }
    ZeptEngDeleteString(so);
    ZeptEngDeleteFont(fo);
  }
}

// Faces installed under a family of the test's choosing are chosen and reported by that name;
// installing again at the same file replaces the face.
TEST_F(EngTextXform, InstalledFaces) {
  struct Row {
    const char16_t *source;  // null: the default source
    const char16_t *family;
    const char16_t *file;
    bool fixedPitch;
  };
  const Row rows[] = {
      {nullptr, u"EUDC", nullptr, false},
      {nullptr, u"\u660E\u671D", nullptr, false},  // two kanji
      {u"C:\\Windows\\Fonts\\DejaVuSansMono.ttf", u"1234", nullptr, true},
      {nullptr, u"a.tmp", u"a.ttf", false},
      {u"C:\\Windows\\Fonts\\DejaVuSansMono.ttf", u"Other", u"a.ttf", true},  // replaces a.tmp
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptEngInstallFace((LPCWSTR)r.source, (LPCWSTR)r.family, (LPCWSTR)r.file)) << "row " << i;
    LOGFONTW lf = Logical(-20, r.family);
    FONTOBJ *fo = ZeptEngCreateFont(&lf);
    ASSERT_NE(fo, nullptr) << "row " << i;
    EXPECT_EQ(Family(fo), r.family) << "row " << i;
    IFIMETRICS *ifi = FONTOBJ_pifi(fo);
    EXPECT_EQ((ifi->jWinPitchAndFamily & 3) == FIXED_PITCH, r.fixedPitch) << "row " << i;
    // The copy draws as its source does.
    STROBJ *so = ZeptEngCreateString(fo, u"A", 1, 0, 0, nullptr, FALSE);
    ASSERT_NE(so, nullptr) << "row " << i;
    EXPECT_GT(InkOf(fo, so->pgp[0].hg).points.size(), 20u) << "row " << i;
    ZeptEngDeleteString(so);
    ZeptEngDeleteFont(fo);
  }
  LOGFONTW gone = Logical(-20, u"a.tmp");  // replaced above: the name is no longer installed
  FONTOBJ *fo = ZeptEngCreateFont(&gone);
  ASSERT_NE(fo, nullptr);
  EXPECT_NE(Family(fo), u"a.tmp");
  ZeptEngDeleteFont(fo);

  struct Bad {
    const char16_t *source, *family, *file;
    DWORD error;
  };
  const Bad bad[] = {
      {nullptr, nullptr, nullptr, ERROR_INVALID_PARAMETER},
      {nullptr, u"", nullptr, ERROR_INVALID_PARAMETER},
      {nullptr, u"abcdefghijklmnopqrstuvwxyz0123456", nullptr, ERROR_INVALID_PARAMETER},  // 33 units
      {nullptr, u"X", u"..\\evil.ttf", ERROR_INVALID_NAME},
      {u"C:\\Windows\\win.ini", u"X", nullptr, ERROR_INVALID_DATA},  // 4
      {u"C:\\Windows\\Fonts\\none.ttf", u"X", nullptr, ERROR_FILE_NOT_FOUND},
  };
  zepttest::WriteHostFile(machine->HostPath(u"C:\\Windows\\win.ini"), "[fonts]\r\nnot a font at all\r\n");
  for (size_t i = 0; i < std::size(bad); ++i) {
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(ZeptEngInstallFace((LPCWSTR)bad[i].source, (LPCWSTR)bad[i].family, (LPCWSTR)bad[i].file))
        << "bad row " << i;
    EXPECT_EQ(GetLastError(), bad[i].error) << "bad row " << i;
  }
}

// Hostile strings and sizes end in clean answers: no glyphs, no bits, refusals.
TEST_F(EngTextXform, HostileStringsAndSizes) {
  LOGFONTW lf = Logical(-20, u"DejaVu Sans");
  FONTOBJ *fo = ZeptEngCreateFont(&lf);
  ASSERT_NE(fo, nullptr);
  // The empty string: no glyphs, an enumeration of nothing.
  STROBJ *empty = ZeptEngCreateString(fo, u"", 0, 10, 10, nullptr, FALSE);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->cGlyphs, 0u);
  EXPECT_EQ(empty->pgp, nullptr);
  ULONG c = 7;
  GLYPHPOS *gp = nullptr;
  STROBJ_vEnumStart(empty);
  EXPECT_FALSE(STROBJ_bEnum(empty, &c, &gp));
  EXPECT_EQ(c, 0u);
  EXPECT_FALSE(STROBJ_bEnumPositionsOnly(empty, &c, &gp));
  ZeptEngDeleteString(empty);
  // Too many glyphs.
  std::u16string many(65537, u'a');
  SetLastError(0xdeadbeef);
  EXPECT_EQ(ZeptEngCreateString(fo, (LPCWSTR)many.c_str(), (ULONG)many.size(), 0, 0, nullptr, FALSE), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  // A space has an advance but no ink.
  STROBJ *space = ZeptEngCreateString(fo, u" a", 2, 0, 0, nullptr, FALSE);
  ASSERT_NE(space, nullptr);
  GLYPHDATA *gd = nullptr;
  HGLYPH hg = space->pgp[0].hg;
  ASSERT_EQ(FONTOBJ_cGetGlyphs(fo, FO_GLYPHBITS, 1, &hg, (PVOID *)&gd), 1u);
  EXPECT_EQ(InkOf(fo, hg).points.size(), 0u);
  EXPECT_GT(space->pgp[1].ptl.x, 0);
  ASSERT_EQ(FONTOBJ_cGetGlyphs(fo, FO_PATHOBJ, 1, &hg, (PVOID *)&gd), 1u);
  EXPECT_EQ(gd->gdf.ppo->cCurves, 0u);
  ZeptEngDeleteString(space);
  ZeptEngDeleteFont(fo);

  // Sizes: zero is the default em, enormous ems realise but give no bits, beyond any page is refused.
  struct Row {
    LONG height;
    bool font, bits;
  };
  const Row rows[] = {{0, true, true}, {-1, true, true}, {-100000, true, false}, {100001, false, false}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    LOGFONTW l = Logical(rows[i].height, u"DejaVu Sans");
    FONTOBJ *f = ZeptEngCreateFont(&l);
    EXPECT_EQ(f != nullptr, rows[i].font) << "row " << i;
    if (!f) continue;
    STROBJ *so = ZeptEngCreateString(f, u"H", 1, 0, 0, nullptr, FALSE);
    ASSERT_NE(so, nullptr) << "row " << i;
    HGLYPH h = so->pgp[0].hg;
    EXPECT_EQ(FONTOBJ_cGetGlyphs(f, FO_GLYPHBITS, 1, &h, (PVOID *)&gd) == 1, rows[i].bits) << "row " << i;
    EXPECT_EQ(so->pgp[0].pgdf != nullptr, rows[i].bits) << "row " << i;
    Bitmap dst(16, 16, BMF_1BPP);
    BRUSHOBJ *ink = ZeptEngCreateBrush(dst.so(), 1, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    EXPECT_TRUE(EngTextOut(dst.so(), so, f, nullptr, nullptr, nullptr, ink, nullptr, nullptr, R2_COPYPEN)) << "row " << i;
    ZeptEngDeleteBrush(ink);
    ZeptEngDeleteString(so);
    ZeptEngDeleteFont(f);
  }
  // World transforms that collapse or explode the text are refused.
  const XFORML worlds[] = {{0, 0, 0, 0, 0, 0}, {1, 2, 2, 4, 0, 0}, {1e7f, 0, 0, 1e7f, 0, 0}, {NAN, 0, 0, 1, 0, 0}};
  for (size_t i = 0; i < std::size(worlds); ++i) {
    SetLastError(0xdeadbeef);
    EXPECT_EQ(ZeptEngCreateFontEx(&lf, &worlds[i]), nullptr) << "world " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "world " << i;
  }
}

}  // namespace

}  // namespace test_eng_text_xform
