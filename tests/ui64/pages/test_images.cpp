// Pictures of the pages: the colour adjustment, transparent drawing of palette bitmaps, plain
// mode and the double buffer, hostile bitmaps from libraries and files, the themed background,
// the common controls' version, icons, and the golden pictures of the shipped libraries
// (tests/golden/ui/images_*.png; ZEPT_UPDATE_GOLDEN=1 writes them instead of comparing).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include <winspool.h>
#include "core/catalogue/picture_table.h"
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/system/memory.h"
#include "tests/core/ctx_test_support.h"
#include "tests/core/item_test_context.h"
#include "tests/core/model_test_support.h"
#include "tests/support/bundles.h"
#include "ui64/pages/images.h"
#include "ui64/ui/resources.h"
#include "zeptsim/machine.h"
#include "zeptsim/shot.h"

namespace test_images {

namespace {

using prntest::InDriverFolder;
using prntest::kPrinter;
using zepttest::Narrow;

constexpr WORD kItemMachineColour = 234;  // 0: monochrome printer, pictures drawn grey
constexpr COLORREF kClear = 0x3300CC;     // the pictures' transparent colour
constexpr COLORREF kTarget = 0x0000FF;    // what the target holds before a drawing
constexpr COLORREF kBackground = 0x00FF00;

// ---- bitmaps of the cases ----------------------------------------------------------------------

void Put16(std::string &s, unsigned v) { s += (char)(v & 0xFF), s += (char)(v >> 8 & 0xFF); }
void Put32(std::string &s, uint32_t v) { Put16(s, v & 0xFFFF), Put16(s, v >> 16); }

// A device-independent bitmap: header fields as given, `colours` palette entries (0x00RRGGBB)
// and `pixels` as bytes of rows (bottom-up, padded by the caller).
struct DibSpec {
  uint32_t headerSize = 40;
  int32_t width = 4, height = 2;
  uint16_t planes = 1, bits = 4;
  uint32_t compression = 0;
  uint32_t clrUsed = 0;
  std::vector<uint32_t> colours;
  std::string pixels;
};

std::string DibBytes(const DibSpec &d) {
  std::string s;
  Put32(s, d.headerSize), Put32(s, (uint32_t)d.width), Put32(s, (uint32_t)d.height);
  Put16(s, d.planes), Put16(s, d.bits), Put32(s, d.compression), Put32(s, 0), Put32(s, 2835), Put32(s, 2835);
  Put32(s, d.clrUsed), Put32(s, 0);
  s.resize(d.headerSize < 40 ? d.headerSize : s.size());
  for (uint32_t c : d.colours) s += (char)(c & 0xFF), s += (char)(c >> 8 & 0xFF), s += (char)(c >> 16 & 0xFF), s += '\0';
  return s + d.pixels;
}

// A bitmap file of `dib`: its 14-byte file header first.
std::string FileBytes(const std::string &dib) {
  std::string s = "BM";
  Put32(s, (uint32_t)(14 + dib.size())), Put32(s, 0), Put32(s, 14 + 40);
  return s + dib;
}

// 4 x 2, 4 bits: bottom row white, red, white, blue; top row green, white, white, white. Its
// bottom-left pixel is white, so white is its transparent colour.
DibSpec FourBit() {
  DibSpec d;
  d.clrUsed = 4;
  d.colours = {0xFFFFFF, 0xFF0000, 0x0000FF, 0x00FF00};
  d.pixels = std::string("\x01\x02\0\0", 4) + std::string("\x30\x00\0\0", 4);
  return d;
}

// 2 x 1, 8 bits: the transparent colour, then yellow.
DibSpec EightBit() {
  DibSpec d;
  d.width = 2, d.height = 1, d.bits = 8, d.clrUsed = 2;
  d.colours = {0xCC0033, 0xFFFF00};
  d.pixels = std::string("\x00\x01\0\0", 4);
  return d;
}

// 1 x 1, 24 bits, the transparent colour: no transparency above 8 bits.
DibSpec TrueColour() {
  DibSpec d;
  d.width = 1, d.height = 1, d.bits = 24;
  d.pixels = std::string("\x33\x00\xCC\0", 4);
  return d;
}

// Test bitmap ids: in the ranges of the language-neutral library.
constexpr WORD kFourBit = 6401, kEightBit = 6402, kTrueColour = 6403, kHostileFirst = 6410;

// Hostile bitmaps: each is refused whole, as a resource and as a file.
struct Hostile {
  const char *name;
  DibSpec dib;
};
std::vector<Hostile> HostileBitmaps() {
  std::vector<Hostile> rows;
  auto with = [](auto change) {
    DibSpec d = FourBit();
    change(d);
    return d;
  };
  rows.push_back({"huge", with([](DibSpec &d) { d.width = 20000; })});
  rows.push_back({"huge height", with([](DibSpec &d) { d.height = 0x7FFFFFFF; })});
  rows.push_back({"negative width", with([](DibSpec &d) { d.width = -4; })});
  rows.push_back({"negative height", with([](DibSpec &d) { d.height = -2; })});
  rows.push_back({"zero width", with([](DibSpec &d) { d.width = 0; })});
  rows.push_back({"compressed", with([](DibSpec &d) { d.compression = 2; })});  // BI_RLE4
  rows.push_back({"bit fields", with([](DibSpec &d) { d.compression = 3; })});
  rows.push_back({"2 bits", with([](DibSpec &d) { d.bits = 2; })});
  rows.push_back({"two planes", with([](DibSpec &d) { d.planes = 2; })});
  rows.push_back({"cut short", with([](DibSpec &d) { d.pixels.resize(5); })});
  rows.push_back({"core header", with([](DibSpec &d) { d.headerSize = 12; })});
  rows.push_back({"palette too big", with([](DibSpec &d) {
                    d.clrUsed = 17;
                    d.colours.resize(17);
                  })});
  return rows;
}

// ---- the fixture -------------------------------------------------------------------------------

class ImageTest : public ctxtest::CtxPrinterTest {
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
    ItemSetValueById(&tc->context, 169, 1);  // English
    ItemSetValueById(&tc->context, kItemMachineColour, 1);
    PictureState &ps = pictures();
    memset(ps.tones, 50, sizeof ps.tones);
    ps.background = kBackground;
  }
  void TearDown() override {
    FreeCanvas();
    if (tc) {
      UiBufferBegin(&tc->context);  // frees what a case left buffered
      pictures().bufferOn = 0;
      ResFreeDlls(&tc->context);
    }
    tc.reset();
    CompileStateFree(state);
    MemFree(model);
    ClosePrinter(printer);
    ZeptMachineSetSetting("theme.active", "0");
    CtxPrinterTest::TearDown();
  }

