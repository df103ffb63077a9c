// Brush realisation: hatches, one-bit and two-colour patterns as one-bit tiles, colour patterns
// of every format as 24-bit tiles, bottom-up patterns, and patterns that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gr64/lib/brush/device_brush.h"
#include "gr64/lib/pdev/hooks.h"
#include "tests/gr64/draw_test_support.h"
#include "zeptsim/engine.h"

namespace test_realize_brush {

namespace {

// A pattern bitmap over the test's own memory, rows given in picture order (top first) and laid
// in memory bottom-up unless `topDown`.
struct PatternBitmap {
  std::vector<BYTE> bits;
  HBITMAP handle = nullptr;
  SURFOBJ *surface = nullptr;

  PatternBitmap(LONG width, const std::vector<std::vector<BYTE>> &rows, ULONG format, LONG stride, bool topDown) {
    const size_t height = rows.size();
    bits.assign(size_t(stride) * height, 0);
    for (size_t r = 0; r < height; r++) {
      const size_t at = (topDown ? r : height - 1 - r) * size_t(stride);
      std::copy(rows[r].begin(), rows[r].end(), bits.begin() + at);
    }
    handle = EngCreateBitmap(SIZEL{width, LONG(height)}, stride, format, topDown ? BMF_TOPDOWN : 0, bits.data());
    if (handle) surface = EngLockSurface(reinterpret_cast<HSURF>(handle));
  }
  ~PatternBitmap() {
    if (surface) EngUnlockSurface(surface);
    if (handle) EngDeleteSurface(reinterpret_cast<HSURF>(handle));
  }
};

struct Table {
  std::vector<ULONG> entries;
  XLATEOBJ xlate = {};
  explicit Table(std::vector<ULONG> e) : entries(std::move(e)) {
    xlate.flXlate = XO_TABLE;
    xlate.cEntries = ULONG(entries.size());
    xlate.pulXlate = entries.data();
  }
};

class RealizeBrushTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
    brush = ZeptEngCreateBrush(&device, 0, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    ASSERT_NE(nullptr, brush);
  }
  void TearDown() override {
    if (brush) ZeptEngDeleteBrush(brush);
    drawtest::DrawTest::TearDown();
  }
  // Realises into a fresh brush object; the realisation or null.
  DeviceBrush *Realize(SURFOBJ *pattern, XLATEOBJ *xlate, ULONG hatch) {
    brush->pvRbrush = nullptr;
    if (!DrvRealizeBrush(brush, &device, pattern, nullptr, xlate, hatch)) return nullptr;
    return static_cast<DeviceBrush *>(brush->pvRbrush);
  }
  BRUSHOBJ *brush = nullptr;
};

// The 32 rows of a one-bit tile as '#' (set) and '.' (clear), one string per row.
std::vector<std::string> Picture1(DeviceBrush *brush) {
  std::vector<std::string> rows;
  const BYTE *tile = DeviceBrushTile(brush);
  for (int y = 0; y < 32; y++) {
    std::string row;
    for (int x = 0; x < 32; x++) row += (tile[y * 4 + x / 8] >> (7 - x % 8) & 1) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// The colour (0x00RRGGBB) of a 24-bit tile's pixel.
DWORD Pixel24(DeviceBrush *brush, int x, int y) {
  const BYTE *p = DeviceBrushTile(brush) + y * 96 + x * 3;
  return DWORD(p[2]) << 16 | DWORD(p[1]) << 8 | p[0];
}

TEST_F(RealizeBrushTest, EveryHatchEnlargedFourTimes) {
  // Each hatch row as the 4 tile bytes of its 4 tile rows.
  struct Row {
    ULONG hatch;
    DWORD rows[8];  // tile bytes 0-3 of rows 4r..4r+3, first byte highest
  };
  const Row rows[] = {
      {HS_HORIZONTAL, {0, 0, 0, 0, 0xFFFFFFFF, 0, 0, 0}},
      {HS_VERTICAL, {0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000}},
      {HS_FDIAGONAL, {0xF0000000, 0x0F000000, 0xF00000, 0x0F0000, 0xF000, 0x0F00, 0xF0, 0x0F}},
      {HS_BDIAGONAL, {0x0F, 0xF0, 0x0F00, 0xF000, 0x0F0000, 0xF00000, 0x0F000000, 0xF0000000}},
      {HS_CROSS, {0xF000, 0xF000, 0xF000, 0xF000, 0xFFFFFFFF, 0xF000, 0xF000, 0xF000}},
      // 5
      {HS_DIAGCROSS,
       {0xF000000F, 0x0F0000F0, 0x00F00F00, 0x000FF000, 0x000FF000, 0x00F00F00, 0x0F0000F0, 0xF000000F}},
  };
  // Whatever pattern comes with it, the hatch table decides.
  PatternBitmap junk(8, std::vector<std::vector<BYTE>>(8, {0x55}), BMF_1BPP, 4, true);
  Table table({0x0000FF, 0x00FF00});
  for (size_t r = 0; r < std::size(rows); r++) {
    DeviceBrush *made = Realize(junk.surface, &table.xlate, rows[r].hatch);
    ASSERT_NE(nullptr, made) << "row " << r;
    EXPECT_EQ(WORD(BRUSH_PATTERN_1BPP), made->kind) << "row " << r;
    EXPECT_EQ(1, made->bitsPerPixel) << "row " << r;
    EXPECT_EQ(32, made->tileSize) << "row " << r;
    EXPECT_EQ(0x00FF00u, made->foreground) << "row " << r;
    EXPECT_EQ(0x0000FFu, made->background) << "row " << r;
    const BYTE *tile = DeviceBrushTile(made);
    for (int y = 0; y < 32; y++) {
      const DWORD want = rows[r].rows[y / 4];
      const DWORD got = DWORD(tile[y * 4]) << 24 | DWORD(tile[y * 4 + 1]) << 16 | DWORD(tile[y * 4 + 2]) << 8 |
                        tile[y * 4 + 3];
      EXPECT_EQ(want, got) << "row " << r << ", tile row " << y;
    }
  }
  // Without a translation: black lines on white; a short one reads 0 past its end.
  DeviceBrush *plain = Realize(nullptr, nullptr, HS_CROSS);
  ASSERT_NE(nullptr, plain);
  EXPECT_EQ(0u, plain->foreground);
  EXPECT_EQ(0xFFFFFFu, plain->background);
  Table shortTable({0x123456});
  DeviceBrush *shortMade = Realize(nullptr, &shortTable.xlate, HS_CROSS);
  ASSERT_NE(nullptr, shortMade);
  EXPECT_EQ(0u, shortMade->foreground);
  EXPECT_EQ(0x123456u, shortMade->background);
}

TEST_F(RealizeBrushTest, OneBitPatterns) {
  struct Row {
    LONG width;
    bool topDown;
    std::vector<std::vector<BYTE>> rows;  // picture order
    // Tile pixels expected set, as (x, y) picture cells: the tile is 32 rows of this motif.
    std::vector<std::string> motif;  // period of the tile, '#' for a set tile bit
    int scale;                       // tile pixels per motif cell
  };
  const std::string allSet8 = "########";
  const Row rows[] = {
      // Only the top-left bit clear: after inversion, set 2 × 2 blocks every 16 pixels.
      {8, true, {{0x7F}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}},
       {"#.......", "........", "........", "........", "........", "........", "........", "........"}, 2},
      // The same bottom-up: still the top-left cell.
      {8, false, {{0x7F}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}},
       {"#.......", "........", "........", "........", "........", "........", "........", "........"}, 2},
      // A bar in the bottom row, bottom-up.
      {8, false, {{0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0xFF}, {0x0F}},
       {"........", "........", "........", "........", "........", "........", "........", "####...."}, 2},
      // 3 × 3: repeated without scaling, clear bits become set tile bits.
      {3, true, {{0x40}, {0xA0}, {0xE0}}, {"#.#", ".#.", "..."}, 1},
      // 5
      // 4 × 4 bottom-up: the rows turned back into picture order.
      {4, false, {{0x70}, {0xF0}, {0xF0}, {0xE0}}, {"#...", "....", "....", "...#"}, 1},
  };
  Table table({0x112233, 0x445566});
  for (size_t r = 0; r < std::size(rows); r++) {
    PatternBitmap bitmap(rows[r].width, rows[r].rows, BMF_1BPP, 4, rows[r].topDown);
    ASSERT_NE(nullptr, bitmap.surface) << "row " << r;
    DeviceBrush *made = Realize(bitmap.surface, &table.xlate, HS_DDI_MAX);
    ASSERT_NE(nullptr, made) << "row " << r;
    EXPECT_EQ(WORD(BRUSH_PATTERN_1BPP), made->kind) << "row " << r;
    EXPECT_EQ(0x112233u, made->foreground) << "row " << r;
    EXPECT_EQ(0x445566u, made->background) << "row " << r;
    const std::vector<std::string> got = Picture1(made);
    const auto &motif = rows[r].motif;
    const int s = rows[r].scale;
    for (int y = 0; y < 32; y++) {
      std::string want;
      for (int x = 0; x < 32; x++) {
        const int my = (y / s) % int(motif.size()), mx = (x / s) % int(motif[0].size());
        want += motif[my][mx];
      }
      ASSERT_EQ(want, got[y]) << "row " << r << ", tile row " << y;
    }
  }
  // Without a translation: black on white.
  PatternBitmap plain(8, std::vector<std::vector<BYTE>>(8, {0xAA}), BMF_1BPP, 4, true);
  DeviceBrush *made = Realize(plain.surface, nullptr, HS_DDI_MAX);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(0u, made->foreground);
  EXPECT_EQ(0xFFFFFFu, made->background);
}

// A 24-bit row from 0x00RRGGBB colours, blue first.
std::vector<BYTE> Bgr(std::initializer_list<DWORD> colours) {
  std::vector<BYTE> row;
  for (DWORD c : colours) row.insert(row.end(), {BYTE(c), BYTE(c >> 8), BYTE(c >> 16)});
  return row;
}

TEST_F(RealizeBrushTest, TwoAndThreeColourPatterns) {
  const DWORD red = 0xFF0000, navy = 0x000080, green = 0x00FF00;
  std::vector<std::vector<BYTE>> two(8, Bgr({red, red, navy, navy, red, red, navy, navy}));
  two[7] = Bgr({navy, navy, navy, navy, navy, navy, navy, red});
  DWORD first = 1, second = 1;
  PatternBitmap twoBitmap(8, two, BMF_24BPP, 24, true);
  ASSERT_TRUE(PatternTwoColors(twoBitmap.surface, &first, &second));
  EXPECT_EQ(0x0000FFu, first);  // blue byte first: red reads 0x0000FF
  EXPECT_EQ(0x800000u, second);
  DeviceBrush *made = Realize(twoBitmap.surface, nullptr, HS_DDI_MAX);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(WORD(BRUSH_PATTERN_1BPP), made->kind);
  EXPECT_EQ(red, made->foreground);
  EXPECT_EQ(navy, made->background);
  const std::vector<std::string> tile = Picture1(made);
  EXPECT_EQ("####....####....####....####....", tile[0]);
  EXPECT_EQ(tile[14], tile[15]);
  EXPECT_EQ("..............##..............##", tile[14]);
  EXPECT_EQ(tile[14], tile[31]);

  // One colour: the second value is 0.
  PatternBitmap oneBitmap(8, std::vector<std::vector<BYTE>>(8, Bgr({green, green, green, green, green, green, green,
                                                                     green})),
                          BMF_24BPP, 24, true);
  ASSERT_TRUE(PatternTwoColors(oneBitmap.surface, &first, &second));
  EXPECT_EQ(0x00FF00u, first);
  EXPECT_EQ(0u, second);

  // A third colour: a 24-bit tile, the 8 × 8 picture repeated 4 × 4.
  std::vector<std::vector<BYTE>> three = two;
  three[3] = Bgr({green, red, navy, navy, red, red, navy, navy});
  PatternBitmap threeBitmap(8, three, BMF_24BPP, 24, true);
  EXPECT_FALSE(PatternTwoColors(threeBitmap.surface, &first, &second));
  made = Realize(threeBitmap.surface, nullptr, HS_DDI_MAX);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(WORD(BRUSH_PATTERN_24BPP), made->kind);
  EXPECT_EQ(24, made->bitsPerPixel);
  EXPECT_EQ(0u, made->foreground);
  EXPECT_EQ(0xFFFFFFu, made->background);
  for (int y : {3, 11, 27})
    for (int x : {0, 8, 24}) EXPECT_EQ(green, Pixel24(made, x, y)) << x << "," << y;
  EXPECT_EQ(red, Pixel24(made, 1, 3));
  EXPECT_EQ(red, Pixel24(made, 31, 31));
  EXPECT_EQ(navy, Pixel24(made, 30, 31));
  // PatternTwoColors only judges 8 × 8 24-bit patterns.
  PatternBitmap small(2, {Bgr({red, red}), Bgr({red, red})}, BMF_24BPP, 8, true);
  EXPECT_FALSE(PatternTwoColors(small.surface, &first, &second));
}

TEST_F(RealizeBrushTest, ColourFormatsAsTwentyFourBitTiles) {
  const DWORD a = 0x102030, b = 0xA0B0C0;
  struct Row {
    ULONG format;
    LONG stride;
    std::vector<BYTE> even, odd;  // bytes of the picture's even and odd rows
    DWORD evenFirst, evenSecond, oddFirst;  // expected colours of pixels 0 and 1 of each row
  };
  // Translation entries are device colours, the tile holds them blue byte first.
  Table table({a, b});
  auto repeat = [](std::initializer_list<BYTE> unit, int times) {
    std::vector<BYTE> v;
    for (int i = 0; i < times; i++) v.insert(v.end(), unit);
    return v;
  };
  const Row rows[] = {
      {BMF_4BPP, 4, repeat({0x01}, 4), repeat({0x10}, 4), a, b, b},
      {BMF_8BPP, 8, repeat({0, 1}, 4), repeat({1, 0}, 4), a, b, b},
      // 16-bit little-endian 5-5-5, blue lowest: 31 gives 255.
      {BMF_16BPP, 16, repeat({0x1F, 0x00, 0x00, 0x7C}, 4), repeat({0xE0, 0x03, 0x21, 0x04}, 4), 0x0000FF, 0xFF0000,
       0x00FF00},
      {BMF_32BPP, 32, repeat({0x30, 0x20, 0x10, 0x99, 0xC0, 0xB0, 0xA0, 0x99}, 4),
       repeat({0xC0, 0xB0, 0xA0, 0x77, 0x30, 0x20, 0x10, 0x77}, 4), a, b, b},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    for (bool topDown : {true, false}) {
      std::vector<std::vector<BYTE>> picture;
      for (int y = 0; y < 8; y++) picture.push_back(y % 2 ? rows[r].odd : rows[r].even);
      picture[0] = rows[r].odd;  // the top row marks the orientation
      PatternBitmap bitmap(8, picture, rows[r].format, rows[r].stride, topDown);
      ASSERT_NE(nullptr, bitmap.surface) << "row " << r;
      DeviceBrush *made = Realize(bitmap.surface, &table.xlate, HS_DDI_MAX);
      ASSERT_NE(nullptr, made) << "row " << r << " top-down " << topDown;
      EXPECT_EQ(WORD(BRUSH_PATTERN_24BPP), made->kind) << "row " << r;
      for (int y = 0; y < 32; y++) {
        const bool top = y % 8 == 0, odd = y % 2 == 1;
        const DWORD want0 = top || odd ? rows[r].oddFirst : rows[r].evenFirst;
        EXPECT_EQ(want0, Pixel24(made, 0, y)) << "row " << r << " top-down " << topDown << " y " << y;
        EXPECT_EQ(want0, Pixel24(made, 16, y)) << "row " << r << " top-down " << topDown << " y " << y;
        if (!top && !odd) {
          EXPECT_EQ(rows[r].evenSecond, Pixel24(made, 25, y)) << "row " << r << " y " << y;
        }
      }
    }
  }
  // 16-bit components in between: 1 gives 8, 16 gives 131.
  PatternBitmap mid(8, std::vector<std::vector<BYTE>>(8, repeat({0x01, 0x42}, 8)), BMF_16BPP, 16, true);
  DeviceBrush *made = Realize(mid.surface, nullptr, HS_DDI_MAX);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(0x838308u, Pixel24(made, 5, 5));
}

TEST_F(RealizeBrushTest, OtherSizesStretchedOrTiled) {
  const DWORD red = 0xFF0000, blue = 0x0000FF, white = 0xFFFFFF;
  // 3 × 3 24-bit: stretched onto 8 × 8, then repeated 4 × 4.
  PatternBitmap three(3, {Bgr({red, white, blue}), Bgr({white, white, white}), Bgr({blue, white, red})}, BMF_24BPP,
                      12, true);
  DeviceBrush *made = Realize(three.surface, nullptr, HS_DDI_MAX);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(WORD(BRUSH_PATTERN_24BPP), made->kind);
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 32; x++)
      ASSERT_EQ(Pixel24(made, x % 8, y % 8), Pixel24(made, x, y)) << x << "," << y;
  EXPECT_EQ(red, Pixel24(made, 0, 0));
  EXPECT_EQ(blue, Pixel24(made, 7, 0));
  EXPECT_EQ(blue, Pixel24(made, 0, 7));
  EXPECT_EQ(red, Pixel24(made, 7, 7));
  EXPECT_EQ(white, Pixel24(made, 4, 4));
  // Bottom-up, the same picture.
  PatternBitmap threeUp(3, {Bgr({red, white, blue}), Bgr({white, white, white}), Bgr({blue, white, red})},
                        BMF_24BPP, 12, false);
  made = Realize(threeUp.surface, nullptr, HS_DDI_MAX);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(blue, Pixel24(made, 7, 0));
  EXPECT_EQ(blue, Pixel24(made, 0, 7));

