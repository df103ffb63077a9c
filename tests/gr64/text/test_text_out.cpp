// DrvTextOut on the outline path: the font select and the characters as one string record at a
// fixed pitch or along one baseline, one code record per glyph for rotated text and advances past
// 16 bits, outlines for embedded-only faces, the opaque and extra boxes, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gr64/lib/records/records.h"
#include "tests/gr64/text/text_test_support.h"

namespace test_text_out {

namespace {

using texttest::Bytes;
using texttest::HexAround;
using texttest::I16;
using texttest::I32;
using texttest::Opcodes;
using texttest::Record;
using texttest::Split;
using texttest::U16;
using texttest::U32;

// DejaVu Sans and DejaVu Sans Mono at an em of 20 pixels: ascent 1901 and descent 483 of 2048
// units round to 19 and 5, so the internal leading is 4.
constexpr LONG kAscent = 19;
constexpr LONG kEm = 20;

// Builds the expected 0x50 record: 24 fixed bytes, then the face name padded with zeros. The
// weight is 400 and both size words are the em, so it fits only the upright fonts of normal weight
// made here.
Bytes FontRecord(int flags, int angle, const std::string &face, int pitchFamily) {
  Bytes b;
  const DWORD n = DWORD(face.size() + 1) & ~1u;  // pairs up to the first zero pair
  // One byte past the fixed 24 is reserved for a terminator, then the length is rounded up to
  // four. The 16 characters of "DejaVu Sans Mono" give (25 + 16 + 3) & ~3 = 44, with 4 zeros after
  // the name.
  const DWORD length = (25 + n + 3) & ~3u;
  b.b({0x50, 0, 0, pitchFamily}).w(flags).w(400).w(angle).w(kEm).w(kEm).w(length).d(0).w(4).w(0x1F);
  for (char c : face) b.b({c});
  return b.zeros(length - 24 - face.size());
}

class TextOutTest : public texttest::TextTest {};

TEST_F(TextOutTest, FixedPitchLineIsOneStringRecord) {
  FONTOBJ *f = Font(u"DejaVu Sans Mono", -kEm);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"Hello", 100, 200);
  ASSERT_NE(nullptr, s);
  // A non-zero ulCharInc marks a string with one constant advance. Without it the record would
  // carry an advance per glyph and the layout expected below would not apply.
  ASSERT_NE(0u, s->ulCharInc);
  Prime(f);
  ASSERT_TRUE(Text(s, f));
  const RECTL &box = s->rclBkGround;
  // The text starts at the top left of the background box. After the 32 bytes up to the start
  // point come the count, a zero word, the single increment and five codes: 32 + 6 + 10 = 48.
  const Bytes want = FontRecord(0x0008, 0, "DejaVu Sans Mono", FONTOBJ_pifi(f)->jWinPitchAndFamily)
                         .add(Bytes().b({0x52, 0, 0, 0}).d(48).rect(box).d(DWORD(box.left)).d(DWORD(box.top)).w(5)
                                  .w(0).w(s->ulCharInc).w('H').w('e').w('l').w('l').w('o'));
  const std::vector<BYTE> got = Written();
  EXPECT_EQ(got, want.v) << HexAround(got, want.v);
  // The same font again on the page: the string alone.
  ASSERT_TRUE(Text(s, f));
  EXPECT_EQ(Opcodes(Split(Written())), "52");
}

TEST_F(TextOutTest, ProportionalLineCarriesEveryAdvance) {
  FONTOBJ *f = Font(u"DejaVu Sans", -kEm);
  ASSERT_NE(nullptr, f);
  struct Row {
    const char *what;
    std::vector<LONG> dx;  // empty: the font's own advances
    const char *opcodes;
  };
  // Advances travel as signed 16-bit words. 32767 still fits one string record, while 32768 and
  // -40000 do not, and the call falls back to a 0x51 record with an absolute position for each
  // glyph.
  const Row kRows[] = {
      {"the font's advances", {}, "52"},
      {"advances given by the caller", {40, -7, 12}, "52"},
      {"the largest advance that fits", {32767, 1, 1}, "52"},
      {"an advance past 16 bits: glyph by glyph", {32768, 1, 1}, "51 51 51"},
      {"backwards past 16 bits", {-40000, 1, 1}, "51 51 51"},
  };
  Prime(f);
  // Puts the font on the page, and the Written() after it takes those bytes away, so the rows
  // below see no font record.
  Text(String(f, u"x", 0, 0), f);  // the font in force
  Written();
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    STROBJ *s = String(f, u"AVA", 100, 200, r.dx.empty() ? nullptr : r.dx.data());
    ASSERT_NE(nullptr, s) << "row " << i;
    ASSERT_TRUE(Text(s, f)) << "row " << i;
    const std::vector<Record> records = Split(Written());
    ASSERT_EQ(Opcodes(records), r.opcodes) << "row " << i << " " << r.what;
    if (records.size() == 1) {
      const RECTL &box = s->rclBkGround;
      const GLYPHPOS *p = s->pgp;
      // Bit 0x80 announces one advance per glyph. Each is the distance to the next glyph, so the
      // last is 0: the row 40, -7, 12 goes out as 40, -7, 0. The start is the first glyph's
      // baseline point raised by the ascent to the cell top.
      const Bytes want = Bytes().b({0x52, 0, 0x80, 0}).d(48).rect(box).d(DWORD(p[0].ptl.x))
                             .d(DWORD(p[0].ptl.y - kAscent)).w(3).w(0).w(DWORD(p[1].ptl.x - p[0].ptl.x))
                             .w(DWORD(p[2].ptl.x - p[1].ptl.x)).w(0).w('A').w('V').w('A');
      EXPECT_EQ(records[0].bytes, want.v) << "row " << i << " " << HexAround(records[0].bytes, want.v);
    } else {
      for (size_t k = 0; k < records.size(); k++) {
        const std::vector<BYTE> &g = records[k].bytes;
        const LONG x = s->pgp[k].ptl.x, top = s->pgp[k].ptl.y - kAscent;
        // A code record is 36 bytes: 4 of header, 4 of length, 16 of box, 8 of position, the code
        // and a zero word. The box is a square of one em from the cell top, whatever the glyph's
        // own width.
        const Bytes want = Bytes().b({0x51, 0, 0, 0}).d(36).rect({x, top, x + kEm, top + kEm}).d(DWORD(x))
                               .d(DWORD(top)).w(k == 1 ? 'V' : 'A').w(0);
        EXPECT_EQ(g, want.v) << "row " << i << " glyph " << k << " " << HexAround(g, want.v);
      }
    }
  }
}

