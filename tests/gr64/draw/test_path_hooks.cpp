// The path hooks on a device surface: strokes, fills and stroke-and-fills with their line
// style, brush and paint written only when they change, patterns sent at every use, a pattern
// on either side of a stroke-and-fill drawn as a fill and a stroke, and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gr64/lib/brush/device_brush.h"
#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/pdev/hooks.h"
#include "tests/gr64/draw_test_support.h"
#include "zeptsim/engine.h"

namespace test_path_hooks {

namespace {

using drawtest::Bytes;
using drawtest::Colour;
using drawtest::HexAround;
using drawtest::Short;
using drawtest::SolidPattern;

const DWORD kWhite = 0xFFFFFF;
// POINTFIX holds 28.4 fixed point, so 16 units make a pixel: a is (1, 2), b is (10, 2) and c is
// (10, -3). The negative y puts part of the path above the surface's origin.
const POINTFIX a = {16, 32}, b = {160, 32}, c = {160, -48};

// The colour is 0x00RRGGBB. The realisation pointer stays null because a solid brush is described
// by its colour alone.
BRUSHOBJ Solid(ULONG colour) { return BRUSHOBJ{colour, nullptr, 0}; }

// A realised one-bit pattern brush, its tile counting up.
struct Pattern {
  DeviceBrush brush;
  // 32 rows of 32 one-bit pixels make 128 bytes. SetUp hands over the address of `brush` alone and
  // sets no pointer to the tile, so the tile has to stay directly behind it.
  BYTE tile[128];
};

// Each test gets a fresh Pdev, one closed triangle and one pattern brush. The helpers pass that
// triangle to a hook with null for the arguments a test does not vary, so rows differ only in
// brush, mix, options, line attributes or clip.
class PathHooksTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    drawtest::DrawTest::SetUp();
    ASSERT_NE(nullptr, Ready());
    triangle = EngCreatePath();
    ASSERT_NE(nullptr, triangle);
    PATHOBJ_bMoveTo(triangle, a);
    POINTFIX rest[] = {b, c};
    PATHOBJ_bPolyLineTo(triangle, rest, 2);
    PATHOBJ_bCloseFigure(triangle);
    pattern.brush = {BRUSH_PATTERN_1BPP, 0, 0, 0x112233, kWhite, 1, 32, 0};
    for (int i = 0; i < 128; i++) pattern.tile[i] = BYTE(i);
    // An engine brush holding the realisation, as after DrvRealizeBrush.
    patternObject = ZeptEngCreateBrush(&device, 0, nullptr, HS_CROSS, 0, kWhite, nullptr);
    ASSERT_NE(nullptr, patternObject);
    patternObject->pvRbrush = &pattern.brush;
  }
  // Runs even when an assertion ended SetUp early, hence the null checks. The realisation is a
  // member of the fixture, not engine memory, so it is detached before its brush is deleted.
  void TearDown() override {
    if (patternObject) {
      patternObject->pvRbrush = nullptr;
      ZeptEngDeleteBrush(patternObject);
    }
    if (triangle) EngDeletePath(triangle);
    drawtest::DrawTest::TearDown();
  }
  // Null `attrs` means a zeroed LINEATTRS, which is a solid cosmetic line. In a mix the low byte
  // is the foreground and the high byte the background: 0x0D0D copies both, while 0x0B0D leaves
  // the background alone.
  BOOL Stroke(BRUSHOBJ *brush, LINEATTRS *attrs = nullptr, CLIPOBJ *clip = nullptr, MIX mix = 0x0D0D) {
    LINEATTRS cosmetic = {};
    return DrvStrokePath(&device, triangle, clip, nullptr, brush, nullptr, attrs ? attrs : &cosmetic, mix);
  }
  BOOL FillPath(BRUSHOBJ *brush, FLONG options, MIX mix = 0x0D0D) {
    return DrvFillPath(&device, triangle, nullptr, brush, nullptr, mix, options);
  }
  BOOL Both(BRUSHOBJ *stroke, BRUSHOBJ *fill, FLONG options, MIX mix = 0x0D0D) {
    LINEATTRS cosmetic = {};
    return DrvStrokeAndFillPath(&device, triangle, nullptr, nullptr, stroke, &cosmetic, fill, nullptr, mix, options);
  }
  PATHOBJ *triangle = nullptr;
  Pattern pattern = {};
  BRUSHOBJ *patternObject = nullptr;
};

