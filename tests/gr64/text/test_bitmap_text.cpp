// DrvTextOut on the glyph-bitmap path: glyph bits downloaded once a page and strings of codes
// after, one record per glyph for rotated, mirrored and "EUDC" text, glyphs without bits, raw
// rows when compression gains nothing, and failures mid-string.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gr64/lib/records/records.h"
#include "tests/gr64/text/text_test_support.h"

namespace test_bitmap_text {

namespace {

using texttest::Bytes;
using texttest::HexAround;
using texttest::I16;
using texttest::I32;
using texttest::Opcodes;
using texttest::Record;
using texttest::RowsOf;
using texttest::Split;
using texttest::U16;
using texttest::U32;

class BitmapTextTest : public texttest::TextTest {
 protected:
  void SetUp() override {
    texttest::TextTest::SetUp();
    pdev->settings.textAsBitmap = 1;
  }
  // The glyph of a cached-glyph record 0x54 against the engine's bits.
  void ExpectCached(const Record &r, FONTOBJ *f, HGLYPH hg, WORD code, const std::string &where) {
    const GLYPHBITS *bits = Bits(f, hg);
    ASSERT_TRUE(HasBits(bits)) << where;
    const std::vector<BYTE> &b = r.bytes;
    ASSERT_EQ(r.opcode, 0x54) << where;
    EXPECT_EQ(b[2], 8) << where;
    EXPECT_EQ(U32(b, 12), DWORD(bits->sizlBitmap.cx)) << where;
    EXPECT_EQ(U32(b, 16), DWORD(bits->sizlBitmap.cy)) << where;
    EXPECT_EQ(U16(b, 24), code) << where;
    const DWORD length = U32(b, 8);
    ASSERT_LE(28 + length, b.size()) << where;
    EXPECT_EQ(b.size(), 28 + ((length + 3) & ~3u)) << where;
    std::vector<BYTE> rows;
    ASSERT_TRUE(RowsOf(std::vector<BYTE>(b.begin() + 28, b.begin() + 28 + length), b[26],
                       texttest::BitsRows(bits).size(), rows)) << where;
    EXPECT_EQ(rows, texttest::BitsRows(bits)) << where;
  }
  // A glyph-bitmap record 0x53/0x57 of glyph k of `s`, with its data when `held` is false.
  void ExpectBitmap(const Record &r, BYTE opcode, bool held, FONTOBJ *f, STROBJ *s, ULONG k, POINTL cell,
                    const std::string &where) {
    const GLYPHBITS *bits = Bits(f, s->pgp[k].hg);
    ASSERT_TRUE(HasBits(bits)) << where;
    const std::vector<BYTE> &b = r.bytes;
    ASSERT_EQ(r.opcode, opcode) << where;
    const LONG x = s->pgp[k].ptl.x + bits->ptlOrigin.x, y = s->pgp[k].ptl.y + bits->ptlOrigin.y;
    EXPECT_EQ(b[2], held ? 0x48 : 0x08) << where;
    EXPECT_EQ(I32(b, 8), x) << where;
    EXPECT_EQ(I32(b, 12), y) << where;
    EXPECT_EQ(I32(b, 16), x + bits->sizlBitmap.cx) << where;
    EXPECT_EQ(I32(b, 20), y + bits->sizlBitmap.cy) << where;
    EXPECT_EQ(I32(b, 24), cell.x) << where;
    EXPECT_EQ(I32(b, 28), cell.y) << where;
    EXPECT_EQ(U32(b, 32), held ? 0u : 64u) << where;
    EXPECT_EQ(I32(b, 36), x) << where;
    EXPECT_EQ(I32(b, 40), y) << where;
    EXPECT_EQ(U32(b, 44), DWORD(bits->sizlBitmap.cx)) << where;
    EXPECT_EQ(U32(b, 48), DWORD(bits->sizlBitmap.cy)) << where;
    EXPECT_EQ(U16(b, 60), DWORD(s->pwszOrg[k])) << where;
    const DWORD length = U32(b, 52);
    if (held) {
      EXPECT_EQ(length, 0u) << where;
      EXPECT_EQ(b.size(), 64u) << where;
      return;
    }
    EXPECT_EQ(b.size(), 64 + ((length + 3) & ~3u)) << where;
    std::vector<BYTE> rows;
    ASSERT_TRUE(RowsOf(std::vector<BYTE>(b.begin() + 64, b.begin() + 64 + length), b[62],
                       texttest::BitsRows(bits).size(), rows)) << where;
    EXPECT_EQ(rows, texttest::BitsRows(bits)) << where;
  }
  // The cached-glyph string of `s`: the first glyph with bits at the start, steps between the
  // bitmaps' corners, (0, 0) for glyphs without bits.
  Bytes CachedString(FONTOBJ *f, STROBJ *s) {
    std::vector<BYTE> entries;
    POINTL start = {s->rclBkGround.left, s->rclBkGround.top}, previous = start;
    Bytes e;
    for (ULONG k = 0; k < s->cGlyphs; k++) {
      const GLYPHBITS *bits = Bits(f, s->pgp[k].hg);
      LONG dx = 0, dy = 0;
      if (HasBits(bits)) {
        const POINTL p = {s->pgp[k].ptl.x + bits->ptlOrigin.x, s->pgp[k].ptl.y + bits->ptlOrigin.y};
        if (k == 0) start = p;
        else dx = p.x - previous.x, dy = p.y - previous.y;
        previous = p;
      }
      e.w(DWORD(dx)).w(DWORD(dy)).w(s->pwszOrg[k]);
    }
    const DWORD length = 36 + ((6 * s->cGlyphs + 3) & ~3u);
    e.zeros(length - 36 - 6 * s->cGlyphs);
    return Bytes().b({0x55, 0, 8, 0}).d(length).rect(s->rclBkGround).d(DWORD(start.x)).d(DWORD(start.y))
        .w(s->cGlyphs).w(0).add(e);
  }
  // What a page end and the next page start do to the text state.
  void NextPage() {
    GlyphCacheFlush(pdev);
    pdev->fontMemo.valid = 0;
  }
};

TEST_F(BitmapTextTest, RepeatedStringSendsItsGlyphsOncePerPage) {
  FONTOBJ *f = Font(u"DejaVu Sans", -24);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"abca", 100, 200);
  ASSERT_NE(nullptr, s);
  Prime(f);
  for (int page = 0; page < 2; page++) {
    const std::string where = "page " + std::to_string(page);
    ASSERT_TRUE(Text(s, f)) << where;
    std::vector<Record> records = Split(Written());
    ASSERT_EQ(Opcodes(records), "56 54 54 54 55") << where;
    EXPECT_EQ(U16(records[0].bytes, 4), 0x2000u) << where;
    for (ULONG k = 0; k < 3; k++) ExpectCached(records[1 + k], f, s->pgp[k].hg, s->pwszOrg[k], where);
    const Bytes string = CachedString(f, s);
    EXPECT_EQ(records[4].bytes, string.v) << where << " " << HexAround(records[4].bytes, string.v);
    // Again on the page: the string alone.
    ASSERT_TRUE(Text(s, f)) << where;
    records = Split(Written());
    ASSERT_EQ(Opcodes(records), "55") << where;
    EXPECT_EQ(records[0].bytes, string.v) << where;
    NextPage();
  }
}

TEST_F(BitmapTextTest, GlyphsWithoutBitsTakeAnEmptyStep) {
  FONTOBJ *f = Font(u"DejaVu Sans", -25);
  ASSERT_NE(nullptr, f);
  struct Row {
    std::u16string text;
    const char *opcodes;
  };
  const Row kRows[] = {
      {u"a b", "56 54 54 55"},
      {u" ac", "54 55"},   // a first glyph without bits starts at the box; "a" is held
      {u"   ", "55"},
  };
  // GDI gives the space no bits.
  STROBJ *space = String(f, u" ", 0, 0);
  ASSERT_NE(nullptr, space);
  GLYPHDATA *data = nullptr;
  HGLYPH hg = space->pgp[0].hg;
  ASSERT_EQ(1u, FONTOBJ_cGetGlyphs(f, FO_GLYPHBITS, 1, &hg, reinterpret_cast<PVOID *>(&data)));
  GLYPHBITS *const spaceBits = data->gdf.pgb;
  data->gdf.pgb = nullptr;
  Prime(f);
  for (size_t i = 0; i < std::size(kRows); i++) {
    STROBJ *s = String(f, kRows[i].text, 40, 90);
    ASSERT_NE(nullptr, s) << "row " << i;
    ASSERT_TRUE(Text(s, f)) << "row " << i;
    const std::vector<Record> records = Split(Written());
    ASSERT_EQ(Opcodes(records), kRows[i].opcodes) << "row " << i;
    const Bytes string = CachedString(f, s);
    EXPECT_EQ(records.back().bytes, string.v) << "row " << i << " " << HexAround(records.back().bytes, string.v);
  }
  data->gdf.pgb = spaceBits;
}

TEST_F(BitmapTextTest, RotatedTextSendsOneRecordPerGlyph) {
  FONTOBJ *f = Font(u"DejaVu Sans", -26, 900);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"ABA", 300, 500);
  ASSERT_NE(nullptr, s);
  const LONG ascent = (1901 * 26 + 1024) / 2048;  // 24
  Prime(f);
  ASSERT_TRUE(Text(s, f));
  std::vector<Record> records = Split(Written());
  ASSERT_EQ(Opcodes(records), "56 53 53 53");
  const bool kHeld[] = {false, false, true};  // the second A: the printer holds it
  for (ULONG k = 0; k < 3; k++) {
    const POINTL cell = {s->pgp[k].ptl.x - ascent, s->pgp[k].ptl.y};
    ExpectBitmap(records[1 + k], 0x53, kHeld[k], f, s, k, cell, "glyph " + std::to_string(k));
  }
  // The whole string again: every glyph held.
  ASSERT_TRUE(Text(s, f));
  records = Split(Written());
  ASSERT_EQ(Opcodes(records), "53 53 53");
  for (ULONG k = 0; k < 3; k++) EXPECT_EQ(records[k].bytes[2], 0x48) << "glyph " << k;
}

