// The watermark and copy-protect previews drawn over a page picture in a memory composition:
// the rotation tables and the box of a turned text, the colours of the densities, placement and
// tiling, the image box, the copy-protect tint and rows, hostile items, and golden pictures
// (tests/golden/ui/wm_*.png and cp_*.png; ZEPT_UPDATE_GOLDEN=1 writes them instead of comparing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "tests/core/ctx_test_support.h"
#include "tests/core/item_test_context.h"
#include "tests/core/model_test_support.h"
#include "tests/ui64/pages/statics_fixture.h"
#include "ui64/pages/images.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/pages/watermark_preview.h"
#include "zeptsim/shot.h"

namespace test_watermark_preview {

namespace {

using prntest::kPrinter;

// The items of the preview record, word by word, as the fix-ups leave them.
constexpr WORD kItemText = 929, kItemImage = 930, kItemOpaque = 935, kItemDensity = 937, kItemEffect = 938,
               kItemPosition = 939, kItemTiled = 940, kItemAngle = 944, kItemFace = 945, kItemPoint = 946,
               kItemColour = 947, kItemStyle = 951, kItemScale = 952;
const WORD kPreviewRecord[15] = {EXTRA_PREVIEW, kItemText, kItemFace, kItemStyle, kItemEffect, kItemColour,
                                 kItemDensity, kItemAngle, kItemPoint, kItemImage, kItemScale, kItemPosition,
                                 kItemTiled, kItemOpaque, 0};
constexpr WORD kItemOn = 60, kItemKind = 117, kItemLength = 47, kItemWidth = 48, kItemResolution = 38;
constexpr WORD kCpOn = 79, kCpColour = 512, kCpDensity = 513, kCpGuard = 515, kCpOutline = 517, kCpRepeat = 519,
               kCpReverse = 520, kCpPosition = 523, kCpText = 524, kCpFace = 525, kCpStyle = 526, kCpPoint = 527,
               kCpAngle = 528, kCpPitch = 529;
constexpr WORD kPrinted = 2931, kCopied = 2943;

// The composition: a portrait page picture of 50 x 69 whose watermark area (48 x 67) starts at
// 0, 0 of a 50 x 71 canvas (the copy-protect area one column further left, at -1, 0).
constexpr LONG kCanvasW = 50, kCanvasH = 71, kPageW = 50, kPageH = 69;
constexpr LONG kAreaW = kPageW - 2, kAreaH = kPageH - 2;
constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);
constexpr COLORREF kPaper = RGB(0xE0, 0xE0, 0xE0), kLines = RGB(0x40, 0x40, 0xC0);

COLORREF Ref(uint32_t p) { return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF); }

void Put16(std::string &s, unsigned v) { s += (char)(v & 0xFF), s += (char)(v >> 8 & 0xFF); }
void Put32(std::string &s, uint32_t v) { Put16(s, v & 0xFFFF), Put16(s, v >> 16); }

// A 24-bit bitmap file of w x h whose pixel (x, y) from the top is `colour(x, y)`.
std::string BitmapFile(LONG w, LONG h, const std::function<COLORREF(LONG, LONG)> &colour) {
  const uint32_t stride = (uint32_t)((w * 3 + 3) & ~3);
  std::string s = "BM";
  Put32(s, 54 + stride * (uint32_t)h), Put32(s, 0), Put32(s, 54);
  Put32(s, 40), Put32(s, (uint32_t)w), Put32(s, (uint32_t)h), Put16(s, 1), Put16(s, 24), Put32(s, 0);
  Put32(s, stride * (uint32_t)h), Put32(s, 2835), Put32(s, 2835), Put32(s, 0), Put32(s, 0);
  for (LONG y = h - 1; y >= 0; y--) {
    std::string row;
    for (LONG x = 0; x < w; x++) {
      const COLORREF c = colour(x, y);
      row += (char)GetBValue(c), row += (char)GetGValue(c), row += (char)GetRValue(c);
    }
    row.resize(stride, 0);
    s += row;
  }
  return s;
}

class PreviewTest : public ctxtest::CtxPrinterTest {
 protected:
  void SetUp() override {
    CtxPrinterTest::SetUp();
    printer = Open(kPrinter);
    ASSERT_NE(nullptr, printer);
    state = zepttest::CompileModelText("*UIResDLLName: \"zept148res.dll\"\n*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n*CloseUI\n");
    model = state ? ModelImageBuild(state) : nullptr;
    ASSERT_NE(nullptr, model);
    tc = itemtest::MakeTestContext(false);
    tc->context.printer = printer;
    tc->context.printer2 = printer;
    tc->context.model = model;
    Defaults();
    Canvas();
  }
  // The items of a red text watermark "WM" and a blue copy-protect text "COPY", both centred.
  void Defaults() {
    control = {};
    control.controlId = 2039;
    control.extra = kPreviewRecord;
    for (WORD item : {kItemOpaque, kItemEffect, kItemTiled, kItemAngle, kItemStyle, kItemScale, kCpGuard, kCpOutline,
                      kCpRepeat, kCpReverse, kCpStyle, kCpAngle, kCpPitch})
      Set(item, 0);
    // An A4 sheet at 600 dpi: its short side spans 8 inches.
    Set(kItemLength, 7016), Set(kItemWidth, 4960), Set(kItemResolution, 600);
    Set(kItemOn, 1), Set(kItemKind, 1);
    Text(kItemText, u"WM"), Text(kItemFace, u"DejaVu Sans");
    Set(kItemPoint, 250), Set(kItemColour, 1), Set(kItemDensity, 100), Set(kItemPosition, 0);
    Set(kCpOn, 1), Set(kCpColour, 3), Set(kCpDensity, 5), Text(kCpText, u"COPY"), Text(kCpFace, u"DejaVu Sans");
    Set(kCpPoint, 160), Set(kCpPosition, 0);
  }
  void TearDown() override {
    FreeCanvas();
    tc.reset();
    CompileStateFree(state);
    MemFree(model);
    ClosePrinter(printer);
    CtxPrinterTest::TearDown();
  }

