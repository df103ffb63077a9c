// Engine fonts and text: faces from the machine's Fonts folder, their metrics and transforms,
// glyph bitmaps and outlines, string positions and their enumeration, and text drawn on
// bitmaps with clipping and opaque rectangles.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winddi.h>
#include "tests/platform/gdi32/engine_support.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/engine.h"

namespace test_eng_text {

namespace {

using engtest::Bitmap;

class EngText : public zepttest::MachineTest {
 protected:
  static LOGFONTW Logical(LONG height, const char16_t *face, BYTE pitch = DEFAULT_PITCH, LONG escapement = 0) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfEscapement = escapement;
    lf.lfPitchAndFamily = pitch;
    std::u16string f = face;
    f.copy((char16_t *)lf.lfFaceName, LF_FACESIZE - 1);
    return lf;
  }
  static std::u16string Name(const IFIMETRICS *ifi, PTRDIFF off) {
    return std::u16string((const char16_t *)((const BYTE *)ifi + off));
  }
};

TEST_F(EngText, FacesAreMatchedFromTheFontsFolder) {
  struct Row {
    const char16_t *face;
    BYTE pitch;
    bool wantFixed;
  };
  const Row rows[] = {
      {u"DejaVu Sans Mono", DEFAULT_PITCH, true},
      {u"dejavu sans", DEFAULT_PITCH, false},           // names match without case
      {u"No Such Face", FIXED_PITCH, true},             // unknown: a face of the wanted pitch
      {u"No Such Face", VARIABLE_PITCH, false},
      {u"", FF_MODERN, true},                           // 4
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    LOGFONTW lf = Logical(-20, rows[i].face, rows[i].pitch);
    FONTOBJ *fo = ZeptEngCreateFont(&lf);
    ASSERT_NE(fo, nullptr) << "row " << i;
    IFIMETRICS *ifi = FONTOBJ_pifi(fo);
    ASSERT_NE(ifi, nullptr) << "row " << i;
    EXPECT_EQ((ifi->jWinPitchAndFamily & 3) == FIXED_PITCH, rows[i].wantFixed) << "row " << i;
    EXPECT_EQ(ifi->cjThis % 8, 0u) << "row " << i;
    std::u16string family = Name(ifi, ifi->dpwszFamilyName);
    EXPECT_EQ(family, rows[i].wantFixed ? u"DejaVu Sans Mono" : u"DejaVu Sans") << "row " << i;
    EXPECT_EQ(Name(ifi, ifi->dpwszFaceName), family) << "row " << i;  // regular faces
    EXPECT_GT(ifi->fwdUnitsPerEm, 0) << "row " << i;
    EXPECT_GT(ifi->fwdWinAscender, 0) << "row " << i;
    EXPECT_EQ(ifi->usWinWeight, 400) << "row " << i;
    EXPECT_TRUE(fo->flFontType & FO_TYPE_TRUETYPE) << "row " << i;
    EXPECT_NE(fo->iUniq, 0u) << "row " << i;
    ZeptEngDeleteFont(fo);
  }
}

// A font made again from the same logical font is the same realisation and keeps its iUniq, so
// a driver does not select it and send its glyphs anew on every call; another size, turn or
// face is another realisation.
TEST_F(EngText, TheSameLogicalFontKeepsItsRealisationId) {
  struct Row {
    LONG height, escapement;
    const char16_t *face;
    bool same;
  };
  const Row rows[] = {
      {-20, 0, u"DejaVu Sans Mono", true},
      {-20, 0, u"dejavu sans mono", true},  // the face name matches without case
      {-21, 0, u"DejaVu Sans Mono", false},
      {-20, 900, u"DejaVu Sans Mono", false},
      {-20, 0, u"DejaVu Sans", false},
  };
  LOGFONTW base = Logical(-20, u"DejaVu Sans Mono");
  FONTOBJ *first = ZeptEngCreateFont(&base);
  ASSERT_NE(first, nullptr);
  const ULONG uniq = first->iUniq;
  ZeptEngDeleteFont(first);
  for (size_t i = 0; i < std::size(rows); ++i) {
    LOGFONTW lf = Logical(rows[i].height, rows[i].face, DEFAULT_PITCH, rows[i].escapement);
    FONTOBJ *fo = ZeptEngCreateFont(&lf);
    ASSERT_NE(fo, nullptr) << "row " << i;
    EXPECT_NE(fo->iUniq, 0u) << "row " << i;
    EXPECT_EQ(fo->iUniq == uniq, rows[i].same) << "row " << i;
    ZeptEngDeleteFont(fo);
  }
}

TEST_F(EngText, TransformFollowsHeightWidthAndEscapement) {
  struct Row {
    LONG height, width, escapement;
    float m11, m12, m21, m22;  // per em unit, times the em (pixels)
  };
  const Row rows[] = {
      {-20, 0, 0, 20, 0, 0, 20},
      {-40, 0, 0, 40, 0, 0, 40},
      {-20, 0, 900, 0, -20, 20, 0},   // a quarter turn counter-clockwise: x goes up the page
      {-20, 0, 1800, -20, 0, 0, -20},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    LOGFONTW lf = Logical(rows[i].height, u"DejaVu Sans Mono");
    lf.lfEscapement = rows[i].escapement;
    FONTOBJ *fo = ZeptEngCreateFont(&lf);
    ASSERT_NE(fo, nullptr) << "row " << i;
    float upem = FONTOBJ_pifi(fo)->fwdUnitsPerEm;
    XFORML m;
    ASSERT_NE(XFORMOBJ_iGetXform(FONTOBJ_pxoGetXform(fo), &m), DDI_ERROR) << "row " << i;
    EXPECT_NEAR(m.eM11 * upem, rows[i].m11, 0.01) << "row " << i;
    EXPECT_NEAR(m.eM12 * upem, rows[i].m12, 0.01) << "row " << i;
    EXPECT_NEAR(m.eM21 * upem, rows[i].m21, 0.01) << "row " << i;
    EXPECT_NEAR(m.eM22 * upem, rows[i].m22, 0.01) << "row " << i;
    ZeptEngDeleteFont(fo);
  }
  // A positive height is the cell: ascent plus descent.
  LOGFONTW lf = Logical(30, u"DejaVu Sans Mono");
  FONTOBJ *fo = ZeptEngCreateFont(&lf);
  IFIMETRICS *ifi = FONTOBJ_pifi(fo);
  XFORML m;
  XFORMOBJ_iGetXform(FONTOBJ_pxoGetXform(fo), &m);
  EXPECT_NEAR(m.eM22 * (ifi->fwdWinAscender + ifi->fwdWinDescender), 30, 0.01);
  ZeptEngDeleteFont(fo);
  lf.lfHeight = -2000000;  // far beyond any page
  EXPECT_EQ(ZeptEngCreateFont(&lf), nullptr);
}

TEST_F(EngText, GlyphBitsAndOutlines) {
  LOGFONTW lf = Logical(-40, u"DejaVu Sans Mono");
  FONTOBJ *fo = ZeptEngCreateFont(&lf);
  ASSERT_NE(fo, nullptr);
  STROBJ *so = ZeptEngCreateString(fo, u"H", 1, 0, 0, nullptr, FALSE);
  ASSERT_NE(so, nullptr);
  HGLYPH hg = so->pgp[0].hg;
  GLYPHDATA *gd = nullptr;
  ASSERT_EQ(FONTOBJ_cGetGlyphs(fo, FO_GLYPHBITS, 1, &hg, (PVOID *)&gd), 1u);
  GLYPHBITS *gb = gd->gdf.pgb;
  ASSERT_NE(gb, nullptr);
  // An upright H: above the baseline, taller than wide, with two full-height stems.
  EXPECT_LT(gb->ptlOrigin.y, 0);
  EXPECT_EQ(gb->ptlOrigin.y + gb->sizlBitmap.cy, 0);
  EXPECT_GT(gb->sizlBitmap.cy, gb->sizlBitmap.cx);
  size_t pitch = (gb->sizlBitmap.cx + 7) / 8;
  auto bit = [&](LONG x, LONG y) { return (gb->aj[y * pitch + x / 8] >> (7 - x % 8)) & 1; };
  int fullColumns = 0;
  for (LONG x = 0; x < gb->sizlBitmap.cx; ++x) {
    int n = 0;
    for (LONG y = 0; y < gb->sizlBitmap.cy; ++y) n += bit(x, y);
    fullColumns += n == gb->sizlBitmap.cy;
  }
  EXPECT_GE(fullColumns, 2);
  EXPECT_GT(gd->fxD, 0);
  EXPECT_EQ(so->pgp[0].pgdf->pgb, gb);  // the string's glyph definitions are the font's bits

  GLYPHDATA *gp = nullptr;
  ASSERT_EQ(FONTOBJ_cGetGlyphs(fo, FO_PATHOBJ, 1, &hg, (PVOID *)&gp), 1u);
  RECTFX b;
  PATHOBJ_vGetBounds(gp->gdf.ppo, &b);
  // The outline's box matches the bitmap's within a pixel.
  EXPECT_NEAR(b.xLeft / 16.0, gb->ptlOrigin.x, 1.5);
  EXPECT_NEAR(b.yTop / 16.0, gb->ptlOrigin.y, 1.5);
  EXPECT_NEAR(b.yBottom / 16.0, 0, 1.5);
  EXPECT_GE(gp->gdf.ppo->cCurves, 12u);
  EXPECT_EQ(so->pgp[0].pgdf->pgb, gb);  // asking for outlines leaves the bits in place

  HGLYPH bad = 0x7FFFFFFF;
  EXPECT_EQ(FONTOBJ_cGetGlyphs(fo, FO_GLYPHBITS, 1, &bad, (PVOID *)&gd), 0u);
  EXPECT_EQ(FONTOBJ_cGetGlyphs(fo, FO_GLYPHBITS, 2, &hg, (PVOID *)&gd), 0u);
  EXPECT_EQ(FONTOBJ_cGetGlyphs(fo, 7, 1, &hg, (PVOID *)&gd), 0u);
  ZeptEngDeleteString(so);
  ZeptEngDeleteFont(fo);
}

// Glyph handles anywhere in their range: a glyph the face has is rendered, any other is refused
// (by FONTOBJ_cGetGlyphs, or a string position without a definition), and a glyph's data stays
// where it is while more glyphs are rendered, so definitions handed out earlier remain valid.
TEST_F(EngText, GlyphHandlesAcrossTheirRange) {
  LOGFONTW lf = Logical(-30, u"DejaVu Sans Mono");
  FONTOBJ *fo = ZeptEngCreateFont(&lf);
  ASSERT_NE(fo, nullptr);
  const struct {
    HGLYPH hg;
    bool has;
  } rows[] = {{36, true}, {0, true}, {255, true}, {256, true}, {0xFFFF, false},
              {0x10000, false}, {0x7FFFFFFF, false}};
  std::vector<GLYPHDATA *> first(std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    HGLYPH hg = rows[i].hg;
    GLYPHDATA *gd = nullptr;
    EXPECT_EQ(FONTOBJ_cGetGlyphs(fo, FO_GLYPHBITS, 1, &hg, (PVOID *)&gd), rows[i].has ? 1u : 0u) << "row " << i;
    first[i] = gd;
  }
  // Every 16-bit glyph handle once, as glyph indices: those past the face have no definition.
  std::u16string all(65536, 0);
  for (size_t k = 0; k < all.size(); ++k) all[k] = (char16_t)k;
  STROBJ *so = ZeptEngCreateString(fo, all.c_str(), (ULONG)all.size(), 0, 0, nullptr, TRUE);
  ASSERT_NE(so, nullptr);
  for (size_t i = 0; i < std::size(rows); ++i) {
    if (rows[i].hg > 0xFFFF) continue;
    const GLYPHPOS &gp = so->pgp[rows[i].hg];
    EXPECT_EQ(gp.pgdf != nullptr, rows[i].has) << "row " << i;
    if (rows[i].has) { EXPECT_EQ(gp.pgdf, &first[i]->gdf) << "row " << i; }
  }
  for (size_t i = 0; i < std::size(rows); ++i) {
    if (!rows[i].has) continue;
    HGLYPH hg = rows[i].hg;
    GLYPHDATA *gd = nullptr;
    ASSERT_EQ(FONTOBJ_cGetGlyphs(fo, FO_GLYPHBITS, 1, &hg, (PVOID *)&gd), 1u) << "row " << i;
    EXPECT_EQ(gd, first[i]) << "row " << i;
    EXPECT_EQ(gd->gdf.pgb, first[i]->gdf.pgb) << "row " << i;
  }
  // Characters map to the glyphs their indices name.
  STROBJ *chars = ZeptEngCreateString(fo, u"AA", 2, 0, 0, nullptr, FALSE);
  ASSERT_NE(chars, nullptr);
  EXPECT_EQ(chars->pgp[0].hg, chars->pgp[1].hg);
  EXPECT_EQ(chars->pgp[0].pgdf, so->pgp[chars->pgp[0].hg].pgdf);
  ZeptEngDeleteString(chars);
  ZeptEngDeleteString(so);
  ZeptEngDeleteFont(fo);
}

TEST_F(EngText, StringPositionsAndEnumeration) {
  LOGFONTW lf = Logical(-20, u"DejaVu Sans Mono");
  FONTOBJ *fo = ZeptEngCreateFont(&lf);
  ASSERT_NE(fo, nullptr);
  std::u16string text(40, u'x');
  struct Row {
    LONG escapement;
    bool dx;
    FLONG accel;
    bool charInc;
  };
  const Row rows[] = {
      {0, false, SO_FLAG_DEFAULT_PLACEMENT | SO_HORIZONTAL, true},
      {0, true, SO_HORIZONTAL, false},
      {900, false, SO_FLAG_DEFAULT_PLACEMENT | SO_VERTICAL | SO_REVERSED, true},  // fixed steps up the page
      {2700, false, SO_FLAG_DEFAULT_PLACEMENT | SO_VERTICAL, true},
  };
  std::vector<LONG> dx(text.size(), 15);
  for (size_t i = 0; i < std::size(rows); ++i) {
    lf.lfEscapement = rows[i].escapement;
    FONTOBJ *f = ZeptEngCreateFont(&lf);
    STROBJ *so = ZeptEngCreateString(f, text.c_str(), (ULONG)text.size(), 100, 200, rows[i].dx ? dx.data() : nullptr,
                                     FALSE);
    ASSERT_NE(so, nullptr) << "row " << i;
    EXPECT_EQ(so->flAccel, rows[i].accel) << "row " << i;
    EXPECT_EQ(so->ulCharInc != 0, rows[i].charInc) << "row " << i;
    EXPECT_EQ(std::u16string((const char16_t *)so->pwszOrg, so->cGlyphs), text) << "row " << i;
    // Batches of the enumeration give the positions of pgp, in order.
    STROBJ_vEnumStart(so);
    ULONG total = 0, batches = 0;
    BOOL more;
    do {
      ULONG c = 0;
      GLYPHPOS *gp = nullptr;
      more = STROBJ_bEnum(so, &c, &gp);
      for (ULONG k = 0; k < c; ++k) {
        EXPECT_EQ(gp[k].ptl.x, so->pgp[total + k].ptl.x) << "row " << i;
        EXPECT_EQ(gp[k].ptl.y, so->pgp[total + k].ptl.y) << "row " << i;
      }
      total += c;
      ++batches;
    } while (more);
    EXPECT_EQ(total, 40u) << "row " << i;
    EXPECT_EQ(batches, 2u) << "row " << i;
    const GLYPHPOS &first = so->pgp[0], &last = so->pgp[39];
    EXPECT_EQ(first.ptl.x, 100) << "row " << i;
    EXPECT_EQ(first.ptl.y, 200) << "row " << i;
    switch (rows[i].escapement) {
      case 0:
        EXPECT_EQ(last.ptl.y, 200) << "row " << i;
        if (rows[i].dx) { EXPECT_EQ(last.ptl.x, 100 + 39 * 15) << "row " << i; }
        else EXPECT_EQ(last.ptl.x, 100 + 39 * (LONG)so->ulCharInc) << "row " << i;
        EXPECT_LT(so->rclBkGround.top, 200) << "row " << i;
        EXPECT_GT(so->rclBkGround.bottom, 200) << "row " << i;
        EXPECT_EQ(so->rclBkGround.left, 100) << "row " << i;
        break;
      case 900:
        EXPECT_EQ(last.ptl.x, 100) << "row " << i;
        EXPECT_LT(last.ptl.y, 200) << "row " << i;  // up the page
        break;
      case 2700:
        EXPECT_EQ(last.ptl.x, 100) << "row " << i;
        EXPECT_GT(last.ptl.y, 200) << "row " << i;
        break;
    }
    ZeptEngDeleteString(so);
    ZeptEngDeleteFont(f);
  }
  const char16_t idx[2] = {36, 37};
  STROBJ *gi = ZeptEngCreateString(fo, idx, 2, 0, 0, nullptr, TRUE);
  ASSERT_NE(gi, nullptr);
  EXPECT_TRUE(gi->flAccel & SO_GLYPHINDEX_TEXTOUT);
  EXPECT_EQ(gi->pgp[0].hg, 36u);
  ZeptEngDeleteString(gi);
  EXPECT_EQ(ZeptEngCreateString(nullptr, u"a", 1, 0, 0, nullptr, FALSE), nullptr);
  ZeptEngDeleteFont(fo);
}

// A string placed again, by a font that placed it before at another start, gets the positions,
// cell and flags a font placing it for the first time gives it there: whole pixels rounded alike
// on either side of the origin, along every direction and with fixed steps.
TEST_F(EngText, AStringPlacedAgainIsPlacedAsAtFirst) {
  struct Row {
    const char16_t *face;
    LONG height, escapement;
  };
  const Row fonts[] = {{u"DejaVu Sans", -13, 0},   {u"DejaVu Sans", -17, 450}, {u"DejaVu Sans", -15, 1800},
                       {u"DejaVu Sans Mono", -13, 0}, {u"DejaVu Sans Mono", -20, 900}};
  const std::u16string texts[] = {u"Paper size:", u"Wij AVA", u"  spaced  ", u"x"};
  const POINTL starts[] = {{0, 0}, {10, 20}, {-7, -3}, {-1000, 5}, {3, -200}, {-1, -1}};
  for (const Row &row : fonts)
    for (const std::u16string &text : texts) {
      LOGFONTW lf = Logical(row.height, row.face, DEFAULT_PITCH, row.escapement);
      FONTOBJ *again = ZeptEngCreateFont(&lf);
      ASSERT_NE(again, nullptr);
      for (const POINTL &at : starts) {
        SCOPED_TRACE(std::string(text.begin(), text.end()) + " at " + std::to_string(at.x) + ", " +
                     std::to_string(at.y) + ", escapement " + std::to_string(row.escapement));
        FONTOBJ *first = ZeptEngCreateFont(&lf);
        ASSERT_NE(first, nullptr);
        STROBJ *a = ZeptEngCreateString(again, text.c_str(), (ULONG)text.size(), at.x, at.y, nullptr, FALSE);
        STROBJ *b = ZeptEngCreateString(first, text.c_str(), (ULONG)text.size(), at.x, at.y, nullptr, FALSE);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->flAccel, b->flAccel);
        EXPECT_EQ(a->ulCharInc, b->ulCharInc);
        EXPECT_EQ(a->rclBkGround.left, b->rclBkGround.left);
        EXPECT_EQ(a->rclBkGround.top, b->rclBkGround.top);
        EXPECT_EQ(a->rclBkGround.right, b->rclBkGround.right);
        EXPECT_EQ(a->rclBkGround.bottom, b->rclBkGround.bottom);
        ASSERT_EQ(a->cGlyphs, b->cGlyphs);
        for (ULONG i = 0; i < a->cGlyphs; ++i) {
          EXPECT_EQ(a->pgp[i].hg, b->pgp[i].hg) << "glyph " << i;
          EXPECT_EQ(a->pgp[i].ptl.x, b->pgp[i].ptl.x) << "glyph " << i;
          EXPECT_EQ(a->pgp[i].ptl.y, b->pgp[i].ptl.y) << "glyph " << i;
          EXPECT_EQ(a->pgp[i].pgdf == nullptr, b->pgp[i].pgdf == nullptr) << "glyph " << i;
        }
        ZeptEngDeleteString(a);
        ZeptEngDeleteString(b);
        ZeptEngDeleteFont(first);
      }
      ZeptEngDeleteFont(again);
    }
}

