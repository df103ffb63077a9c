// The surfaces windows draw into: a window's surface is white wherever nothing was drawn on it,
// also when it is made right after other windows drew on theirs and went, and when it grows;
// drawing through a child's context lands inside the child, its clip region and a text call's
// clip rectangle, and nowhere else; a context once released is refused by every call, on the
// thread that drew with it and on any other, whichever thread released it, and so is a brush or
// font once deleted; a window's text in OPAQUE mode fills its cell: its extent by
// the font's height, at its alignment; whatever a new window's first drawing calls do, read or
// blend on its surface, they find white where nothing drew yet; a fill covers whatever was drawn
// since the last fill of its colour.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/shot.h"

namespace test_window_surface {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Runs `first` on another thread, then `between` on this one, then `after` on the other thread
// again.
template <class A, class B, class C>
void OnOneThreadAround(A first, B between, C after) {
  std::mutex lock;
  std::condition_variable changed;
  int stage = 0;
  auto await = [&](int want) {
    std::unique_lock<std::mutex> g(lock);
    changed.wait(g, [&] { return stage == want; });
  };
  auto step = [&](int to) {
    {
      std::lock_guard<std::mutex> g(lock);
      stage = to;
    }
    changed.notify_all();
  };
  std::thread other([&] {
    first();
    step(1);
    await(2);
    after();
  });
  await(1);
  between();
  step(2);
  other.join();
}

// No background and no frame: nothing paints a window of this class by itself.
LRESULT CALLBACK Bare(HWND h, UINT msg, WPARAM w, LPARAM l) { return DefWindowProcW(h, msg, w, l); }

class WindowSurface : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Bare;
    wc.lpszClassName = u"WindowSurfaceBare";
    RegisterClassW(&wc);
  }
  HWND Make(int w, int h) {
    HWND window = CreateWindowExW(0, u"WindowSurfaceBare", u"", WS_POPUP | WS_VISIBLE, 10, 10, w, h, nullptr, nullptr,
                                  nullptr, nullptr);
    EXPECT_NE(window, nullptr);
    return window;
  }
  // Fills the whole window through its window context.
  void Fill(HWND window, COLORREF color) {
    HDC dc = GetWindowDC(window);
    ASSERT_NE(dc, nullptr);
    RECT all = {0, 0, 4096, 4096};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
  }
  // The window's pixels (0x00RRGGBB, top row first) through a copy into a bitmap of 32 bits.
  std::vector<uint32_t> Pixels(HWND window, int w, int h) {
    std::vector<uint32_t> out;
    HDC dc = GetWindowDC(window);
    EXPECT_NE(dc, nullptr);
    if (!dc) return out;
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bm = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bm);
    EXPECT_TRUE(BitBlt(mem, 0, 0, w, h, dc, 0, 0, SRCCOPY));
    SelectObject(mem, old);
    if (bits)
      for (int i = 0; i < w * h; ++i) out.push_back(((const uint32_t *)bits)[i] & 0xFFFFFF);
    DeleteObject(bm);
    DeleteDC(mem);
    ReleaseDC(window, dc);
    return out;
  }
  // The window's pixels as a shot shows them.
  static std::vector<uint32_t> Shot(HWND window) {
    int w = 0, h = 0;
    ZeptShotPixels(window, nullptr, 0, &w, &h);
    std::vector<uint32_t> out((size_t)w * h);
    EXPECT_TRUE(ZeptShotPixels(window, out.data(), (DWORD)out.size(), &w, &h));
    return out;
  }
  // How many of `pixels` are not `want`.
  static size_t Unlike(const std::vector<uint32_t> &pixels, uint32_t want) {
    size_t n = 0;
    for (uint32_t p : pixels) n += p != want;
    return n;
  }
};

