// Brushes and paint: the colour byte swap, the paint request from a MIX, the brush to fill with,
// and the selectors that write the pattern and colour records only when they change.
#include <gtest/gtest.h>

#include <vector>

#include "gr64/lib/brush/device_brush.h"
#include "gr64/lib/draw/draw_state.h"
#include "tests/gr64/draw_test_support.h"

namespace test_device_brush {

namespace {

using drawtest::Bytes;
using drawtest::HexAround;

TEST(PaintRequestTest, ColoursAndMixes) {
  // Bytes 0 and 2 change places while byte 1 and the top byte stay: 0xAB0000CD becomes 0xABCD0000,
  // and 0x00FF00FF, alike at both ends, is unchanged.
  const DWORD swaps[][2] = {{0x123456, 0x563412}, {0xFF000000, 0xFF000000}, {0x00FF00FF, 0x00FF00FF},
                            {0xAB0000CD, 0xABCD0000}};
  for (size_t r = 0; r < std::size(swaps); r++) {
    EXPECT_EQ(swaps[r][1], ColorSwapRB(swaps[r][0])) << "row " << r;
    // The swap is its own inverse, so a second swap must give the input back, top byte included.
    EXPECT_EQ(swaps[r][0], ColorSwapRB(ColorSwapRB(swaps[r][0]))) << "row " << r;
  }

  struct Row {
    MIX mix;
    DWORD strokeAndFill;
    BYTE foreground;
    WORD bkMode, flag;
  };
  // The low byte of the MIX is the foreground and the next byte sets the background mode: 0x0B
  // (R2_NOP) gives 1, transparent, and the others here give 2, opaque. A zero second byte, as in
  // 0x0D, also gives 2, and bits above 16 are ignored, so 0x10B10 reads as 16 and 1. Of the
  // strokeAndFill inputs only 1 sets the flag; 2 leaves it 0.
  const Row rows[] = {
      {0x0D0D, 0, 13, 2, 0}, {0x0B0D, 0, 13, 1, 0}, {0x0B01, 1, 1, 1, 1}, {0x0D, 2, 13, 2, 0}, {0x10B10, 1, 16, 1, 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    PaintRequest request = {};
    EXPECT_TRUE(PaintRequestFromMix(nullptr, rows[r].mix, &request, rows[r].strokeAndFill)) << "row " << r;
    EXPECT_EQ(rows[r].foreground, request.foregroundMix) << "row " << r;
    EXPECT_EQ(rows[r].bkMode, request.bkMode) << "row " << r;
    EXPECT_EQ(rows[r].flag, request.strokeAndFill) << "row " << r;
  }

  PaintRequest request = {};
  request.color1 = 0x010203;
  request.color2 = 0x040506;
  PaintRequestSwapColors(&request);
  EXPECT_EQ(0x030201u, request.color1);
  EXPECT_EQ(0x060504u, request.color2);
  EXPECT_EQ(0u, request.color3);
  request.color3 = 0x070809;
  // The swap works in place, so this second call also turns the first two colours back; only the
  // third, zero until now, is of interest here.
  PaintRequestSwapColors(&request);
  EXPECT_EQ(0x090807u, request.color3);
}

class BrushTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to use pdev
    // without this.
    ASSERT_NE(nullptr, Ready());
  }
};

// A paint request in device order, as the drawing hooks fill it.
PaintRequest Request(DWORD c1, DWORD c2, WORD bkMode, WORD usage, WORD strokeAndFill = 0, DWORD c3 = 0,
                     DWORD hostIcm = 0) {
  PaintRequest r = {};
  r.color1 = c1;
  r.color2 = c2;
  r.color3 = c3;
  r.bkMode = bkMode;
  r.usage = usage;
  r.strokeAndFill = strokeAndFill;
  r.hostIcm = hostIcm;
  // Callers pass 0x00RRGGBB; the swap puts red in the low byte. Blue 0x0000FF becomes 0xFF0000 and
  // appears in a record as the bytes 0, 0, 0xFF.
  PaintRequestSwapColors(&r);
  return r;
}

TEST_F(BrushTest, ColourRecordOnlyWhenThePaintChanges) {
  const DWORD white = 0xFFFFFF, blue = 0x0000FF, red = 0xFF0000;
  struct Step {
    PaintRequest request;
    Bytes expected;
  };
  // Each step depends on the state left by the one before, so the order matters. A record is a
  // 4-byte header, whose second byte is the record's length, then 3 bytes per colour, zero-filled
  // to a multiple of 4: two colours take 4 + 6, padded to 12, and three take 4 + 9, padded to 16.
  // A new usage alone repeats the same record. The ICM flag alone writes nothing, but shows in the
  // third byte when a record is due: 0x99 against 0x19.
  const Step steps[] = {
      {Request(blue, white, 2, PAINT_FILL), Bytes().b({0x30, 12, 0x09, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0})},
      {Request(blue, white, 2, PAINT_FILL), Bytes()},
      {Request(blue, white, 2, PAINT_FILL, 0, 0, BR_HOST_ICM), Bytes()},  // the ICM flag alone
      {Request(blue, white, 2, PAINT_FILL, 0, red), Bytes()},             // a third colour not in use
      {Request(blue, white, 2, PAINT_IMAGE), Bytes().b({0x30, 12, 0x09, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0})},
      // 5
      {Request(red, white, 1, PAINT_TEXT), Bytes().b({0x30, 8, 0x41, 0, 0xFF, 0, 0, 0})},
      {Request(red, white, 1, PAINT_TEXT, 0, 0, BR_HOST_ICM), Bytes()},
      {Request(red, white, 2, PAINT_STROKE_AND_FILL, 1, blue, BR_HOST_ICM),
       Bytes().b({0x30, 16, 0x99, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0, 0})},
      {Request(red, white, 2, PAINT_STROKE_AND_FILL, 1, 0x00FF00),
       Bytes().b({0x30, 16, 0x19, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0})},
  };
  // Drops what was written before the loop, so that the first step sees only its own bytes.
  Written();
  for (size_t s = 0; s < std::size(steps); s++) {
    ASSERT_TRUE(DrawSelectColor(pdev, &steps[s].request)) << "step " << s;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(steps[s].expected.v, got) << "step " << s << ": " << HexAround(got, steps[s].expected.v);
  }
  // Without room the record fails and the state keeps the colour last written.
  Starve(0);
  const PaintRequest other = Request(blue, white, 2, PAINT_FILL);
  EXPECT_FALSE(DrawSelectColor(pdev, &other));
  // The state holds device order, hence the swap. It must not take the new colour on failure, or
  // the retry below would find no change and write nothing.
  EXPECT_EQ(ColorSwapRB(red), pdev->draw.color1);
  Feed();
  EXPECT_TRUE(DrawSelectColor(pdev, &other));
  EXPECT_EQ(12u, Written().size());
}

// A pattern brush with its tile, as a realisation lays it out.
struct Pattern {
  // BYTE needs no alignment, so the tile starts right behind the brush. 3072 bytes hold 32 × 32
  // pixels of 3 bytes; a one-bit tile uses the first 128, 32 rows of 4.
  DeviceBrush brush;
  BYTE tile[3072];
};

TEST_F(BrushTest, PatternRecordOncePerSolidKindAndOnEveryPatternUse) {
  static Pattern oneBit = {}, colour = {};
  oneBit.brush = {BRUSH_PATTERN_1BPP, 0, 0, 0, 0xFFFFFF, 1, 32, 0};
  for (int i = 0; i < 128; i++) oneBit.tile[i] = BYTE(i);
  colour.brush = {BRUSH_PATTERN_24BPP, 0, 0, 0, 0xFFFFFF, 24, 32, BR_HOST_ICM};
  for (int i = 0; i < 3072; i++) colour.tile[i] = BYTE(i * 7);
  DeviceBrush solidA = {BRUSH_SOLID, 0, 0, 0x112233, 0xFFFFFF, 0, 0, 0};
  DeviceBrush solidB = {BRUSH_SOLID, 3, 4, 0x445566, 0xFFFFFF, 0, 0, 0};

  Bytes solid = Bytes().b({0x40, 0, 0, 1, 0, 0, 0, 0});
  // A pattern record carries the tile's byte count, the tile itself and two closing zero bytes.
  Bytes oneBitRecord = Bytes().b({0x40, 0x80, 32, 1}).w(128);
  for (int i = 0; i < 128; i++) oneBitRecord.b({i});
  oneBitRecord.zeros(2);
  Bytes colourRecord = Bytes().b({0x40, 0xC1, 32, 1}).w(3072);
  for (int i = 0; i < 3072; i++) colourRecord.b({i * 7 & 0xFF});
  colourRecord.zeros(2);

  struct Step {
    const DeviceBrush *brush;
    const Bytes *expected;
  };
  const Bytes none;
  // The second solid brush differs in colour and origin yet writes nothing, as the solid record
  // holds neither. The same pattern twice is written twice, and a solid brush after a pattern
  // needs its record again.
  const Step steps[] = {
      {&solidA, &solid}, {&solidB, &none}, {&oneBit.brush, &oneBitRecord}, {&oneBit.brush, &oneBitRecord},
      {&colour.brush, &colourRecord},
      // 5
      {&solidA, &solid}, {&solidA, &none},
  };
  Written();
  for (size_t s = 0; s < std::size(steps); s++) {
    ASSERT_TRUE(DrawSelectBrush(pdev, steps[s].brush)) << "step " << s;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(steps[s].expected->v, got) << "step " << s << ": " << HexAround(got, steps[s].expected->v);
    // The origin reaches the state even when no record is written, as with the second solid brush.
    EXPECT_EQ(steps[s].brush->originX, pdev->draw.brushOriginX) << "step " << s;
  }
  EXPECT_FALSE(DrawSelectBrush(pdev, nullptr));
  Starve(0);
  EXPECT_FALSE(DrawSelectBrush(pdev, &oneBit.brush));
  // The last step selected a solid brush, and the failed pattern must not replace that kind.
  EXPECT_EQ(WORD(BRUSH_SOLID), pdev->draw.brushKind);
}

// The brush a fill paints with: the Pdev's solid brush for a solid colour, a pattern's own
// realisation with the origin modulo 256, none without a brush or a realisation.
TEST_F(BrushTest, BrushForDraw) {
  EXPECT_EQ(nullptr, BrushForDraw(pdev, &device, nullptr, nullptr));

  BRUSHOBJ solid = {0x123456, nullptr, BR_HOST_ICM};
  DeviceBrush *brush = BrushForDraw(pdev, &device, &solid, nullptr);
  // The result points into the Pdev, so the caller does not own it.
  ASSERT_EQ(&pdev->solidBrush, brush);
  EXPECT_EQ(WORD(BRUSH_SOLID), brush->kind);
  EXPECT_EQ(0x123456u, brush->foreground);
  EXPECT_EQ(0xFFFFFFu, brush->background);
  EXPECT_EQ(DWORD(BR_HOST_ICM), brush->hostIcm);

  // A hatch brush on a surface the engine cannot ask for a realisation: none.
  BRUSHOBJ *hatch = ZeptEngCreateBrush(&device, 0, nullptr, HS_CROSS, 0, 0xFFFFFF, nullptr);
  ASSERT_NE(nullptr, hatch);
  EXPECT_EQ(nullptr, BrushForDraw(pdev, &device, hatch, nullptr));
  RECTL target = {0, 0, 10, 10};
  // 0xF0F0 copies the pattern alone, so without a brush there is nothing to paint and the call
  // fails.
  EXPECT_FALSE(DrvBitBlt(&device, nullptr, nullptr, nullptr, nullptr, &target, nullptr, nullptr, hatch, nullptr, 0xF0F0));

  // Realised: the origin kept modulo 256.
  static Pattern realised = {};
  realised.brush = {BRUSH_PATTERN_1BPP, 0, 0, 0, 0xFFFFFF, 1, 32, 0};
  hatch->pvRbrush = &realised.brush;
  // 0x1234 keeps its low byte 0x34, and -1 wraps to 0xFF.
  POINTL origin = {0x1234, -1};
  EXPECT_EQ(&realised.brush, BrushForDraw(pdev, &device, hatch, &origin));
  EXPECT_EQ(0x34, realised.brush.originX);
  EXPECT_EQ(0xFF, realised.brush.originY);
  // A null origin resets both coordinates to 0 instead of leaving those of the previous call.
  EXPECT_EQ(&realised.brush, BrushForDraw(pdev, &device, hatch, nullptr));
  EXPECT_EQ(0, realised.brush.originX);
  // The realisation is static test memory, so it is detached before the brush object is deleted.
  hatch->pvRbrush = nullptr;
  ZeptEngDeleteBrush(hatch);
}

}  // namespace

}  // namespace test_device_brush
