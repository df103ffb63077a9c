// Path records from engine paths: straight segments (0x12) or any Bezier (0x11), subpaths with
// their segment counts, the closed and several-subpaths flags, bounds in whole pixels, the
// word count, the reservation's tail given back, and an empty path leaving nothing.
#include <gtest/gtest.h>

#include <vector>

#include "gr64/lib/path/path_record.h"
#include "tests/gr64/draw_test_support.h"

namespace test_path_record {

namespace {

using drawtest::Bytes;
using drawtest::HexAround;

// A figure of a path under construction: a start point, then runs of lines or Beziers.
struct Run {
  bool bezier;
  std::vector<POINTFIX> points;
};
struct Figure {
  POINTFIX start;
  std::vector<Run> runs;
  bool closed;
};

PATHOBJ *MakePath(const std::vector<Figure> &figures) {
  PATHOBJ *path = EngCreatePath();
  if (!path) return nullptr;
  for (const Figure &f : figures) {
    PATHOBJ_bMoveTo(path, f.start);
    for (const Run &run : f.runs) {
      std::vector<POINTFIX> pts = run.points;
      if (run.bezier) PATHOBJ_bPolyBezierTo(path, pts.data(), ULONG(pts.size()));
      else PATHOBJ_bPolyLineTo(path, pts.data(), ULONG(pts.size()));
    }
    if (f.closed) PATHOBJ_bCloseFigure(path);
  }
  return path;
}

class PathRecordTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
  }
};

TEST_F(PathRecordTest, FiguresEncodeAsSubpaths) {
  const POINTFIX a = {16, 32}, b = {160, 32}, c = {160, -48}, d = {-40, 100};
  struct Row {
    const char *name;
    std::vector<Figure> figures;
    BYTE mode;
    Bytes expected;
  };
  const Row rows[] = {
      {"an open polyline",
       {{a, {{false, {b, c}}}, false}},
       PATH_CLIP,
       Bytes().b({0x12, 0, 0x05, 0}).d(64).rect({1, -3, 10, 2}).d(3 * 2 + 3)
           .d(2).d(16).d(32).d(0).d(160).d(32).d(0).d(160).d(DWORD(-48))},
      {"a closed triangle filled",
       {{a, {{false, {b, c}}}, true}},
       PATH_FILL_WINDING,
       Bytes().b({0x12, 0, 0x02 | 0x08, 0}).d(64).rect({1, -3, 10, 2}).d(9)
           .d(2).d(16).d(32).d(0).d(160).d(32).d(0).d(160).d(DWORD(-48))},
      {"a Bezier anywhere makes the record 0x11",
       {{a, {{false, {b}}, {true, {c, d, a}}}, false}},
       PATH_CLIP,
       Bytes().b({0x11, 0, 0x05, 0}).d(28 + 12 + 12 + 28).rect({-3, -3, 10, 6}).d(3 + 7 + 3)
           .d(2).d(16).d(32).d(0).d(160).d(32).d(1).d(160).d(DWORD(-48)).d(DWORD(-40)).d(100).d(16).d(32)},
      {"two subpaths, one closed",
       {{a, {{false, {b}}}, false}, {c, {{false, {d, a}}}, true}},
       PATH_FILL_ALTERNATE,
       Bytes().b({0x12, 0, 0x01 | 0x08 | 0x10, 0}).d(28 + 24 + 36).rect({-3, -3, 10, 6}).d(3 * 3 + 3 * 2 + 1)
           .d(1).d(16).d(32).d(0).d(160).d(32)
           .d(2).d(160).d(DWORD(-48)).d(0).d(DWORD(-40)).d(100).d(0).d(16).d(32)},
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
    // The reservation's tail was given back: the next record follows this one directly.
    EXPECT_EQ(record + got.size(), pdev->stream.tail->cursor) << "row " << r;
    EngDeletePath(path);
  }
}

// Nothing to encode, or no room for the worst case: no record and no bytes left reserved.
TEST_F(PathRecordTest, NoRecordLeavesNothingBehind) {
  PATHOBJ *empty = EngCreatePath();
  PATHOBJ *line = MakePath({{{0, 0}, {{false, {{16, 16}}}}, false}});
  ASSERT_TRUE(empty && line);
  Written();
  BYTE *cursor = pdev->stream.tail->cursor;
  BYTE *record = reinterpret_cast<BYTE *>(1);
  EXPECT_EQ(PATH_EMPTY, PathRecordEncode(pdev, empty, PATH_CLIP, &record));
  EXPECT_EQ(nullptr, record);
  EXPECT_EQ(cursor, pdev->stream.tail->cursor);
  EXPECT_EQ(PATH_FAILED, PathRecordEncode(pdev, nullptr, PATH_CLIP, &record));

  Starve(40);  // less than the worst case of one curve (80 bytes)
  cursor = pdev->stream.tail->cursor;
  EXPECT_EQ(PATH_FAILED, PathRecordEncode(pdev, line, PATH_CLIP, &record));
  EXPECT_EQ(cursor, pdev->stream.tail->cursor);
  EXPECT_EQ(std::vector<BYTE>(), Written());
  EngDeletePath(empty);
  EngDeletePath(line);
}

TEST_F(PathRecordTest, LargePathsGoToTheEngineOnlyWhenAsked) {
  struct Row {
    DWORD setting;
    ULONG curves;
    BOOL fits;
  };
  const Row rows[] = {{0, 100000, TRUE}, {1, 5000, TRUE}, {1, 5001, FALSE}, {1, 0, TRUE}};
  for (size_t r = 0; r < std::size(rows); r++) {
    pdev->settings.largePathsToEngine = rows[r].setting;
    PATHOBJ path = {0, rows[r].curves};
    EXPECT_EQ(rows[r].fits, PathFitsDevice(pdev, &path)) << "row " << r;
  }
  pdev->settings.largePathsToEngine = 0;
  EXPECT_EQ(nullptr, PathRecordAlloc(pdev, 0xFFFFFFFF)) << "a worst case past 32 bits";
}

}  // namespace

}  // namespace test_path_record