TEST_F(TextOutTest, RotatedTextPlacesEachCellTop) {
  struct Row {
    LONG escapement;
    int angle;
    LONG dx, dy;  // the cell top from the glyph position: the ascent along the text's up direction
    int vertical;
  };
  // Escapements are in tenths of a degree and the record's angle in whole degrees. The ascent is
  // scaled by sine and cosine as a magnitude and negated afterwards: 19 × 8192 >> 14 is 9, so dx
  // is -9, where shifting the negative product would give -10.
  const Row kRows[] = {
      {900, 90, -kAscent, 0, 0x80},
      {300, 30, -9, -16, 0},        // 19 × 8192 >> 14 and 19 × 14189 >> 14
      {1800, 180, 0, kAscent, 0},
      {2700, 270, kAscent, 0, 0x80},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    FONTOBJ *f = Font(u"DejaVu Sans", -kEm, r.escapement);
    ASSERT_NE(nullptr, f) << "row " << i;
    STROBJ *s = String(f, u"Ab", 300, 400);
    ASSERT_NE(nullptr, s) << "row " << i;
    Prime(f);
    ASSERT_TRUE(Text(s, f)) << "row " << i;
    const std::vector<Record> records = Split(Written());
    ASSERT_EQ(Opcodes(records), "50 51 51") << "row " << i;
    const std::vector<BYTE> &font = records[0].bytes;
    EXPECT_EQ(U16(font, 8), DWORD(r.angle)) << "row " << i;
    // The 0x80 flag is expected at 90 and 270 degrees only, on top of the 0x0008 that upright text
    // carries too.
    EXPECT_EQ(U16(font, 4), DWORD(0x0008 | r.vertical)) << "row " << i;
    for (size_t k = 0; k < 2; k++) {
      const LONG x = s->pgp[k].ptl.x + r.dx, y = s->pgp[k].ptl.y + r.dy;
      const Bytes want =
          Bytes().b({0x51, 0, 0, 0}).d(36).rect({x, y, x + kEm, y + kEm}).d(DWORD(x)).d(DWORD(y)).w(k ? 'b' : 'A').w(0);
      EXPECT_EQ(records[k + 1].bytes, want.v) << "row " << i << " glyph " << k << " "
                                              << HexAround(records[k + 1].bytes, want.v);
    }
  }
}