  DriverContext *context() { return &tc->context; }
  PictureState &pictures() { return tc->context.workArea->pictures; }

  void Place(const std::u16string &path, const std::string &bytes) {
    zepttest::WriteHostFile(machine->HostPath(path), bytes);
  }
  // The built libraries of model 148 in the driver folder.
  void PlaceBuiltLibraries() {
    for (const char16_t *f : {u"zept148rus.dll", u"zept14CrXX.dll"}) {
      std::string bytes = zepttest::ReadHostFile(ZEPT_BUNDLE_DIR "/" + Narrow(f));
      ASSERT_FALSE(bytes.empty()) << Narrow(f);
      Place(InDriverFolder(f), bytes);
    }
  }
  // A language-neutral library of the case bitmaps (and the hostile ones from kHostileFirst).
  void PlaceCaseLibrary() {
    std::vector<zeptres::Resource> bitmaps = {
        {2, kFourBit, 0, Bytes(DibBytes(FourBit()))},
        {2, kEightBit, 0, Bytes(DibBytes(EightBit()))},
        {2, kTrueColour, 0, Bytes(DibBytes(TrueColour()))},
    };
    WORD id = kHostileFirst;
    for (const Hostile &h : HostileBitmaps()) bitmaps.push_back({2, id++, 0, Bytes(DibBytes(h.dib))});
    Place(InDriverFolder(u"zept14CrXX.dll"), zepttest::BundleBytes({}, bitmaps));
  }
  static std::vector<uint8_t> Bytes(const std::string &s) { return std::vector<uint8_t>(s.begin(), s.end()); }