  // An 8-bit 2 × 2 through its translation: the colours come out as from an 8 × 8 pattern,
  // stretched onto 4 × 4 and repeated.
  Table entries({red, blue});
  PatternBitmap eight(2, {{0, 1}, {1, 1}}, BMF_8BPP, 4, true);
  made = Realize(eight.surface, &entries.xlate, HS_DDI_MAX);
  ASSERT_NE(nullptr, made);
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 32; x++) {
      const DWORD want = x % 4 < 2 && y % 4 < 2 ? red : blue;
      ASSERT_EQ(want, Pixel24(made, x, y)) << x << "," << y;
    }

  // 4- and 32-bit patterns not 8 × 8 are repeated, never read past their bitmap; bottom-up
  // ones come out in picture order too.
  Table table({red, blue});
  for (bool topDown : {true, false}) {
    PatternBitmap four(3, {{0x01, 0x00}, {0x10, 0x00}}, BMF_4BPP, 4, topDown);
    made = Realize(four.surface, &table.xlate, HS_DDI_MAX);
    ASSERT_NE(nullptr, made) << topDown;
    const DWORD r0[3] = {red, blue, red}, r1[3] = {blue, red, red};
    for (int y = 0; y < 32; y++)
      for (int x = 0; x < 32; x++) {
        const DWORD want = y % 2 ? r1[x % 3] : r0[x % 3];
        ASSERT_EQ(want, Pixel24(made, x, y)) << "top-down " << topDown << " " << x << "," << y;
      }
  }
}