// Windows that drew red all over and went, then a window of another size: it starts white.
TEST_F(WindowSurface, ANewWindowStartsWhiteAfterOthersDrewAndWent) {
  const struct {
    int w1, h1, w2, h2;
    const char *what;
  } cases[] = {
      {120, 80, 120, 80, "the same size"},
      {200, 150, 60, 40, "smaller"},
      {60, 40, 200, 150, "larger"},
      {300, 20, 40, 100, "narrower and taller"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    HWND gone[3];  // several windows, all shown at once, go before the new one
    for (HWND &g : gone) {
      g = Make(c.w1, c.h1);
      Fill(g, RGB(255, 0, 0));
      ASSERT_EQ(Unlike(Pixels(g, c.w1, c.h1), 0xFF0000), 0u) << "the fill covers the window";
    }
    for (HWND g : gone) DestroyWindow(g);
    HWND fresh = Make(c.w2, c.h2);
    std::vector<uint32_t> pixels = Pixels(fresh, c.w2, c.h2);
    ASSERT_EQ(pixels.size(), (size_t)(c.w2 * c.h2));
    EXPECT_EQ(Unlike(pixels, kWhite), 0u);
    DestroyWindow(fresh);
  }
}

// A window that grows keeps what it drew and is white on the rest, while the surfaces of
// windows that drew red and went are there to be taken.
TEST_F(WindowSurface, AGrownWindowIsWhiteBeyondWhatItDrew) {
  HWND gone[3];
  for (HWND &g : gone) {
    g = Make(180, 180);
    Fill(g, RGB(255, 0, 0));
  }
  for (HWND g : gone) DestroyWindow(g);
  HWND window = Make(50, 40);
  Fill(window, RGB(0, 0, 255));
  ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, 90, 70, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
  std::vector<uint32_t> pixels = Pixels(window, 90, 70);
  ASSERT_EQ(pixels.size(), 90u * 70u);
  size_t wrong = 0;
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 90; ++x) wrong += pixels[y * 90 + x] != (x < 50 && y < 40 ? 0x0000FFu : kWhite);
  EXPECT_EQ(wrong, 0u);
  DestroyWindow(window);
}