TEST_F(TextOutTest, OutlinesSkipGlyphsWithoutPoints) {
  FONTOBJ *f = Font(u"DejaVu Sans", -kEm);
  ASSERT_NE(nullptr, f);
  STROBJ *unicode = String(f, u"H H", 50, 60);
  ASSERT_NE(nullptr, unicode);
  // The same glyphs by index: outlines (font kind 4, glyph mode 3).
  std::u16string indices;
  // The first string serves only to learn the glyph handles. Sent again as indices, with the last
  // argument TRUE, they have no character codes for the printer's font and go out as outlines.
  for (ULONG k = 0; k < 3; k++) indices += char16_t(unicode->pgp[k].hg);
  STROBJ *s = String(f, indices, 50, 60, nullptr, TRUE);
  ASSERT_NE(nullptr, s);
  Prime(f);
  ASSERT_TRUE(Text(s, f));
  const std::vector<Record> records = Split(Written());
  ASSERT_EQ(Opcodes(records), "50 51 51") << "the space has no outline";
  EXPECT_EQ(U16(records[0].bytes, 4), 0x2210u);
  for (size_t r = 1; r < 3; r++) {
    // The space is skipped, so record 1 belongs to glyph 0 and record 2 to glyph 2.
    const ULONG k = r == 1 ? 0 : 2;
    const std::vector<BYTE> &g = records[r].bytes;
    GLYPHDATA *data = nullptr;
    HGLYPH hg = s->pgp[k].hg;
    ASSERT_EQ(1u, FONTOBJ_cGetGlyphs(f, FO_PATHOBJ, 1, &hg, reinterpret_cast<PVOID *>(&data)));
    RECTFX bounds;
    PATHOBJ_vGetBounds(data->gdf.ppo, &bounds);
    // Bounds are in 28.4 fixed point, and the shift by 4 rounds down to whole pixels: a yTop of
    // -233 is -14.56 pixels and gives -15.
    const LONG x = s->pgp[k].ptl.x + (bounds.xLeft >> 4), y = s->pgp[k].ptl.y + (bounds.yTop >> 4);
    EXPECT_EQ(g[2], 1) << "record " << r << ": the outline form";
    EXPECT_EQ(I32(g, 8), x) << "record " << r;
    EXPECT_EQ(I32(g, 12), y) << "record " << r;
    // The width is shifted as one difference, not edge by edge. With xLeft 31 and xRight 65 it is
    // 34 >> 4 = 2, while the edges taken apart would give 4 - 1 = 3.
    EXPECT_EQ(I32(g, 16), x + ((bounds.xRight - bounds.xLeft) >> 4)) << "record " << r;
    EXPECT_EQ(I32(g, 20), y + ((bounds.yBottom - bounds.yTop) >> 4)) << "record " << r;
    EXPECT_EQ(I32(g, 24), x) << "record " << r;
    EXPECT_EQ(I32(g, 28), y) << "record " << r;
    EXPECT_EQ(U16(g, 32), DWORD(hg)) << "record " << r;
    // The outline form has 36 bytes and a 4-byte word count before the path, so a length above 40
    // means that path words are present.
    EXPECT_GT(U32(g, 4), 40u) << "record " << r << ": a path follows";
    EXPECT_GT(U32(g, 36), 0u) << "record " << r << ": its word count";
  }
}

