// Bit-block transfers on printer device contexts: which hook of the graphics library a PatBlt,
// BitBlt or StretchBlt reaches with which rectangles, brush and clip object; clip selection
// results; clip enumeration in every direction; banding; bad contexts and operations.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/recorder_printer.h"

namespace test_blt {

namespace {

using zepttest::RecorderLinesOf;

constexpr DWORD kPoison = 0xdeadbeef;
constexpr char16_t kPrinter[] = u"Recorder";
const std::vector<std::string> kHooks = {"DrvBitBlt", "DrvCopyBits", "DrvStretchBlt", "DrvNextBand"};

std::string Join(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

// A memory context holding a 24-bit DIB section of w x h pixels, each pixel 0xRRGGBB of
// `pixel(x, y)`; rows bottom-up as a positive height gives them.
struct Source {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  Source(LONG w, LONG h, ULONG (*pixel)(LONG, LONG)) {
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return;
    LONG stride = (w * 3 + 3) & ~3;
    for (LONG y = 0; y < h; ++y)
      for (LONG x = 0; x < w; ++x) {
        BYTE *p = (BYTE *)bits + (size_t)(h - 1 - y) * stride + 3 * x;
        ULONG v = pixel(x, y);
        p[0] = (BYTE)v, p[1] = (BYTE)(v >> 8), p[2] = (BYTE)(v >> 16);
      }
    dc = CreateCompatibleDC(nullptr);
    old = SelectObject(dc, bitmap);
  }
  ~Source() {
    if (dc) SelectObject(dc, old), DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
  }
};

// Pixel (x, y) of the sources: red x, green y.
ULONG Gradient(LONG x, LONG y) { return ((ULONG)x << 16) | ((ULONG)y << 8); }

class BltTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(zepttest::InstallRecorderPrinter(*machine, kPrinter, why)) << why;
    zepttest::StartRecorderLog(*machine);
  }
  void TearDown() override {
    if (hdc) {
      EndDoc(hdc);
      DeleteDC(hdc);
    }
    zepttest::StartRecorderLog(*machine);
    unsetenv("ZEPT_TEST_DDI_LOG");
    unsetenv("ZEPT_TEST_DDI_DELETE_CLIP");
    MachineTest::TearDown();
  }
  // A context on a page; `hooks` (hex) replaces the surface's hook flags when given.
  void Open(const char *hooks = nullptr, bool banding = false) {
    if (hdc) {
      EndDoc(hdc);
      DeleteDC(hdc);
    }
    if (hooks) setenv("ZEPT_TEST_DDI_HOOKS", hooks, 1);
    if (banding) setenv("ZEPT_TEST_DDI_BANDING", "1", 1);
    hdc = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    DOCINFOW di = {sizeof di, u"Blt", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(hdc, &di), 0);
    ASSERT_EQ(StartPage(hdc), 1);
    zepttest::StartRecorderLog(*machine);
  }
  static std::string Hooks() { return Join(RecorderLinesOf(kHooks)); }
  HDC hdc = nullptr;
};

// Device hooks: text, stretches, bit-block transfers, with or without DrvCopyBits.
constexpr const char *kWithCopyBits = "240b";  // HOOK_TEXTOUT|STRETCHBLT|STRETCHBLTROP|BITBLT|COPYBITS
constexpr const char *kNoCopyBits = "200b";

enum Op { kPat, kBit, kStretch };
struct CallRow {
  const char *hooks;
  std::vector<RECT> clip;  // joined into the context's clip (none when empty)
  COLORREF brush;          // CLR_INVALID: the null brush
  Op op;
  int x, y, w, h;
  int sx, sy, sw, sh;  // source rectangle (BitBlt: its origin)
  DWORD rop;
  const char *want;  // hook lines, "" when nothing reaches the library
};
const CallRow kCallRows[] = {
    {kWithCopyBits, {}, 0, kPat, 10, 20, 100, 50, 0, 0, 0, 0, BLACKNESS,
     "DrvBitBlt rop4=0000 trg=(10,20,110,70) src=none brush=none clip=trivial\n"},
    {kWithCopyBits, {}, RGB(0x12, 0x34, 0x56), kPat, 10, 20, 100, 50, 0, 0, 0, 0, PATCOPY,
     "DrvBitBlt rop4=f0f0 trg=(10,20,110,70) src=none brush=123456 clip=trivial\n"},
    {kWithCopyBits, {}, 0, kPat, 110, 70, -100, -50, 0, 0, 0, 0, DSTINVERT,
     "DrvBitBlt rop4=5555 trg=(10,20,110,70) src=none brush=none clip=trivial\n"},
    // Only the part on the page reaches the library.
    {kWithCopyBits, {}, 0, kPat, -50, 1300, 100, 500, 0, 0, 0, 0, WHITENESS,
     "DrvBitBlt rop4=ffff trg=(0,1300,50,1400) src=none brush=none clip=trivial\n"},
    {kWithCopyBits, {}, CLR_INVALID, kPat, 10, 20, 100, 50, 0, 0, 0, 0, PATCOPY, ""},  // null brush
    {kWithCopyBits, {{0, 0, 60, 40}}, 0xFF, kPat, 10, 20, 100, 50, 0, 0, 0, 0, PATINVERT,  // 5
     "DrvBitBlt rop4=5a5a trg=(10,20,60,40) src=none brush=ff0000 clip=trivial\n"},
    {kWithCopyBits, {{500, 500, 600, 600}}, 0, kPat, 10, 20, 100, 50, 0, 0, 0, 0, BLACKNESS, ""},  // clipped away
    {kWithCopyBits, {{0, 0, 30, 30}, {50, 0, 80, 30}}, 0, kPat, 10, 10, 100, 100, 0, 0, 0, 0, BLACKNESS,
     "DrvBitBlt rop4=0000 trg=(10,10,80,30) src=none brush=none clip=complex#1 bounds(10,10,80,30) "
     "[(0,0,30,30) (50,0,80,30)]\n"},
    // A SRCCOPY goes to DrvCopyBits when the surface hooks it, else to DrvBitBlt.
    {kWithCopyBits, {}, 0, kBit, 100, 200, 20, 10, 3, 4, 0, 0, SRCCOPY,
     "DrvCopyBits trg=(100,200,120,210) src=(3,0) first=030400 clip=trivial\n"},
    {kNoCopyBits, {}, 0, kBit, 100, 200, 20, 10, 3, 4, 0, 0, SRCCOPY,
     "DrvBitBlt rop4=cccc trg=(100,200,120,210) src=(3,0) first=030400 brush=none clip=trivial\n"},
    // The transfer is cut to the source bitmap (32 x 16) and to the page.  // 10
    {kWithCopyBits, {}, 0, kBit, 100, 200, 40, 40, -5, 10, 0, 0, SRCAND,
     "DrvBitBlt rop4=8888 trg=(105,200,137,206) src=(0,0) first=000a00 brush=none clip=trivial\n"},
    {kWithCopyBits, {}, 0, kBit, 990, 1395, 20, 20, 0, 0, 0, 0, SRCCOPY,
     "DrvCopyBits trg=(990,1395,1000,1400) src=(0,0) first=000000 clip=trivial\n"},
    {kWithCopyBits, {}, RGB(1, 2, 3), kBit, 0, 0, 8, 8, 1, 1, 0, 0, MERGECOPY,
     "DrvBitBlt rop4=c0c0 trg=(0,0,8,8) src=(1,0) first=010100 brush=010203 clip=trivial\n"},
    {kWithCopyBits, {}, 0, kBit, 0, 0, 8, 8, 40, 0, 0, 0, SRCCOPY, ""},  // source outside the bitmap
    {kWithCopyBits, {}, 0, kBit, 0, 0, INT_MIN, INT_MIN, 0, 0, 0, 0, SRCCOPY, ""},  // reaching far up and left
    {kWithCopyBits, {}, 0, kPat, -1000000, -1000000, INT_MAX, INT_MAX, 0, 0, 0, 0, BLACKNESS,  // 15
     "DrvBitBlt rop4=0000 trg=(0,0,1000,1400) src=none brush=none clip=trivial\n"},
    // Stretches: SRCCOPY to DrvStretchBlt, other operations to DrvStretchBltROP; a mirrored
    // source mirrors the destination.
    {kWithCopyBits, {}, 0, kStretch, 0, 0, 64, 32, 0, 0, 32, 16, SRCCOPY,
     "DrvStretchBlt format=5 size=32x16 src=(0,0,32,16) dst=(0,0,64,32) first=000000\n"},
    {kWithCopyBits, {}, 0, kStretch, 0, 0, 64, 32, 4, 2, 8, 4, SRCINVERT,
     "DrvStretchBltROP rop4=6666 mode=1 dst=(0,0,64,32) src=(4,0,12,4) first=040200 brush=none clip=trivial\n"},
    {kWithCopyBits, {}, 0x00FF00, kStretch, 0, 0, 64, 32, 12, 2, -8, 4, MERGECOPY,
     "DrvStretchBltROP rop4=c0c0 mode=1 dst=(64,0,0,32) src=(4,0,12,4) first=040200 brush=00ff00 clip=trivial\n"},
    {kWithCopyBits, {{0, 0, 10, 10}}, 0, kStretch, 0, 0, 64, 32, 4, 2, 8, 4, SRCPAINT,
     "DrvStretchBltROP rop4=eeee mode=1 dst=(0,0,64,32) src=(4,0,12,4) first=040200 brush=none "
     "clip=rect(0,0,10,10)\n"},
    // A clip of one rectangle apart from the target, or beside the page: nothing is drawn.
    {kWithCopyBits, {{200, 200, 260, 240}}, 0xFF, kPat, 10, 20, 100, 50, 0, 0, 0, 0, PATCOPY, ""},
    {kWithCopyBits, {{-40, 0, -10, 40}}, 0xFF, kPat, -50, 0, 100, 50, 0, 0, 0, 0, PATCOPY, ""},
};

TEST_F(BltTest, TransfersReachTheLibrarysHooksWithTheirClip) {
  Source src(32, 16, Gradient);
  ASSERT_NE(src.dc, nullptr);
  for (size_t i = 0; i < std::size(kCallRows); ++i) {
    const CallRow &row = kCallRows[i];
    Open(row.hooks);
    if (!row.clip.empty()) {
      HRGN rgn = CreateRectRgn(0, 0, 0, 0);
      for (const RECT &r : row.clip) {
        HRGN part = CreateRectRgnIndirect(&r);
        CombineRgn(rgn, rgn, part, RGN_OR);
        DeleteObject(part);
      }
      EXPECT_NE(SelectClipRgn(hdc, rgn), ERROR) << i;
      EXPECT_TRUE(DeleteObject(rgn)) << i;  // the context keeps a copy
    }
    HBRUSH brush = row.brush == CLR_INVALID ? (HBRUSH)GetStockObject(NULL_BRUSH) : CreateSolidBrush(row.brush);
    HGDIOBJ was = SelectObject(hdc, brush);
    ASSERT_NE(was, nullptr) << i;
    SetLastError(kPoison);
    BOOL ok = row.op == kPat   ? PatBlt(hdc, row.x, row.y, row.w, row.h, row.rop)
              : row.op == kBit ? BitBlt(hdc, row.x, row.y, row.w, row.h, src.dc, row.sx, row.sy, row.rop)
                               : StretchBlt(hdc, row.x, row.y, row.w, row.h, src.dc, row.sx, row.sy, row.sw, row.sh,
                                            row.rop);
    EXPECT_TRUE(ok) << i << " " << GetLastError();
    EXPECT_EQ(Hooks(), row.want) << i;
    // A brush in use is not deleted; once deselected it is.
    if (row.brush != CLR_INVALID) {
      EXPECT_FALSE(DeleteObject(brush)) << i;
      SelectObject(hdc, was);
      EXPECT_TRUE(DeleteObject(brush)) << i;
    }
  }
}

// The clip object a transfer hands over belongs to the machine: a library deleting it during
// the call does not free it under the machine, and every later transfer gets its own clip.
TEST_F(BltTest, ALibraryDeletingTheClipItWasHandedHarmsNothing) {
  setenv("ZEPT_TEST_DDI_DELETE_CLIP", "1", 1);
  Open(kNoCopyBits);
  HRGN rgn = CreateRectRgn(10, 10, 50, 30);
  HRGN part = CreateRectRgn(60, 10, 80, 30);
  CombineRgn(rgn, rgn, part, RGN_OR);
  DeleteObject(part);
  EXPECT_NE(SelectClipRgn(hdc, rgn), ERROR);
  DeleteObject(rgn);
  std::string want;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(PatBlt(hdc, 0, 0, 100, 40, BLACKNESS)) << i;
    want += "DrvBitBlt rop4=0000 trg=(10,10,80,30) src=none brush=none clip=complex#1 bounds(10,10,80,30) "
            "[(10,10,50,30) (60,10,80,30)]\n";
  }
  EXPECT_TRUE(PatBlt(hdc, 0, 0, 5, 5, WHITENESS));  // outside the clip: the library is not called
  EXPECT_EQ(SelectClipRgn(hdc, nullptr), SIMPLEREGION);
  EXPECT_TRUE(PatBlt(hdc, 1, 2, 3, 4, BLACKNESS));
  want += "DrvBitBlt rop4=0000 trg=(1,2,4,6) src=none brush=none clip=trivial\n";
  EXPECT_EQ(Hooks(), want);
}