// Fills, opaque text and clipped text through a child's context, with clip regions of none, one
// and two rectangles and one beside the context: what lands on the surface is what the call
// draws without any clip, kept where the clip region and the call's own clip rectangle let it
// through and white elsewhere; nothing lands outside the child.
TEST_F(WindowSurface, DrawingOnAChildsContextStaysInsideItsClips) {
  constexpr int kW = 120, kH = 90;
  constexpr POINT kChild = {20, 15};  // the child's place on its parent, which has no frame
  constexpr SIZE kChildSize = {60, 40};
  HWND top = Make(kW, kH);
  HWND child = CreateWindowExW(0, u"WindowSurfaceBare", u"", WS_CHILD | WS_VISIBLE, kChild.x, kChild.y, kChildSize.cx,
                               kChildSize.cy, top, nullptr, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  enum Op { kPatBlt, kClippedText, kOpaqueText };
  const RECT textClip = {8, 0, 44, 40}, opaqueBox = {-5, -5, 30, 50};
  // Draws `op` on the child; `clipped` false draws a text without its clip rectangle.
  auto draw = [&](Op op, const std::vector<RECT> &clip, bool clipped) {
    HDC dc = GetDC(child);
    ASSERT_NE(dc, nullptr);
    if (!clip.empty()) {
      HRGN rgn = CreateRectRgn(0, 0, 0, 0);
      for (const RECT &r : clip) {
        HRGN part = CreateRectRgnIndirect(&r);
        CombineRgn(rgn, rgn, part, RGN_OR);
        DeleteObject(part);
      }
      EXPECT_NE(SelectClipRgn(dc, rgn), ERROR);
      DeleteObject(rgn);
    }
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ was = SelectObject(dc, blue);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 255, 0));
    SetBkMode(dc, OPAQUE);
    switch (op) {
      case kPatBlt: EXPECT_TRUE(PatBlt(dc, -10, -10, 50, 45, PATCOPY)); break;
      case kClippedText:
        EXPECT_TRUE(ExtTextOutW(dc, 2, 4, clipped ? ETO_CLIPPED : 0, &textClip, u"WgW", 3, nullptr));
        break;
      case kOpaqueText: EXPECT_TRUE(ExtTextOutW(dc, 2, 4, ETO_OPAQUE, &opaqueBox, u"Wg", 2, nullptr)); break;
    }
    SelectObject(dc, was);
    DeleteObject(blue);
    ReleaseDC(child, dc);
  };
  auto inside = [](const RECT &r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
  const struct {
    std::vector<RECT> clip;  // in the child's coordinates; none when empty
    const char *what;
  } clips[] = {
      {{}, "no clip region"},
      {{{5, 5, 40, 30}}, "one rectangle"},
      {{{0, 0, 12, 40}, {30, 8, 70, 25}}, "two rectangles, one reaching past the child"},
      {{{-20, -20, -5, -5}}, "beside the child"},
  };
  for (Op op : {kPatBlt, kClippedText, kOpaqueText}) {
    Fill(top, RGB(255, 255, 255));
    draw(op, {}, false);
    const std::vector<uint32_t> free = Pixels(top, kW, kH);
    ASSERT_EQ(free.size(), (size_t)(kW * kH));
    const RECT childBox = {kChild.x, kChild.y, kChild.x + kChildSize.cx, kChild.y + kChildSize.cy};
    size_t drawn = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        bool changed = free[y * kW + x] != kWhite;
        drawn += changed;
        outside += changed && !inside(childBox, x, y);
      }
    EXPECT_GT(drawn, 0u) << "op " << op;
    EXPECT_EQ(outside, 0u) << "op " << op;
    for (const auto &c : clips) {
      SCOPED_TRACE(c.what);
      Fill(top, RGB(255, 255, 255));
      draw(op, c.clip, true);
      const std::vector<uint32_t> got = Pixels(top, kW, kH);
      ASSERT_EQ(got.size(), free.size());
      size_t wrong = 0;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const int cx = x - kChild.x, cy = y - kChild.y;  // in the child's coordinates
          bool through = c.clip.empty();
          for (const RECT &r : c.clip) through = through || inside(r, cx, cy);
          if (op == kClippedText) through = through && inside(textClip, cx, cy);
          wrong += got[y * kW + x] != (through ? free[y * kW + x] : kWhite);
        }
      EXPECT_EQ(wrong, 0u) << "op " << op;
    }
  }
  DestroyWindow(top);
}