  // A 32-bit memory canvas of w x h filled with `colour`; it is the paint DC of the drawings.
  HDC Canvas(LONG w, LONG h, COLORREF colour) {
    FreeCanvas();
    width = w, height = h;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    canvasBitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    canvas = CreateCompatibleDC(nullptr);
    previous = SelectObject(canvas, canvasBitmap);
    Fill(colour);
    tc->context.workArea->pages.paintDC = canvas;
    return canvas;
  }
  void Fill(COLORREF colour) {
    RECT r = {0, 0, width, height};
    HBRUSH b = CreateSolidBrush(colour);
    FillRect(canvas, &r, b);
    DeleteObject(b);
  }
  void FreeCanvas() {
    if (!canvas) return;
    SelectObject(canvas, previous);
    DeleteDC(canvas);
    DeleteObject(canvasBitmap);
    canvas = nullptr;
    tc->context.workArea->pages.paintDC = nullptr;
  }
  // The canvas as 0x00RRGGBB, top-down.
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> px((size_t)width * height);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    EXPECT_EQ(height, GetDIBits(canvas, canvasBitmap, 0, (UINT)height, px.data(), &bi, DIB_RGB_COLORS));
    for (uint32_t &p : px) p &= 0xFFFFFF;
    return px;
  }
  // Pixel (x, y) as a COLORREF.
  COLORREF At(LONG x, LONG y) {
    uint32_t p = Pixels()[(size_t)y * width + x];
    return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
  }
  bool AllAre(COLORREF colour) {
    for (uint32_t p : Pixels())
      if (RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF) != colour) return false;
    return true;
  }

  // Compares the canvas with golden picture `name` (at most 0.5 % of its pixels may differ).
  void ExpectGolden(const std::string &name) {
    const std::string got = machine->HostPath(u"C:\\" + std::u16string(name.begin(), name.end()));
    const std::vector<uint32_t> px = Pixels();
    ASSERT_TRUE(ZeptShotWritePixels(px.data(), width, height, got.c_str()));
    const std::string golden = std::string(ZEPT_SOURCE_DIR) + "/tests/golden/ui/" + name;
    if (getenv("ZEPT_UPDATE_GOLDEN")) {
      zepttest::WriteHostFile(golden, zepttest::ReadHostFile(got));
      return;
    }
    const LONG differing = ZeptShotCompare(got.c_str(), golden.c_str(), (got + ".diff.png").c_str());
    ASSERT_GE(differing, 0) << golden;
    EXPECT_LE(differing * 200, (LONG)px.size()) << name << ": " << differing << " pixels differ";
  }

  HANDLE printer = nullptr;
  CompileState *state = nullptr;
  CompiledModel *model = nullptr;
  std::unique_ptr<itemtest::TestContext> tc;
  HDC canvas = nullptr;
  HBITMAP canvasBitmap = nullptr;
  HGDIOBJ previous = nullptr;
  LONG width = 0, height = 0;
};

// ---- colour adjustment -------------------------------------------------------------------------

// The six tones (brightness, contrast, saturation, red, green, blue) by rows of cases.
TEST_F(ImageTest, ColorAdjustTable) {
  const COLORREF orange = RGB(200, 100, 50);  // luma 124
  const struct {
    BYTE tones[6];
    BOOL grey;
    COLORREF in, out;
  } rows[] = {
      {{50, 50, 50, 50, 50, 50}, FALSE, orange, orange},                      // all neutral
      {{50, 50, 50, 50, 50, 50}, TRUE, orange, orange},                       // neutral wins over grey
      {{50, 50, 50, 50, 50, 50}, FALSE, 0x123456, 0x123456},
      {{50, 50, 50, 60, 50, 50}, TRUE, orange, RGB(124, 124, 124)},           // grey: the luma
      {{100, 50, 50, 50, 50, 50}, FALSE, orange, RGB(255, 171, 122)},         // brighter, red clamped
      {{50, 100, 50, 50, 50, 50}, FALSE, orange, RGB(228, 89, 19)},           // more contrast
      {{50, 100, 50, 50, 50, 50}, FALSE, RGB(0, 0, 0), RGB(0, 0, 0)},         // clamped at 0
      {{50, 0, 50, 50, 50, 50}, FALSE, RGB(255, 255, 255), RGB(205, 205, 205)},  // less contrast
      {{50, 50, 0, 50, 50, 50}, FALSE, orange, RGB(155, 114, 94)},            // less saturation
      {{50, 50, 50, 100, 0, 50}, FALSE, orange, RGB(250, 50, 50)},            // balance
      {{50, 50, 50, 100, 50, 50}, FALSE, RGB(230, 0, 0), RGB(255, 0, 0)},     // balance clamped
      {{50, 50, 50, 0, 50, 50}, FALSE, RGB(20, 0, 0), RGB(0, 0, 0)},
      {{250, 50, 50, 50, 50, 50}, FALSE, orange, RGB(255, 171, 122)},         // a tone above 100 is 100
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    memcpy(pictures().tones, rows[i].tones, 6);
    EXPECT_EQ(rows[i].out, ColorAdjust(context(), rows[i].in, rows[i].grey)) << "row " << i;
  }
  EXPECT_EQ(orange, ColorAdjust(nullptr, orange, TRUE));
}