TEST_F(BltTest, ComplexClipsEnumerateInTheDirectionAsked) {
  Open(kWithCopyBits);
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  for (RECT r : {RECT{100, 100, 200, 200}, RECT{300, 100, 400, 200}, RECT{100, 300, 200, 400},
                 RECT{300, 300, 400, 400}}) {
    HRGN part = CreateRectRgnIndirect(&r);
    CombineRgn(rgn, rgn, part, RGN_OR);
    DeleteObject(part);
  }
  ASSERT_EQ(SelectClipRgn(hdc, rgn), COMPLEXREGION);
  const char *a = "(100,100,200,200)", *b = "(300,100,400,200)", *c = "(100,300,200,400)", *d = "(300,300,400,400)";
  struct {
    const char *enumerate;  // direction, bAll
    int bottom;             // of the filled rectangle
    std::string rects;
  } rows[] = {
      {"0,0", 500, std::string(a) + " " + b + " " + c + " " + d},  // CD_RIGHTDOWN
      {"1,0", 500, std::string(b) + " " + a + " " + d + " " + c},  // CD_LEFTDOWN
      {"2,0", 500, std::string(c) + " " + d + " " + a + " " + b},  // CD_RIGHTUP
      {"3,0", 500, std::string(d) + " " + c + " " + b + " " + a},  // CD_LEFTUP
      {"4,0", 500, std::string(a) + " " + b + " " + c + " " + d},  // CD_ANY
      // A fill of the top band only: the part that matters, or all of it.
      {"0,0", 250, std::string(a) + " " + b},
      {"0,1", 250, std::string(a) + " " + b + " " + c + " " + d},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    zepttest::StartRecorderLog(*machine);
    setenv("ZEPT_TEST_DDI_ENUM", rows[i].enumerate, 1);
    ASSERT_TRUE(PatBlt(hdc, 0, 0, 1000, rows[i].bottom, BLACKNESS)) << i;
    std::string bounds = rows[i].bottom == 500 ? "(100,100,400,400)" : "(100,100,400,200)";
    std::string trg = rows[i].bottom == 500 ? "(100,100,400,400)" : "(100,100,400,200)";
    EXPECT_EQ(Hooks(), "DrvBitBlt rop4=0000 trg=" + trg + " src=none brush=none clip=complex#1 bounds" + bounds + " [" +
                           rows[i].rects + "]\n")
        << i;
  }
  // Another region is another clip id; the same one again keeps its id.
  zepttest::StartRecorderLog(*machine);
  ASSERT_TRUE(PatBlt(hdc, 0, 0, 1000, 250, BLACKNESS));
  HRGN other = CreateRectRgn(100, 100, 110, 110);
  ASSERT_EQ(ExtSelectClipRgn(hdc, other, RGN_OR), COMPLEXREGION);
  ASSERT_TRUE(PatBlt(hdc, 0, 0, 1000, 250, BLACKNESS));
  std::vector<std::string> lines = RecorderLinesOf({"DrvBitBlt"});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("complex#1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("complex#2"), std::string::npos) << lines[1];
  DeleteObject(other);
  DeleteObject(rgn);
}

TEST_F(BltTest, ClipSelectionAnswersTheClipsComplexity) {
  Open(kWithCopyBits);
  RECT box;
  EXPECT_EQ(GetClipBox(hdc, &box), SIMPLEREGION);  // no clip: the page
  EXPECT_EQ(box.right, 1000);
  EXPECT_EQ(box.bottom, 1400);
  HRGN probe = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(hdc, probe), 0);
  struct {
    RECT rgn;
    int mode;
    int result;
    RECT box;
  } rows[] = {
      {{10, 10, 100, 100}, RGN_COPY, SIMPLEREGION, {10, 10, 100, 100}},
      {{50, 50, 200, 200}, RGN_AND, SIMPLEREGION, {50, 50, 100, 100}},
      {{150, 150, 200, 200}, RGN_OR, COMPLEXREGION, {50, 50, 200, 200}},
      {{0, 0, 1000, 1400}, RGN_DIFF, NULLREGION, {0, 0, 0, 0}},
      {{900, 1300, 1200, 1600}, RGN_XOR, SIMPLEREGION, {900, 1300, 1000, 1400}},  // cut to the page
      {{-10, -10, 0, 0}, RGN_COPY, NULLREGION, {0, 0, 0, 0}},  // 5: off the page
      {{0, 0, 500, 500}, RGN_DIFF, COMPLEXREGION, {0, 0, 1000, 1400}},  // from the whole page
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    if (i == 6) {
      ASSERT_EQ(SelectClipRgn(hdc, nullptr), SIMPLEREGION);
    }
    HRGN h = CreateRectRgnIndirect(&rows[i].rgn);
    SetLastError(kPoison);
    EXPECT_EQ(ExtSelectClipRgn(hdc, h, rows[i].mode), rows[i].result) << i;
    EXPECT_EQ(GetClipBox(hdc, &box), rows[i].result) << i;
    EXPECT_EQ(box.left, rows[i].box.left) << i;
    EXPECT_EQ(box.top, rows[i].box.top) << i;
    EXPECT_EQ(box.right, rows[i].box.right) << i;
    EXPECT_EQ(box.bottom, rows[i].box.bottom) << i;
    EXPECT_EQ(GetClipRgn(hdc, probe), 1) << i;
    DeleteObject(h);
  }
  // Errors leave the clip as it was.
  HRGN keep = CreateRectRgn(5, 5, 50, 50);
  ASSERT_EQ(SelectClipRgn(hdc, keep), SIMPLEREGION);
  struct {
    HDC dc;
    HRGN rgn;
    int mode;
    DWORD error;
  } bad[] = {
      {hdc, nullptr, RGN_AND, ERROR_INVALID_PARAMETER},
      {hdc, keep, 0, ERROR_INVALID_PARAMETER},
      {hdc, keep, RGN_COPY + 1, ERROR_INVALID_PARAMETER},
      {hdc, (HRGN)GetStockObject(BLACK_BRUSH), RGN_COPY, ERROR_INVALID_HANDLE},
      {(HDC)probe, keep, RGN_COPY, ERROR_INVALID_HANDLE},
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    SetLastError(kPoison);
    EXPECT_EQ(ExtSelectClipRgn(bad[i].dc, bad[i].rgn, bad[i].mode), ERROR) << i;
    EXPECT_EQ(GetLastError(), bad[i].error) << i;
    EXPECT_EQ(GetClipBox(hdc, &box), SIMPLEREGION) << i;
    EXPECT_EQ(box.left, 5) << i;
    EXPECT_EQ(box.right, 50) << i;
  }
  EXPECT_EQ(GetClipRgn(hdc, probe), 1);
  EXPECT_TRUE(EqualRgn(probe, keep));
  // Selecting a region with SelectObject sets the clip and answers its complexity.
  HRGN two = CreateRectRgn(0, 0, 10, 10);
  HRGN part = CreateRectRgn(20, 20, 30, 30);
  CombineRgn(two, two, part, RGN_OR);
  EXPECT_EQ(SelectObject(hdc, two), (HGDIOBJ)(uintptr_t)COMPLEXREGION);
  EXPECT_EQ(SelectClipRgn(hdc, nullptr), SIMPLEREGION);
  EXPECT_EQ(GetClipRgn(hdc, probe), 0);
  for (HRGN h : {probe, keep, two, part}) DeleteObject(h);
}