// Text on a window in OPAQUE mode: the background colour fills the cell, the extent
// GetTextExtentPoint32W answers (or the sum of the advances given) by the height GetTextMetricsW
// answers, placed by the alignment, and nothing beyond it; under a world transform no cell is
// filled.
TEST_F(WindowSurface, OpaqueTextFillsItsCell) {
  constexpr int kW = 260, kH = 120;
  constexpr uint32_t kGreen = 0x00FF00;
  HWND top = Make(kW, kH);
  const INT dx[] = {9, 11, 7, 13, 10};
  const struct {
    int height;  // of the font; 0: the context's own font
    const char16_t *text;
    UINT align;
    bool advances;  // with dx
    bool world;     // under a world transform scaling by 2
    const char *what;
  } cases[] = {
      {0, u"Hello", TA_LEFT | TA_TOP, false, false, "the context's font"},
      {-20, u"Hello", TA_LEFT | TA_TOP, false, false, "a font of 20 pixels"},
      {-20, u"mimim", TA_RIGHT | TA_BASELINE, false, false, "right aligned on the baseline"},
      {-20, u"Hello", TA_LEFT | TA_TOP, true, false, "with advances"},
      {-20, u"Hello", TA_LEFT | TA_TOP, false, true, "under a world transform"},
  };
  const int x = 120, y = 50;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Fill(top, RGB(255, 255, 255));
    HDC dc = GetDC(top);
    ASSERT_NE(dc, nullptr);
    HFONT font = nullptr;
    HGDIOBJ was = nullptr;
    if (c.height) {
      LOGFONTW lf{};
      lf.lfHeight = c.height;
      lf.lfWeight = FW_NORMAL;
      font = CreateFontIndirectW(&lf);
      ASSERT_NE(font, nullptr);
      was = SelectObject(dc, font);
    }
    const int n = 5;
    TEXTMETRICW tm{};
    SIZE extent{};
    ASSERT_TRUE(GetTextMetricsW(dc, &tm));
    ASSERT_TRUE(GetTextExtentPoint32W(dc, c.text, n, &extent));
    LONG width = extent.cx;
    if (c.advances) {
      width = 0;
      for (INT d : dx) width += d;
    }
    if (c.world) {
      SetGraphicsMode(dc, GM_ADVANCED);
      XFORM twice = {2, 0, 0, 2, 0, 0};
      ASSERT_TRUE(SetWorldTransform(dc, &twice));
    }
    SetTextAlign(dc, c.align);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 255, 0));
    SetTextColor(dc, RGB(255, 0, 0));
    EXPECT_TRUE(ExtTextOutW(dc, x, y, 0, nullptr, c.text, n, c.advances ? dx : nullptr));
    if (c.world) {
      ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
      SetGraphicsMode(dc, GM_COMPATIBLE);
    }
    if (font) {
      SelectObject(dc, was);
      DeleteObject(font);
    }
    ReleaseDC(top, dc);
    LONG left = x, up = y;
    if ((c.align & TA_CENTER) == TA_RIGHT) left = x - width;
    if ((c.align & TA_BASELINE) == TA_BASELINE) up = y - tm.tmAscent;
    const RECT cell = {left, up, left + width, up + tm.tmHeight};
    const std::vector<uint32_t> got = Pixels(top, kW, kH);
    ASSERT_EQ(got.size(), (size_t)(kW * kH));
    // Inside the cell every pixel is the background or a glyph's; outside no pixel is the
    // background's (a glyph may reach past its cell).
    size_t greenOutside = 0, whiteInside = 0, green = 0;
    for (int py = 0; py < kH; ++py)
      for (int px = 0; px < kW; ++px) {
        const uint32_t p = got[py * kW + px];
        const bool inCell = !c.world && px >= cell.left && px < cell.right && py >= cell.top && py < cell.bottom;
        green += p == kGreen;
        greenOutside += p == kGreen && !inCell;
        whiteInside += p == kWhite && inCell;
      }
    EXPECT_EQ(greenOutside, 0u) << "cell " << cell.left << "," << cell.top << "," << cell.right << "," << cell.bottom;
    EXPECT_EQ(whiteInside, 0u);
    if (!c.world) {
      EXPECT_GT(green, 0u);
    }
  }
  DestroyWindow(top);
}

// Drawing calls of every kind on a window's context: fills, inversions, text with and without its
// background, shapes, transfers from a bitmap and from the window itself, images.
enum Op {
  kFill, kInvert, kPatternInvert, kFillThenInvert, kTransparentText, kOpaqueText, kFocus, kEllipse, kLine,
  kCopyBitmap, kAndBitmap, kCopyWithin, kImage, kImageXor
};
constexpr struct {
  Op op;
  const char *what;
} kOps[] = {
    {kFill, "a fill"},
    {kInvert, "an inversion"},
    {kPatternInvert, "a brush XORed on"},
    {kFillThenInvert, "a fill, then an inversion across it and beyond"},
    {kTransparentText, "text without its background"},
    {kOpaqueText, "text with its background"},
    {kFocus, "a focus rectangle"},
    {kEllipse, "an ellipse"},
    {kLine, "a line"},
    {kCopyBitmap, "a bitmap copied"},
    {kAndBitmap, "a bitmap ANDed on"},
    {kCopyWithin, "a part of the window copied onto another"},
    {kImage, "an image stretched"},
    {kImageXor, "an image XORed on"},
};