// Tones come from item values of any devmode: value + 50, kept within 0-100.
TEST_F(ImageTest, ToneFromItemValueIsClamped) {
  const struct {
    LONGLONG value;
    BYTE tone;
  } rows[] = {{0, 50}, {-50, 0}, {50, 100}, {-32767, 0}, {32767, 100}, {-51, 0}, {51, 100}, {7, 57}};
  for (const auto &r : rows) EXPECT_EQ(r.tone, UiToneFromItemValue(r.value)) << r.value;
}

// ---- transparency ------------------------------------------------------------------------------

// A 4-bit bitmap's bottom-left colour is transparent: over the target with PICTURE_OVER_TARGET,
// else over the background colour; an 8-bit bitmap's transparent colour is 0x3300CC; above 8
// bits there is no transparency.
TEST_F(ImageTest, TransparentColourOfPaletteBitmaps) {
  PlaceCaseLibrary();
  const RECT r = {0, 0, 4, 2};
  HDC dc = Canvas(4, 2, kTarget);
  UiDrawImage(context(), nullptr, nullptr, dc, &r, 0, 0, kFourBit, PICTURE_OVER_TARGET, 0);
  // Top row: green, white, white, white; bottom row: white, red, white, blue (white shows through).
  const COLORREF over[2][4] = {{0x00FF00, kTarget, kTarget, kTarget}, {kTarget, 0x0000FF, kTarget, 0xFF0000}};
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 4; x++) EXPECT_EQ(over[y][x], At(x, y)) << x << "," << y;

  Fill(kTarget);
  UiDrawImage(context(), nullptr, nullptr, dc, &r, 0, 0, kFourBit, 0, 0);
  EXPECT_EQ(kBackground, At(1, 0));
  EXPECT_EQ(kBackground, At(0, 1));
  EXPECT_EQ((COLORREF)0x0000FF, At(1, 1));

  const RECT r2 = {0, 0, 2, 1};
  Canvas(2, 1, kTarget);
  UiDrawImage(context(), nullptr, nullptr, canvas, &r2, 0, 0, kEightBit, PICTURE_OVER_TARGET, 0);
  EXPECT_EQ(kTarget, At(0, 0));
  EXPECT_EQ((COLORREF)0x00FFFF, At(1, 0));

  const RECT r1 = {0, 0, 1, 1};
  Canvas(1, 1, 0x000000);
  UiDrawImage(context(), nullptr, nullptr, canvas, &r1, 0, 0, kTrueColour, PICTURE_OPAQUE, 0);
  EXPECT_EQ(kClear, At(0, 0));
}