// The triangle's record in a mode (closed, one subpath).
Bytes Triangle(int mode) {
  // The points stay in 28.4 units while the rectangle is in whole pixels: x 16 to 160 gives 1 to
  // 10, y -48 to 32 gives -3 to 2. The size adds up as 4 + 4 + 16 + 4 + 9 * 4 = 64 bytes. Modes as
  // the steps use them: 0 stroke, 1 alternate fill, 2 winding fill, 3 and 4 the same two fills
  // with a stroke.
  return Bytes().b({0x12, 0, mode | 0x08, 0}).d(64).rect({1, -3, 10, 2}).d(9)
      .d(2).d(16).d(32).d(0).d(160).d(32).d(0).d(160).d(DWORD(-48));
}

TEST_F(PathHooksTest, StateOnceThenThePath) {
  BRUSHOBJ blue = Solid(0x0000FF), red = Solid(0xFF0000), green = Solid(0x00FF00);
  const Bytes lineStyle = Bytes().b({0x33, 1}).w(1).d(0xFFFFFFFF).add(Short(0x34, 0)).add(Short(0x35, 0))
                              .b({0x36, 0, 0, 0}).d(2560);
  // The two closing zeros pad 4 + 2 + 128 bytes to 136, a multiple of four.
  Bytes patternRecord = Bytes().b({0x40, 0x80, 32, 1}).w(128);
  for (int i = 0; i < 128; i++) patternRecord.b({i});
  patternRecord.zeros(2);
  // Green fill, white background, red stroke.
  const Bytes strokeAndFillColour =
      Bytes().b({0x30, 16, 0x19, 0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0});

  struct Step {
    const char *what;
    std::function<BOOL()> call;
    Bytes expected;
  };
  // The order matters: each step expects only what differs from the state left by the steps before
  // it. The winding stroke and fill, for instance, sends no colour record because the step before
  // sent the same one. Inserting or moving a step changes the expectations of those after it.
  const Step steps[] = {
      {"a cosmetic stroke: every state record, then the stroke",
       [&] { return Stroke(&blue); },
       Bytes().add(lineStyle).add(SolidPattern()).add(Short(0x32, 2)).add(Short(0x31, 0xCC))
           .add(Colour(0x0000FF, &kWhite)).add(Triangle(0))},
      {"the same stroke: the path alone", [&] { return Stroke(&blue); }, Triangle(0)},
      {"a winding fill in the same colour: the usage changes",
       [&] { return FillPath(&blue, FP_WINDINGMODE); },
       Bytes().add(Colour(0x0000FF, &kWhite)).add(Triangle(2))},
      {"stroke and fill in solid colours: one record with the stroke colour third",
       [&] { return Both(&red, &green, 0); },
       Bytes().add(strokeAndFillColour).add(Triangle(3))},
      {"a winding stroke and fill", [&] { return Both(&red, &green, FP_WINDINGMODE); }, Triangle(4)},
      // 5
      {"a pattern fill on a transparent background",
       [&] { return FillPath(patternObject, 0, 0x0B0D); },
       Bytes().add(patternRecord).add(Colour(0x112233, nullptr)).add(Short(0x32, 1)).add(Triangle(1))},
      {"the pattern again: sent at every use",
       [&] { return FillPath(patternObject, 0, 0x0B0D); },
       Bytes().add(patternRecord).add(Triangle(1))},
      {"a pattern fill with a solid stroke: the fill, then the stroke",
       [&] { return Both(&red, patternObject, 0, 0x0B0D); },
       Bytes().add(patternRecord).add(Triangle(1)).add(SolidPattern()).add(Colour(0xFF0000, nullptr))
           .add(Triangle(0))},
  };
  // Moves the mark past whatever is already in the stream, so the first step is compared with its
  // own bytes only.
  Written();
  for (size_t s = 0; s < std::size(steps); s++) {
    EXPECT_EQ(TRUE, steps[s].call()) << "step " << s << " " << steps[s].what;
    std::vector<BYTE> got = Written();
    EXPECT_EQ(steps[s].expected.v, got) << "step " << s << " " << steps[s].what << ": "
                                        << HexAround(got, steps[s].expected.v);
  }
}