// Draws `op` through the window's context (`client`: its client context).
void Draw(HWND window, Op op, bool client = false) {
  // Red and black pixels of 2 x 2 as a DIB.
  const uint32_t dib[4] = {0xFF0000, 0x000000, 0x000000, 0xFF0000};
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC dc = client ? GetDC(window) : GetWindowDC(window);
  ASSERT_NE(dc, nullptr);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ was = SelectObject(dc, blue);
  SetTextColor(dc, RGB(0, 128, 0));
  SetBkColor(dc, RGB(255, 255, 0));
  const RECT box = {10, 10, 60, 50};
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bm = CreateCompatibleBitmap(dc, 30, 20);
  HGDIOBJ oldBm = SelectObject(mem, bm);
  RECT all = {0, 0, 30, 20}, half = {0, 0, 15, 20};
  FillRect(mem, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
  FillRect(mem, &half, blue);
  switch (op) {
    case kFill: EXPECT_TRUE(PatBlt(dc, 10, 10, 50, 40, PATCOPY)); break;
    case kInvert: EXPECT_TRUE(PatBlt(dc, 10, 10, 50, 40, DSTINVERT)); break;
    case kPatternInvert: EXPECT_TRUE(PatBlt(dc, 10, 10, 50, 40, PATINVERT)); break;
    case kFillThenInvert:
      EXPECT_TRUE(PatBlt(dc, 10, 10, 50, 40, PATCOPY));
      EXPECT_TRUE(PatBlt(dc, 30, 20, 60, 50, DSTINVERT));
      break;
    case kTransparentText:
      SetBkMode(dc, TRANSPARENT);
      EXPECT_TRUE(ExtTextOutW(dc, 12, 20, 0, nullptr, u"Wg", 2, nullptr));
      break;
    case kOpaqueText:
      SetBkMode(dc, OPAQUE);
      EXPECT_TRUE(ExtTextOutW(dc, 12, 20, 0, nullptr, u"Wg", 2, nullptr));
      break;
    case kFocus: EXPECT_TRUE(DrawFocusRect(dc, &box)); break;
    case kEllipse: EXPECT_TRUE(Ellipse(dc, 5, 5, 70, 60)); break;
    case kLine:
      MoveToEx(dc, 3, 3, nullptr);
      EXPECT_TRUE(LineTo(dc, 90, 70));
      break;
    case kCopyBitmap: EXPECT_TRUE(BitBlt(dc, 20, 25, 30, 20, mem, 0, 0, SRCCOPY)); break;
    case kAndBitmap: EXPECT_TRUE(BitBlt(dc, 20, 25, 30, 20, mem, 0, 0, SRCAND)); break;
    case kCopyWithin:
      EXPECT_TRUE(PatBlt(dc, 0, 0, 20, 15, PATCOPY));
      EXPECT_TRUE(BitBlt(dc, 40, 30, 50, 40, dc, 0, 0, SRCCOPY));
      break;
    case kImage:
      EXPECT_EQ(StretchDIBits(dc, 15, 15, 40, 30, 0, 0, 2, 2, dib, &bi, DIB_RGB_COLORS, SRCCOPY), 2);
      break;
    case kImageXor:
      EXPECT_EQ(StretchDIBits(dc, 15, 15, 40, 30, 0, 0, 2, 2, dib, &bi, DIB_RGB_COLORS, SRCINVERT), 2);
      break;
  }
  SelectObject(mem, oldBm);
  DeleteObject(bm);
  DeleteDC(mem);
  SelectObject(dc, was);
  DeleteObject(blue);
  ReleaseDC(window, dc);
}

// The first calls drawing on a new window whose pixel memory other windows filled red before it:
// fills, inversions, text with and without its background, shapes, transfers from a bitmap and
// from the window itself, images. Each draws what it draws on a window painted white first, read
// through a shot and through a transfer.
TEST_F(WindowSurface, FirstDrawingOnANewWindowFindsItWhite) {
  constexpr int kW = 100, kH = 80;
  // New windows take the pixel memory of windows that filled it red and went.
  auto fresh = [&] {
    HWND gone[3];
    for (HWND &g : gone) {
      g = Make(kW, kH);
      Fill(g, RGB(255, 0, 0));
    }
    for (HWND g : gone) DestroyWindow(g);
    return Make(kW, kH);
  };
  for (const auto &c : kOps) {
    SCOPED_TRACE(c.what);
    HWND painted = Make(kW, kH);
    Fill(painted, RGB(255, 255, 255));
    Draw(painted, c.op);
    const std::vector<uint32_t> want = Shot(painted);
    ASSERT_EQ(want.size(), (size_t)(kW * kH));
    EXPECT_GT(Unlike(want, kWhite), 0u) << "the call draws";
    DestroyWindow(painted);
    HWND shot = fresh();
    Draw(shot, c.op);
    EXPECT_EQ(Shot(shot), want) << "shot";
    DestroyWindow(shot);
    HWND copied = fresh();
    Draw(copied, c.op);
    EXPECT_EQ(Pixels(copied, kW, kH), want) << "transfer";
    DestroyWindow(copied);
  }
}

// A fill of the value a part of a window's surface is known to hold is left out there; whatever
// any other call drew since, through the window's context or a child's, the fill covers all the
// same. Each call is drawn between two fills of one colour over the whole window: nothing of it
// is left, whether the call reaches the pixels the first fill set, blank ones or both.
TEST_F(WindowSurface, AFillCoversWhatWasDrawnSinceTheLastFillOfItsColour) {
  constexpr int kW = 100, kH = 80;
  constexpr COLORREF kGrey = RGB(128, 128, 128);
  const struct {
    bool child;
    bool partly;  // the first fill leaves the window's right half blank
  } ways[] = {{false, false}, {true, false}, {false, true}};
  for (const auto &way : ways)
    for (const auto &c : kOps) {
      SCOPED_TRACE(::testing::Message() << c.what << (way.child ? " through a child" : "")
                                        << (way.partly ? " on a half-filled window" : ""));
      HWND window = Make(kW, kH);
      HWND child = way.child ? CreateWindowExW(0, u"WindowSurfaceBare", u"", WS_CHILD | WS_VISIBLE, 7, 5, 80, 70,
                                               window, nullptr, nullptr, nullptr)
                             : nullptr;
      if (way.partly) {
        HDC dc = GetWindowDC(window);
        HBRUSH brush = CreateSolidBrush(kGrey);
        RECT left = {0, 0, kW / 2, kH};
        FillRect(dc, &left, brush);
        DeleteObject(brush);
        ReleaseDC(window, dc);
      } else {
        Fill(window, kGrey);
      }
      const std::vector<uint32_t> before = Shot(window);
      Draw(child ? child : window, c.op, child != nullptr);
      EXPECT_NE(Shot(window), before) << "the call draws";
      Fill(window, kGrey);
      EXPECT_EQ(Unlike(Shot(window), 0x808080), 0u);
      DestroyWindow(window);
    }
}

// Fills of a few colours, inversions and fills through a clip of two rectangles, over rectangles
// that overlap one another in every way: after each call every pixel of the window is what the
// calls made of it in turn, wherever the surface is known to hold one colour.
TEST_F(WindowSurface, FillsAndInversionsLeaveWhatEachCallMadeOfEveryPixel) {
  constexpr int kW = 60, kH = 40;
  const COLORREF colors[] = {RGB(128, 128, 128), RGB(255, 255, 255), RGB(0, 0, 255)};
  HWND window = Make(kW, kH);
  std::vector<uint32_t> want((size_t)kW * kH, kWhite);
  uint32_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return (int)((seed >> 8) % (uint32_t)n);
  };
  auto inside = [](const RECT &r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
  for (int step = 0; step < 300; ++step) {
    const int l = next(kW), t = next(kH);
    const RECT r = {l, t, l + 1 + next(kW - l), t + 1 + next(kH - t)};
    const int k = next(8), kind = k < 5 ? 0 : k - 4;  // 0: a fill; 1: an inversion; 2, 3: a fill through a clip
    const COLORREF color = colors[next(3)];
    const uint32_t value = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    // Two rectangles corner to corner, or side by side.
    const RECT clips[2] = {{0, 0, kW / 2, kH / 2}, {kW / 2, kind == 3 ? 0 : kH / 2, kW, kH}};
    SCOPED_TRACE(::testing::Message() << "step " << step << " kind " << kind);
    HDC dc = GetWindowDC(window);
    ASSERT_NE(dc, nullptr);
    HBRUSH brush = CreateSolidBrush(color);
    HRGN clip = nullptr;
    if (kind >= 2) {
      clip = CreateRectRgn(clips[0].left, clips[0].top, clips[0].right, clips[0].bottom);
      HRGN second = CreateRectRgn(clips[1].left, clips[1].top, clips[1].right, clips[1].bottom);
      CombineRgn(clip, clip, second, RGN_OR);
      DeleteObject(second);
      SelectClipRgn(dc, clip);
    }
    if (kind == 1) EXPECT_TRUE(PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, DSTINVERT));
    else EXPECT_TRUE(FillRect(dc, &r, brush));
    SelectClipRgn(dc, nullptr);
    if (clip) DeleteObject(clip);
    DeleteObject(brush);
    ReleaseDC(window, dc);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (!inside(r, x, y) || (kind >= 2 && !inside(clips[0], x, y) && !inside(clips[1], x, y))) continue;
        uint32_t &p = want[(size_t)y * kW + x];
        p = kind == 1 ? ~p & 0xFFFFFF : value;
      }
    ASSERT_EQ(Shot(window), want);
  }
  DestroyWindow(window);
}