// Placement flags move the image by its own size; a picture outside the target is cut.
TEST_F(ImageTest, PlacementByFlags) {
  PlaceCaseLibrary();
  const RECT r = {0, 0, 4, 3};
  Canvas(4, 3, kTarget);
  // Centred at (2, 1) of a 2 x 1 image: it lands at (1, 1).
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 2, 1, kEightBit, PICTURE_OVER_TARGET | PICTURE_CENTRE_X, 0);
  EXPECT_EQ((COLORREF)0x00FFFF, At(2, 1));
  EXPECT_EQ(kTarget, At(1, 1));
  Fill(kTarget);
  // Right and bottom edges at (4, 3): it lands at (2, 2).
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 4, 3, kEightBit, PICTURE_OVER_TARGET | PICTURE_RIGHT | PICTURE_BOTTOM, 0);
  EXPECT_EQ((COLORREF)0x00FFFF, At(3, 2));
  EXPECT_EQ(kTarget, At(3, 1));
}

// Plain mode draws the bitmap whole at (0, 0), its colours adjusted, and stores its size; the
// stored size then stands for the rectangle's.
TEST_F(ImageTest, PlainModeStoresTheSize) {
  PlaceCaseLibrary();
  const RECT r = {0, 0, 6, 4};
  Canvas(6, 4, kTarget);
  pictures().tones[3] = 0;  // less red
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 2, 2, kFourBit, PICTURE_PLAIN, 0);
  EXPECT_EQ(1u, pictures().storedSize);
  EXPECT_EQ(4, pictures().storedWidth);
  EXPECT_EQ(2, pictures().storedHeight);
  EXPECT_EQ(RGB(205, 255, 255), At(0, 1));  // white, 50 less red
  EXPECT_EQ(RGB(205, 0, 0), At(1, 1));      // red, 50 less red
  EXPECT_EQ(kTarget, At(4, 0));
  UiBufferBegin(context());  // forgets the stored size
  EXPECT_EQ(0u, pictures().storedSize);
}

// A monochrome printer's plain pictures are grey.
TEST_F(ImageTest, MonochromePrinterDrawsGrey) {
  PlaceCaseLibrary();
  ItemSetValueById(context(), kItemMachineColour, 0);
  pictures().tones[0] = 51;  // any change of tone makes the adjustment run
  const RECT r = {0, 0, 4, 2};
  Canvas(4, 2, kTarget);
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, kFourBit, PICTURE_PLAIN, 0);
  const COLORREF red = At(1, 1);
  EXPECT_EQ(GetRValue(red), GetGValue(red));
  EXPECT_EQ(GetRValue(red), GetBValue(red));
}

// The double buffer: drawings go off-screen until the flush; a new composition frees an
// unflushed one.
TEST_F(ImageTest, DoubleBufferHoldsDrawingsUntilFlush) {
  PlaceCaseLibrary();
  const RECT r = {0, 0, 2, 1};
  Canvas(2, 1, kTarget);
  UiBufferBegin(context());
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, kEightBit, PICTURE_OVER_TARGET, 0);
  EXPECT_TRUE(AllAre(kTarget));
  ASSERT_NE(nullptr, pictures().bufferDC);
  UiBufferBegin(context());  // the unflushed composition is dropped
  EXPECT_EQ(nullptr, pictures().bufferDC);
  EXPECT_EQ(1u, pictures().bufferOn);
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, kEightBit, PICTURE_OVER_TARGET, 0);
  UiBufferFlush(context(), nullptr, &r);
  EXPECT_EQ(0u, pictures().bufferOn);
  EXPECT_EQ(nullptr, pictures().bufferDC);
  EXPECT_EQ(kTarget, At(0, 0));
  EXPECT_EQ((COLORREF)0x00FFFF, At(1, 0));
  UiBufferFlush(context(), nullptr, &r);  // nothing buffered: nothing happens
}

// Image 0 is the prepared bitmap: taken over (freed after the drawing) and centred in the
// rectangle; without one nothing is drawn.
TEST_F(ImageTest, PreparedBitmapIsTakenOverAndCentred) {
  PlaceCaseLibrary();
  pictures().prepared = ResLoadBitmap(context(), kEightBit);
  ASSERT_NE(nullptr, pictures().prepared);
  const RECT r = {0, 0, 4, 3};
  Canvas(4, 3, kTarget);
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, 0, PICTURE_OPAQUE, 0);
  EXPECT_EQ(nullptr, pictures().prepared);
  EXPECT_EQ(kClear, At(1, 1));  // (4 - 2) / 2, (3 - 1) / 2
  EXPECT_EQ((COLORREF)0x00FFFF, At(2, 1));
  EXPECT_EQ(kTarget, At(0, 0));
  Fill(kTarget);
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, 0, PICTURE_OPAQUE, 0);
  EXPECT_TRUE(AllAre(kTarget));
}