TEST_F(BitmapTextTest, MirroredAndEudcTextBypassTheCache) {
  FONTOBJ *f = Font(u"DejaVu Sans", -27);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"xyx", 60, 70);
  ASSERT_NE(nullptr, s);
  XFORML upright = {}, mirrored = {};
  ASSERT_NE(DDI_ERROR, XFORMOBJ_iGetXform(FONTOBJ_pxoGetXform(f), &upright));
  mirrored = upright;
  mirrored.eM22 = -mirrored.eM22;
  struct Row {
    const char *what;
    const XFORML *xform;
    const char *family, *face;
  };
  const Row kRows[] = {
      {"a mirrored transform", &mirrored, "DejaVu Sans", "DejaVu Sans"},
      {"a family named EUDC", &upright, "EUDC", "DejaVu Sans"},
      {"a face named EUDC", &upright, "DejaVu Sans", "EUDC"},
  };
  const EmSize em = {27, 27};
  for (size_t i = 0; i < std::size(kRows); i++) {
    FontSelectInfo info = {};
    info.glyphMode = 2;
    strcpy(reinterpret_cast<char *>(info.family), kRows[i].family);
    strcpy(reinterpret_cast<char *>(info.face), kRows[i].face);
    ASSERT_TRUE(TextBitmapGlyphsOut(pdev, f, s, &em, 25, kRows[i].xform, &info)) << "row " << i;
    const std::vector<Record> records = Split(Written());
    ASSERT_EQ(Opcodes(records), "57 57 57") << "row " << i << " " << kRows[i].what;
    for (ULONG k = 0; k < 3; k++)
      ExpectBitmap(records[k], 0x57, false, f, s, k, {s->pgp[k].ptl.x, s->pgp[k].ptl.y - 25},
                   "row " + std::to_string(i) + " glyph " + std::to_string(k));
    EXPECT_EQ(nullptr, pdev->glyphs.chunks) << "row " << i << ": the cache stays empty";
  }
}