// A window's context released, by the thread that drew with it or by another, is no context any
// more for either thread: every call taking it fails with ERROR_INVALID_HANDLE and draws nothing.
TEST_F(WindowSurface, AReleasedContextIsRefusedOnEveryThread) {
  constexpr int kW = 40, kH = 30;
  const struct {
    const char *what;
    bool (*fails)(HDC dc);
  } calls[] = {
      {"SetTextColor", [](HDC dc) { return SetTextColor(dc, RGB(1, 2, 3)) == CLR_INVALID; }},
      {"GetBkColor", [](HDC dc) { return GetBkColor(dc) == CLR_INVALID; }},
      {"SetBkMode", [](HDC dc) { return SetBkMode(dc, OPAQUE) == 0; }},
      {"GetDeviceCaps", [](HDC dc) { return GetDeviceCaps(dc, BITSPIXEL) == 0; }},
      {"SelectObject", [](HDC dc) { return SelectObject(dc, GetStockObject(BLACK_BRUSH)) == nullptr; }},
      {"PatBlt", [](HDC dc) { return !PatBlt(dc, 0, 0, 10, 10, BLACKNESS); }},
      {"FillRect", [](HDC dc) {
         RECT r = {0, 0, 10, 10};
         return !FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
       }},
      {"ExtTextOutW", [](HDC dc) { return !ExtTextOutW(dc, 0, 0, 0, nullptr, u"Wg", 2, nullptr); }},
  };
  for (const bool elsewhere : {false, true})
    for (const bool drawnElsewhere : {false, true})
      for (const auto &c : calls) {
        SCOPED_TRACE(::testing::Message() << c.what << (drawnElsewhere ? ", drawn on another thread" : "")
                                          << (elsewhere ? ", released on another thread" : ""));
        HWND window = Make(kW, kH);
        Fill(window, RGB(255, 255, 255));
        HDC dc = GetWindowDC(window);
        ASSERT_NE(dc, nullptr);
        // The context is found by the thread that draws, then released.
        auto draw = [&] { EXPECT_NE(SetTextColor(dc, RGB(9, 9, 9)), CLR_INVALID); };
        if (drawnElsewhere) std::thread(draw).join();
        else draw();
        if (elsewhere) std::thread([&] { EXPECT_EQ(ReleaseDC(window, dc), 1); }).join();
        else EXPECT_EQ(ReleaseDC(window, dc), 1);
        for (const bool here : {true, false}) {
          auto refused = [&] {
            SetLastError(0);
            EXPECT_TRUE(c.fails(dc)) << (here ? "here" : "on another thread");
            EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE) << (here ? "here" : "on another thread");
          };
          if (here) refused();
          else std::thread(refused).join();
        }
        EXPECT_EQ(Unlike(Shot(window), kWhite), 0u) << "drawn after the release";
        DestroyWindow(window);
      }
}