TEST_F(TextOutTest, OpaqueAndExtraBoxes) {
  FONTOBJ *f = Font(u"DejaVu Sans Mono", -kEm);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"ab", 10, 40);
  STROBJ *empty = String(f, u"", 10, 40);
  ASSERT_NE(nullptr, s);
  RECTL opaque = {5, 6, 70, 50};
  RECTL flat = {5, 6, 5, 50};
  // The third box has no area and ends the list, so the fourth must never be drawn: a row with
  // these boxes counts two 0x10 records for them.
  RECTL extra[] = {{1, 2, 3, 4}, {7, 8, 9, 10}, {0, 0, 0, 0}, {11, 12, 13, 14}};
  struct Row {
    const char *what;
    STROBJ *string;
    RECTL *opaque;
    RECTL *extra;
    const char *opcodes;
  };
  // The rows share one page and must stay in this order. The first selects the paint and the font,
  // which is why the later ones expect neither the pattern nor a 0x50 record, and only colour
  // changes around the white box.
  const Row kRows[] = {
      {"the solid pattern and the opaque box in white (a solid brush: transparent), then the text paint and the text",
       s, &opaque, nullptr, "40 30 32 31 10 30 50 52"},
      {"an empty string: the boxes alone", empty, &opaque, extra, "30 10 30 10 10"},
      {"an opaque box without area is left out", s, &flat, nullptr, "52"},
      {"the extra boxes end at the first without area", s, nullptr, extra, "52 10 10"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    ASSERT_TRUE(Text(kRows[i].string, f, kRows[i].opaque, kRows[i].extra)) << "row " << i;
    const std::vector<Record> records = Split(Written());
    EXPECT_EQ(Opcodes(records), kRows[i].opcodes) << "row " << i << " " << kRows[i].what;
    for (const Record &r : records)
      if (r.opcode == 0x10) {
        EXPECT_EQ(r.bytes[2], 1) << "row " << i << ": an opaque box";
        EXPECT_EQ(r.bytes.size(), 40u) << "row " << i;
      }
  }
  // After a hatch fill the opaque box is filled solid white again, not with the hatch; the text
  // in black.
  struct {
    DeviceBrush brush;
    BYTE tile[128];
  } hatch = {};
  hatch.brush = {BRUSH_PATTERN_1BPP, 0, 0, 0x000000, 0xFFFFFF, 1, 32, 0};
  // Selecting the hatch replaces the solid pattern in force. The next call therefore has to begin
  // with a 0x40 record, which the rows above could leave out.
  ASSERT_TRUE(DrawSelectBrush(pdev, &hatch.brush));
  Written();
  ASSERT_TRUE(Text(s, f, &opaque));
  const std::vector<Record> records = Split(Written());
  ASSERT_EQ(Opcodes(records), "40 30 10 30 52");
  EXPECT_EQ(records[0].bytes, drawtest::SolidPattern().v);
  EXPECT_EQ(records[1].bytes, drawtest::Colour(0xFFFFFF, nullptr, 0x40).v) << "the text usage";
  EXPECT_EQ(records[2].bytes, drawtest::OpaqueBox(opaque).v);
}

TEST_F(TextOutTest, RefusalsAndFailures) {
  FONTOBJ *f = Font(u"DejaVu Sans Mono", -kEm);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"abcdef", 10, 40);
  ASSERT_NE(nullptr, s);
  BRUSHOBJ black = {0, nullptr, 0};
  Prime(f);

  struct Row {
    const char *what;
    SURFOBJ *surface;
    STROBJ *string;
    FONTOBJ *font;
    BRUSHOBJ *fore;
    BOOL result;
    DWORD error;  // 0: left alone
  };
  SURFOBJ badPdev = device;
  // The surface is a copy of the real one with only its dhpdev replaced, so the refusal can come
  // from nothing but the handle.
  badPdev.dhpdev = reinterpret_cast<DHPDEV>(ULONG_PTR(0x1234));
  FONTOBJ plainFont = {};
  const Row kRows[] = {
      {"no surface", nullptr, s, f, &black, FALSE, ERROR_INVALID_PARAMETER},
      {"no string", &device, nullptr, f, &black, FALSE, ERROR_INVALID_PARAMETER},
      {"no font", &device, s, nullptr, &black, FALSE, ERROR_INVALID_PARAMETER},
      {"not a Pdev", &badPdev, s, f, &black, FALSE, ERROR_INVALID_PARAMETER},
      {"a font without metrics", &device, s, &plainFont, &black, FALSE, ERROR_INVALID_PARAMETER},
      // 5
      {"no foreground brush", &device, s, f, nullptr, FALSE, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    // A marker value tells an error that was set from one left alone. The row without a foreground
    // brush fails but must leave 0xDEADBEEF in place.
    SetLastError(0xDEADBEEF);
    // DrvTextOut is called directly because the rows replace the surface and the foreground brush.
    // A refusal must come before the first byte, hence the check that nothing was written.
    EXPECT_EQ(DrvTextOut(r.surface, r.string, r.font, nullptr, nullptr, nullptr, r.fore, nullptr, nullptr, 0x0D0D),
              r.result) << "row " << i << " " << r.what;
    EXPECT_EQ(GetLastError(), r.error ? r.error : 0xDEADBEEF) << "row " << i << " " << r.what;
    EXPECT_TRUE(Written().empty()) << "row " << i << " " << r.what;
  }

  // Drawing suppressed: TRUE without a byte. A failed write earlier: FALSE.
  pdev->settings.drawNothing = 1;
  EXPECT_TRUE(Text(s, f));
  pdev->settings.drawNothing = 0;
  // The flag is set by hand to stand for a write that failed before, and cleared again so that the
  // calls below can write.
  pdev->flags |= PDEV_WRITE_FAILED;
  EXPECT_FALSE(Text(s, f));
  pdev->flags &= ~DWORD(PDEV_WRITE_FAILED);
  EXPECT_TRUE(Written().empty());

  // A write failing mid-string fails the call: the font select fits, the glyphs do not all.
  const LONG dx[] = {50000, 1, 1, 1, 1, 1};  // glyph by glyph
  STROBJ *apart = String(f, u"abcdef", 10, 40, dx);
  ASSERT_NE(nullptr, apart);
  // The refusals wrote no font record, so this call begins with one: 44 bytes for this face, then
  // 36 for each glyph. The room of 152 bytes ends exactly after the third of six glyphs.
  Starve(44 + 36 * 3);
  EXPECT_FALSE(Text(apart, f));
  Feed();
  // What was written before the failure stays, and it consists of whole records.
  const std::vector<Record> records = Split(Written());
  EXPECT_EQ(Opcodes(records), "50 51 51 51");
}

