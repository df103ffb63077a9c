// Regions: CombineRgn in every mode against a point-by-point model of the operands, the
// complexity each result reports, rectangles put in order, moves, and bad handles and modes.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include <windows.h>

namespace test_regions {

namespace {

// A last-error value that no row expects, set before a call so that GetLastError afterwards tells
// a code written by that call from one left by an earlier call.
constexpr DWORD kPoison = 0xdeadbeef;

// Right and bottom edges are exclusive, as in a RECT: {0, 0, 10, 10} holds x and y from 0 to 9.
struct R {
  int l, t, r, b;
};

// A region of rectangles joined together.
HRGN Make(const std::vector<R> &rects) {
  // CombineRgn needs an existing destination, so the union starts from an empty region. An empty
  // list returns it unchanged, which gives the rows with `{}` their empty operand.
  HRGN h = CreateRectRgn(0, 0, 0, 0);
  for (const R &q : rects) {
    HRGN part = CreateRectRgn(q.l, q.t, q.r, q.b);
    CombineRgn(h, h, part, RGN_OR);
    // The union holds its own copy of the area, so the part can go at once. The region returned
    // belongs to the caller, who must delete it.
    DeleteObject(part);
  }
  return h;
}

// The half-open tests make touching rectangles share no point: x = 10 is outside {0, 0, 10, 10}
// but inside {10, 0, 20, 10}. An empty list holds no point.
bool In(const std::vector<R> &rects, int x, int y) {
  for (const R &q : rects)
    if (x >= q.l && x < q.r && y >= q.t && y < q.b) return true;
  return false;
}

bool Model(int mode, bool a, bool b) {
  switch (mode) {
    case RGN_AND: return a && b;
    case RGN_OR: return a || b;
    case RGN_XOR: return a != b;
    case RGN_DIFF: return a && !b;
  }
  // RGN_COPY ends here: the result is the first operand, whatever the second holds.
  return a;
}

// `result` is expected from both CombineRgn and GetRgnBox. `box` bounds the combined area and is
// all zeros when that area is empty.
struct CombineRow {
  std::vector<R> a, b;
  int mode;
  int result;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
  R box;
};
// Complexity depends on the shape left, not on the mode. {0, 0, 30, 30} less {10, 10, 20, 20}
// leaves a frame, which is complex; less {0, 10, 30, 40} it leaves the single rectangle {0, 0, 30,
// 10}.
const CombineRow kCombineRows[] = {
    {{{0, 0, 10, 10}}, {{5, 5, 15, 15}}, RGN_AND, SIMPLEREGION, {5, 5, 10, 10}},
    {{{0, 0, 10, 10}}, {{10, 0, 20, 10}}, RGN_AND, NULLREGION, {0, 0, 0, 0}},  // touching only
    {{{0, 0, 10, 10}}, {{10, 0, 20, 10}}, RGN_OR, SIMPLEREGION, {0, 0, 20, 10}},
    {{{0, 0, 10, 10}}, {{0, 10, 10, 20}}, RGN_OR, SIMPLEREGION, {0, 0, 10, 20}},
    {{{0, 0, 10, 10}}, {{5, 5, 15, 15}}, RGN_OR, COMPLEXREGION, {0, 0, 15, 15}},
    {{{0, 0, 10, 10}}, {{0, 0, 10, 10}}, RGN_XOR, NULLREGION, {0, 0, 0, 0}},  // 5
    {{{0, 0, 10, 10}}, {{5, 0, 15, 10}}, RGN_XOR, COMPLEXREGION, {0, 0, 15, 10}},
    {{{0, 0, 30, 30}}, {{10, 10, 20, 20}}, RGN_DIFF, COMPLEXREGION, {0, 0, 30, 30}},
    {{{0, 0, 30, 30}}, {{0, 10, 30, 40}}, RGN_DIFF, SIMPLEREGION, {0, 0, 30, 10}},
    {{{5, 5, 10, 10}}, {{0, 0, 30, 30}}, RGN_DIFF, NULLREGION, {0, 0, 0, 0}},
    {{{0, 0, 4, 4}, {8, 0, 12, 4}}, {{2, 2, 10, 6}}, RGN_OR, COMPLEXREGION, {0, 0, 12, 6}},  // 10
    {{{0, 0, 4, 4}, {8, 0, 12, 4}}, {}, RGN_COPY, COMPLEXREGION, {0, 0, 12, 4}},
    {{}, {{1, 1, 3, 3}}, RGN_OR, SIMPLEREGION, {1, 1, 3, 3}},
    // An empty operand in every mode, beside one rectangle and beside two.
    {{}, {{1, 1, 3, 3}}, RGN_AND, NULLREGION, {0, 0, 0, 0}},
    {{}, {{1, 1, 3, 3}}, RGN_XOR, SIMPLEREGION, {1, 1, 3, 3}},  // 15
    {{}, {{1, 1, 3, 3}}, RGN_DIFF, NULLREGION, {0, 0, 0, 0}},
    {{{1, 1, 3, 3}}, {}, RGN_AND, NULLREGION, {0, 0, 0, 0}},
    {{{1, 1, 3, 3}}, {}, RGN_OR, SIMPLEREGION, {1, 1, 3, 3}},
    {{{1, 1, 3, 3}}, {}, RGN_XOR, SIMPLEREGION, {1, 1, 3, 3}},
    {{{1, 1, 3, 3}}, {}, RGN_DIFF, SIMPLEREGION, {1, 1, 3, 3}},  // 20
    {{}, {{0, 0, 4, 4}, {8, 0, 12, 4}}, RGN_XOR, COMPLEXREGION, {0, 0, 12, 4}},
    {{{0, 0, 4, 4}, {8, 0, 12, 4}}, {}, RGN_DIFF, COMPLEXREGION, {0, 0, 12, 4}},
    // One rectangle clipped by another: inside, across an edge, apart.
    {{{0, 0, 30, 30}}, {{10, 10, 20, 20}}, RGN_AND, SIMPLEREGION, {10, 10, 20, 20}},
    {{{10, 10, 20, 20}}, {{15, 0, 40, 12}}, RGN_AND, SIMPLEREGION, {15, 10, 20, 12}},
    {{{0, 0, 5, 5}}, {{6, 6, 9, 9}}, RGN_AND, NULLREGION, {0, 0, 0, 0}},  // 25
};

TEST(Regions, CombineMatchesTheOperandsPointByPoint) {
  for (size_t i = 0; i < std::size(kCombineRows); ++i) {
    const CombineRow &row = kCombineRows[i];
    // The destination starts with one pixel in it, so a combine that left old contents behind
    // would fail the rows expecting an empty region.
    HRGN a = Make(row.a), b = Make(row.b), dst = CreateRectRgn(0, 0, 1, 1);
    ASSERT_TRUE(a && b && dst) << i;
    SetLastError(kPoison);
    EXPECT_EQ(CombineRgn(dst, a, b, row.mode), row.result) << i;
    // Starting from -1 shows that GetRgnBox writes the zeros expected for an empty region.
    RECT box = {-1, -1, -1, -1};
    EXPECT_EQ(GetRgnBox(dst, &box), row.result) << i;
    EXPECT_EQ(box.left, row.box.l) << i;
    EXPECT_EQ(box.top, row.box.t) << i;
    EXPECT_EQ(box.right, row.box.r) << i;
    EXPECT_EQ(box.bottom, row.box.b) << i;
    // The table's coordinates run from 0 to 40, so -1 to 41 also probes points just outside every
    // edge.
    for (int y = -1; y < 42; ++y)
      for (int x = -1; x < 42; ++x)
        ASSERT_EQ(!!PtInRegion(dst, x, y), Model(row.mode, In(row.a, x, y), In(row.b, x, y)))
            << i << " at " << x << "," << y;
    // The destination may be one of the operands.
    EXPECT_EQ(CombineRgn(a, a, b, row.mode), row.result) << i;
    // `a` now holds the result computed in place, and must cover the same area as the one built in
    // a separate destination.
    EXPECT_TRUE(EqualRgn(a, dst)) << i;
    for (HRGN h : {a, b, dst}) EXPECT_TRUE(DeleteObject(h)) << i;
  }
}

struct RectRow {
  int x1, y1, x2, y2;
  int result;
  R box;
};
const RectRow kRectRows[] = {
    {10, 20, 30, 40, SIMPLEREGION, {10, 20, 30, 40}},
    {30, 40, 10, 20, SIMPLEREGION, {10, 20, 30, 40}},  // corners swapped
    {5, 5, 5, 9, NULLREGION, {0, 0, 0, 0}},            // no width
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX, SIMPLEREGION, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
};

TEST(Regions, RectanglesAreKeptInOrder) {
  for (size_t i = 0; i < std::size(kRectRows); ++i) {
    const RectRow &row = kRectRows[i];
    HRGN h = CreateRectRgn(row.x1, row.y1, row.x2, row.y2);
    ASSERT_NE(h, nullptr) << i;
    EXPECT_EQ(GetObjectType(h), (DWORD)OBJ_REGION) << i;
    RECT box;
    EXPECT_EQ(GetRgnBox(h, &box), row.result) << i;
    EXPECT_EQ(box.left, row.box.l) << i;
    EXPECT_EQ(box.top, row.box.t) << i;
    EXPECT_EQ(box.right, row.box.r) << i;
    EXPECT_EQ(box.bottom, row.box.b) << i;
    // The corners go in as the row gives them, unsorted, so the swapped row checks the ordering in
    // CreateRectRgnIndirect too.
    RECT same = {row.x1, row.y1, row.x2, row.y2};
    HRGN h2 = CreateRectRgnIndirect(&same);
    EXPECT_TRUE(EqualRgn(h, h2)) << i;
    DeleteObject(h2);
    DeleteObject(h);
  }
}

TEST(Regions, OffsetMovesTheRegionOrNothing) {
  // The gap from column 10 to 20 keeps the two rectangles from merging, hence COMPLEXREGION after
  // the move.
  HRGN h = Make({{0, 0, 10, 10}, {20, 0, 30, 10}});
  EXPECT_EQ(OffsetRgn(h, 5, -3), COMPLEXREGION);
  RECT box;
  GetRgnBox(h, &box);
  // The box {0, 0, 30, 10} moved by (5, -3) becomes {5, -3, 35, 7}.
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.top, -3);
  EXPECT_EQ(box.right, 35);
  EXPECT_EQ(box.bottom, 7);
  // Column 25 is the first of the moved second rectangle; column 15 is the first past the moved
  // first one, inside the gap.
  EXPECT_TRUE(PtInRegion(h, 25, 0));
  EXPECT_FALSE(PtInRegion(h, 15, 0));
  // A move past the coordinate space fails and leaves the region where it was.
  SetLastError(kPoison);
  // The right edge would be 35 + INT_MAX, which no int holds.
  EXPECT_EQ(OffsetRgn(h, INT_MAX, 0), ERROR);
  GetRgnBox(h, &box);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.right, 35);
  // The same handle takes new contents: two rectangles give way to one, its corners sorted into
  // {1, 2, 3, 4}.
  EXPECT_TRUE(SetRectRgn(h, 3, 4, 1, 2));
  EXPECT_EQ(GetRgnBox(h, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.bottom, 4);
  EXPECT_TRUE(DeleteObject(h));
}

// A staircase of 3000 one-row steps built one step at a time stays a region of 3000 bands
// (the neighbouring rows differ), and cutting it keeps every step's part.
TEST(Regions, LargeRegionsCombine) {
  const int kRows = 3000;
  HRGN stairs = CreateRectRgn(0, 0, 0, 0);
  for (int y = 0; y < kRows; ++y) {
    // Step y covers columns y to y + 9 of row y alone, so each row is shifted one column from the
    // row above.
    HRGN step = CreateRectRgn(y, y, y + 10, y + 1);
    // The first step joins an empty region and stays one rectangle; from the second on, the
    // shifted rows cannot merge.
    ASSERT_EQ(CombineRgn(stairs, stairs, step, RGN_OR), y ? COMPLEXREGION : SIMPLEREGION) << y;
    DeleteObject(step);
  }
  // The cut removes columns 0 to 4 from the first steps and columns from 3000 on from the last.
  HRGN cut = CreateRectRgn(5, 0, kRows, kRows), out = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(out, stairs, cut, RGN_AND), COMPLEXREGION);
  RECT box;
  GetRgnBox(out, &box);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.right, kRows);
  // Samples rows 0, 499 and so on to 2994. In row 2994 the step's last column is 3003, beyond the
  // cut, so that point is expected outside; in row 0 column 0 is cut away.
  for (int y = 0; y < kRows; y += 499) {
    EXPECT_EQ(!!PtInRegion(out, y + 9, y), y + 9 < kRows) << y;
    EXPECT_FALSE(PtInRegion(out, 4, y)) << y;
    EXPECT_EQ(!!PtInRegion(out, y, y), y >= 5) << y;
  }
  for (HRGN h : {stairs, cut, out}) DeleteObject(h);
}