TEST_F(BltTest, StretchingModeReachesTheLibrary) {
  Open(kWithCopyBits);
  EXPECT_EQ(GetStretchBltMode(hdc), BLACKONWHITE);  // Windows' default
  for (int bad : {0, HALFTONE + 1}) {
    SetLastError(kPoison);
    EXPECT_EQ(SetStretchBltMode(hdc, bad), 0) << bad;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << bad;
  }
  Source src(4, 4, Gradient);
  const int modes[] = {COLORONCOLOR, HALFTONE, WHITEONBLACK, BLACKONWHITE};
  int before = BLACKONWHITE;
  for (size_t i = 0; i < std::size(modes); ++i) {
    EXPECT_EQ(SetStretchBltMode(hdc, modes[i]), before) << i;
    before = modes[i];
    zepttest::StartRecorderLog(*machine);
    ASSERT_TRUE(StretchBlt(hdc, 0, 0, 8, 8, src.dc, 0, 0, 4, 4, SRCAND)) << i;
    std::vector<std::string> lines = RecorderLinesOf({"DrvStretchBltROP"});
    ASSERT_EQ(lines.size(), 1u) << i;
    EXPECT_NE(lines[0].find("mode=" + std::to_string(modes[i]) + " "), std::string::npos) << i << lines[0];
  }
  // StretchDIBits stretches by the same mode and paints with the context's brush.
  ASSERT_EQ(SetStretchBltMode(hdc, HALFTONE), BLACKONWHITE);
  HBRUSH brush = CreateSolidBrush(RGB(0xAB, 0xCD, 0xEF));
  HGDIOBJ was = SelectObject(hdc, brush);
  BITMAPINFO bi = {};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const BYTE pixel[4] = {0x33, 0x22, 0x11, 0};
  zepttest::StartRecorderLog(*machine);
  EXPECT_EQ(StretchDIBits(hdc, 0, 0, 8, 8, 0, 0, 1, 1, pixel, &bi, DIB_RGB_COLORS, MERGECOPY), 1);
  EXPECT_EQ(Hooks(), "DrvStretchBltROP rop4=c0c0 mode=4 dst=(0,0,8,8) src=(0,0,1,1) first=112233 brush=abcdef "
                     "clip=trivial\n");
  SelectObject(hdc, was);
  DeleteObject(brush);
  SetLastError(kPoison);
  EXPECT_EQ(SetStretchBltMode(nullptr, HALFTONE), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

// On a banding surface the page's transfers are replayed per band of 500 rows, each cut to its
// band, and a clip cut to a band is another clip than the page's.
TEST_F(BltTest, BandsGetTheirPartOfEachTransfer) {
  setenv("ZEPT_TEST_DDI_BAND", "500", 1);
  Open("9", true);  // HOOK_TEXTOUT | HOOK_BITBLT on the band bitmap
  HRGN rgn = CreateRectRgn(0, 450, 50, 550);
  HRGN part = CreateRectRgn(60, 450, 100, 550);
  CombineRgn(rgn, rgn, part, RGN_OR);
  ASSERT_TRUE(PatBlt(hdc, 0, 400, 100, 300, BLACKNESS));
  ASSERT_EQ(SelectClipRgn(hdc, rgn), COMPLEXREGION);
  ASSERT_TRUE(PatBlt(hdc, 0, 400, 100, 300, WHITENESS));
  ASSERT_EQ(EndPage(hdc), 1);
  EXPECT_EQ(Hooks(),
            "DrvBitBlt rop4=0000 trg=(0,400,100,500) src=none brush=none clip=trivial\n"
            "DrvBitBlt rop4=ffff trg=(0,450,100,500) src=none brush=none clip=complex#1 bounds(0,450,100,500) "
            "[(0,450,50,500) (60,450,100,500)]\n"
            "DrvNextBand top=0 ink=yes\n"
            "DrvBitBlt rop4=0000 trg=(0,0,100,200) src=none brush=none clip=trivial\n"
            "DrvBitBlt rop4=ffff trg=(0,0,100,50) src=none brush=none clip=complex#2 bounds(0,0,100,50) "
            "[(0,0,50,50) (60,0,100,50)]\n"
            "DrvNextBand top=500 ink=yes\n"
            "DrvNextBand top=1000 ink=no\n");
  EXPECT_EQ(StartPage(hdc), 1);
  DeleteObject(rgn);
  DeleteObject(part);
}

TEST_F(BltTest, BadContextsAndOperationsFail) {
  Open(kWithCopyBits);
  Source src(4, 4, Gradient);
  HDC mem = CreateCompatibleDC(hdc);
  ASSERT_NE(mem, nullptr);
  EXPECT_EQ(GetObjectType(hdc), (DWORD)OBJ_DC);
  EXPECT_EQ(GetObjectType(mem), (DWORD)OBJ_MEMDC);
  struct {
    const char *what;
    BOOL (*call)(HDC hdc, HDC src);
    DWORD error;
  } rows[] = {
      {"PatBlt with a source", [](HDC d, HDC) { return PatBlt(d, 0, 0, 1, 1, SRCCOPY); }, ERROR_INVALID_PARAMETER},
      {"a ROP code above 24 bits", [](HDC d, HDC) { return PatBlt(d, 0, 0, 1, 1, 0x01000042); },
       ERROR_INVALID_PARAMETER},
      {"BitBlt without a source", [](HDC d, HDC) { return BitBlt(d, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY); },
       ERROR_INVALID_HANDLE},
      {"BitBlt from a printer", [](HDC d, HDC) { return BitBlt(d, 0, 0, 1, 1, d, 0, 0, SRCCOPY); },
       ERROR_INVALID_HANDLE},
      {"stretch outside the source", [](HDC d, HDC s) { return StretchBlt(d, 0, 0, 8, 8, s, 2, 2, 4, 4, SRCCOPY); },
       ERROR_INVALID_PARAMETER},
      {"stretch of no source pixels",  // 5
       [](HDC d, HDC s) { return StretchBlt(d, 0, 0, 8, 8, s, 0, 0, 0, 4, SRCCOPY); }, ERROR_INVALID_PARAMETER},
      {"stretch past the coordinate space",
       [](HDC d, HDC s) { return StretchBlt(d, INT_MAX, 0, INT_MAX, 8, s, 0, 0, 4, 4, SRCCOPY); },
       ERROR_INVALID_PARAMETER},
      {"no context", [](HDC, HDC) { return PatBlt(nullptr, 0, 0, 1, 1, BLACKNESS); }, ERROR_INVALID_HANDLE},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SetLastError(kPoison);
    EXPECT_FALSE(rows[i].call(hdc, src.dc)) << i << " " << rows[i].what;
    EXPECT_EQ(GetLastError(), rows[i].error) << i << " " << rows[i].what;
  }
  EXPECT_EQ(Hooks(), "");
  // Outside a page nothing is drawn.
  ASSERT_EQ(EndPage(hdc), 1);
  SetLastError(kPoison);
  EXPECT_FALSE(PatBlt(hdc, 0, 0, 1, 1, BLACKNESS));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PRINTER_STATE);
  // A bitmap selected into a memory context is not deleted, nor selected into a second one.
  SetLastError(kPoison);
  EXPECT_EQ(SelectObject(mem, src.bitmap), nullptr);
  EXPECT_FALSE(DeleteObject(src.bitmap));
  EXPECT_TRUE(DeleteDC(mem));
  SetLastError(kPoison);
  EXPECT_EQ(GetObjectType(mem), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

}  // namespace

}  // namespace test_blt