TEST_F(BitmapTextTest, RowsGoRawWhenCompressionGainsNothing) {
  FONTOBJ *f = Font(u"DejaVu Sans", -28);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"MW", 10, 100);
  ASSERT_NE(nullptr, s);
  // The engine's bits of M made incompressible (no byte equal to its neighbour, none zero), and
  // of W all zero: both go out as raw rows.
  GLYPHBITS *m = Bits(f, s->pgp[0].hg), *w = Bits(f, s->pgp[1].hg);
  ASSERT_TRUE(HasBits(m) && HasBits(w));
  std::vector<BYTE> rows = texttest::BitsRows(m);
  for (size_t k = 0; k < rows.size(); k++) m->aj[k] = BYTE(1 + k % 250);
  memset(w->aj, 0, texttest::BitsRows(w).size());
  Prime(f);
  ASSERT_TRUE(Text(s, f));
  const std::vector<Record> records = Split(Written());
  ASSERT_EQ(Opcodes(records), "56 54 54 55");
  for (size_t r = 1; r <= 2; r++) {
    const GLYPHBITS *bits = r == 1 ? m : w;
    const size_t size = texttest::BitsRows(bits).size();
    EXPECT_EQ(records[r].bytes[26], 0) << "record " << r << ": raw";
    EXPECT_EQ(U32(records[r].bytes, 8), size) << "record " << r;
    EXPECT_EQ(records[r].bytes.size(), 28 + ((size + 3) & ~size_t(3))) << "record " << r;
    EXPECT_EQ(std::vector<BYTE>(records[r].bytes.begin() + 28, records[r].bytes.begin() + 28 + size),
              texttest::BitsRows(bits)) << "record " << r;
  }
}