TEST_F(PathHooksTest, RefusalsAndFailures) {
  BRUSHOBJ blue = Solid(0x0000FF);
  // 0xFFFFFFFF in the colour field says the brush is not solid, so the hook needs a realisation,
  // and there is none.
  BRUSHOBJ unrealised = {0xFFFFFFFF, nullptr, 0};
  // With blue's state already sent, a later blue stroke owes no state records, so the rows below
  // can expect an empty stream.
  ASSERT_TRUE(Stroke(&blue));  // the state in force

  LINEATTRS stretched = {};
  stretched.fl = LA_GEOMETRIC;
  stretched.elWidth.e = 2;
  stretched.eMiterLimit = 10;
  // Scales x by 1 and y by 3, so the pen of width 2 would be 2 wide in one direction and 6 in the
  // other; no single width describes it.
  XFORML anisotropic = {1, 0, 0, 3, 0, 0};
  XFORMOBJ *xform = ZeptEngCreateXform(&anisotropic);
  ASSERT_NE(nullptr, xform);
  CLIPOBJ *empty = ZeptEngCreateClip(nullptr, 0);
  ASSERT_NE(nullptr, empty);
  // Set by hand so that the region counts as real clipping. DC_TRIVIAL would tell the hook that it
  // may ignore the clip.
  empty->iDComplexity = DC_COMPLEX;

  struct Row {
    const char *what;
    std::function<BOOL()> call;
    BOOL result;
    DWORD error;  // 0: not looked at
  };
  // FALSE and DDI_ERROR are different answers here, so `result` is compared exactly. Rows that
  // alter the path or the Pdev put it back before returning, since later rows share both.
  const Row rows[] = {
      {"a patterned stroke goes back to the engine", [&] { return Stroke(patternObject); }, FALSE, 0},
      {"an anisotropic wide line goes back to the engine",
       [&] {
         return DrvStrokePath(&device, triangle, nullptr, xform, &blue, nullptr, &stretched, 0x0D0D);
       },
       FALSE, 0},
      {"an empty clip region draws nothing and succeeds", [&] { return Stroke(&blue, nullptr, empty); }, TRUE, 0},
      {"a fill brush without a realisation", [&] { return FillPath(&unrealised, 0); }, BOOL(DDI_ERROR),
       ERROR_NOT_ENOUGH_MEMORY},
      {"a path holding more points than its curve count",
       [&] {
         const ULONG real = triangle->cCurves;
         // The points stay in the path and only the count is falsified. The real count returns
         // before the path is used again or deleted.
         triangle->cCurves = 0;
         const BOOL done = Stroke(&blue);
         triangle->cCurves = real;
         return done;
       },
       FALSE, 0},
      // 5
      {"draw nothing",
       [&] {
         pdev->settings.drawNothing = 1;
         // Joined with && so that a FALSE from any of the three hooks fails the row.
         const BOOL done = FillPath(&blue, 0) && Stroke(&blue) && Both(&blue, &blue, 0);
         pdev->settings.drawNothing = 0;
         return done;
       },
       TRUE, 0},
      {"a write failed before",
       [&] {
         pdev->flags |= PDEV_WRITE_FAILED;
         // Joined with || so that any nonzero answer, DDI_ERROR included, makes `done` TRUE; the
         // row passes only when all three hooks return FALSE.
         const BOOL done = FillPath(&blue, 0) || Stroke(&blue) || Both(&blue, &blue, 0);
         pdev->flags &= ~DWORD(PDEV_WRITE_FAILED);
         return done;
       },
       FALSE, 0},
  };
  Written();
  for (size_t r = 0; r < std::size(rows); r++) {
    // A fresh marker before each call, so an expected error cannot be left over from an earlier
    // row.
    SetLastError(0xDEADBEEF);
    EXPECT_EQ(rows[r].result, rows[r].call()) << "row " << r << " " << rows[r].what;
    if (rows[r].error) {
      EXPECT_EQ(rows[r].error, GetLastError()) << "row " << r;
    }
    // Checked for successes and refusals alike; reading also moves the mark on for the next row.
    EXPECT_EQ(std::vector<BYTE>(), Written()) << "row " << r << " " << rows[r].what;
  }
  // A bad Pdev: DDI_ERROR from each hook.
  SURFOBJ stranger = device;
  // Only the copy loses its Pdev; `device` itself stays usable.
  stranger.dhpdev = nullptr;
  LINEATTRS cosmetic = {};
  SetLastError(0);
  EXPECT_EQ(BOOL(DDI_ERROR), DrvStrokePath(&stranger, triangle, nullptr, nullptr, &blue, nullptr, &cosmetic, 0x0D0D));
  EXPECT_EQ(BOOL(DDI_ERROR), DrvFillPath(&stranger, triangle, nullptr, &blue, nullptr, 0x0D0D, 0));
  EXPECT_EQ(BOOL(DDI_ERROR),
            DrvStrokeAndFillPath(&stranger, triangle, nullptr, nullptr, &blue, &cosmetic, &blue, nullptr, 0x0D0D, 0));
  // Read once, after all three calls, against the 0 set before them.
  EXPECT_EQ(DWORD(ERROR_INVALID_PARAMETER), GetLastError());
  EngDeleteClip(empty);
  ZeptEngDeleteXform(xform);
}

}  // namespace

}  // namespace test_path_hooks
