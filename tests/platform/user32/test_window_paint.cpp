// Painting lands on the top-level window's surface: the class background erased in the client
// area, a child's painting at its place in its parent, the frame and caption of the default
// WM_NCPAINT, and nothing outside a paint's update rectangle.
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"

namespace test_window_paint {

namespace {

using zepttest::MachineTest;

// Surface pixels are 0x00RRGGBB; COLORREF is 0x00BBGGRR.
uint32_t Pixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

LRESULT CALLBACK Painter(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT && GetWindowLongPtrW(h, GWLP_USERDATA)) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT all = {0, 0, 1000, 1000};  // more than the window: the paint is clipped
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red);
    DeleteObject(red);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

class PaintTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Painter;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = u"ZeptPainter";
    static ATOM atom = RegisterClassExW(&wc);
    ASSERT_NE(atom, 0);
  }
  // The pixel at (x, y) of the window's surface, read through its window DC.
  uint32_t At(HWND top, int x, int y) {
    HDC window = GetWindowDC(top);
    if (!window) return 0xFF000000;
    HDC mem = CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 1;
    bi.bmiHeader.biHeight = -1;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    uint32_t v = 0xFF000000;
    if (bits && BitBlt(mem, 0, 0, 1, 1, window, x, y, SRCCOPY)) v = *(const uint32_t *)bits & 0xFFFFFF;
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(top, window);
    return v;
  }
};