TEST(Regions, BadHandlesAndModesFail) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), dst = CreateRectRgn(0, 0, 0, 0);
  // A live GDI handle of the wrong type, to show that the type is checked and not just the
  // handle's existence. A stock object needs no deleting.
  HGDIOBJ font = GetStockObject(SYSTEM_FONT);
  struct {
    HRGN dst, src1, src2;
    int mode;
    DWORD error;
  } rows[] = {
      {dst, a, a, 0, ERROR_INVALID_PARAMETER},
      {dst, a, a, RGN_COPY + 1, ERROR_INVALID_PARAMETER},
      {(HRGN)font, a, a, RGN_OR, ERROR_INVALID_HANDLE},
      {dst, (HRGN)font, a, RGN_OR, ERROR_INVALID_HANDLE},
      {dst, a, nullptr, RGN_AND, ERROR_INVALID_HANDLE},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Set again for each row, since otherwise the code left by the row before could satisfy the
    // check.
    SetLastError(kPoison);
    EXPECT_EQ(CombineRgn(rows[i].dst, rows[i].src1, rows[i].src2, rows[i].mode), ERROR) << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << i;
  }
  // RGN_COPY takes no second region.
  EXPECT_EQ(CombineRgn(dst, a, nullptr, RGN_COPY), SIMPLEREGION);
  RECT box;
  SetLastError(kPoison);
  EXPECT_EQ(GetRgnBox((HRGN)font, &box), ERROR);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_EQ(OffsetRgn(nullptr, 1, 1), ERROR);
  EXPECT_TRUE(DeleteObject(a));
  SetLastError(kPoison);
  // `a` still holds the old handle value, now naming no object; it must be refused here and as a
  // source below.
  EXPECT_EQ(GetObjectType(a), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  EXPECT_EQ(CombineRgn(dst, a, dst, RGN_OR), ERROR);
  // The failed combines must leave the destination a valid region that can still be deleted.
  EXPECT_TRUE(DeleteObject(dst));
}

}  // namespace

}  // namespace test_regions
