// Strokes of several closed figures as one record per figure, path data encoded into a pool
// buffer with an offset, and paths claiming fewer curves than they hold.
#include <gtest/gtest.h>

#include <vector>

#include "gr64/lib/path/path_record.h"
#include "gr64/lib/pdev/pool.h"
#include "tests/gr64/draw_test_support.h"

namespace test_path_subpaths {

namespace {

using drawtest::Bytes;
using drawtest::HexAround;

// Closed or open figures of straight lines.
struct Figure {
  POINTFIX start;
  std::vector<POINTFIX> lines;
  bool closed;
};

PATHOBJ *MakePath(const std::vector<Figure> &figures) {
  PATHOBJ *path = EngCreatePath();
  if (!path) return nullptr;
  for (const Figure &f : figures) {
    PATHOBJ_bMoveTo(path, f.start);
    std::vector<POINTFIX> pts = f.lines;
    PATHOBJ_bPolyLineTo(path, pts.data(), ULONG(pts.size()));
    if (f.closed) PATHOBJ_bCloseFigure(path);
  }
  return path;
}

class PathSubpathTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
  }
};

const POINTFIX a = {16, 32}, b = {160, 32}, c = {160, -48}, d = {-40, 100};
const RECTL kBounds = {-3, -3, 10, 6};

// Subpath data: {segments; start; line segments}.
Bytes Sub(POINTFIX start, std::initializer_list<POINTFIX> lines, LONG dx = 0, LONG dy = 0) {
  Bytes out;
  out.d(DWORD(lines.size())).d(DWORD(start.x + dx)).d(DWORD(start.y + dy));
  for (const POINTFIX &p : lines) out.d(0).d(DWORD(p.x + dx)).d(DWORD(p.y + dy));
  return out;
}

TEST_F(PathSubpathTest, StrokesOfSeveralClosedFiguresGoOutPerFigure) {
  const Bytes first = Bytes().b({0x12, 0, 0x08, 0}).d(64).rect(kBounds).d(9).add(Sub(a, {b, c}));
  struct Row {
    const char *name;
    std::vector<Figure> figures;
    BYTE mode;
    Bytes expected;
  };
  const Row rows[] = {
      {"two closed figures stroked: two records",
       {{a, {b, c}, true}, {c, {d, a}, true}},
       PATH_STROKE,
       Bytes().add(first).b({0x12, 0, 0x08, 0}).d(64).rect(kBounds).d(9).add(Sub(c, {d, a}))},
      {"one closed, one open: each record flagged by its own figure",
       {{a, {b, c}, true}, {c, {d, a}, false}},
       PATH_STROKE,
       Bytes().add(first).b({0x12, 0, 0x00, 0}).d(64).rect(kBounds).d(9).add(Sub(c, {d, a}))},
      {"the same two closed figures filled: one record",
       {{a, {b, c}, true}, {c, {d, a}, true}},
       PATH_FILL_ALTERNATE,
       Bytes().b({0x12, 0, 0x19, 0}).d(100).rect(kBounds).d(19).add(Sub(a, {b, c})).add(Sub(c, {d, a}))},
      {"two open figures stroked: one record",
       {{a, {b, c}, false}, {c, {d, a}, false}},
       PATH_STROKE,
       Bytes().b({0x12, 0, 0x10, 0}).d(100).rect(kBounds).d(19).add(Sub(a, {b, c})).add(Sub(c, {d, a}))},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    PATHOBJ *path = MakePath(rows[r].figures);
    ASSERT_NE(nullptr, path) << "row " << r;
    Written();
    BYTE *record = PathRecordWrite(pdev, path, rows[r].mode);
    ASSERT_NE(nullptr, record) << "row " << r << " " << rows[r].name;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(rows[r].expected.v, got) << "row " << r << " " << rows[r].name << ": "
                                       << HexAround(got, rows[r].expected.v);
    EXPECT_EQ(record + got.size(), pdev->stream.tail->cursor) << "row " << r << ": nothing reserved behind";
    EngDeletePath(path);
  }
}

