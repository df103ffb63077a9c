// The tab control: its items (insert, get, set, delete), selection and focus messages, item
// rectangles, hit-testing (the pointer passes outside the tabs) and the display rectangle, and
// the notifications a user's clicks and arrow keys send the parent (TCN_SELCHANGING, which may
// refuse, then TCN_SELCHANGE).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <commctrl.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui_input.h"

namespace test_tab_control {

namespace {

std::vector<UINT> gCodes;  // the WM_NOTIFY codes the parent received from the tab control
bool gRefuse = false;      // the parent's answer to TCN_SELCHANGING
int gSelAtChanging = -2;   // TCM_GETCURSEL while TCN_SELCHANGING is handled

LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NOTIFY) {
    const NMHDR *hdr = (const NMHDR *)lParam;
    gCodes.push_back(hdr->code);
    if (hdr->code == TCN_SELCHANGING) {
      gSelAtChanging = (int)SendMessageW(hdr->hwndFrom, TCM_GETCURSEL, 0, 0);
      return gRefuse ? TRUE : FALSE;
    }
    return 0;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

// A font of the machine's dialog face at `height` (negative: character height in pixels).
HFONT UiFont(int height) {
  LOGFONTW lf = {};
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  memcpy(lf.lfFaceName, u"Segoe UI", sizeof u"Segoe UI");
  return CreateFontIndirectW(&lf);
}

class TabControlTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    gCodes.clear();
    gRefuse = false;
    static ATOM atom = [] {
      WNDCLASSW wc = {};
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = u"TabTestParent";
      return RegisterClassW(&wc);
    }();
    ASSERT_NE(atom, 0);
    parent = CreateWindowExW(0, u"TabTestParent", u"parent", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    tab = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 300, 200, parent,
                          (HMENU)(LONG_PTR)77, nullptr, nullptr);
    ASSERT_NE(tab, nullptr);
  }
  void TearDown() override {
    if (parent) DestroyWindow(parent);
    MachineTest::TearDown();
  }
  int Insert(int at, const char16_t *text, LPARAM param = 0) {
    TCITEMW item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = (LPWSTR)text;
    item.lParam = param;
    return (int)SendMessageW(tab, TCM_INSERTITEMW, (WPARAM)at, (LPARAM)&item);
  }
  std::u16string Text(int at) {
    WCHAR buf[32] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buf;
    item.cchTextMax = 32;
    if (!SendMessageW(tab, TCM_GETITEMW, (WPARAM)at, (LPARAM)&item)) return u"<none>";
    return buf;
  }
  int Sel() { return (int)SendMessageW(tab, TCM_GETCURSEL, 0, 0); }
  POINT Middle(int at) {
    RECT r = {};
    EXPECT_TRUE(SendMessageW(tab, TCM_GETITEMRECT, (WPARAM)at, (LPARAM)&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void HardClick(POINT client) {
    ClientToScreen(tab, &client);
    ZeptUiMouseButton(client.x, client.y, ZEPT_UI_LEFT, TRUE);
    ZeptUiPump();
    ZeptUiMouseButton(client.x, client.y, ZEPT_UI_LEFT, FALSE);
    ZeptUiPump();
  }
  HWND parent = nullptr, tab = nullptr;
};

TEST_F(TabControlTest, ItemsInsertGetSetDelete) {
  EXPECT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(Sel(), -1);
  EXPECT_EQ(Insert(0, u"Paper", 10), 0);
  EXPECT_EQ(Sel(), 0);  // the first tab is selected
  EXPECT_EQ(Insert(99, u"Layout", 20), 1);  // past the end: appended
  EXPECT_EQ(Insert(0, u"Main", 30), 0);     // before the selection, which moves with its tab
  EXPECT_EQ(Sel(), 1);
  EXPECT_EQ(Insert(-1, u"Bad"), -1);
  EXPECT_EQ(SendMessageW(tab, TCM_INSERTITEMW, 0, 0), -1);
  EXPECT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(Text(0), u"Main");
  EXPECT_EQ(Text(1), u"Paper");
  EXPECT_EQ(Text(2), u"Layout");
  EXPECT_EQ(Text(3), u"<none>");

  // A short buffer gets the text cut and terminated; the parameter and the state come back.
  WCHAR small[4] = {u'x', u'x', u'x', u'x'};
  TCITEMW item = {};
  item.mask = TCIF_TEXT | TCIF_PARAM | TCIF_STATE;
  item.pszText = small;
  item.cchTextMax = 4;
  item.dwStateMask = TCIS_HIGHLIGHTED;
  ASSERT_TRUE(SendMessageW(tab, TCM_GETITEMW, 2, (LPARAM)&item));
  EXPECT_EQ(std::u16string(small), u"Lay");
  EXPECT_EQ(item.lParam, 20);
  EXPECT_EQ(item.dwState, 0u);

  TCITEMW set = {};
  set.mask = TCIF_TEXT | TCIF_STATE;
  set.pszText = (LPWSTR)u"Finish";
  set.dwState = TCIS_HIGHLIGHTED;
  set.dwStateMask = TCIS_HIGHLIGHTED;
  EXPECT_TRUE(SendMessageW(tab, TCM_SETITEMW, 2, (LPARAM)&set));
  EXPECT_FALSE(SendMessageW(tab, TCM_SETITEMW, 3, (LPARAM)&set));
  EXPECT_EQ(Text(2), u"Finish");
  item.mask = TCIF_STATE | TCIF_PARAM;
  ASSERT_TRUE(SendMessageW(tab, TCM_GETITEMW, 2, (LPARAM)&item));
  EXPECT_EQ(item.dwState, (DWORD)TCIS_HIGHLIGHTED);
  EXPECT_EQ(item.lParam, 20);  // untouched by a set without TCIF_PARAM

  // Deleting a tab before the selection keeps the selection on its tab.
  EXPECT_TRUE(SendMessageW(tab, TCM_DELETEITEM, 0, 0));
  EXPECT_FALSE(SendMessageW(tab, TCM_DELETEITEM, 5, 0));
  EXPECT_EQ(Text(0), u"Paper");
  EXPECT_EQ(Sel(), 0);
  EXPECT_TRUE(SendMessageW(tab, TCM_DELETEALLITEMS, 0, 0));
  EXPECT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(Sel(), -1);
  EXPECT_TRUE(gCodes.empty());  // no message above notifies
}

TEST_F(TabControlTest, SelectionAndFocusMessages) {
  Insert(0, u"One");
  Insert(1, u"Two");
  Insert(2, u"Three");
  // TCM_SETCURSEL answers the previous selection and sends no notification.
  EXPECT_EQ(SendMessageW(tab, TCM_SETCURSEL, 2, 0), 0);
  EXPECT_EQ(Sel(), 2);
  EXPECT_EQ(SendMessageW(tab, TCM_SETCURSEL, 3, 0), -1);
  EXPECT_EQ(Sel(), 2);
  EXPECT_TRUE(gCodes.empty());
  // TCM_SETCURFOCUS on tabs (not buttons) selects as a user would: with the notifications.
  SendMessageW(tab, TCM_SETCURFOCUS, 1, 0);
  EXPECT_EQ(Sel(), 1);
  EXPECT_EQ(SendMessageW(tab, TCM_GETCURFOCUS, 0, 0), 1);
  EXPECT_EQ(gCodes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
}

TEST_F(TabControlTest, RectanglesHitTestAndDisplayArea) {
  Insert(0, u"Short");
  Insert(1, u"A much longer title");
  RECT a = {}, b = {};
  ASSERT_TRUE(SendMessageW(tab, TCM_GETITEMRECT, 0, (LPARAM)&a));
  ASSERT_TRUE(SendMessageW(tab, TCM_GETITEMRECT, 1, (LPARAM)&b));
  EXPECT_FALSE(SendMessageW(tab, TCM_GETITEMRECT, 2, (LPARAM)&a));
  EXPECT_EQ(a.right, b.left);  // side by side, in order
  EXPECT_EQ(a.top, b.top);
  EXPECT_GT(b.right - b.left, a.right - a.left);  // sized by their texts

  struct Case {
    POINT pt;
    int index;
    UINT flags;
  };
  const Case cases[] = {
      {Middle(0), 0, TCHT_ONITEMLABEL},
      {Middle(1), 1, TCHT_ONITEMLABEL},
      {POINT{150, 150}, -1, TCHT_NOWHERE},  // in the display area
      {POINT{b.right + 5, Middle(1).y}, -1, TCHT_NOWHERE},
  };
  for (const Case &c : cases) {
    TCHITTESTINFO info = {c.pt, 0};
    EXPECT_EQ(SendMessageW(tab, TCM_HITTEST, 0, (LPARAM)&info), c.index) << c.pt.x << "," << c.pt.y;
    EXPECT_EQ(info.flags, c.flags);
    // Outside its tabs the control lets the pointer through to the window below (a sheet's page).
    POINT screen = c.pt;
    ClientToScreen(tab, &screen);
    EXPECT_EQ(SendMessageW(tab, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), c.index >= 0 ? HTCLIENT : HTTRANSPARENT)
        << c.pt.x << "," << c.pt.y;
  }

  // The display area lies below the tabs, inside the control; larger gives the rectangle back.
  RECT client = {};
  GetClientRect(tab, &client);
  RECT display = client;
  SendMessageW(tab, TCM_ADJUSTRECT, FALSE, (LPARAM)&display);
  EXPECT_GE(display.top, a.bottom);
  EXPECT_GT(display.left, client.left);
  EXPECT_LT(display.right, client.right);
  EXPECT_LT(display.bottom, client.bottom);
  SendMessageW(tab, TCM_ADJUSTRECT, TRUE, (LPARAM)&display);
  EXPECT_EQ(display.left, client.left);
  EXPECT_EQ(display.top, client.top);
  EXPECT_EQ(display.right, client.right);
  EXPECT_EQ(display.bottom, client.bottom);
}

TEST_F(TabControlTest, ClicksAndArrowsNotifyAndMayBeRefused) {
  Insert(0, u"One");
  Insert(1, u"Two");
  Insert(2, u"Three");
  // A click on another tab: asked first (the selection still the old one), then told.
  HardClick(Middle(1));
  EXPECT_EQ(Sel(), 1);
  EXPECT_EQ(gSelAtChanging, 0);
  EXPECT_EQ(gCodes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}));
  EXPECT_EQ(GetFocus(), tab);

  // Refused: the selection stays and no TCN_SELCHANGE follows.
  gCodes.clear();
  gRefuse = true;
  HardClick(Middle(2));
  EXPECT_EQ(Sel(), 1);
  EXPECT_EQ(gCodes, (std::vector<UINT>{TCN_SELCHANGING, NM_CLICK}));

  // A click on the selected tab changes nothing.
  gCodes.clear();
  gRefuse = false;
  HardClick(Middle(1));
  EXPECT_EQ(gCodes, (std::vector<UINT>{NM_CLICK}));

  // Arrow keys move the selection by one, with the same notifications, and stop at the ends.
  struct Step {
    UINT vk;
    int sel;
    size_t codes;
  };
  const Step steps[] = {{VK_RIGHT, 2, 2}, {VK_RIGHT, 2, 0}, {VK_LEFT, 1, 2}, {VK_HOME, 0, 2}, {VK_END, 2, 2}};
  for (const Step &s : steps) {
    gCodes.clear();
    ZeptUiKey(s.vk, TRUE);
    ZeptUiKey(s.vk, FALSE);
    ZeptUiPump();
    EXPECT_EQ(Sel(), s.sel) << s.vk;
    EXPECT_EQ(gCodes.size(), s.codes) << s.vk;
  }
  EXPECT_EQ(SendMessageW(tab, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

// Tabs wider than a single-line control: a pair of scroll arrows at the right end of the row
// (a child control of its own) scrolls the row one tab at a time, the arrows greyed at the ends;
// selecting a tab out of sight scrolls it into sight. Tabs that fit show no arrows.
TEST_F(TabControlTest, TabsThatDoNotFitScrollWithArrows) {
  auto spin = [&]() -> HWND {
    for (HWND c = GetWindow(tab, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      WCHAR cls[32] = {};
      GetClassNameW(c, cls, 32);
      if (std::u16string(cls) == u"ScrollBar") return c;
    }
    return nullptr;
  };
  Insert(0, u"One");
  Insert(1, u"Two");
  EXPECT_EQ(spin(), nullptr) << "the tabs fit";
  for (int i = 2; i < 8; i++) Insert(i, u"A rather long tab");
  HWND arrows = spin();
  ASSERT_NE(arrows, nullptr);
  ASSERT_TRUE(IsWindowVisible(arrows));
  RECT client, at;
  GetClientRect(tab, &client);
  GetWindowRect(arrows, &at);
  MapWindowPoints(nullptr, tab, (LPPOINT)&at, 2);
  EXPECT_EQ(at.right, client.right) << "at the right end";
  RECT first;
  SendMessageW(tab, TCM_GETITEMRECT, 0, (LPARAM)&first);
  auto leftOf = [&](int i) {
    RECT r = {};
    SendMessageW(tab, TCM_GETITEMRECT, (WPARAM)i, (LPARAM)&r);
    return (int)r.left;
  };
  const int width0 = leftOf(1) - leftOf(0);
  // At the start the left arrow is greyed, the right one not.
  auto arrowColours = [&](bool rightHalf) {
    UpdateWindow(arrows);
    int w = 0, h = 0;
    ZeptShotPixels(arrows, nullptr, 0, &w, &h);
    std::vector<uint32_t> px((size_t)w * h);
    ZeptShotPixels(arrows, px.data(), (DWORD)px.size(), &w, &h);
    auto rgb = [](int sys) {
      COLORREF c = GetSysColor(sys);
      return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    };
    bool grey = false, black = false;
    for (int y = 2; y < h - 2; y++)
      for (int x = (rightHalf ? w / 2 : 0) + 3; x < (rightHalf ? w : w / 2) - 3; x++) {
        grey = grey || px[(size_t)y * w + x] == rgb(COLOR_GRAYTEXT);
        black = black || px[(size_t)y * w + x] == rgb(COLOR_BTNTEXT);
      }
    return std::make_pair(grey, black);
  };
  EXPECT_EQ(arrowColours(false), std::make_pair(true, false));
  EXPECT_EQ(arrowColours(true), std::make_pair(false, true));
  // The right arrow scrolls by one tab: the second tab takes the first one's place.
  POINT right = {at.right - 3, (at.top + at.bottom) / 2}, left = {at.left + 3, (at.top + at.bottom) / 2};
  gCodes.clear();
  HardClick(right);
  EXPECT_EQ(leftOf(1), first.left);
  EXPECT_EQ(leftOf(0), first.left - width0);
  EXPECT_EQ(Sel(), 0) << "scrolling selects nothing";
  EXPECT_TRUE(gCodes.empty());
  TCHITTESTINFO hit = {{first.left + 2, (first.top + first.bottom) / 2}, 0};
  EXPECT_EQ(SendMessageW(tab, TCM_HITTEST, 0, (LPARAM)&hit), 1) << "the tab now in the first place";
  // Far enough right the last tab ends before the arrows, and the right arrow stops.
  for (int i = 0; i < 10; i++) HardClick(right);
  RECT last;
  SendMessageW(tab, TCM_GETITEMRECT, 7, (LPARAM)&last);
  EXPECT_LE(last.right, at.left);
  const int stop = leftOf(7);
  HardClick(right);
  EXPECT_EQ(leftOf(7), stop);
  // Back to the start; the left arrow stops there.
  for (int i = 0; i < 10; i++) HardClick(left);
  EXPECT_EQ(leftOf(0), first.left);
  // Selecting a tab out of sight brings it into sight.
  SendMessageW(tab, TCM_SETCURSEL, 7, 0);
  SendMessageW(tab, TCM_GETITEMRECT, 7, (LPARAM)&last);
  EXPECT_LE(last.right, at.left);
  EXPECT_GE(last.left, 0);
  // Fewer tabs fit again: the arrows go and the row starts at the first tab.
  for (int i = 7; i >= 2; i--) SendMessageW(tab, TCM_DELETEITEM, (WPARAM)i, 0);
  EXPECT_EQ(spin(), nullptr);
  EXPECT_EQ(leftOf(0), first.left);
}

// The tabs are measured in the font the control has now and by their texts now: a new font
// (also one made after the old was deleted), a new text and a new tab each move the rectangles.
TEST_F(TabControlTest, RectanglesFollowTheFontAndTheTexts) {
  auto rect = [&](int at) {
    RECT r = {};
    EXPECT_TRUE(SendMessageW(tab, TCM_GETITEMRECT, (WPARAM)at, (LPARAM)&r));
    return r;
  };
  auto displayTop = [&] {
    RECT r = {0, 0, 300, 200};
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, (LPARAM)&r);
    return (int)r.top;
  };
  Insert(0, u"Paper and quality");
  Insert(1, u"Layout");
  HFONT small = UiFont(-12);
  SendMessageW(tab, WM_SETFONT, (WPARAM)small, FALSE);
  const RECT smallTab = rect(0);
  const int smallTop = displayTop();
  HFONT large = UiFont(-24);
  SendMessageW(tab, WM_SETFONT, (WPARAM)large, FALSE);
  EXPECT_GT(rect(0).right, smallTab.right);
  EXPECT_GT(rect(0).bottom, smallTab.bottom);
  EXPECT_GT(displayTop(), smallTop);
  // The large font goes and a small one is made (perhaps under the same handle).
  DeleteObject(large);
  HFONT again = UiFont(-12);
  SendMessageW(tab, WM_SETFONT, (WPARAM)again, FALSE);
  EXPECT_EQ(rect(0).right, smallTab.right);
  EXPECT_EQ(rect(0).bottom, smallTab.bottom);
  EXPECT_EQ(displayTop(), smallTop);
  // A longer text widens its tab and moves the next; a tab put first moves both.
  const RECT layoutTab = rect(1);
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = (LPWSTR)u"Paper, quality and finishing";
  ASSERT_TRUE(SendMessageW(tab, TCM_SETITEMW, 0, (LPARAM)&item));
  EXPECT_GT(rect(0).right, smallTab.right);
  EXPECT_GT(rect(1).left, layoutTab.left);
  const RECT widened = rect(0);
  Insert(0, u"Advanced");
  EXPECT_GT(rect(1).left, widened.left);
  EXPECT_EQ(rect(1).right - rect(1).left, widened.right - widened.left);
  SendMessageW(tab, WM_SETFONT, 0, FALSE);
  DeleteObject(small);
  DeleteObject(again);
}

// However its texts came to be (tabs removed, texts changed back to earlier ones or to new
// ones), a control lays its tabs out as a fresh control with the same texts and font does.
TEST_F(TabControlTest, RectanglesAfterChangesMatchAFreshControls) {
  HFONT font = UiFont(-15);
  ASSERT_NE(font, nullptr);
  auto setText = [](HWND h, int at, const char16_t *text) {
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = (LPWSTR)text;
    return SendMessageW(h, TCM_SETITEMW, (WPARAM)at, (LPARAM)&item) != 0;
  };
  auto rects = [](HWND h) {
    std::vector<RECT> out((size_t)SendMessageW(h, TCM_GETITEMCOUNT, 0, 0));
    for (size_t i = 0; i < out.size(); i++) SendMessageW(h, TCM_GETITEMRECT, (WPARAM)i, (LPARAM)&out[i]);
    return out;
  };
  struct Step {
    const char *what;
    std::function<void()> change;
  };
  SendMessageW(tab, WM_SETFONT, (WPARAM)font, FALSE);
  Insert(0, u"Paper");
  Insert(1, u"Layout and finishing");
  Insert(2, u"W");
  rects(tab);  // measured once in this font
  const Step steps[] = {
      {"a tab removed", [&] { SendMessageW(tab, TCM_DELETEITEM, 1, 0); }},
      {"a text back to a removed tab's", [&] { ASSERT_TRUE(setText(tab, 0, u"Layout and finishing")); }},
      {"a text never shown", [&] { ASSERT_TRUE(setText(tab, 1, u"Quality")); }},
      {"a text back to the first one", [&] { ASSERT_TRUE(setText(tab, 1, u"Paper")); }},
      {"two tabs with one text", [&] { Insert(0, u"Paper"); }},
      {"all tabs removed, one added", [&] {
         SendMessageW(tab, TCM_DELETEALLITEMS, 0, 0);
         Insert(0, u"W");
       }},
  };
  for (const Step &step : steps) {
    step.change();
    HWND fresh = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD, 10, 10, 300, 200, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(fresh, nullptr);
    SendMessageW(fresh, WM_SETFONT, (WPARAM)font, FALSE);
    const int count = (int)SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
      WCHAR buf[64] = {};
      TCITEMW item = {};
      item.mask = TCIF_TEXT;
      item.pszText = buf;
      item.cchTextMax = 64;
      ASSERT_TRUE(SendMessageW(tab, TCM_GETITEMW, (WPARAM)i, (LPARAM)&item));
      item.mask = TCIF_TEXT;
      ASSERT_EQ(SendMessageW(fresh, TCM_INSERTITEMW, (WPARAM)i, (LPARAM)&item), i);
    }
    const std::vector<RECT> got = rects(tab), want = rects(fresh);
    ASSERT_EQ(got.size(), want.size()) << step.what;
    for (size_t i = 0; i < got.size(); i++) {
      EXPECT_EQ(got[i].left, want[i].left) << step.what << ", tab " << i;
      EXPECT_EQ(got[i].right, want[i].right) << step.what << ", tab " << i;
    }
    DestroyWindow(fresh);
  }
  SendMessageW(tab, WM_SETFONT, 0, FALSE);
  DeleteObject(font);
}

// Controls of several threads measure their texts at the same time, each in its own font: every
// control keeps the rectangles it has when it measures alone.
TEST_F(TabControlTest, ThreadsMeasureInTheirOwnFonts) {
  constexpr int kThreads = 3, kRounds = 40;
  const char16_t *const texts[] = {u"Paper and quality", u"Layout", u"Finishing options", u"W"};
  // A control of the thread's font with tab 0 showing text `t`; its tab rectangles' right edges.
  auto layout = [&](HWND host, HFONT font, int t) {
    HWND h = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD, 0, 0, 2000, 100, host, nullptr, nullptr, nullptr);
    SendMessageW(h, WM_SETFONT, (WPARAM)font, FALSE);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    for (int i = 0; i < 2; i++) {
      item.pszText = (LPWSTR)texts[(t + i) % std::size(texts)];
      SendMessageW(h, TCM_INSERTITEMW, (WPARAM)i, (LPARAM)&item);
    }
    std::vector<LONG> rights;
    for (int i = 0; i < 2; i++) {
      RECT r = {};
      SendMessageW(h, TCM_GETITEMRECT, (WPARAM)i, (LPARAM)&r);
      rights.push_back(r.right);
    }
    DestroyWindow(h);
    return rights;
  };
  std::vector<HFONT> fonts;
  std::vector<std::vector<std::vector<LONG>>> alone(kThreads);
  for (int k = 0; k < kThreads; k++) {
    fonts.push_back(UiFont(-11 - 5 * k));
    for (size_t t = 0; t < std::size(texts); t++) alone[(size_t)k].push_back(layout(parent, fonts.back(), (int)t));
  }
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int k = 0; k < kThreads; k++)
    threads.emplace_back([&, k] {
      HWND host = CreateWindowExW(0, u"TabTestParent", u"host", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
      for (int round = 0; round < kRounds; round++) {
        const int t = (round + k) % (int)std::size(texts);
        if (layout(host, fonts[(size_t)k], t) != alone[(size_t)k][(size_t)t]) mismatches[(size_t)k]++;
      }
      DestroyWindow(host);
    });
  for (std::thread &t : threads) t.join();
  for (int k = 0; k < kThreads; k++) EXPECT_EQ(mismatches[(size_t)k], 0) << "thread " << k;
  for (HFONT f : fonts) DeleteObject(f);
}

// The control repainting alone leaves the visible siblings over it as they are (wholly or where
// they reach into it) and paints where a hidden sibling lies.
TEST_F(TabControlTest, PaintingAloneLeavesTheVisibleSiblingsOverIt) {
  Insert(0, u"One");
  struct Sibling {
    const char *what;
    RECT rect;  // in the parent's client coordinates (the control is at 10,10, 300 x 200)
    bool visible;
    POINT probe;  // a point of the sibling inside the control, in the control's coordinates
    bool kept;    // the sibling's black stays there
  };
  const Sibling rows[] = {
      {"inside the display area", {50, 60, 110, 100}, true, {60, 70}, true},
      {"hidden", {150, 60, 200, 100}, false, {160, 70}, false},
      {"over the right edge", {290, 150, 340, 180}, true, {290, 160}, true},
      {"beside the control", {320, 20, 380, 40}, true, {-1, -1}, true},
  };
  for (const Sibling &row : rows) {
    const RECT &r = row.rect;
    ASSERT_NE(CreateWindowExW(0, u"Static", u"", WS_CHILD | SS_BLACKRECT | (row.visible ? WS_VISIBLE : 0), r.left,
                              r.top, r.right - r.left, r.bottom - r.top, parent, nullptr, nullptr, nullptr),
              nullptr);
  }
  UpdateWindow(parent);
  InvalidateRect(tab, nullptr, TRUE);
  UpdateWindow(tab);
  int w = 0, h = 0;
  ASSERT_TRUE(ZeptShotPixels(tab, nullptr, 0, &w, &h));
  std::vector<uint32_t> px((size_t)w * h);
  ASSERT_TRUE(ZeptShotPixels(tab, px.data(), (DWORD)px.size(), &w, &h));
  auto pixel = [](COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
  const uint32_t face = pixel(GetSysColor(COLOR_BTNFACE)), black = pixel(GetSysColor(COLOR_WINDOWFRAME));
  for (const Sibling &row : rows) {
    if (row.probe.x < 0) continue;
    EXPECT_EQ(px[(size_t)row.probe.y * w + row.probe.x], row.kept ? black : face) << row.what;
  }
  EXPECT_EQ(px[(size_t)150 * w + 150], face) << "the display area around the siblings";
}

TEST_F(TabControlTest, TakesTheParentsFontAndPaints) {
  HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
  SendMessageW(tab, WM_SETFONT, (WPARAM)font, TRUE);
  EXPECT_EQ((HFONT)SendMessageW(tab, WM_GETFONT, 0, 0), font);
  Insert(0, u"One");
  UpdateWindow(tab);
  // The tab's face and the display area are in the button face colour.
  int w = 0, h = 0;
  ASSERT_TRUE(ZeptShotPixels(tab, nullptr, 0, &w, &h));
  std::vector<uint32_t> px((size_t)w * h);
  ASSERT_TRUE(ZeptShotPixels(tab, px.data(), (DWORD)px.size(), &w, &h));
  COLORREF c = GetSysColor(COLOR_BTNFACE);
  uint32_t face = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  POINT m = Middle(0);
  EXPECT_EQ(px[(size_t)(m.y - 5) * w + (m.x - 12)], face);
  EXPECT_EQ(px[(size_t)150 * w + 150], face);
  // Its frame is drawn: the shadow colour appears.
  c = GetSysColor(COLOR_BTNSHADOW);
  uint32_t shadow = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  EXPECT_NE(std::find(px.begin(), px.end(), shadow), px.end());
}

}  // namespace

}  // namespace test_tab_control