  DriverContext *context() { return &tc->context; }
  void Set(WORD item, ULONGLONG value) { ItemSetValueById(context(), item, value); }
  void Text(WORD item, const char16_t *text) { ASSERT_NE(nullptr, ItemSetText(context(), ItemFindById(context(), item), text)); }

  // The composition with a page picture: light paper with blue lines every fourth row.
  void Canvas(WORD bitCount = 32) {
    FreeCanvas();
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colours[16];
    } bi = {};
    bi.header.biSize = sizeof bi.header;
    bi.header.biWidth = kCanvasW;
    bi.header.biHeight = kCanvasH;
    bi.header.biPlanes = 1;
    bi.header.biBitCount = bitCount;
    // A 16-colour display: black, the primaries at half and full strength, greys and white.
    static constexpr COLORREF kSixteen[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                              0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                              0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    if (bitCount == 4) {
      bi.header.biClrUsed = 16;
      for (int i = 0; i < 16; i++)
        bi.colours[i] = {GetBValue(kSixteen[i]), GetGValue(kSixteen[i]), GetRValue(kSixteen[i]), 0};
    }
    void *bits = nullptr;
    bitmap = CreateDIBSection(nullptr, (const BITMAPINFO *)&bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    canvas = CreateCompatibleDC(nullptr);
    previous = SelectObject(canvas, bitmap);
    Fill(canvas, {0, 0, kCanvasW, kCanvasH}, kPaper);
    for (LONG y = 2; y < kCanvasH; y += 4) Fill(canvas, {3, y, kCanvasW - 3, y + 1}, kLines);
  }
  static void Fill(HDC dc, RECT r, COLORREF colour) {
    HBRUSH b = CreateSolidBrush(colour);
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  void FreeCanvas() {
    if (!canvas) return;
    SelectObject(canvas, previous);
    DeleteDC(canvas);
    DeleteObject(bitmap);
    canvas = nullptr;
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> px((size_t)kCanvasW * kCanvasH);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kCanvasW;
    bi.bmiHeader.biHeight = -kCanvasH;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    EXPECT_EQ(kCanvasH, GetDIBits(canvas, bitmap, 0, (UINT)kCanvasH, px.data(), &bi, DIB_RGB_COLORS));
    for (uint32_t &p : px) p &= 0xFFFFFF;
    return px;
  }
  COLORREF At(const std::vector<uint32_t> &px, LONG x, LONG y) { return Ref(px[(size_t)y * kCanvasW + x]); }
  // How many pixels of the canvas have `colour`.
  size_t Count(COLORREF colour) {
    size_t n = 0;
    for (uint32_t p : Pixels()) n += Ref(p) == colour;
    return n;
  }

  // The watermark over a fresh page picture; the canvas's pixels after it.
  std::vector<uint32_t> Watermark() {
    Canvas();
    const RECT rect = {0, 0, kCanvasW, kCanvasH};
    UiDrawWatermarkPreview(context(), &control, kPageW, kPageH, canvas, &rect);
    return Pixels();
  }
  std::vector<uint32_t> CopyProtect(WORD id) {
    Canvas();
    ControlRecord picture = {};
    picture.controlId = id;
    const RECT rect = {0, 0, kCanvasW, kCanvasH};
    UiDrawCopyProtectPreview(context(), &picture, kPageW, kPageH, canvas, &rect);
    return Pixels();
  }
  std::vector<uint32_t> Untouched() {
    Canvas();
    return Pixels();
  }

  void ExpectGolden(const std::vector<uint32_t> &px, const std::string &name) {
    const std::string got = machine->HostPath(u"C:\\" + std::u16string(name.begin(), name.end()));
    ASSERT_TRUE(ZeptShotWritePixels(px.data(), kCanvasW, kCanvasH, got.c_str()));
    const std::string golden = std::string(ZEPT_SOURCE_DIR) + "/tests/golden/ui/" + name;
    if (getenv("ZEPT_UPDATE_GOLDEN")) {
      zepttest::WriteHostFile(golden, zepttest::ReadHostFile(got));
      return;
    }
    const LONG differing = ZeptShotCompare(got.c_str(), golden.c_str(), (got + ".diff.png").c_str());
    ASSERT_GE(differing, 0) << golden;
    EXPECT_LE(differing * 200, (LONG)px.size()) << name << ": " << differing << " pixels differ";
  }
  void PlaceBitmap(const char16_t *path, const std::string &bytes) {
    zepttest::WriteHostFile(machine->HostPath(path), bytes);
  }

  HANDLE printer = nullptr;
  CompileState *state = nullptr;
  CompiledModel *model = nullptr;
  std::unique_ptr<itemtest::TestContext> tc;
  ControlRecord control = {};
  HDC canvas = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
};

// ---- the rotation -------------------------------------------------------------------------------

TEST(PreviewRotation, TablesHoldTheRoundedHundredfoldSineAndCosine) {
  struct Row {
    int degrees;
    SHORT sine, cosine;
  };
  static constexpr Row kRows[] = {{0, 0, 100},   {30, 50, 87},   {45, 71, 71},   {60, 87, 50},    {90, 100, 0},
                                  {135, 71, -71}, {180, 0, -100}, {210, -50, -87}, {270, -100, 0}, {359, -2, 100}};
  for (const Row &r : kRows) {
    EXPECT_EQ(r.sine, gRotationSin[r.degrees]) << r.degrees;
    EXPECT_EQ(r.cosine, gRotationCos[r.degrees]) << r.degrees;
  }
  for (int d = 0; d < 360; d++) {
    const double a = d * 3.14159265358979323846 / 180;
    EXPECT_LE(std::fabs(gRotationSin[d] - 100 * std::sin(a)), 0.5) << d;
    EXPECT_LE(std::fabs(gRotationCos[d] - 100 * std::cos(a)), 0.5) << d;
    EXPECT_EQ(gRotationSin[d], -gRotationSin[(d + 180) % 360]) << d;  // half a turn mirrors exactly
  }
}

TEST(PreviewRotation, AnyAngleIsReducedAndResultsTruncateTowardZero) {
  struct Row {
    LONGLONG angle;
    LONG reduced;
  };
  static constexpr Row kRows[] = {{0, 0}, {359, 359}, {360, 0}, {-1, 359}, {-725, 355}, {100000, 280},
                                  {-100000, 80}, {0x7fffffffLL, 0x7fffffffLL % 360}, {-0x80000000LL, 232}};
  for (const Row &r : kRows) {
    EXPECT_EQ(r.reduced, PreviewReduceAngle(r.angle)) << r.angle;
    if (r.angle < -0x7fffffffLL) continue;
    POINT a = {37, -11}, b = {37, -11};
    PreviewRotate(&a, (LONG)r.angle);
    PreviewRotate(&b, r.reduced);
    EXPECT_EQ(b.x, a.x) << r.angle;
    EXPECT_EQ(b.y, a.y) << r.angle;
  }
  POINT p = {10, 0}, n = {-10, 0};
  PreviewRotate(&p, 45);  // 7.1, 7.1
  PreviewRotate(&n, 45);  // -7.1, -7.1
  EXPECT_EQ(7, p.x);
  EXPECT_EQ(7, p.y);
  EXPECT_EQ(-7, n.x);
  EXPECT_EQ(-7, n.y);
}

TEST(PreviewRotation, FrameAndTextOriginOfAnUprightAndAQuarterTurnedText) {
  const LONG cx = 40, cy = 17;
  POINT upright[5] = {{0, 0}, {0, cy}, {cx, cy}, {cx, 0}, {1, 5}};
  SIZE box = {};
  PreviewTurnBox(upright, 0, &box);
  EXPECT_EQ(cx, box.cx);
  EXPECT_EQ(cy, box.cy);
  const POINT want0[5] = {{0, 0}, {0, cy}, {cx, cy}, {cx, 0}, {1, 5}};
  for (int i = 0; i < 5; i++) EXPECT_TRUE(upright[i].x == want0[i].x && upright[i].y == want0[i].y) << i;

  POINT turned[5] = {{0, 0}, {0, cy}, {cx, cy}, {cx, 0}, {1, 5}};
  PreviewTurnBox(turned, 90, &box);
  EXPECT_EQ(cy, box.cx);
  EXPECT_EQ(cx, box.cy);
  EXPECT_EQ(5, turned[4].x);
  EXPECT_EQ(cx - 1, turned[4].y);
  // The frame's corners: the text runs upwards from the bottom left.
  EXPECT_EQ(0, turned[0].x);
  EXPECT_EQ(cx, turned[0].y);
  EXPECT_EQ(cy, turned[2].x);
  EXPECT_EQ(0, turned[2].y);
}

TEST(PreviewRotation, AHalfTurnedBoxMirrorsTheUprightOneAtEveryAngle) {
  // A reversed row places its text at x - P4.x with the upright box's origin P4: that is where
  // the turned box (width w2, origin Q4) ending at x has its origin, x - w2 + Q4.x.
  const LONG cx = 53, cy = 19;
  for (LONG angle = 0; angle < 360; angle++) {
    POINT p[5] = {{0, 0}, {0, cy}, {cx, cy}, {cx, 0}, {0, 0}};
    POINT q[5] = {{0, 0}, {0, cy}, {cx, cy}, {cx, 0}, {0, 0}};
    SIZE box = {}, turned = {};
    PreviewTurnBox(p, angle, &box);
    PreviewTurnBox(q, (angle + 180) % 360, &turned);
    ASSERT_EQ(box.cx, turned.cx) << angle;
    ASSERT_EQ(box.cy, turned.cy) << angle;
    ASSERT_EQ(p[4].x, turned.cx - q[4].x) << angle;
    ASSERT_EQ(p[4].y, turned.cy - q[4].y) << angle;
  }
}

TEST(PreviewPlacement, PositionsOfTheTableAndTopLeftForAnyOther) {
  struct Row {
    LONG position, x, y;
  };
  static constexpr Row kRows[] = {{0, 19, 31}, {1, 0, 0}, {2, 19, 0}, {4, 38, 0}, {8, 0, 62},
                                  {16, 19, 62}, {32, 38, 62}, {3, 0, 0}, {-5, 0, 0}, {64, 0, 0}};
  for (const Row &r : kRows) {
    const POINT at = PreviewPlace(r.position, 48, 67, 10, 5);
    EXPECT_EQ(r.x, at.x) << r.position;
    EXPECT_EQ(r.y, at.y) << r.position;
  }
}

TEST(PreviewColours, DensitiesAndColourCodesClamped) {
  struct Row {
    LONG code, density, full;
    COLORREF want;
  };
  static constexpr Row kRows[] = {
      {1, 100, 100, RGB(255, 0, 0)},     {0, 100, 100, RGB(0, 0, 0)},       {3, 0, 100, kWhite},
      {0, 0, 100, kWhite},               {4, 50, 100, RGB(128, 255, 255)},  {5, 100, 100, RGB(255, 0, 255)},
      {6, 100, 100, RGB(255, 255, 0)},   {2, 100, 100, RGB(0, 255, 0)},     {1, 255, 100, RGB(255, 0, 0)},
      {1, -3, 100, kWhite},              {9, 100, 100, RGB(0, 0, 0)},       {3, 5, 5, RGB(0, 0, 255)},
      {3, 0, 5, kWhite},                 {0, 2, 5, RGB(153, 153, 153)},     {1, 255, 5, RGB(255, 0, 0)},
  };
  for (const Row &r : kRows)
    EXPECT_EQ(r.want, PreviewColour(r.code, r.density, r.full)) << r.code << " " << r.density << "/" << r.full;
}

TEST(PreviewArithmetic, MulDivRoundsHalfAwayFromZero) {
  EXPECT_EQ(128, PreviewMulDiv(255, 50, 100));
  EXPECT_EQ(-128, PreviewMulDiv(-255, 50, 100));
  EXPECT_EQ(174, PreviewMulDiv(250, 50, 72));
  EXPECT_EQ(-1, PreviewMulDiv(5, 5, 0));
  EXPECT_EQ(0x7fffffff, PreviewMulDiv(0x7fffffff, 0x7fffffff, 1));
}

// ---- the watermark --------------------------------------------------------------------------------

TEST_F(PreviewTest, NothingIsDrawnWithoutARecordTheFeatureAKindAResolutionOrASide) {
  const std::vector<uint32_t> page = Untouched();
  ASSERT_NE(page, Watermark());
  const std::vector<std::function<void()>> cases = {
      [&] { Set(kItemOn, 0); },         [&] { Set(kItemKind, 0); },       [&] { Set(kItemKind, 3); },
      [&] { Set(kItemKind, 128); },     [&] { Set(kItemResolution, 0); }, [&] { Set(kItemWidth, 0); },
      [&] { Set(kItemLength, 0); },     [&] { control.extra = nullptr; }, [&] { Set(kItemKind, 2); },
  };
  for (size_t i = 0; i < cases.size(); i++) {
    Defaults();
    cases[i]();
    EXPECT_EQ(page, Watermark()) << "case " << i;
  }
}

TEST_F(PreviewTest, TextInRedAtFullDensityIsPureRedAndAtNoDensityWhite) {
  Set(kItemOpaque, 1);
  Watermark();
  EXPECT_GT(Count(kRed), 20u);
  Set(kItemOpaque, 0);
  Watermark();
  EXPECT_EQ(0u, Count(kRed));  // ANDed with the grey paper
  EXPECT_GT(Count(RGB(0xE0, 0, 0)), 20u);
  Set(kItemDensity, 0);
  EXPECT_EQ(Untouched(), Watermark());  // white text ANDed over the page leaves it as it is
  Set(kItemOpaque, 1);
  const std::vector<uint32_t> px = Watermark();
  size_t white = 0, red = 0;
  for (uint32_t p : px) white += Ref(p) == kWhite, red += Ref(p) == kRed;
  EXPECT_GT(white, 20u);  // the text shows white over the copied page
  EXPECT_EQ(0u, red);
  // A density beyond 100 draws as 100.
  Set(kItemOpaque, 0), Set(kItemDensity, 100);
  const std::vector<uint32_t> full = Watermark();
  Set(kItemDensity, 255);
  EXPECT_EQ(full, Watermark());
}

TEST_F(PreviewTest, OpaqueReplacesThePagePictureAndTheOtherCombinesWithIt) {
  Set(kItemEffect, 1);
  const std::vector<uint32_t> page = Untouched();
  const std::vector<uint32_t> combined = Watermark();
  // Outside the text and frame the page is as it was; the lines run through the box.
  size_t changed = 0;
  for (size_t i = 0; i < page.size(); i++)
    if (page[i] != combined[i]) {
      changed++;
      EXPECT_EQ(0u, combined[i] & ~page[i]) << i;  // ANDed: a pixel only loses colour
    }
  EXPECT_GT(changed, 20u);
  ExpectGolden(combined, "wm_frame_0.png");
  Set(kItemOpaque, 1);
  const std::vector<uint32_t> opaque = Watermark();
  // Where a line of the page crosses the text: ANDed it darkens, opaque the text covers it.
  const auto crossings = [](const std::vector<uint32_t> &px) {
    size_t n = 0;
    for (uint32_t p : px) n += Ref(p) == (kLines & kRed);
    return n;
  };
  EXPECT_GT(crossings(combined), 5u);
  EXPECT_EQ(0u, crossings(opaque));
  ExpectGolden(opaque, "wm_opaque.png");
  // Opaque: what the page shows outside the text stays (the area was copied first).
  EXPECT_EQ(At(page, 47, 66), At(opaque, 47, 66));
}

TEST_F(PreviewTest, TheBoxOfAFrameAtZeroDegreesAndTilesOnePixelApart) {
  Set(kItemEffect, 1), Set(kItemPosition, 1), Set(kItemPoint, 100), Set(kItemOpaque, 1);
  std::vector<uint32_t> px = Watermark();
  // The frame's top edge runs along row 0 from column 0 to the box's width.
  LONG w = 0;
  while (w + 1 < kAreaW && At(px, w + 1, 0) == kRed) w++;
  LONG h = 0;
  while (h + 1 < kAreaH && At(px, 0, h + 1) == kRed) h++;
  ASSERT_GT(w, 4);
  ASSERT_GT(h, 4);
  EXPECT_EQ(kRed, At(px, w, h));
  EXPECT_NE(kRed, At(px, w + 1, 1));
  Set(kItemTiled, 1);
  px = Watermark();
  for (LONG x = 0; x < kAreaW; x += w + 1)
    for (LONG y = 0; y < kAreaH; y += h + 1) {
      EXPECT_EQ(kRed, At(px, x, y + 1)) << x << "," << y;  // each box's left edge
      if (y + h + 1 < kAreaH) {
        EXPECT_EQ(kRed, At(px, x + 1, y + h + 1)) << x << "," << y;  // the next row's top
      }
    }
  ExpectGolden(px, "wm_tiled.png");
}

TEST_F(PreviewTest, GoldenPicturesOfTheEffectsAndAngles) {
  struct Case {
    const char *golden;
    LONG effect, angle, style, colour, position;
  };
  static constexpr Case kCases[] = {
      {"wm_circle_45.png", 2, 45, 1, 3, 0},
      {"wm_outline.png", 3, 0, 1, 0, 0},
      {"wm_turned_300.png", 1, 300, 2, 5, 32},
  };
  for (const Case &c : kCases) {
    Set(kItemEffect, (ULONGLONG)c.effect), Set(kItemAngle, (ULONGLONG)c.angle), Set(kItemStyle, (ULONGLONG)c.style);
    Set(kItemColour, (ULONGLONG)c.colour), Set(kItemPosition, (ULONGLONG)c.position);
    ExpectGolden(Watermark(), c.golden);
  }
}

TEST_F(PreviewTest, HostileAnglesFacesAndDensitiesDrawAsTheirSoundValues) {
  Set(kItemEffect, 1);
  Set(kItemAngle, 355);
  const std::vector<uint32_t> reduced = Watermark();
  Set(kItemAngle, (WORD)(SHORT)-725);  // a negative angle in the 16-bit item
  EXPECT_EQ(reduced, Watermark());
  // A face name filling its field whole.
  Text(kItemFace, u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  EXPECT_NE(Untouched(), Watermark());
  LOGFONTW made = {};
  HFONT font = PreviewCreateFont(nullptr, PREVIEW_FONT_FACE | PREVIEW_FONT_POINT, std::u16string(64, u'F').c_str(), 0,
                                 0, 0, 8, &made);
  ASSERT_NE(nullptr, font);
  DeleteObject(font);
  EXPECT_EQ(31u, WcsLen(made.lfFaceName));
  EXPECT_EQ(2, made.lfHeight);  // a point size of 0 keeps the smallest height
  font = PreviewCreateFont(nullptr, PREVIEW_FONT_POINT | PREVIEW_FONT_ANGLE | PREVIEW_FONT_STYLE, nullptr, 3, 72, -725,
                           100, &made);
  DeleteObject(font);
  EXPECT_EQ(3550, made.lfEscapement);
  EXPECT_EQ(3, made.lfHeight);  // turned text is at least 3 high
  EXPECT_EQ(FW_BOLD, made.lfWeight);
  EXPECT_EQ(1, made.lfItalic);
  EXPECT_EQ(DEFAULT_CHARSET, made.lfCharSet);
}

TEST_F(PreviewTest, TheTextWidthTakesTheOverhangsOfItsFirstAndLastCharacters) {
  LOGFONTW made = {};
  HFONT font = PreviewCreateFont(nullptr, PREVIEW_FONT_FACE | PREVIEW_FONT_POINT | PREVIEW_FONT_STYLE, u"DejaVu Sans",
                                 2, 400, 0, 1, &made);
  ASSERT_NE(nullptr, font);
  HGDIOBJ old = SelectObject(canvas, font);
  // Italic glyphs that reach past their cells: the first's A and the last's C are negative.
  WCHAR left = 0, right = 0;
  ABC leftAbc = {}, rightAbc = {};
  for (WCHAR c : std::u16string(u"jfyJTVW/")) {
    ABC abc = {};
    ASSERT_TRUE(GetCharABCWidthsW(canvas, c, c, &abc));
    if (!left && abc.abcA < 0) left = c, leftAbc = abc;
    if (!right && abc.abcC < 0) right = c, rightAbc = abc;
  }
  ASSERT_TRUE(left && right) << "the face has no overhanging glyphs";
  const auto sum = [](const ABC &a) { return a.abcA + (LONG)a.abcB + a.abcC; };
  SIZE size = {}, extent = {};
  // One character: its A overhang once (its C is not the last of several).
  const WCHAR one[2] = {left, 0};
  ASSERT_TRUE(PreviewMeasureText(canvas, one, &size));
  ASSERT_TRUE(GetTextExtentPoint32W(canvas, one, 1, &extent));
  EXPECT_LT(extent.cx, sum(leftAbc) - leftAbc.abcA);  // the overhang counts here
  EXPECT_EQ(std::max(extent.cx, sum(leftAbc) - leftAbc.abcA), size.cx);
  // Two: the first's A and the last's C.
  const WCHAR two[3] = {left, right, 0};
  ASSERT_TRUE(PreviewMeasureText(canvas, two, &size));
  ASSERT_TRUE(GetTextExtentPoint32W(canvas, two, 2, &extent));
  EXPECT_EQ(std::max(extent.cx, sum(leftAbc) - leftAbc.abcA + sum(rightAbc) - rightAbc.abcC), size.cx);
  EXPECT_EQ(extent.cy, size.cy);
  EXPECT_FALSE(PreviewMeasureText(canvas, u"", &size));
  SelectObject(canvas, old);
  DeleteObject(font);
}

TEST_F(PreviewTest, APaperUnderAnInchCountsAsOne) {
  LONG inches = 0, side = 0, dpi = 0;
  ASSERT_TRUE(PreviewPaperInches(context(), &inches, &side, &dpi));
  EXPECT_EQ(8, inches);
  EXPECT_EQ(4960, side);
  EXPECT_EQ(600, dpi);
  Set(kItemWidth, 300);
  ASSERT_TRUE(PreviewPaperInches(context(), &inches, &side, &dpi));
  EXPECT_EQ(1, inches);
  EXPECT_NE(Untouched(), Watermark());
  Set(kItemResolution, 0);
  EXPECT_FALSE(PreviewPaperInches(context(), &inches, nullptr, nullptr));
}

TEST_F(PreviewTest, TheCompositionBufferTakesTheDrawingWhileItIsOn) {
  // While a composition is buffered the page picture lies there, not in the paint DC.
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = kCanvasW;
  bi.bmiHeader.biHeight = -kCanvasH;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  HBITMAP paintBitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(nullptr, paintBitmap);
  HDC paint = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(paint, paintBitmap);
  PatBlt(paint, 0, 0, kCanvasW, kCanvasH, WHITENESS);
  PictureState &pictures = context()->workArea->pictures;
  const std::vector<uint32_t> page = Untouched();
  pictures.bufferOn = 1;
  pictures.bufferDC = canvas;
  const RECT rect = {0, 0, kCanvasW, kCanvasH};
  UiDrawWatermarkPreview(context(), &control, kPageW, kPageH, paint, &rect);
  pictures.bufferOn = 0;
  pictures.bufferDC = nullptr;
  EXPECT_NE(page, Pixels());
  for (LONG i = 0; i < kCanvasW * kCanvasH; i++) ASSERT_EQ(0xFFFFFFu, ((const uint32_t *)bits)[i] & 0xFFFFFF) << i;
  SelectObject(paint, old);
  DeleteObject(paintBitmap);
  DeleteDC(paint);
}

TEST_F(PreviewTest, AColourTheDisplayLacksIsMixedInThroughAMask) {
  Set(kItemDensity, 50), Set(kItemEffect, 1);  // light red (255, 128, 128)
  for (int opaque = 0; opaque < 2; opaque++) {
    Set(kItemOpaque, (ULONGLONG)opaque);
    Canvas(4);
    ASSERT_NE(RGB(255, 128, 128), GetNearestColor(canvas, RGB(255, 128, 128)));
    const std::vector<uint32_t> page = Pixels();
    const RECT rect = {0, 0, kCanvasW, kCanvasH};
    UiDrawWatermarkPreview(context(), &control, kPageW, kPageH, canvas, &rect);
    const std::vector<uint32_t> px = Pixels();
    size_t changed = 0, black = 0;
    for (size_t i = 0; i < px.size(); i++) changed += px[i] != page[i], black += px[i] == 0;
    EXPECT_GT(changed, 20u) << opaque;
    EXPECT_EQ(0u, black) << opaque;  // the mask's black text became the colour
    ExpectGolden(px, opaque ? "wm_mask_opaque.png" : "wm_mask.png");
  }
}

// ---- the image ------------------------------------------------------------------------------------

TEST_F(PreviewTest, AnImageBoxScaledFromThePaperAndTiledWithoutGaps) {
  // Short side 3000 dots at 600 dpi: a 4 x 2 image at 2500 % is 10 x 5 preview pixels.
  Set(kItemLength, 3600), Set(kItemWidth, 3000), Set(kItemKind, 2), Set(kItemScale, 2500);
  Set(kItemOpaque, 1);
  PlaceBitmap(u"C:\\mark.bmp", BitmapFile(4, 2, [](LONG x, LONG y) {
                return x < 2 ? (y ? RGB(0, 0, 255) : kRed) : (y ? RGB(0, 255, 0) : RGB(0, 0, 0));
              }));
  Text(kItemImage, u"C:\\mark.bmp");
  std::vector<uint32_t> px = Watermark();
  // Centred: the box at (19, 31) of the area.
  EXPECT_EQ(kRed, At(px, 19, 31));
  EXPECT_EQ(RGB(0, 0, 0), At(px, 28, 32));
  EXPECT_EQ(RGB(0, 255, 0), At(px, 28, 35));
  EXPECT_EQ(kPaper, At(px, 18, 31));
  EXPECT_EQ(kPaper, At(px, 29, 31));
  EXPECT_EQ(kPaper, At(px, 24, 36));
  ExpectGolden(px, "wm_image.png");
  Set(kItemTiled, 1);
  px = Watermark();
  for (LONG y = 0; y + 5 < kAreaH; y++)
    for (LONG x = 0; x + 10 < kAreaW; x++) {
      ASSERT_EQ(At(px, x, y), At(px, x + 10, y)) << x << "," << y;
      ASSERT_EQ(At(px, x, y), At(px, x, y + 5)) << x << "," << y;
    }
  EXPECT_EQ(kRed, At(px, 0, 0));
  EXPECT_EQ(kRed, At(px, 10, 0));  // no gap between tiles
  ExpectGolden(px, "wm_image_tiled.png");
  // A missing file draws nothing.
  Text(kItemImage, u"C:\\missing.bmp");
  EXPECT_EQ(Untouched(), Watermark());
}

TEST_F(PreviewTest, AHugeImageIsSizedInSixtyFourBitsAndClampedToTheArea) {
  Set(kItemKind, 2), Set(kItemScale, 65535), Set(kItemPosition, 1), Set(kItemOpaque, 1);
  // 100000 pixels wide: more than a bitmap file may hold; it loads as nothing and draws nothing.
  PlaceBitmap(u"C:\\wide.bmp", BitmapFile(100000, 1, [](LONG, LONG) { return kRed; }));
  Text(kItemImage, u"C:\\wide.bmp");
  EXPECT_EQ(Untouched(), Watermark());
  // The widest that loads: 16384 x 65535 % x 600 dpi passes 32 bits; the box is clamped to the
  // area's width, and its height (39) follows from the one row.
  PlaceBitmap(u"C:\\wide.bmp", BitmapFile(16384, 1, [](LONG, LONG) { return kRed; }));
  std::vector<uint32_t> px = Watermark();
  EXPECT_EQ(kRed, At(px, 0, 0));
  EXPECT_EQ(kRed, At(px, kAreaW - 1, 38));
  EXPECT_EQ(kPaper, At(px, 0, 39));
  EXPECT_EQ(kPaper, At(px, kAreaW, 0));
  // At 1 % it is 9 x 0: a side that exists is at least one pixel.
  Set(kItemScale, 1);
  px = Watermark();
  EXPECT_EQ(kRed, At(px, 8, 0));
  EXPECT_EQ(kPaper, At(px, 9, 0));
  EXPECT_EQ(kPaper, At(px, 5, 1));
}

// ---- the copy-protect previews --------------------------------------------------------------------

TEST_F(PreviewTest, PrintedShowsTheTintAloneAndOtherControlsAreLeftAlone) {
  std::vector<uint32_t> px = CopyProtect(kPrinted);
  // The area is 48 x 67 at (-1, 0) of the canvas.
  for (LONG y = 0; y < kAreaH; y++)
    for (LONG x = 0; x < kAreaW - 1; x++) ASSERT_EQ(RGB(0, 0, 255), At(px, x, y)) << x << "," << y;
  EXPECT_EQ(kPaper, At(px, kAreaW - 1, 10));
  EXPECT_EQ(kPaper, At(px, 10, kAreaH));
  ExpectGolden(px, "cp_printed.png");
  Set(kCpDensity, 0);
  px = CopyProtect(kPrinted);
  EXPECT_EQ(kWhite, At(px, 20, 20));
  Set(kCpDensity, 255);  // beyond 5: the full colour
  px = CopyProtect(kPrinted);
  EXPECT_EQ(RGB(0, 0, 255), At(px, 20, 20));
  const std::vector<uint32_t> page = Untouched();
  EXPECT_EQ(page, CopyProtect(2039));
  EXPECT_EQ(page, CopyProtect(2930));
  Set(kCpOn, 0);
  EXPECT_EQ(page, CopyProtect(kPrinted));
  EXPECT_EQ(page, CopyProtect(kCopied));
}

TEST_F(PreviewTest, CopiedShowsTheTextAndTheCopyGuardTakesTheModelsDensity) {
  std::vector<uint32_t> px = CopyProtect(kCopied);
  size_t blue = 0;
  for (uint32_t p : px) blue += Ref(p) == RGB(0, 0, 255);
  EXPECT_GT(blue, 10u);
  EXPECT_EQ(kPaper, At(px, 2, 2));  // no tint without the guard
  ExpectGolden(px, "cp_copied.png");
  Set(kCpOutline, 1), Set(kCpPoint, 230), Set(kCpAngle, 90);
  ExpectGolden(CopyProtect(kCopied), "cp_outline.png");
  Set(kCpOutline, 0), Set(kCpPoint, 160), Set(kCpAngle, 0);
  // The guard tints the copy at the model's density (this model has none: 0, white), while the
  // printed picture keeps the chosen one.
  Set(kCpGuard, 1);
  px = CopyProtect(kCopied);
  EXPECT_EQ(kWhite, At(px, 2, 2));
  EXPECT_EQ(0u, Count(RGB(0, 0, 255)));
  px = CopyProtect(kPrinted);
  EXPECT_EQ(RGB(0, 0, 255), At(px, 2, 2));
}

TEST_F(PreviewTest, RowsRepeatWithEverySecondTurnedAndAnyPitchEnds) {
  Set(kCpRepeat, 1), Set(kCpPoint, 110);
  Set(kCpReverse, 0);
  const std::vector<uint32_t> upright = CopyProtect(kCopied);
  Set(kCpReverse, 1);
  const std::vector<uint32_t> reversed = CopyProtect(kCopied);
  EXPECT_NE(upright, reversed);
  ExpectGolden(reversed, "cp_repeat_reverse.png");
  Set(kCpAngle, 30);
  ExpectGolden(CopyProtect(kCopied), "cp_repeat_reverse_30.png");
  // A negative pitch adds no gap, as 0 does; a pitch under 70 adds none either.
  Set(kCpAngle, 0), Set(kCpPitch, 0);
  const std::vector<uint32_t> tight = CopyProtect(kCopied);
  Set(kCpPitch, (WORD)(SHORT)-7000);
  EXPECT_EQ(tight, CopyProtect(kCopied));
  Set(kCpPitch, 69);
  EXPECT_EQ(tight, CopyProtect(kCopied));
  Set(kCpPitch, 700);
  EXPECT_NE(tight, CopyProtect(kCopied));
  // A text too small to have a box height still ends its rows.
  Set(kCpPoint, 1), Set(kCpAngle, 90), Set(kCpPitch, 0);
  CopyProtect(kCopied);
}

// ---- in a paint of the page's preview --------------------------------------------------------

// The watermark feature's part of notification 7: the preview drawn with the record's arguments.
INT DrawOverlay(DriverContext *context, DWORD code, void *record, void *) {
  if (code != FEATURE_NOTIFY_PICTURE_OVERLAY) return 0;
  const auto *r = (const NotifyPictureOverlay *)record;
  UiDrawWatermarkPreview(context, r->control, (LONG)r->width, (LONG)r->height, r->dc, r->rect);
  return 0;
}
const FeatureHandlerSet kOverlayDrawer[] = {{0, nullptr, nullptr, nullptr, DrawOverlay}};

class PagePreviewTest : public statictest::StaticsTest {};

TEST_F(PagePreviewTest, APaintIntoTheWindowTakesTheWatermarkFromTheComposition) {
  // The picture composes off-screen and the notification names no DC: the watermark goes into
  // the composition before it is shown.
  PlaceBuiltLibraries();
  FeatureHandlersFree(context);
  ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kOverlayDrawer, 1));
  ControlRecord *preview = Control(statictest::kPreview);
  ASSERT_NE(nullptr, preview);
  preview->extra = kPreviewRecord;
  // The fixture model's first preview option becomes the portrait page picture, alone.
  const CompiledModel *compiled = ModelOfContext(context);
  auto *first = const_cast<UiOption *>(ModelOptionAt(compiled, preview->node->payload, OPTION_KIND_LIST));
  ASSERT_NE(nullptr, first);
  auto *second = const_cast<UiOption *>(ModelOptionAt(compiled, first->next, OPTION_KIND_LIST));
  first->valueId = 6001;
  if (second) second->valueId = 0;
  const struct {
    WORD item;
    ULONGLONG value;
  } kItems[] = {{kItemLength, 7016}, {kItemWidth, 4960}, {kItemResolution, 600}, {kItemOn, 1}, {kItemKind, 1},
                {kItemEffect, 1},    {kItemColour, 1},   {kItemDensity, 100},   {kItemPoint, 250}, {kItemOpaque, 1}};
  for (const auto &i : kItems) ItemSetValueById(context, i.item, i.value);
  ASSERT_NE(nullptr, ItemSetText(context, ItemFindById(context, kItemText), u"WM"));
  ASSERT_NE(nullptr, ItemSetText(context, ItemFindById(context, kItemFace), u"DejaVu Sans"));
  // The picture table places the page picture at the control's top left; the watermark lies on
  // the page, also when the control is larger than it.
  ShowWindow(sheet, SW_SHOW);
  ShowWindow(pageWindow, SW_SHOW);
  const SIZE kSizes[] = {{kCanvasW, kCanvasH}, {kCanvasW + 40, kCanvasH + 30}};
  for (const SIZE &size : kSizes) {
    SCOPED_TRACE(size.cx);
    SetWindowPos(preview->window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    UpdateWindow(pageWindow);
    InvalidateRect(preview->window, nullptr, TRUE);
    UpdateWindow(preview->window);
    CtlPaintPicture(context, &page, preview, nullptr, nullptr);
    int width = 0, height = 0;
    ASSERT_TRUE(ZeptShotPixels(preview->window, nullptr, 0, &width, &height));
    std::vector<uint32_t> px((size_t)width * height);
    ASSERT_TRUE(ZeptShotPixels(preview->window, px.data(), (DWORD)px.size(), &width, &height));
    size_t red = 0, offPage = 0;
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++) {
        if ((px[(size_t)y * width + x] & 0xFFFFFF) != 0xFF0000) continue;
        red++;
        offPage += x >= kPageW || y >= kPageH;
      }
    EXPECT_GT(red, 20u);
    EXPECT_EQ(0u, offPage);
  }
  SetWindowPos(preview->window, nullptr, 0, 0, kCanvasW, kCanvasH, SWP_NOMOVE | SWP_NOZORDER);
  UpdateWindow(preview->window);
  CtlPaintPicture(context, &page, preview, nullptr, nullptr);
  ExpectGoldenShot(preview->window, "wm_page_preview.png");
}

}  // namespace

}  // namespace test_watermark_preview