// ---- hostile bitmaps ---------------------------------------------------------------------------

// Every hostile bitmap draws nothing, from a library and from a file, and never crashes.
TEST_F(ImageTest, HostileBitmapsDrawNothing) {
  PlaceCaseLibrary();
  const std::vector<Hostile> rows = HostileBitmaps();
  const RECT r = {0, 0, 8, 8};
  Canvas(8, 8, kTarget);
  for (size_t i = 0; i < rows.size(); i++) {
    const WORD id = (WORD)(kHostileFirst + i);
    UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, id, 0, 0);
    UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, id, PICTURE_PLAIN, 0);
    UiDrawPictureAdjusted(context(), canvas, &r, 0, 0, id, PICTURE_PLAIN);
    EXPECT_EQ(nullptr, ResLoadBitmap(context(), id)) << rows[i].name;
    const std::u16string path = u"C:\\hostile.bmp";
    Place(path, FileBytes(DibBytes(rows[i].dib)));
    LONG w = 7, h = 7;
    EXPECT_EQ(nullptr, DibLoadFile(path.c_str(), &w, &h)) << rows[i].name;
    EXPECT_EQ(0, w);
    EXPECT_EQ(0, h);
    UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, (ULONG_PTR)path.c_str(), 0, 0);
    EXPECT_TRUE(AllAre(kTarget)) << rows[i].name;
  }
  // A file shorter than its headers.
  Place(u"C:\\short.bmp", FileBytes(DibBytes(FourBit())).substr(0, 30));
  EXPECT_EQ(nullptr, DibLoadFile(u"C:\\short.bmp", nullptr, nullptr));
}

// A bitmap file is drawn from its path; the path is used wide and a longer one than a path may
// be is refused, never cut to a shorter one that exists.
TEST_F(ImageTest, BitmapFileByPath) {
  Place(u"C:\\x.bmp", FileBytes(DibBytes(EightBit())));
  LONG w = 0, h = 0;
  HBITMAP b = DibLoadFile(u"C:\\x.bmp", &w, &h);
  ASSERT_NE(nullptr, b);
  EXPECT_EQ(2, w);
  EXPECT_EQ(1, h);
  DeleteObject(b);
  const RECT r = {0, 0, 2, 1};
  Canvas(2, 1, 0x000000);
  UiDrawImage(context(), nullptr, nullptr, canvas, &r, 0, 0, (ULONG_PTR)u"C:\\x.bmp", PICTURE_OPAQUE, 0);
  EXPECT_EQ(kClear, At(0, 0));  // a file gets no transparency
  EXPECT_EQ((COLORREF)0x00FFFF, At(1, 0));

  // The long path's first 259 characters name the existing file's folder and name.
  std::u16string longPath = u"C:\\x.bmp";
  longPath.append(300, u'a');
  EXPECT_EQ(nullptr, DibLoadFile(longPath.c_str(), &w, &h));
  HANDLE file = nullptr;
  EXPECT_FALSE(ResOpenDibFile(longPath.c_str(), &file));
  EXPECT_EQ(INVALID_HANDLE_VALUE, file);
  Place(u"C:\\core.bmp", FileBytes(DibBytes([] {
          DibSpec d = FourBit();
          d.headerSize = 12;
          return d;
        }())));
  EXPECT_FALSE(ResOpenDibFile(u"C:\\core.bmp", &file));
  EXPECT_FALSE(ResOpenDibFile(u"C:\\missing.bmp", &file));
}

// DibReadBits reads in pieces and reports a short file.
TEST_F(ImageTest, DibReadBitsReadsEverythingOrFails) {
  std::string data(40000, '\0');
  for (size_t i = 0; i < data.size(); i++) data[i] = (char)(i * 7);
  Place(u"C:\\bits.bin", data);
  HANDLE file = CreateFileW(u"C:\\bits.bin", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file);
  std::string got(40000, '\1');
  EXPECT_TRUE(DibReadBits(file, got.data(), 40000));
  EXPECT_EQ(data, got);
  SetFilePointer(file, 39000, nullptr, FILE_BEGIN);
  EXPECT_FALSE(DibReadBits(file, got.data(), 2000));
  CloseHandle(file);
}