// A brush or a font drawn with, then deleted (by the thread that drew or by another), draws
// nothing more on either thread: the call fails and the window keeps its pixels. A brush is handed
// to each call; a font stays selected into the context it drew through.
TEST_F(WindowSurface, ADeletedBrushOrFontDrawsNothingOnEveryThread) {
  constexpr int kW = 60, kH = 30;
  const struct {
    const char *what;
    bool font;
    HGDIOBJ (*make)();
    BOOL (*draw)(HDC dc, HGDIOBJ object);
  } uses[] = {
      {"a brush filling", false, [] { return (HGDIOBJ)CreateSolidBrush(RGB(200, 10, 10)); },
       [](HDC dc, HGDIOBJ object) -> BOOL {
         RECT r = {2, 2, 40, 20};
         return FillRect(dc, &r, (HBRUSH)object);
       }},
      {"a brush framing", false, [] { return (HGDIOBJ)CreateSolidBrush(RGB(10, 200, 10)); },
       [](HDC dc, HGDIOBJ object) -> BOOL {
         RECT r = {2, 2, 40, 20};
         return FrameRect(dc, &r, (HBRUSH)object);
       }},
      {"a font", true,
       [] {
         LOGFONTW lf = {};
         lf.lfHeight = -14;
         return (HGDIOBJ)CreateFontIndirectW(&lf);
       },
       [](HDC dc, HGDIOBJ) -> BOOL {
         SetBkMode(dc, OPAQUE);
         SetBkColor(dc, RGB(10, 10, 200));
         return ExtTextOutW(dc, 2, 2, 0, nullptr, u"Wg", 2, nullptr);
       }},
  };
  for (const bool elsewhere : {false, true})
    for (const bool drawnElsewhere : {false, true})
      for (const auto &u : uses) {
        SCOPED_TRACE(::testing::Message() << u.what << (drawnElsewhere ? ", drawn on another thread" : "")
                                          << (elsewhere ? ", deleted on another thread" : ""));
        HWND window = Make(kW, kH);
        HGDIOBJ object = u.make();
        ASSERT_NE(object, nullptr);
        // The context a font is selected into for the whole case.
        HDC kept = u.font ? GetWindowDC(window) : nullptr;
        HGDIOBJ was = kept ? SelectObject(kept, object) : nullptr;
        auto draw = [&](bool ok) {
          HDC dc = kept ? kept : GetWindowDC(window);
          EXPECT_EQ(u.draw(dc, object) != FALSE, ok);
          if (!kept) ReleaseDC(window, dc);
        };
        std::vector<uint32_t> before;
        auto remove = [&] {
          // White again through a stock brush, which is described without the table.
          HDC dc = GetWindowDC(window);
          RECT all = {0, 0, kW, kH};
          EXPECT_TRUE(FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH)));
          ReleaseDC(window, dc);
          before = Shot(window);
          EXPECT_EQ(Unlike(before, kWhite), 0u);
          if (elsewhere) std::thread([&] { EXPECT_TRUE(DeleteObject(object)); }).join();
          else EXPECT_TRUE(DeleteObject(object));
        };
        // The thread that drew draws again after the deletion, and so does another.
        if (drawnElsewhere) {
          OnOneThreadAround([&] { draw(true); }, remove, [&] { draw(false); });
          draw(false);
        } else {
          draw(true);
          remove();
          draw(false);
          std::thread(draw, false).join();
        }
        EXPECT_EQ(Shot(window), before) << "drawn after the deletion";
        if (kept) SelectObject(kept, was), ReleaseDC(window, kept);
        DestroyWindow(window);
      }
}

}  // namespace

}  // namespace test_window_surface