TEST_F(RealizeBrushTest, UnreadablePatternsFailCleanly) {
  // A bad Pdev.
  SURFOBJ stranger = device;
  stranger.dhpdev = nullptr;
  SetLastError(0xDEAD);
  EXPECT_FALSE(DrvRealizeBrush(brush, &stranger, nullptr, nullptr, nullptr, HS_CROSS));
  EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
  // No brush object, no pattern for a pattern brush, a pattern with no bits.
  EXPECT_FALSE(DrvRealizeBrush(nullptr, &device, nullptr, nullptr, nullptr, HS_CROSS));
  EXPECT_EQ(nullptr, Realize(nullptr, nullptr, HS_DDI_MAX));
  EXPECT_EQ(nullptr, Realize(nullptr, nullptr, 77));
  SURFOBJ empty = {};
  empty.iBitmapFormat = BMF_1BPP;
  empty.sizlBitmap = {8, 8};
  EXPECT_EQ(nullptr, Realize(&empty, nullptr, HS_DDI_MAX));
  // Rows shorter than the width claims, or more rows than the bitmap holds.
  std::vector<BYTE> bits(64, 0);
  SURFOBJ lying = {};
  lying.iBitmapFormat = BMF_24BPP;
  lying.sizlBitmap = {8, 8};
  lying.pvBits = lying.pvScan0 = bits.data();
  lying.lDelta = 8;
  lying.cjBits = 64;
  lying.fjBitmap = BMF_TOPDOWN;
  EXPECT_EQ(nullptr, Realize(&lying, nullptr, HS_DDI_MAX));
  lying.iBitmapFormat = BMF_1BPP;
  lying.sizlBitmap = {8, 9};
  EXPECT_EQ(nullptr, Realize(&lying, nullptr, HS_DDI_MAX));
  EXPECT_EQ(nullptr, brush->pvRbrush);
  // A format without a reading: a blank colour tile.
  lying.iBitmapFormat = BMF_JPEG;
  DeviceBrush *made = Realize(&lying, nullptr, HS_DDI_MAX);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(WORD(BRUSH_PATTERN_24BPP), made->kind);
  for (int i = 0; i < 3072; i++) ASSERT_EQ(0, DeviceBrushTile(made)[i]) << i;
}

}  // namespace

}  // namespace test_realize_brush