TEST_F(TextOutTest, PageStartSelectsTheFontAgain) {
  FONTOBJ *f = Font(u"DejaVu Sans Mono", -kEm);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"ab", 10, 40);
  ASSERT_NE(nullptr, s);
  Prime(f);
  ASSERT_TRUE(Text(s, f));
  EXPECT_EQ(Opcodes(Split(Written())), "50 52");
  // The memo has to be seen valid first, otherwise the check after DrvStartPage would pass even if
  // that call changed nothing.
  ASSERT_TRUE(pdev->fontMemo.valid);
  ASSERT_TRUE(DrvStartPage(&device));
  EXPECT_FALSE(pdev->fontMemo.valid);
}

TEST_F(TextOutTest, PatternBrushUnderTheText) {
  FONTOBJ *f = Font(u"DejaVu Sans Mono", -kEm);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"ab", 10, 40);
  ASSERT_NE(nullptr, s);
  // An engine brush holding a realised one-bit pattern, as after DrvRealizeBrush.
  struct {
    DeviceBrush brush;
    BYTE tile[128];
  } pattern = {};
  pattern.brush = {BRUSH_PATTERN_1BPP, 0, 0, 0x112233, 0x445566, 1, 32, 0};
  BRUSHOBJ *patterned = ZeptEngCreateBrush(&device, 0, nullptr, HS_CROSS, 0, 0xFFFFFF, nullptr);
  ASSERT_NE(nullptr, patterned);
  // The realised pattern is hung on the engine's brush by hand. It lives on the stack, so the
  // pointer is taken back before the brush is deleted.
  patterned->pvRbrush = &pattern.brush;
  BRUSHOBJ black = {0, nullptr, 0};
  RECTL opaque = {5, 6, 70, 50};
  Prime(f);
  ASSERT_TRUE(DrvTextOut(&device, s, f, nullptr, nullptr, &opaque, &black, patterned, nullptr, 0x0D0D));
  const std::vector<Record> records = Split(Written());
  // The box is filled with the opaque brush's pattern, the text with the solid foreground.
  ASSERT_EQ(Opcodes(records), "40 30 32 10 40 30 32 50 52");
  const DWORD back = 0x445566;
  EXPECT_EQ(records[1].bytes, drawtest::Colour(0x112233, &back, 0x40).v) << "the pattern's colours, opaque";
  EXPECT_EQ(records[2].bytes, drawtest::Short(0x32, 2).v);
  // Record 4 is the second 0x40, written after the box at index 3.
  EXPECT_EQ(records[4].bytes, drawtest::SolidPattern().v);
  patterned->pvRbrush = nullptr;
  ZeptEngDeleteBrush(patterned);
}

}  // namespace

}  // namespace test_text_out
