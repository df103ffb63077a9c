// The controls as a user sees and drives them: each kind paints in the system colours, enabled
// and disabled, a password control never shows its text, a dropped list is a window of its own
// below the combo box; hardware input (hit-tested clicks, keys, typed characters) reaches the
// controls, and a held scroll arrow repeats on the machine's clock.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/platform/user32/ctl_test_parent.h"
#include "zeptsim/ui_input.h"

namespace test_ctl_paint_input {

namespace {

using namespace ctltest;

uint32_t Rgb(int sysColour) {
  COLORREF c = GetSysColor(sysColour);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The client area of `h` as painted: copied from its window context into a 32-bit DIB section
// (0x00RRGGBB, top-down).
std::vector<uint32_t> Pixels(HWND h) {
  RECT rc;
  if (!GetClientRect(h, &rc) || rc.right <= 0 || rc.bottom <= 0) return {};
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = rc.right;
  bi.bmiHeader.biHeight = -rc.bottom;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<uint32_t> out;
  if (mem && dib && bits) {
    HGDIOBJ old = SelectObject(mem, dib);
    HDC src = GetDC(h);
    if (BitBlt(mem, 0, 0, rc.right, rc.bottom, src, 0, 0, SRCCOPY)) {
      const uint32_t *p = (const uint32_t *)bits;
      out.assign(p, p + (size_t)rc.right * rc.bottom);
      for (uint32_t &v : out) v &= 0x00FFFFFF;
    }
    ReleaseDC(h, src);
    SelectObject(mem, old);
  }
  if (dib) DeleteObject(dib);
  if (mem) DeleteDC(mem);
  return out;
}

bool Has(const std::vector<uint32_t> &px, uint32_t c) {
  for (uint32_t p : px)
    if (p == c) return true;
  return false;
}

class CtlPaintTest : public CtlTest {
 protected:
  void SetUp() override {
    CtlTest::SetUp();
    FILETIME start = {0, 0x01DB0000};
    ZeptClockSet(&start, TRUE);
  }
  void TearDown() override {
    CtlTest::TearDown();
    ZeptClockReset();
  }
};

TEST_F(CtlPaintTest, EachKindPaintsInTheSystemColours) {
  const struct {
    const char16_t *cls;
    DWORD style;
    const char16_t *text;
    bool enabled;
    int present;  // a system colour the control shows
    int absent;   // one it does not (-1: none)
  } rows[] = {
      {u"Button", BS_PUSHBUTTON, u"Push", true, COLOR_BTNTEXT, COLOR_GRAYTEXT},
      {u"Button", BS_PUSHBUTTON, u"Push", false, COLOR_GRAYTEXT, COLOR_BTNTEXT},
      {u"Button", BS_AUTOCHECKBOX, u"Check", true, COLOR_WINDOW, -1},
      {u"Button", BS_AUTORADIOBUTTON, u"Radio", true, COLOR_WINDOW, -1},
      {u"Button", BS_GROUPBOX, u"Group", true, COLOR_BTNSHADOW, -1},  // 5
      {u"Static", SS_LEFT, u"Label", true, COLOR_WINDOWTEXT, COLOR_GRAYTEXT},
      {u"Static", SS_LEFT, u"Label", false, COLOR_GRAYTEXT, COLOR_WINDOWTEXT},
      {u"Static", SS_BLACKFRAME, nullptr, true, COLOR_WINDOWFRAME, -1},
      {u"Edit", ES_AUTOHSCROLL, u"text", true, COLOR_WINDOW, COLOR_GRAYTEXT},
      {u"Edit", ES_AUTOHSCROLL, u"text", false, COLOR_GRAYTEXT, COLOR_WINDOW},  // 10
      {u"ListBox", 0, nullptr, true, COLOR_HIGHLIGHT, -1},
      {u"ComboBox", CBS_DROPDOWNLIST, nullptr, true, COLOR_BTNFACE, -1},
      {u"ScrollBar", SBS_HORZ, nullptr, true, COLOR_BTNFACE, -1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HWND c = MakeControl(parent, rows[i].cls, rows[i].text, rows[i].style, 10, 10, 120, 60, 200 + (int)i);
    ASSERT_NE(c, nullptr) << "row " << i;
    if (rows[i].style == 0 && Narrow(rows[i].cls) == "ListBox") {
      SendMessageW(c, LB_ADDSTRING, 0, (LPARAM)u"first");
      SendMessageW(c, LB_ADDSTRING, 0, (LPARAM)u"second");
      SendMessageW(c, LB_SETCURSEL, 1, 0);
    }
    if (!rows[i].enabled) EnableWindow(c, FALSE);
    InvalidateRect(c, nullptr, TRUE);
    UpdateWindow(c);
    std::vector<uint32_t> px = Pixels(c);
    ASSERT_FALSE(px.empty()) << "row " << i;
    std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 1u) << "row " << i << ": something was drawn";
    EXPECT_TRUE(Has(px, Rgb(rows[i].present))) << "row " << i;
    if (rows[i].absent >= 0 && Rgb(rows[i].absent) != Rgb(rows[i].present)) {
      EXPECT_FALSE(Has(px, Rgb(rows[i].absent))) << "row " << i;
    }
    DestroyWindow(c);
  }
}

// A group box's caption is laid out in the box's own font: a tall font's caption is drawn whole,
// with the frame's top line through its middle, not cut at the system font's height.
TEST_F(CtlPaintTest, GroupBoxCaptionTakesItsFontsHeight) {
  HWND box = MakeControl(parent, u"Button", u"Ag", BS_GROUPBOX, 10, 10, 120, 80, 1);
  ASSERT_NE(box, nullptr);
  LOGFONTW lf = {};
  lf.lfHeight = -30;
  HFONT big = CreateFontIndirectW(&lf);
  SendMessageW(box, WM_SETFONT, (WPARAM)big, TRUE);
  UpdateWindow(box);
  std::vector<uint32_t> px = Pixels(box);
  ASSERT_EQ(px.size(), 120u * 80u);
  auto textAt = [&](int y) {
    for (int x = 8; x < 60; x++)
      if (px[(size_t)y * 120 + x] == Rgb(COLOR_BTNTEXT)) return true;
    return false;
  };
  int lowest = -1;
  for (int y = 0; y < 80; y++)
    if (textAt(y)) lowest = y;
  EXPECT_GE(lowest, 24) << "the caption's lower part is drawn";
  // The frame's top line runs at half the caption's height, right of the caption.
  int line = -1;
  for (int y = 0; y < 40 && line < 0; y++)
    if (px[(size_t)y * 120 + 110] == Rgb(COLOR_BTNSHADOW)) line = y;
  EXPECT_GE(line, 12);
  DestroyWindow(box);
  DeleteObject(big);
}

TEST_F(CtlPaintTest, APasswordControlShowsOnlyItsCharacter) {
  HWND secret = MakeControl(parent, u"Edit", u"hunter2", ES_PASSWORD | ES_AUTOHSCROLL, 10, 10, 150, 24, 1);
  HWND stars = MakeControl(parent, u"Edit", u"*******", ES_AUTOHSCROLL, 10, 50, 150, 24, 2);
  HWND plain = MakeControl(parent, u"Edit", u"hunter2", ES_AUTOHSCROLL, 10, 90, 150, 24, 3);
  ASSERT_TRUE(secret && stars && plain);
  for (HWND h : {secret, stars, plain}) UpdateWindow(h);
  std::vector<uint32_t> a = Pixels(secret), b = Pixels(stars), c = Pixels(plain);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b) << "the password control looks as seven asterisks do";
  EXPECT_NE(a, c);
  // Another character: the same number of that character.
  SendMessageW(secret, EM_SETPASSWORDCHAR, u'#', 0);
  SetWindowTextW(stars, u"#######");
  UpdateWindow(secret);
  UpdateWindow(stars);
  EXPECT_EQ(Pixels(secret), Pixels(stars));
}

TEST_F(CtlPaintTest, TheDroppedListIsOnTheScreen) {
  HWND c = MakeControl(parent, u"ComboBox", nullptr, CBS_DROPDOWNLIST, 20, 20, 120, 100, 5);
  ASSERT_NE(c, nullptr);
  for (const char16_t *t : {u"one", u"two", u"three"}) SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)t);
  SendMessageW(c, CB_SETCURSEL, 1, 0);
  SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
  HWND list = FindWindowW(u"ComboLBox", nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list));
  UpdateWindow(list);
  std::vector<uint32_t> px = Pixels(list);
  EXPECT_TRUE(Has(px, Rgb(COLOR_HIGHLIGHT))) << "the selected item";
  // Below the combo box, in screen coordinates.
  RECT lr, cr;
  GetWindowRect(list, &lr);
  GetWindowRect(c, &cr);
  EXPECT_EQ(lr.top, cr.bottom);
  EXPECT_EQ(lr.left, cr.left);
  SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_FALSE(IsWindowVisible(list));
}