TEST_F(PaintTest, PaintsLandWhereTheyBelong) {
  HWND top = CreateWindowExW(0, u"ZeptPainter", u"Title", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 150,
                             nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(top, nullptr);
  HWND child = CreateWindowExW(0, u"ZeptPainter", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 30, 40, 20, top, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  SetWindowLongPtrW(child, GWLP_USERDATA, 1);
  ASSERT_TRUE(UpdateWindow(top));
  RECT cr;
  POINT origin = {0, 0};
  ClientToScreen(top, &origin);
  int cx = origin.x - 100, cy = origin.y - 100;  // the client area's place on the surface
  const struct {
    int x, y;
    uint32_t want;
    const char *what;
  } rows[] = {
      {cx + 5, cy + 5, Pixel(GetSysColor(COLOR_WINDOW)), "the class background"},
      {cx + 20 + 5, cy + 30 + 5, Pixel(RGB(255, 0, 0)), "the child's paint"},
      {cx + 20, cy + 30, Pixel(GetSysColor(COLOR_WINDOWFRAME)), "the child's border"},
      {cx + 20 + 40 + 2, cy + 30 + 5, Pixel(GetSysColor(COLOR_WINDOW)), "past the child: its paint was clipped"},
      {100, 8, Pixel(GetSysColor(COLOR_ACTIVECAPTION)), "the caption of the active window"},
      {0, 0, Pixel(GetSysColor(COLOR_3DDKSHADOW)), "the frame's outer line"},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(At(top, rows[i].x, rows[i].y), rows[i].want) << "row " << i << ": " << rows[i].what;
  // A paint only reaches its update rectangle.
  SetWindowLongPtrW(top, GWLP_USERDATA, 1);
  RECT part = {0, 0, 10, 10};
  InvalidateRect(top, &part, FALSE);
  UpdateWindow(top);
  EXPECT_EQ(At(top, cx + 5, cy + 5), Pixel(RGB(255, 0, 0)));
  EXPECT_EQ(At(top, cx + 15, cy + 15), Pixel(GetSysColor(COLOR_WINDOW)));
  (void)cr;
  // GetDC draws at once, outside any paint, within the client area only.
  HDC dc = GetDC(child);
  ASSERT_NE(dc, nullptr);
  RECT all = {-50, -50, 500, 500};
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &all, blue);
  DeleteObject(blue);
  EXPECT_EQ(ReleaseDC(child, dc), 1);
  EXPECT_EQ(At(top, cx + 25, cy + 35), Pixel(RGB(0, 0, 255)));
  EXPECT_EQ(At(top, cx + 20, cy + 30), Pixel(GetSysColor(COLOR_WINDOWFRAME))) << "the border is outside the client DC";
  DestroyWindow(top);
  EXPECT_EQ(GetWindowDC(top), nullptr) << "the window is gone";
}

// A window shown again repaints its children's frames with their client areas: a border is not
// lost under the parent's erased background.
TEST_F(PaintTest, ShownAgainRepaintsTheChildrensFrames) {
  HWND top = CreateWindowExW(0, u"ZeptPainter", u"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, nullptr, nullptr,
                             nullptr, nullptr);
  HWND page = CreateWindowExW(0, u"ZeptPainter", u"", WS_CHILD | WS_VISIBLE, 10, 10, 150, 100, top, nullptr, nullptr,
                              nullptr);
  HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, u"ZeptPainter", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 30, 60,
                              20, page, nullptr, nullptr, nullptr);
  ASSERT_TRUE(top && page && edit);
  SetWindowLongPtrW(edit, GWLP_USERDATA, 1);
  UpdateWindow(top);
  UpdateWindow(page);
  UpdateWindow(edit);
  const int x = 10 + 20, y = 10 + 30 + 10;  // the edit's left border, on the surface
  ASSERT_NE(At(top, x, y), Pixel(GetSysColor(COLOR_WINDOW)));
  const uint32_t border = At(top, x, y);
  ShowWindow(page, SW_HIDE);
  UpdateWindow(top);
  ShowWindow(page, SW_SHOW);
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  EXPECT_EQ(At(top, x, y), border);
  EXPECT_EQ(At(top, x + 10, y), Pixel(RGB(255, 0, 0))) << "the client area is painted too";
  DestroyWindow(top);
}

// A window not shown on the screen (hidden itself or under a hidden ancestor) collects no update
// region, however it is invalidated; showing it still paints it whole.
TEST_F(PaintTest, WindowsNotShownCollectNoUpdateRegion) {
  const struct {
    const char *what;
    void (*invalidate)(HWND page, HWND child, HWND other);
  } cases[] = {
      {"InvalidateRect of the child", [](HWND, HWND child, HWND) { InvalidateRect(child, nullptr, TRUE); }},
      {"RedrawWindow of the page and its children",
       [](HWND page, HWND, HWND) { RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN); }},
      {"a sibling hidden on the page", [](HWND, HWND, HWND other) { ShowWindow(other, SW_HIDE); }},
      {"a sibling moved on the page",
       [](HWND, HWND, HWND other) { SetWindowPos(other, nullptr, 90, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"the child hidden and shown again",
       [](HWND, HWND child, HWND) {
         ShowWindow(child, SW_HIDE);
         ShowWindow(child, SW_SHOWNA);
       }},
      {"the child moved and sized", [](HWND, HWND child, HWND) { MoveWindow(child, 21, 31, 62, 22, TRUE); }},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    HWND top = CreateWindowExW(0, u"ZeptPainter", u"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, nullptr, nullptr,
                               nullptr, nullptr);
    HWND page = CreateWindowExW(0, u"ZeptPainter", u"", WS_CHILD, 10, 10, 150, 100, top, nullptr, nullptr, nullptr);
    HWND child = CreateWindowExW(0, u"ZeptPainter", u"", WS_CHILD | WS_VISIBLE, 20, 30, 60, 20, page, nullptr,
                                 nullptr, nullptr);
    HWND other = CreateWindowExW(0, u"ZeptPainter", u"", WS_CHILD | WS_VISIBLE, 20, 60, 30, 20, page, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(top && page && child && other);
    SetWindowLongPtrW(child, GWLP_USERDATA, 1);
    UpdateWindow(top);
    k.invalidate(page, child, other);
    RECT r;
    EXPECT_FALSE(GetUpdateRect(page, &r, FALSE));
    EXPECT_FALSE(GetUpdateRect(child, &r, FALSE));
    ShowWindow(page, SW_SHOW);
    UpdateWindow(top);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    EXPECT_EQ(At(top, 10 + 25, 10 + 35), Pixel(RGB(255, 0, 0))) << "the child is painted once shown";
    EXPECT_EQ(At(top, 10 + 120, 10 + 5), Pixel(GetSysColor(COLOR_WINDOW))) << "the page is erased once shown";
    DestroyWindow(top);
  }
}

// GetUpdateRect answers the smallest rectangle around what is left of the update region after
// any run of invalidations and validations, whatever shape the region takes on the way.
TEST_F(PaintTest, UpdateRectangleFollowsTheRegion) {
  struct Step {
    bool add;
    RECT r;
  };
  const struct {
    const char *what;
    std::vector<Step> steps;
    RECT want;  // {0, 0, 0, 0}: nothing to paint
  } cases[] = {
      {"one rectangle", {{true, {10, 10, 50, 40}}}, {10, 10, 50, 40}},
      {"cut to the client area", {{true, {-10, 140, 30, 400}}}, {0, 140, 30, 150}},
      {"two of the same rows side by side", {{true, {10, 10, 50, 40}}, {true, {50, 10, 90, 40}}}, {10, 10, 90, 40}},
      {"two apart", {{true, {10, 10, 20, 20}}, {true, {100, 100, 120, 110}}}, {10, 10, 120, 110}},
      {"two apart, one taken away",
       {{true, {10, 10, 20, 20}}, {true, {100, 100, 120, 110}}, {false, {0, 0, 30, 30}}},
       {100, 100, 120, 110}},
      {"a band taken from the top", {{true, {10, 10, 50, 40}}, {false, {0, 0, 200, 25}}}, {10, 25, 50, 40}},
      {"a band taken from the right", {{true, {10, 10, 50, 40}}, {false, {30, 0, 200, 150}}}, {10, 10, 30, 40}},
      {"a band taken from the bottom", {{true, {10, 10, 50, 40}}, {false, {10, 30, 50, 45}}}, {10, 10, 50, 30}},
      {"a band taken from the left", {{true, {10, 10, 50, 40}}, {false, {5, 10, 20, 40}}}, {20, 10, 50, 40}},
      {"a band across the middle", {{true, {10, 10, 50, 40}}, {false, {0, 20, 200, 30}}}, {10, 10, 50, 40}},
      {"a hole in the middle", {{true, {10, 10, 50, 40}}, {false, {20, 20, 30, 30}}}, {10, 10, 50, 40}},
      {"a hole, then both sides of it",
       {{true, {10, 10, 50, 40}}, {false, {20, 20, 30, 30}}, {false, {0, 0, 25, 150}}, {false, {25, 0, 200, 150}}},
       {0, 0, 0, 0}},
      {"a corner taken, then the column left of it",
       {{true, {10, 10, 50, 40}}, {false, {30, 0, 60, 20}}, {false, {0, 0, 30, 150}}},
       {30, 20, 50, 40}},
      {"a hole filled again", {{true, {10, 10, 50, 40}}, {false, {20, 20, 30, 30}}, {true, {20, 20, 30, 30}},
                               {false, {0, 0, 200, 20}}},
       {10, 20, 50, 40}},
      {"taken away beside it", {{true, {10, 10, 50, 40}}, {false, {60, 10, 90, 40}}}, {10, 10, 50, 40}},
      {"all taken away", {{true, {10, 10, 50, 40}}, {true, {70, 70, 80, 80}}, {false, {0, 0, 200, 150}}}, {0, 0, 0, 0}},
  };
  HWND top = CreateWindowExW(0, u"ZeptPainter", u"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, nullptr, nullptr,
                             nullptr, nullptr);
  ASSERT_NE(top, nullptr);
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    UpdateWindow(top);
    for (const Step &s : k.steps) {
      if (s.add) InvalidateRect(top, &s.r, TRUE);
      else ValidateRect(top, &s.r);
    }
    RECT got = {-1, -1, -1, -1};
    bool empty = k.want.right == 0;
    EXPECT_EQ(GetUpdateRect(top, &got, FALSE), empty ? FALSE : TRUE);
    EXPECT_EQ(got.left, k.want.left);
    EXPECT_EQ(got.top, k.want.top);
    EXPECT_EQ(got.right, k.want.right);
    EXPECT_EQ(got.bottom, k.want.bottom);
    ValidateRect(top, nullptr);
  }
  DestroyWindow(top);
}

}  // namespace

}  // namespace test_window_paint
