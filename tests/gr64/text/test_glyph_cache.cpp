// The glyph cache of a Pdev: chains that keep every glyph of a bucket findable, entries carved
// from pool chunks, flushes that empty it and move to the next generation, and a glyph whose
// record cannot be placed never entered.
#include <gtest/gtest.h>

#include <vector>

#include "tests/gr64/text/text_test_support.h"

namespace test_glyph_cache {

namespace {

using texttest::Opcodes;
using texttest::Split;

class GlyphCacheTest : public texttest::TextTest {
 protected:
  BOOL Held(ULONG font, WORD code, BYTE mode = 2) {
    const WORD g = pdev->glyphs.generation;
    return GlyphCacheLookup(pdev, GlyphCacheSlot(font, g, code), font, g, code, mode);
  }
  BOOL Add(ULONG font, WORD code, BYTE mode = 2) {
    const WORD g = pdev->glyphs.generation;
    return GlyphCacheInsert(pdev, GlyphCacheSlot(font, g, code), font, g, code, mode) != nullptr;
  }
};

TEST_F(GlyphCacheTest, BucketsKeepEveryGlyph) {
  struct Row {
    ULONG font;
    WORD code;
    BYTE mode;
  };
  // All in bucket 0x41 + 7: the later inserts do not hide the earlier ones.
  const Row kRows[] = {
      {7, 0x41, 2}, {8, 0x40, 2}, {7, 0x41, 3}, {7 + 1024, 0x41, 2}, {6, 0x42, 2},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    EXPECT_EQ(GlyphCacheSlot(kRows[i].font, 0, kRows[i].code), 0x48u) << "row " << i;
    EXPECT_FALSE(Held(kRows[i].font, kRows[i].code, kRows[i].mode)) << "row " << i;
    ASSERT_TRUE(Add(kRows[i].font, kRows[i].code, kRows[i].mode)) << "row " << i;
    for (size_t k = 0; k <= i; k++)
      EXPECT_TRUE(Held(kRows[k].font, kRows[k].code, kRows[k].mode)) << "row " << i << "/" << k;
  }
  EXPECT_FALSE(Held(7, 0x41, 4));
  EXPECT_FALSE(GlyphCacheLookup(pdev, 1024, 7, 0, 0x41, 2));
  EXPECT_EQ(nullptr, GlyphCacheInsert(pdev, 1024, 7, 0, 0x41, 2));
}

TEST_F(GlyphCacheTest, FlushEmptiesEveryChunkAndMovesOn) {
  // Past two chunks of entries.
  const WORD kGlyphs = 3 * kGlyphChunkEntries + 5;
  for (WORD c = 0; c < kGlyphs; c++) ASSERT_TRUE(Add(1, c)) << c;
  for (WORD c = 0; c < kGlyphs; c++) EXPECT_TRUE(Held(1, c)) << c;
  int chunks = 0;
  for (GlyphCacheChunk *k = pdev->glyphs.chunks; k; k = k->next) chunks++;
  EXPECT_EQ(chunks, 4);
  pdev->glyphs.generation = 0xFFFF;
  // The entries above were of generation 0: not found under another.
  EXPECT_FALSE(Held(1, 0));
  EXPECT_TRUE(GlyphCacheFlush(pdev));
  EXPECT_EQ(pdev->glyphs.generation, 0) << "wraps";
  EXPECT_EQ(nullptr, pdev->glyphs.chunks);
  for (DWORD s = 0; s < kGlyphCacheSlots; s++) ASSERT_EQ(nullptr, pdev->glyphs.heads[s]) << s;
  for (WORD c = 0; c < kGlyphs; c++) EXPECT_FALSE(Held(1, c)) << c;
  // Filled again after the flush.
  ASSERT_TRUE(Add(1, 5));
  EXPECT_TRUE(Held(1, 5));
}

TEST_F(GlyphCacheTest, GlyphWhoseRecordFailsIsNotEntered) {
  pdev->settings.textAsBitmap = 1;
  FONTOBJ *f = Font(u"DejaVu Sans", -31, 900);  // turned: one record per glyph
  ASSERT_NE(nullptr, f);
  STROBJ *s = String(f, u"pq", 10, 400);
  ASSERT_NE(nullptr, s);
  Prime(f);
  ASSERT_TRUE(Text(String(f, u"z", 0, 0), f));  // the font on the page
  Written();
  // Once through to learn the length of the record of "p", then the cache flushed.
  ASSERT_TRUE(Text(s, f));
  const std::vector<texttest::Record> first = Split(Written());
  ASSERT_EQ(Opcodes(first), "53 53");
  GlyphCacheFlush(pdev);
  // Room for the record of "p" only: the call fails, "q" is not entered.
  Starve(DWORD(first[0].bytes.size()));
  EXPECT_FALSE(Text(s, f));
  Feed();
  EXPECT_EQ(Opcodes(Split(Written())), "53");
  EXPECT_TRUE(Held(f->iUniq, 'p'));
  EXPECT_FALSE(Held(f->iUniq, 'q'));
  // With room again "q" goes out with its bits, "p" as held.
  ASSERT_TRUE(Text(s, f));
  const std::vector<texttest::Record> again = Split(Written());
  ASSERT_EQ(Opcodes(again), "53 53");
  EXPECT_EQ(again[0].bytes[2], 0x48);
  EXPECT_EQ(again[1].bytes, first[1].bytes);
}

}  // namespace

}  // namespace test_glyph_cache