// A control's client point as a screen point.
POINT Screen(HWND h, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(h, &p);
  return p;
}

void HardClick(HWND h, int x, int y) {
  POINT p = Screen(h, x, y);
  ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, TRUE);
  ZeptUiPump();
  ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, FALSE);
  ZeptUiPump();
}

TEST_F(CtlPaintTest, HardwareInputReachesTheControls) {
  HWND box = MakeControl(parent, u"Button", u"Check", BS_AUTOCHECKBOX, 10, 10, 100, 20, 1);
  HWND edit = MakeControl(parent, u"Edit", u"", ES_AUTOHSCROLL, 10, 40, 150, 22, 2);
  HWND label = MakeControl(parent, u"Static", u"under", SS_LEFT, 10, 70, 100, 20, 3);
  ASSERT_TRUE(box && edit && label);
  SetActiveWindow(parent);
  HardClick(box, 5, 5);
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  std::vector<int> clicked = {BN_CLICKED};
  EXPECT_EQ(Codes(box), clicked);
  HardClick(edit, 5, 5);
  EXPECT_EQ(GetFocus(), edit);
  for (char16_t ch : std::u16string(u"typed")) ZeptUiChar(ch);
  ZeptUiPump();
  WCHAR buf[16] = {};
  GetWindowTextW(edit, buf, 16);
  EXPECT_EQ(Narrow(buf), "typed");
  // Shift+Home selects back to the start.
  ZeptUiKey(VK_SHIFT, TRUE);
  ZeptUiKey(VK_HOME, TRUE);
  ZeptUiKey(VK_HOME, FALSE);
  ZeptUiKey(VK_SHIFT, FALSE);
  ZeptUiPump();
  DWORD a = 9, b = 9;
  SendMessageW(edit, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(b, 5u);
  // A static without SS_NOTIFY lets the click through to the window below it.
  Log().clear();
  HardClick(label, 5, 5);
  EXPECT_TRUE(Codes(label).empty());
}

TEST_F(CtlPaintTest, AHeldArrowRepeatsOnTheClock) {
  HWND bar = MakeControl(parent, u"ScrollBar", nullptr, SBS_VERT, 10, 10, 16, 200, 9);
  ASSERT_NE(bar, nullptr);
  SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
  SetActiveWindow(parent);
  POINT p = Screen(bar, 8, 195);
  Log().clear();
  ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, TRUE);
  ZeptUiPump();
  EXPECT_EQ(Of(WM_VSCROLL).size(), 1u) << "at the press";
  ZeptUiAdvance(399);
  EXPECT_EQ(Of(WM_VSCROLL).size(), 1u) << "nothing before the first delay";
  ZeptUiAdvance(1);
  EXPECT_EQ(Of(WM_VSCROLL).size(), 2u);
  ZeptUiAdvance(300);
  EXPECT_EQ(Of(WM_VSCROLL).size(), 5u) << "then every 100 ms";
  ZeptUiMouseButton(p.x, p.y, ZEPT_UI_LEFT, FALSE);
  ZeptUiPump();
  ZeptUiAdvance(1000);
  std::vector<Event> ev = Of(WM_VSCROLL);
  ASSERT_EQ(ev.size(), 6u) << "no more after the release";
  for (size_t i = 0; i < 5; i++) EXPECT_EQ(ev[i].code, SB_LINEDOWN) << i;
  EXPECT_EQ(ev[5].code, SB_ENDSCROLL);
}

}  // namespace

}  // namespace test_ctl_paint_input