TEST_F(EngText, TextOnBitmaps) {
  LOGFONTW lf = Logical(-24, u"DejaVu Sans Mono");
  FONTOBJ *fo = ZeptEngCreateFont(&lf);
  ASSERT_NE(fo, nullptr);
  struct Row {
    ULONG format;
    ULONG white, ink, paper;
    bool opaque;
    bool clip;
  };
  const Row rows[] = {
      {BMF_1BPP, 1, 0, 1, false, false},
      {BMF_24BPP, 0xFFFFFF, 0x0000FF, 0xFFFF00, true, false},
      {BMF_24BPP, 0xFFFFFF, 0x000000, 0xFFFFFF, false, true},
      {BMF_8BPP, 0, 7, 3, true, true},
      {BMF_32BPP, 0xFFFFFF, 0x0000FF, 0xFFFF00, true, false},  // the opaque box filled in place
      {BMF_32BPP, 0xFFFFFF, 0x000000, 0x00FF00, true, true},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    Bitmap dst(160, 40, r.format);
    dst.Fill(r.white);
    STROBJ *so = ZeptEngCreateString(fo, u"Hello", 5, 10, 30, nullptr, FALSE);
    BRUSHOBJ *ink = ZeptEngCreateBrush(dst.so(), r.ink, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    BRUSHOBJ *paper = ZeptEngCreateBrush(dst.so(), r.paper, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    RECTL box = so->rclBkGround;
    const RECTL leftHalf{0, 0, 40, 40};
    CLIPOBJ *co = r.clip ? ZeptEngCreateClip(&leftHalf, 1) : nullptr;
    RECTL extra[2] = {{10, 33, 60, 34}, {0, 0, 0, 0}};  // an underline, then the end mark
    ASSERT_TRUE(EngTextOut(dst.so(), so, fo, co, extra, r.opaque ? &box : nullptr, ink, r.opaque ? paper : nullptr,
                           nullptr, R2_COPYPEN | R2_COPYPEN << 8))
        << "row " << i;
    int inkInside = 0, outside = 0;
    for (LONG y = 0; y < 40; ++y)
      for (LONG x = 0; x < 160; ++x) {
        ULONG v = dst.Get(x, y);
        bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        bool underline = y == 33 && x >= 10 && x < 60;
        bool visible = !r.clip || x < 40;
        if (!visible || (!inBox && !underline)) {
          outside += v != r.white;
          continue;
        }
        if (underline) {
          EXPECT_EQ(v, r.ink) << "row " << i << " at " << x;
          continue;
        }
        inkInside += v == r.ink;
        if (v != r.ink) { EXPECT_EQ(v, r.opaque ? r.paper : r.white) << "row " << i << " at " << x << "," << y; }
      }
    EXPECT_EQ(outside, 0) << "row " << i;
    EXPECT_GT(inkInside, r.clip ? 40 : 150) << "row " << i;
    if (co) EngDeleteClip(co);
    ZeptEngDeleteBrush(ink);
    ZeptEngDeleteBrush(paper);
    ZeptEngDeleteString(so);
  }
  Bitmap dst(8, 8, BMF_1BPP);
  STROBJ *so = ZeptEngCreateString(fo, u"x", 1, -100000, 100000, nullptr, FALSE);  // far away: nothing drawn
  BRUSHOBJ *ink = ZeptEngCreateBrush(dst.so(), 1, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  EXPECT_TRUE(EngTextOut(dst.so(), so, fo, nullptr, nullptr, nullptr, ink, nullptr, nullptr, R2_COPYPEN));
  EXPECT_EQ(dst.Count(1), 0);
  EXPECT_FALSE(EngTextOut(dst.so(), so, nullptr, nullptr, nullptr, nullptr, ink, nullptr, nullptr, R2_COPYPEN));
  ZeptEngDeleteBrush(ink);
  ZeptEngDeleteString(so);
  ZeptEngDeleteFont(fo);
}

// A mix other than copying applies its raster operation to each pixel the copy would ink (the
// glyphs and the extra rectangles, inside the clip) and the pixel under it, once; the others stay
// as they are, in formats drawn in place and pixel by pixel alike.
TEST_F(EngText, MixesApplyToEveryInkedPixelOnce) {
  LOGFONTW lf = Logical(-24, u"DejaVu Sans Mono");  // glyphs that do not overlap
  FONTOBJ *fo = ZeptEngCreateFont(&lf);
  ASSERT_NE(fo, nullptr);
  // The R2 operation of `mix` on one bit of pen and destination.
  auto rop2 = [](ULONG mix, ULONG pen, ULONG dst) {
    ULONG out = 0;
    for (int bit = 0; bit < 24; ++bit)
      out |= (((mix - 1) >> (((pen >> bit) & 1) * 2 + ((dst >> bit) & 1))) & 1) << bit;
    return out;
  };
  constexpr ULONG kWhite = 0xF0E0D0, kInk = 0x3366CC;
  const RECTL pieces[2] = {{0, 0, 30, 40}, {45, 0, 160, 40}};
  for (ULONG format : {BMF_32BPP, BMF_24BPP}) {
    for (ULONG mix : {R2_NOT, R2_XORPEN, R2_MASKPEN, R2_MERGENOTPEN, R2_NOP}) {
      Bitmap copy(160, 40, format), mixed(160, 40, format);
      copy.Fill(kWhite);
      mixed.Fill(kWhite);
      CLIPOBJ *co = ZeptEngCreateClip(pieces, 2);
      ASSERT_NE(co, nullptr);
      RECTL extra[2] = {{12, 34, 70, 36}, {0, 0, 0, 0}};  // an underline below the glyphs
      for (Bitmap *b : {&copy, &mixed}) {
        STROBJ *so = ZeptEngCreateString(fo, u"Hello", 5, 10, 30, nullptr, FALSE);
        BRUSHOBJ *ink = ZeptEngCreateBrush(b->so(), kInk, nullptr, HS_DDI_MAX, 0, 0, nullptr);
        const ULONG m = b == &copy ? R2_COPYPEN : mix;
        EXPECT_TRUE(EngTextOut(b->so(), so, fo, co, extra, nullptr, ink, nullptr, nullptr, m | m << 8));
        ZeptEngDeleteBrush(ink);
        ZeptEngDeleteString(so);
      }
      EngDeleteClip(co);
      int inked = 0;
      for (LONG y = 0; y < 40; ++y)
        for (LONG x = 0; x < 160; ++x) {
          const bool ink = copy.Get(x, y) == kInk;
          inked += ink;
          ASSERT_EQ(mixed.Get(x, y) & 0xFFFFFF, ink ? rop2(mix, kInk, kWhite) : kWhite)  // the colour's bytes
              << "format " << format << " mix " << mix << " at " << x << "," << y;
        }
      EXPECT_GT(inked, 150) << "format " << format << " mix " << mix;
    }
  }
  ZeptEngDeleteFont(fo);
}

// The Fonts folder as the process sees it follows the machine: a face taken out of the folder
// is no longer chosen, and a font file added to it is chosen at the next realisation, while
// fonts realised between the changes are served from what the process read.
TEST_F(EngText, FontListFollowsTheFontsFolder) {
  const char16_t *kMono = u"C:\\Windows\\Fonts\\DejaVuSansMono.ttf";
  const char16_t *kKept = u"C:\\Windows\\Temp\\mono.bin";
  const char16_t *kAdded = u"C:\\Windows\\Fonts\\Added.ttf";
  ASSERT_TRUE(CopyFileW((LPCWSTR)kMono, (LPCWSTR)kKept, FALSE));
  struct Row {
    const char16_t *remove;  // a file deleted before the realisation, or null
    const char16_t *from;    // copied to `to` before it, or null
    const char16_t *to;
    const char16_t *family;  // of the face realised for "DejaVu Sans Mono"
  };
  const Row rows[] = {
      {nullptr, nullptr, nullptr, u"DejaVu Sans Mono"},
      {nullptr, nullptr, nullptr, u"DejaVu Sans Mono"},  // nothing changed
      {kMono, nullptr, nullptr, u"DejaVu Sans"},
      {nullptr, nullptr, nullptr, u"DejaVu Sans"},
      {nullptr, kKept, kAdded, u"DejaVu Sans Mono"},
      {nullptr, nullptr, nullptr, u"DejaVu Sans Mono"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    if (rows[i].remove) {
      ASSERT_TRUE(DeleteFileW((LPCWSTR)rows[i].remove)) << "row " << i;
    }
    if (rows[i].from) {
      ASSERT_TRUE(CopyFileW((LPCWSTR)rows[i].from, (LPCWSTR)rows[i].to, FALSE)) << "row " << i;
    }
    LOGFONTW lf = Logical(-20, u"DejaVu Sans Mono");
    FONTOBJ *fo = ZeptEngCreateFont(&lf);
    ASSERT_NE(fo, nullptr) << "row " << i;
    IFIMETRICS *ifi = FONTOBJ_pifi(fo);
    ASSERT_NE(ifi, nullptr) << "row " << i;
    EXPECT_EQ(Name(ifi, ifi->dpwszFamilyName), rows[i].family) << "row " << i;
    ZeptEngDeleteFont(fo);
  }
}

TEST_F(EngText, NoFontsNoFont) {
  // A machine whose Fonts folder is empty realises no font.
  std::string folder = machine->HostPath(u"C:\\Windows\\Fonts");
  ASSERT_FALSE(folder.empty());
  for (const char16_t *f : {u"C:\\Windows\\Fonts\\DejaVuSans.ttf", u"C:\\Windows\\Fonts\\DejaVuSansMono.ttf"})
    ASSERT_TRUE(DeleteFileW((LPCWSTR)f)) << zepttest::Narrow(f);
  LOGFONTW lf = Logical(-12, u"DejaVu Sans");
  SetLastError(0xdeadbeef);
  EXPECT_EQ(ZeptEngCreateFont(&lf), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
}

}  // namespace

}  // namespace test_eng_text
