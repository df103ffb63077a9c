// The track bar: range, position, line and page sizes and tick marks set by messages (which
// notify nobody), 32-bit ranges, and what the user's keys, clicks and drags do: the thumb moves
// first, then the parent hears WM_HSCROLL (WM_VSCROLL when vertical) with the TB_* code, the
// position in the high word for the thumb codes, and the track bar in lParam.
#include <gtest/gtest.h>

#include <vector>

#include <commctrl.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui_input.h"

namespace test_trackbar {

namespace {

struct Heard {
  UINT message;
  WORD code;
  WORD high;
  LONG posThen;  // TBM_GETPOS while the parent handles the notification
  bool operator==(const Heard &) const = default;
};
std::vector<Heard> gHeard;

LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_HSCROLL || msg == WM_VSCROLL) {
    gHeard.push_back({msg, LOWORD(wParam), HIWORD(wParam), (LONG)SendMessageW((HWND)lParam, TBM_GETPOS, 0, 0)});
    return 0;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

class TrackBarTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    FILETIME start = {0x10000000, 0x01D00000};
    ZeptClockSet(&start, TRUE);
    gHeard.clear();
    static ATOM atom = [] {
      WNDCLASSW wc = {};
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = u"TrackTestParent";
      return RegisterClassW(&wc);
    }();
    ASSERT_NE(atom, 0);
    parent = CreateWindowExW(0, u"TrackTestParent", u"parent", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    bar = Make(0);
  }
  void TearDown() override {
    if (parent) DestroyWindow(parent);
    MachineTest::TearDown();
  }
  HWND Make(DWORD style, int width = 216, int height = 40) {
    HWND h = CreateWindowExW(0, TRACKBAR_CLASSW, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, width,
                             height, parent, (HMENU)(LONG_PTR)88, nullptr, nullptr);
    EXPECT_NE(h, nullptr);
    return h;
  }
  LONG Pos(HWND h = nullptr) { return (LONG)SendMessageW(h ? h : bar, TBM_GETPOS, 0, 0); }
  RECT Thumb() {
    RECT r = {};
    SendMessageW(bar, TBM_GETTHUMBRECT, 0, (LPARAM)&r);
    return r;
  }
  // Presses at `from`, moves to `to` (client points) and releases there.
  void Drag(POINT from, POINT to) {
    ClientToScreen(bar, &from);
    ClientToScreen(bar, &to);
    ZeptUiMouseButton(from.x, from.y, ZEPT_UI_LEFT, TRUE);
    ZeptUiPump();
    ZeptUiMouseMove(to.x, to.y);
    ZeptUiPump();
    ZeptUiMouseButton(to.x, to.y, ZEPT_UI_LEFT, FALSE);
    ZeptUiPump();
  }
  void Key(UINT vk) {
    ZeptUiKey(vk, TRUE);
    ZeptUiKey(vk, FALSE);
    ZeptUiPump();
  }
  HWND parent = nullptr, bar = nullptr;
};

TEST_F(TrackBarTest, SettersClampAndNotifyNobody) {
  // The defaults: 0-100 at 0, line 1, page a fifth of the range; the ends carry tick marks.
  EXPECT_EQ(SendMessageW(bar, TBM_GETRANGEMIN, 0, 0), 0);
  EXPECT_EQ(SendMessageW(bar, TBM_GETRANGEMAX, 0, 0), 100);
  EXPECT_EQ(Pos(), 0);
  EXPECT_EQ(SendMessageW(bar, TBM_GETLINESIZE, 0, 0), 1);
  EXPECT_EQ(SendMessageW(bar, TBM_GETPAGESIZE, 0, 0), 20);
  EXPECT_EQ(SendMessageW(bar, TBM_GETNUMTICS, 0, 0), 2);

  struct Case {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LONG min, max, pos;
  };
  const Case cases[] = {
      {TBM_SETPOS, TRUE, 60, 0, 100, 60},
      {TBM_SETPOS, FALSE, 500, 0, 100, 100},       // clamped to the maximum
      {TBM_SETPOS, TRUE, -3, 0, 100, 0},           // and to the minimum
      {TBM_SETRANGE, FALSE, MAKELONG(10, 50), 10, 50, 10},
      {TBM_SETPOS, TRUE, 45, 10, 50, 45},
      {TBM_SETRANGEMAX, TRUE, 40, 10, 40, 40},     // the position follows a shrinking range
      {TBM_SETRANGEMIN, TRUE, -70000, -70000, 40, 40},
      {TBM_SETRANGEMAX, TRUE, 90000, -70000, 90000, 40},  // 32-bit ends
      {TBM_SETPOS, TRUE, 85000, -70000, 90000, 85000},
      {TBM_SETPOS, TRUE, -69999, -70000, 90000, -69999},
  };
  for (const Case &c : cases) {
    SendMessageW(bar, c.message, c.wParam, c.lParam);
    EXPECT_EQ(SendMessageW(bar, TBM_GETRANGEMIN, 0, 0), c.min) << c.message << " " << c.lParam;
    EXPECT_EQ(SendMessageW(bar, TBM_GETRANGEMAX, 0, 0), c.max) << c.message << " " << c.lParam;
    EXPECT_EQ(Pos(), c.pos) << c.message << " " << c.lParam;
  }
  // The sizes answer their previous values.
  EXPECT_EQ(SendMessageW(bar, TBM_SETPAGESIZE, 0, 7), 32000);
  EXPECT_EQ(SendMessageW(bar, TBM_GETPAGESIZE, 0, 0), 7);
  EXPECT_EQ(SendMessageW(bar, TBM_SETLINESIZE, 0, 3), 1);
  EXPECT_EQ(SendMessageW(bar, TBM_GETLINESIZE, 0, 0), 3);
  // Tick marks: inside the range only, counted with the two ends.
  EXPECT_TRUE(SendMessageW(bar, TBM_SETTIC, 0, 5));
  EXPECT_FALSE(SendMessageW(bar, TBM_SETTIC, 0, 90001));
  EXPECT_EQ(SendMessageW(bar, TBM_GETNUMTICS, 0, 0), 3);
  EXPECT_EQ(SendMessageW(bar, TBM_GETTIC, 0, 0), 5);
  EXPECT_EQ(SendMessageW(bar, TBM_GETTIC, 1, 0), -1);
  SendMessageW(bar, TBM_CLEARTICS, TRUE, 0);
  EXPECT_EQ(SendMessageW(bar, TBM_GETNUMTICS, 0, 0), 2);
  EXPECT_TRUE(gHeard.empty());  // no setter notifies
  EXPECT_EQ(SendMessageW(bar, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST_F(TrackBarTest, KeysMoveThenNotify) {
  SendMessageW(bar, TBM_SETRANGEMAX, FALSE, 50);
  SendMessageW(bar, TBM_SETPOS, FALSE, 20);
  SendMessageW(bar, TBM_SETPAGESIZE, 0, 10);
  SetFocus(bar);
  struct Step {
    UINT vk;
    WORD code;
    LONG pos;
  };
  const Step steps[] = {
      {VK_RIGHT, TB_LINEDOWN, 21}, {VK_DOWN, TB_LINEDOWN, 22}, {VK_LEFT, TB_LINEUP, 21}, {VK_UP, TB_LINEUP, 20},
      {VK_NEXT, TB_PAGEDOWN, 30},  {VK_PRIOR, TB_PAGEUP, 20},  {VK_END, TB_BOTTOM, 50},  {VK_RIGHT, TB_LINEDOWN, 50},
      {VK_HOME, TB_TOP, 0},        {VK_PRIOR, TB_PAGEUP, 0},
  };
  for (const Step &s : steps) {
    gHeard.clear();
    Key(s.vk);
    EXPECT_EQ(Pos(), s.pos) << s.vk;
    // The move, seen with the new position, then the end of the track at the key's release.
    EXPECT_EQ(gHeard, (std::vector<Heard>{{WM_HSCROLL, s.code, 0, s.pos}, {WM_HSCROLL, TB_ENDTRACK, 0, s.pos}}))
        << s.vk;
  }
  // A disabled bar ignores keys.
  EnableWindow(bar, FALSE);
  gHeard.clear();
  Key(VK_END);
  EXPECT_EQ(Pos(), 0);
  EXPECT_TRUE(gHeard.empty());
}

TEST_F(TrackBarTest, DraggingTheThumbTracksAndEndsWithItsPosition) {
  SendMessageW(bar, TBM_SETRANGEMAX, FALSE, 200);
  RECT channel = {};
  SendMessageW(bar, TBM_GETCHANNELRECT, 0, (LPARAM)&channel);
  RECT t = Thumb();
  POINT grab = {(t.left + t.right) / 2, (t.top + t.bottom) / 2};
  Drag(grab, POINT{channel.right - 1, grab.y});
  EXPECT_EQ(Pos(), 200);
  ASSERT_EQ(gHeard.size(), 3u);
  EXPECT_EQ(gHeard[0], (Heard{WM_HSCROLL, TB_THUMBTRACK, 200, 200}));
  EXPECT_EQ(gHeard[1], (Heard{WM_HSCROLL, TB_THUMBPOSITION, 200, 200}));
  EXPECT_EQ(gHeard[2], (Heard{WM_HSCROLL, TB_ENDTRACK, 0, 200}));
  EXPECT_EQ(GetFocus(), bar);

  // Halfway along the channel stands for half the range.
  gHeard.clear();
  t = Thumb();
  grab = {(t.left + t.right) / 2, (t.top + t.bottom) / 2};
  Drag(grab, POINT{(channel.left + channel.right - 1) / 2, grab.y});
  EXPECT_NEAR(Pos(), 100, 1);

  // A position past 16 bits: the thumb goes there; the high word carries only its low 16 bits.
  SendMessageW(bar, TBM_SETRANGEMAX, FALSE, 100000);
  SendMessageW(bar, TBM_SETPOS, TRUE, 0);
  gHeard.clear();
  t = Thumb();
  grab = {(t.left + t.right) / 2, (t.top + t.bottom) / 2};
  Drag(grab, POINT{channel.right - 1, grab.y});
  EXPECT_EQ(Pos(), 100000);
  ASSERT_FALSE(gHeard.empty());
  EXPECT_EQ(gHeard[0].high, (WORD)100000);
}

TEST_F(TrackBarTest, ClickInTheChannelPagesTowardsThePointerWhileHeld) {
  SendMessageW(bar, TBM_SETRANGEMAX, FALSE, 100);
  SendMessageW(bar, TBM_SETPAGESIZE, 0, 10);
  RECT channel = {};
  SendMessageW(bar, TBM_GETCHANNELRECT, 0, (LPARAM)&channel);
  RECT t = Thumb();
  // Press at about 45: one page at once, then one per repeat until the thumb covers the point.
  POINT at = {channel.left + (channel.right - channel.left) * 45 / 100, (t.top + t.bottom) / 2};
  POINT screen = at;
  ClientToScreen(bar, &screen);
  ZeptUiMouseButton(screen.x, screen.y, ZEPT_UI_LEFT, TRUE);
  ZeptUiPump();
  EXPECT_EQ(Pos(), 10);
  ZeptUiAdvance(400);
  ZeptUiPump();
  EXPECT_EQ(Pos(), 20);
  ZeptUiAdvance(1000);
  ZeptUiPump();
  const LONG stopped = Pos();
  EXPECT_GE(stopped, 40);
  EXPECT_LE(stopped, 50);
  ZeptUiMouseButton(screen.x, screen.y, ZEPT_UI_LEFT, FALSE);
  ZeptUiPump();
  ASSERT_FALSE(gHeard.empty());
  for (size_t i = 0; i + 1 < gHeard.size(); i++) EXPECT_EQ(gHeard[i].code, TB_PAGEDOWN) << i;
  EXPECT_EQ(gHeard.back().code, TB_ENDTRACK);
  // And back: a press before the thumb pages up.
  gHeard.clear();
  at.x = channel.left + 1;
  Drag(at, at);
  EXPECT_EQ(Pos(), stopped - 10);
  EXPECT_EQ(gHeard.front().code, TB_PAGEUP);
}

TEST_F(TrackBarTest, VerticalBarsSendVerticalScrolls) {
  HWND vert = Make(TBS_VERT, 40, 216);
  SendMessageW(vert, TBM_SETRANGEMAX, FALSE, 10);
  SetFocus(vert);
  Key(VK_DOWN);
  EXPECT_EQ(Pos(vert), 1);
  ASSERT_EQ(gHeard.size(), 2u);
  EXPECT_EQ(gHeard[0].message, (UINT)WM_VSCROLL);
  // The thumb stands lower for a larger position.
  RECT a = {}, b = {};
  SendMessageW(vert, TBM_GETTHUMBRECT, 0, (LPARAM)&a);
  SendMessageW(vert, TBM_SETPOS, TRUE, 9);
  SendMessageW(vert, TBM_GETTHUMBRECT, 0, (LPARAM)&b);
  EXPECT_GT(b.top, a.top);
  EXPECT_EQ(a.left, b.left);
}

TEST_F(TrackBarTest, PaintsChannelAndThumb) {
  SendMessageW(bar, TBM_SETPOS, TRUE, 50);
  UpdateWindow(bar);
  int w = 0, h = 0;
  ASSERT_TRUE(ZeptShotPixels(bar, nullptr, 0, &w, &h));
  std::vector<uint32_t> px((size_t)w * h);
  ASSERT_TRUE(ZeptShotPixels(bar, px.data(), (DWORD)px.size(), &w, &h));
  auto rgb = [](int colour) {
    COLORREF c = GetSysColor(colour);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  };
  RECT t = Thumb(), channel = {};
  SendMessageW(bar, TBM_GETCHANNELRECT, 0, (LPARAM)&channel);
  const int midY = (channel.top + channel.bottom) / 2;
  EXPECT_EQ(px[(size_t)midY * w + channel.left + 3], rgb(COLOR_WINDOW));  // the channel
  EXPECT_EQ(px[(size_t)((t.top + t.bottom) / 2) * w + (t.left + t.right) / 2 + 2], rgb(COLOR_BTNFACE));
  EXPECT_LT(t.left, (channel.left + channel.right) / 2);
  EXPECT_GT(t.right, (channel.left + channel.right) / 2);
}

}  // namespace

}  // namespace test_trackbar