// A path whose curve count is lower than its points: the reservation is never passed; nothing
// is written and nothing stays reserved.
TEST_F(PathSubpathTest, PointsBeyondTheCurveCountFailCleanly) {
  PATHOBJ *path = MakePath({{a, {b, c}, true}, {c, {d, a}, true}});
  ASSERT_NE(nullptr, path);
  const ULONG real = path->cCurves;
  path->cCurves = 0;
  Written();
  BYTE *cursor = pdev->stream.tail->cursor;
  for (BYTE mode : {PATH_STROKE, PATH_FILL_WINDING, PATH_CLIP}) {
    EXPECT_EQ(nullptr, PathRecordWrite(pdev, path, mode)) << int(mode);
    EXPECT_EQ(cursor, pdev->stream.tail->cursor) << int(mode);
  }
  EXPECT_EQ(nullptr, PathRecordWritePerSubpath(pdev, path, PATH_STROKE));
  EXPECT_EQ(cursor, pdev->stream.tail->cursor);
  EXPECT_EQ(std::vector<BYTE>(), Written());

  // The data encoder stays inside a buffer of exactly its size.
  std::vector<BYTE> exact(16, 0xEE);
  BOOL closed = TRUE;
  EXPECT_EQ(0u, PathDataEncode(pdev, path, &closed, exact.data(), 0, 0));
  EXPECT_FALSE(closed);
  path->cCurves = real;
  EngDeletePath(path);
}

// A stroke of closed figures whose records run out of stream memory after the first figure
// opened a block: every record of the path is given back, the opened block included, so the
// engine's stroke of the whole path is the only ink.
TEST_F(PathSubpathTest, StrokeOutOfMemoryMidPathLeavesNothing) {
  // Three closed figures of 84, 84 and 83 lines: 254 curves, a reservation of 10200 bytes. The
  // first figure's record fits the stream's block, the second opens a block of 10240 bytes, the
  // third finds no room behind it and no memory for another.
  std::vector<Figure> figures;
  for (LONG f = 0; f < 3; f++) {
    Figure fig{{16, 32 + 320 * f}, {}, true};
    for (LONG k = 1; k <= (f == 2 ? 83 : 84); k++) fig.lines.push_back({16 + 16 * k, 32 + 320 * f + (k % 2) * 160});
    figures.push_back(fig);
  }
  PATHOBJ *path = MakePath(figures);
  ASSERT_NE(nullptr, path);
  ASSERT_EQ(254u, path->cCurves);
  Starve(40 * 254 + 40 + 8);
  AllowBlocks(1);
  StreamBlock *tail = pdev->stream.tail;
  BYTE *cursor = tail->cursor;
  EXPECT_EQ(nullptr, PathRecordWrite(pdev, path, PATH_STROKE));
  EXPECT_EQ(tail, pdev->stream.tail);
  EXPECT_EQ(nullptr, tail->next);
  EXPECT_EQ(cursor, tail->cursor);
  EXPECT_EQ(std::vector<BYTE>(), Written());
  EngDeletePath(path);
}

TEST_F(PathSubpathTest, PathDataWithOffsets) {
  struct Row {
    std::vector<Figure> figures;
    LONG dx, dy;
    BOOL closed;
    Bytes expected;  // behind the word count
    DWORD words;
  };
  const Row rows[] = {
      {{{a, {b, c}, true}}, 100, -100, TRUE, Sub(a, {b, c}, 100, -100), 9},
      {{{a, {b}, false}, {c, {d}, false}}, 0, 0, FALSE, Bytes().add(Sub(a, {b})).add(Sub(c, {d})), 13},
      {{{d, {a, b, c}, false}}, -16, 16, FALSE, Sub(d, {a, b, c}, -16, 16), 12},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    PATHOBJ *path = MakePath(rows[r].figures);
    ASSERT_NE(nullptr, path) << "row " << r;
    BYTE *buffer = PathBufferAlloc(pdev, path->cCurves);
    ASSERT_NE(nullptr, buffer) << "row " << r;
    BOOL closed = !rows[r].closed;
    const DWORD used = PathDataEncode(pdev, path, &closed, buffer, rows[r].dx, rows[r].dy);
    const std::vector<BYTE> want = Bytes().d(rows[r].words).add(rows[r].expected).v;
    ASSERT_EQ(want.size(), used) << "row " << r;
    const std::vector<BYTE> got(buffer, buffer + used);
    EXPECT_EQ(want, got) << "row " << r << ": " << HexAround(got, want);
    EXPECT_EQ(rows[r].closed, closed) << "row " << r;
    PoolFree(pdev->pool, buffer);
    EngDeletePath(path);
  }
  // An empty path, no path, no buffer: nothing.
  PATHOBJ *empty = EngCreatePath();
  std::vector<BYTE> buffer(64);
  EXPECT_EQ(0u, PathDataEncode(pdev, empty, nullptr, buffer.data(), 0, 0));
  EXPECT_EQ(0u, PathDataEncode(pdev, nullptr, nullptr, buffer.data(), 0, 0));
  EXPECT_EQ(0u, PathDataEncode(pdev, empty, nullptr, nullptr, 0, 0));
  EngDeletePath(empty);
  EXPECT_EQ(nullptr, PathBufferAlloc(pdev, 0xFFFFFFFF));
}

}  // namespace

}  // namespace test_path_subpaths