// ---- libraries, table, icons -------------------------------------------------------------------

// Each id range names its library; an id in no range, or a missing library, has no bitmap.
TEST_F(ImageTest, BitmapsComeFromTheLibraryOfTheirRange) {
  PlaceBuiltLibraries();
  DWORD size = 0;
  EXPECT_NE(nullptr, ResFindBitmap(context(), 6001, &size));  // language library
  EXPECT_GT(size, 40u);
  EXPECT_NE(nullptr, ResFindBitmap(context(), 6229, &size));  // language-neutral library
  EXPECT_NE(nullptr, ResFindBitmap(context(), 8213, &size));
  EXPECT_EQ(nullptr, ResFindBitmap(context(), 6000, &size));  // no range
  EXPECT_EQ(0u, size);
  EXPECT_EQ(nullptr, ResFindBitmap(context(), 10001, &size));
  HBITMAP b = ResLoadBitmap(context(), 6229);
  EXPECT_NE(nullptr, b);
  DeleteObject(b);
  ResFreeDlls(context());
  DeleteFileW(InDriverFolder(u"zept14CrXX.dll").c_str());
  EXPECT_EQ(nullptr, ResLoadBitmap(context(), 6229));
  EXPECT_EQ(nullptr, ResLoadNamedBitmap(context(), u"PRINTER"));
}

// Every row of the picture table names a shipped bitmap of the row's size.
TEST_F(ImageTest, PictureTableRowsMatchTheShippedBitmaps) {
  PlaceBuiltLibraries();
  int rows = 0;
  for (const PictureEntry *row = UiGetPictureTable(); row->pictureId; row++, rows++) {
    DWORD size = 0;
    const BITMAPINFOHEADER *h = ResFindBitmap(context(), row->pictureId, &size);
    ASSERT_NE(nullptr, h) << row->pictureId;
    EXPECT_EQ(row->width, h->biWidth) << row->pictureId;
    EXPECT_EQ(row->height, h->biHeight) << row->pictureId;
    EXPECT_TRUE(h->biBitCount == 4 || h->biBitCount == 8) << row->pictureId;
    EXPECT_EQ(row, UiFindPicture(row->pictureId));
  }
  EXPECT_GT(rows, 0);
  EXPECT_EQ(nullptr, UiFindPicture(0));
  EXPECT_EQ(nullptr, UiFindPicture(6000));
}

// The hand cursors load from the language library.
TEST_F(ImageTest, HandCursorsInTheLanguageLibrary) {
  PlaceBuiltLibraries();
  HMODULE library = ResLoadLanguageDll(context());
  ASSERT_NE(nullptr, library);
  EXPECT_NE(nullptr, LoadCursorW(library, MAKEINTRESOURCEW(8000)));
  EXPECT_NE(nullptr, LoadCursorW(library, MAKEINTRESOURCEW(8001)));
}

// ResDrawIcon draws the icon of the low 16 bits of the id; without the icon or the library,
// nothing.
TEST_F(ImageTest, IconsOfTheLanguageLibrary) {
  // A 1 x 1 icon: one blue pixel, mask 0 (opaque); the image's height counts both halves.
  DibSpec icon;
  icon.width = 1, icon.height = 2, icon.bits = 24;
  icon.pixels = std::string("\xFF\x00\x00\x00", 4) + std::string(4, '\0');
  std::vector<zeptres::Resource> icons = {{3, 77, 0, Bytes(DibBytes(icon))}};
  Place(InDriverFolder(u"zept148rus.dll"), zepttest::BundleBytes({{0x409, {{1, u"x"}}}}, icons));
  Canvas(2, 2, kTarget);
  ResDrawIcon(context(), canvas, 1, 1, 0x10000 | 77);
  EXPECT_EQ((COLORREF)0xFF0000, At(1, 1));
  EXPECT_EQ(kTarget, At(0, 0));
  Fill(kTarget);
  ResDrawIcon(context(), canvas, 0, 0, 78);
  EXPECT_TRUE(AllAre(kTarget));
  ResFreeDlls(context());
  DeleteFileW(InDriverFolder(u"zept148rus.dll").c_str());
  ResDrawIcon(context(), canvas, 0, 0, 77);
  EXPECT_TRUE(AllAre(kTarget));
}