TEST_F(BitmapTextTest, FailuresMidString) {
  FONTOBJ *f = Font(u"DejaVu Sans", -29);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"abcd", 10, 100);
  ASSERT_NE(nullptr, s);
  Prime(f);
  ASSERT_TRUE(Text(String(f, u"a", 0, 0), f));  // the font and "a" on the page
  Written();
  const WORD generation = pdev->glyphs.generation;
  auto held = [&](WCHAR c) {
    const WORD g = pdev->glyphs.generation;
    return GlyphCacheLookup(pdev, GlyphCacheSlot(f->iUniq, g, c), f->iUniq, g, c, 2) != FALSE;
  };
  // Room for the bits of "b" only: the download fails, the cache is flushed, and the glyphs one
  // by one without it do not fit either. The call fails; nothing half-sent stays in the cache.
  const GLYPHBITS *b = Bits(f, s->pgp[1].hg);
  ASSERT_TRUE(HasBits(b));
  Starve(28 + DWORD((texttest::BitsRows(b).size() + 3) & ~size_t(3)));
  EXPECT_FALSE(Text(s, f));
  Feed();
  const std::vector<Record> records = Split(Written());
  EXPECT_EQ(Opcodes(records).substr(0, 2), "54");
  EXPECT_EQ(pdev->glyphs.generation, WORD(generation + 1)) << "flushed";
  EXPECT_FALSE(held('a'));
  EXPECT_FALSE(held('c'));
  EXPECT_FALSE(held('d'));
  // With room again the string goes out whole.
  ASSERT_TRUE(Text(s, f));
  EXPECT_EQ(Opcodes(Split(Written())), "54 54 54 54 55");
  for (WCHAR c : {u'a', u'b', u'c', u'd'}) EXPECT_TRUE(held(c)) << char(c);
}

