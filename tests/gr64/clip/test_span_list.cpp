// Span lists of clip regions: one entry per scan line of each region rectangle cut to the
// filled rectangle, records of at most 2000 entries flagged first, later and last, 32-bit
// entries when the filled rectangle leaves the 16-bit range.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "gr64/lib/clip/clip_cache.h"
#include "tests/gr64/draw_test_support.h"

namespace test_span_list {

namespace {

using drawtest::Bytes;
using drawtest::HexAround;

struct Span {
  LONG y, x0, x1;
};

// The records of a list as the page language lays them out.
Bytes SpanRecords(const std::vector<Span> &spans, const RECTL &filled, bool wide) {
  Bytes out;
  const size_t n = spans.size();
  for (size_t first = 0; first < n; first += 2000) {
    const size_t count = std::min<size_t>(2000, n - first);
    const bool last = first + count == n;
    const int flags = (first ? 0x04 : 0x02) | (last ? 0x08 : 0) | (wide ? 0x10 : 0);
    const DWORD bytes = DWORD(count * (wide ? 12 : 6));
    out.b({0x13, 0, flags, 0}).d((24 + bytes + 3) & ~3u).rect(filled);
    for (size_t i = first; i < first + count; i++) {
      if (wide) out.d(DWORD(spans[i].y)).d(DWORD(spans[i].x0)).d(DWORD(spans[i].x1));
      else out.w(DWORD(spans[i].y)).w(DWORD(spans[i].x0)).w(DWORD(spans[i].x1));
    }
    out.zeros(((24 + bytes + 3) & ~3u) - 24 - bytes);
  }
  return out;
}

class SpanListTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
  }
  void TearDown() override {
    for (CLIPOBJ *c : clips) EngDeleteClip(c);
    drawtest::DrawTest::TearDown();
  }
  CLIPOBJ *Region(const std::vector<RECTL> &rects) {
    CLIPOBJ *c = ZeptEngCreateClip(rects.data(), ULONG(rects.size()));
    if (c) clips.push_back(c);
    return c;
  }
  std::vector<CLIPOBJ *> clips;
};

TEST_F(SpanListTest, RegionsCutToTheFilledRectangle) {
  struct Row {
    std::vector<RECTL> region;
    RECTL filled;
    std::vector<Span> spans;
    bool wide;
  };
  const Row rows[] = {
      {{{10, 20, 13, 22}}, {0, 0, 100, 100}, {{20, 10, 12}, {21, 10, 12}}, false},
      {{{0, 0, 50, 3}, {60, 5, 70, 6}}, {5, 1, 65, 6}, {{1, 5, 49}, {2, 5, 49}, {5, 60, 64}}, false},
      {{{0, 0, 50, 3}, {60, 5, 70, 6}}, {65, 1, 5, 6}, {{1, 5, 49}, {2, 5, 49}, {5, 60, 64}}, false},  // reversed
      {{{39990, 2, 40000, 4}}, {0, 0, 40000, 10}, {{2, 39990, 39999}, {3, 39990, 39999}}, true},
      // 4
      {{{-40000, 0, -39998, 1}}, {-40000, 0, 10, 2}, {{0, -40000, -39999}}, true},
      {{{0, -3, 2, -1}}, {-5, -5, 5, 5}, {{-3, 0, 1}, {-2, 0, 1}}, false},
      {{{0, 0, 10, 10}}, {0, 0, 0x7FFF, 1}, {{0, 0, 9}}, false},  // the largest 16-bit edge
      {{{0, 0, 10, 10}}, {0, 0, 0x8000, 1}, {{0, 0, 9}}, true},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    CLIPOBJ *clip = Region(rows[r].region);
    ASSERT_NE(nullptr, clip) << "row " << r;
    Written();
    DWORD placed = 99;
    BYTE *last = SpanListFromClip(&pdev->stream, pdev->pool, clip, &rows[r].filled, &placed);
    EXPECT_NE(nullptr, last) << "row " << r;
    EXPECT_EQ(1u, placed) << "row " << r;
    const std::vector<BYTE> want = SpanRecords(rows[r].spans, rows[r].filled, rows[r].wide).v;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(want, got) << "row " << r << ": " << HexAround(got, want);
  }
}

// Lists longer than a record: 2000 entries per record, the last flagged.
TEST_F(SpanListTest, LongListsGoOutInRecordsOf2000) {
  struct Row {
    LONG lines;
    DWORD records;
  };
  const Row rows[] = {{2000, 1}, {2001, 2}, {2500, 2}, {4000, 2}, {4001, 3}};
  for (size_t r = 0; r < std::size(rows); r++) {
    // Two rectangles, so the list continues across them.
    const LONG half = rows[r].lines / 2;
    CLIPOBJ *clip = Region({{0, 0, 4, half}, {10, half, 12, rows[r].lines}});
    ASSERT_NE(nullptr, clip) << "row " << r;
    const RECTL filled = {0, 0, 100, 5000};
    std::vector<Span> spans;
    for (LONG y = 0; y < rows[r].lines; y++) spans.push_back(y < half ? Span{y, 0, 3} : Span{y, 10, 11});
    Written();
    DWORD placed = 0;
    BYTE *last = SpanListFromClip(&pdev->stream, pdev->pool, clip, &filled, &placed);
    ASSERT_NE(nullptr, last) << "row " << r;
    EXPECT_EQ(rows[r].records, placed) << "row " << r;
    EXPECT_EQ(0x08, last[2] & 0x08) << "row " << r;
    const std::vector<BYTE> want = SpanRecords(spans, filled, false).v;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(want, got) << "row " << r << ": " << HexAround(got, want);
  }
}

// No list: a region with nothing inside the rectangle, no buffer, no room for the first record
// (nothing placed) or for a later one (the records placed are counted).
TEST_F(SpanListTest, FailuresReturnNoList) {
  CLIPOBJ *outside = Region({{200, 200, 300, 300}, {400, 400, 410, 410}});
  CLIPOBJ *empty = Region({});
  CLIPOBJ *tall = Region({{0, 0, 4, 2500}, {10, 2500, 12, 5000}});
  ASSERT_TRUE(outside && empty && tall);
  const RECTL filled = {0, 0, 100, 5000};
  struct Row {
    CLIPOBJ *clip;
    bool pool;
    int blocks;  // -1: unlimited
    DWORD placed;
  };
  const Row rows[] = {
      {outside, true, -1, 0},
      {empty, true, -1, 0},
      {tall, false, -1, 0},
      {tall, true, 0, 0},
      {tall, true, 1, 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    if (rows[r].blocks >= 0) AllowBlocks(rows[r].blocks);
    Written();
    DWORD placed = 99;
    EXPECT_EQ(nullptr, SpanListFromClip(&pdev->stream, rows[r].pool ? pdev->pool : nullptr, rows[r].clip, &filled,
                                        &placed))
        << "row " << r;
    EXPECT_EQ(rows[r].placed, placed) << "row " << r;
    EXPECT_EQ(rows[r].placed * (24 + 12000), Written().size()) << "row " << r;
    Feed();
  }
  EXPECT_EQ(nullptr, SpanRecordWrite(&pdev->stream, 0, 0x0A, &filled, reinterpret_cast<const BYTE *>("x")));
  EXPECT_EQ(std::vector<BYTE>(), Written());
}

}  // namespace

}  // namespace test_span_list