// ---- themes and the common controls ------------------------------------------------------------

TEST_F(ImageTest, CommonControlsVersion) {
  EXPECT_EQ(600u, ComCtlGetVersion());
  DeleteFileW((std::u16string(ctxtest::kSystemFolder) + u"comctl32.dll").c_str());
  EXPECT_EQ(0u, ComCtlGetVersion());
}

// ---- golden pictures ---------------------------------------------------------------------------

// The pictures of the shipped libraries as the pages compose them: the printer alone and with
// both optional trays (drawn over it), the page portrait and landscape.
TEST_F(ImageTest, GoldenPictures) {
  PlaceBuiltLibraries();
  pictures().background = GetSysColor(COLOR_BTNFACE);
  const struct {
    const char *name;
    LONG w, h;
    std::vector<WORD> pictures;
  } rows[] = {
      {"images_printer.png", 140, 120, {6229}},
      {"images_printer_options.png", 140, 120, {6229, 6230, 6231}},
      {"images_portrait.png", 60, 76, {6001}},
      {"images_landscape.png", 76, 60, {6002}},
  };
  for (const auto &row : rows) {
    Canvas(row.w, row.h, 0xFFFFFF);
    const RECT r = {0, 0, row.w, row.h};
    DWORD flags = 0;
    for (WORD id : row.pictures) {
      UiDrawPicture(context(), nullptr, nullptr, nullptr, &r, id, flags, 0);
      flags = PICTURE_OVER_TARGET;  // every later option over what is there
    }
    ExpectGolden(row.name);
  }
}

// With visual styles on, the transparent pixels show the tab pane of the page; with the theme
// flag set, or on a modal sub-dialog, the plain background colour.
TEST_F(ImageTest, GoldenThemedBackground) {
  PlaceBuiltLibraries();
  pictures().background = GetSysColor(COLOR_BTNFACE);
  HWND pageWindow = CreateWindowExW(0, u"STATIC", u"", WS_POPUP, 0, 0, 200, 150, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, pageWindow);
  HWND controlWindow =
      CreateWindowExW(0, u"STATIC", u"", WS_CHILD, 10, 10, 140, 120, pageWindow, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, controlWindow);
  PageRecord page = {};
  page.window = pageWindow;
  ControlRecord control = {};
  control.window = controlWindow;
  const RECT r = {0, 0, 140, 120};
  const struct {
    const char *theme;
    INT themeFlag;
    DWORD open;
    const char *golden;
  } rows[] = {
      {"1", 0, 0, "images_printer_themed.png"},
      {"0", 0, 0, "images_printer_unthemed.png"},
      {"1", 1, 0, "images_printer_unthemed.png"},
      {"1", 0, 1, "images_printer_unthemed.png"},
  };
  for (const auto &row : rows) {
    ZeptMachineSetSetting("theme.active", row.theme);
    page.open = row.open;
    Canvas(140, 120, 0xFFFFFF);
    UiDrawPicture(context(), &page, &control, nullptr, &r, 6229, 0, row.themeFlag);
    ExpectGolden(row.golden);
  }
  DestroyWindow(pageWindow);
}

// The machine's display is no palette device: the shared palette answers so, and asked to select
// itself into a context it leaves the context's palette (the stock default) alone.
TEST(SharedPalette, NothingOnADisplayWithoutPalette) {
  EXPECT_EQ(PaletteShared(nullptr, -1, 0), nullptr);
  EXPECT_EQ(PaletteShared(nullptr, 3, RGB(1, 2, 3)), nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(PaletteShared(dc, -1, 0), nullptr);
  HPALETTE stock = (HPALETTE)GetStockObject(DEFAULT_PALETTE);
  EXPECT_EQ(SelectPalette(dc, stock, FALSE), stock);
  PaletteSharedRelease(dc, nullptr);
  DeleteDC(dc);
}

}  // namespace

}  // namespace test_images