TEST_F(BitmapTextTest, StringsPastSixteenBitsGoGlyphByGlyph) {
  FONTOBJ *f = Font(u"DejaVu Sans", -30);
  ASSERT_NE(nullptr, f);
  STROBJ *one = String(f, u"i", 0, 50);
  ASSERT_NE(nullptr, one);
  const GLYPHBITS *bits = Bits(f, one->pgp[0].hg);
  ASSERT_TRUE(HasBits(bits));
  // A string object of 65537 "i"s with every position given. Megabytes of records: the stream
  // flushes on the way, so what it still holds is the end of the string.
  const ULONG count = 65537;
  std::vector<GLYPHPOS> positions(count);
  std::u16string text(count, u'i');
  for (ULONG k = 0; k < count; k++) positions[k] = {one->pgp[0].hg, one->pgp[0].pgdf, {LONG(k * 3), 50}};
  STROBJ huge = *one;
  huge.cGlyphs = count;
  huge.flAccel = SO_HORIZONTAL;
  huge.pgp = positions.data();
  huge.pwszOrg = reinterpret_cast<LPWSTR>(text.data());
  struct Row {
    DWORD textAsBitmap;
    BYTE opcode, flags;
    LONG lastX;  // of the last record
  };
  const Row kRows[] = {
      {1, 0x53, 0x48, LONG((count - 1) * 3 + bits->ptlOrigin.x)},  // every glyph but the first held
      {0, 0x51, 0x00, LONG((count - 1) * 3)},                       // one code record per glyph
  };
  Prime(f);
  for (size_t i = 0; i < std::size(kRows); i++) {
    pdev->settings.textAsBitmap = kRows[i].textAsBitmap;
    ASSERT_TRUE(Text(&huge, f)) << "row " << i;
    const std::vector<Record> tail = Split(drawtest::Buffered(&pdev->stream));
    ASSERT_GT(tail.size(), 1000u) << "row " << i;
    for (size_t r = 0; r < tail.size(); r++)
      if (tail[r].opcode != kRows[i].opcode || tail[r].bytes[2] != kRows[i].flags) {
        ADD_FAILURE() << "row " << i << " record " << r << " of the tail: " << int(tail[r].opcode);
        break;
      }
    EXPECT_EQ(I32(tail.back().bytes, 8), kRows[i].lastX) << "row " << i;
  }
}

TEST_F(BitmapTextTest, GlyphPastWhatARecordCarriesFailsTheCall) {
  FONTOBJ *f = Font(u"DejaVu Sans", -32);
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"gh", 10, 100);
  ASSERT_NE(nullptr, s);
  // GDI claims a bitmap of 64 GiB for "g": no buffer is taken for it (its rows are never read).
  struct Row {
    const char *what;
    LONG escapement;
    const char *opcodes;
    int flushes;
  };
  const Row kRows[] = {
      {"cached strings: the download fails, then glyph by glyph without the cache (a second try)", 0, "56", 2},
      {"turned: one record per glyph, the cache flushed for a second try", 900, "56", 1},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    FONTOBJ *font = kRows[i].escapement ? Font(u"DejaVu Sans", -32, kRows[i].escapement) : f;
    ASSERT_NE(nullptr, font) << "row " << i;
    STROBJ *string = kRows[i].escapement ? String(font, u"gh", 10, 100) : s;
    GLYPHBITS *bits = Bits(font, string->pgp[0].hg);
    ASSERT_TRUE(HasBits(bits)) << "row " << i;
    const SIZEL own = bits->sizlBitmap;
    bits->sizlBitmap = {0x7FFFFFF8, 0x100};
    Prime(font);
    const WORD generation = pdev->glyphs.generation;
    EXPECT_FALSE(Text(string, font)) << "row " << i << " " << kRows[i].what;
    EXPECT_EQ(Opcodes(Split(Written())), kRows[i].opcodes) << "row " << i;
    EXPECT_EQ(pdev->glyphs.generation, WORD(generation + kRows[i].flushes)) << "row " << i;
    bits->sizlBitmap = own;
  }
}

}  // namespace

}  // namespace test_bitmap_text
