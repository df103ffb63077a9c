// Message queues, timers on the machine's clock and update regions: retrieval order, filters,
// WM_QUIT, translation, timers that fire as the clock moves, WM_PAINT from update regions.
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "zeptsim/ui_input.h"

namespace test_window_messages {

namespace {

using zepttest::MachineTest;

const DWORD kPoison = 0xdeadbeef;

struct Seen {
  HWND window;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  RECT paint;   // WM_PAINT: BeginPaint's rectangle
  BOOL erase;   // WM_PAINT: BeginPaint's fErase
};
thread_local std::vector<Seen> tSeen;
thread_local bool tPaintAnswersErase = false;  // WM_ERASEBKGND answers nonzero

LRESULT CALLBACK Recorder(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      tSeen.push_back({h, msg, wParam, lParam, ps.rcPaint, ps.fErase});
      if (dc) EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      tSeen.push_back({h, msg, wParam, lParam, {}, FALSE});
      return tPaintAnswersErase ? 1 : 0;
    case WM_TIMER: case WM_CHAR: case WM_KEYDOWN: case WM_KEYUP:
      tSeen.push_back({h, msg, wParam, lParam, {}, FALSE});
      return 0;
    default:
      if (msg >= WM_USER) {
        tSeen.push_back({h, msg, wParam, lParam, {}, FALSE});
        return 0;
      }
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

class MessageTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    tSeen.clear();
    tPaintAnswersErase = false;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Recorder;
    wc.lpszClassName = u"ZeptQueueProbe";
    static ATOM atom = RegisterClassExW(&wc);
    ASSERT_NE(atom, 0);
    FILETIME start = {0, 0x01DB0000};
    ZeptClockSet(&start, TRUE);  // the clock moves only when the test moves it
    Drain();
  }
  void TearDown() override {
    for (HWND h : made)
      if (IsWindow(h)) DestroyWindow(h);
    Drain();
    ZeptClockReset();
    MachineTest::TearDown();
  }
  HWND Make(DWORD style, HWND parent = nullptr, RECT r = {0, 0, 100, 80}) {
    HWND h = CreateWindowExW(0, u"ZeptQueueProbe", u"", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             parent, nullptr, nullptr, nullptr);
    if (h) made.push_back(h);
    return h;
  }
  // Takes away whatever is queued (paints included) without recording it.
  static void Drain() {
    MSG m;
    for (int i = 0; i < 1000 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); i++)
      if (m.message == WM_PAINT) ValidateRect(m.hwnd, nullptr);
  }
  // Delivers the queue; the messages taken, in order.
  static std::vector<MSG> Loop() {
    std::vector<MSG> got;
    MSG m;
    while (got.size() < 100 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      got.push_back(m);
      if (m.message == WM_QUIT) break;
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    return got;
  }
  std::vector<HWND> made;
};

TEST_F(MessageTest, SentBeforePostedAndPostedInOrder) {
  HWND h = Make(WS_POPUP);
  ASSERT_TRUE(PostMessageW(h, WM_USER + 1, 1, 0));
  ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_USER + 2, 2, 0));
  ASSERT_TRUE(PostMessageW(h, WM_USER + 3, 3, 0));
  SendMessageW(h, WM_USER + 9, 9, 0);
  ASSERT_EQ(tSeen.size(), 1u) << "a send runs at once, posts wait";
  EXPECT_EQ(tSeen[0].msg, (UINT)WM_USER + 9);
  MSG m;
  // Filters: a range, thread messages only (-1), and PM_NOREMOVE leaving the message.
  const struct {
    HWND filter;
    UINT min, max, remove;
    BOOL found;
    UINT msg;
  } rows[] = {
      {nullptr, WM_USER + 3, WM_USER + 3, PM_NOREMOVE, TRUE, WM_USER + 3},
      {(HWND)(LONG_PTR)-1, 0, 0, PM_NOREMOVE, TRUE, WM_USER + 2},
      {h, WM_USER + 2, WM_USER + 2, PM_NOREMOVE, FALSE, 0},
      {nullptr, WM_USER + 4, WM_USER + 8, PM_REMOVE, FALSE, 0},
      {h, 0, 0, PM_NOREMOVE, TRUE, WM_USER + 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    m = {};
    EXPECT_EQ(PeekMessageW(&m, rows[i].filter, rows[i].min, rows[i].max, rows[i].remove), rows[i].found) << "row " << i;
    if (rows[i].found) { EXPECT_EQ(m.message, rows[i].msg) << "row " << i; }
  }
  std::vector<MSG> got = Loop();
  ASSERT_EQ(got.size(), 3u);
  const UINT order[] = {WM_USER + 1, WM_USER + 2, WM_USER + 3};
  for (size_t i = 0; i < 3; i++) EXPECT_EQ(got[i].message, order[i]) << "message " << i;
  EXPECT_EQ(got[1].hwnd, nullptr) << "a thread message has no window";
}

TEST_F(MessageTest, QuitComesAfterPostedMessages) {
  HWND h = Make(WS_POPUP);
  PostQuitMessage(7);
  PostMessageW(h, WM_USER, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  EXPECT_EQ(m.message, (UINT)WM_QUIT) << "WM_QUIT whatever the filter asks";
  EXPECT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
  EXPECT_EQ(m.message, (UINT)WM_USER);
  EXPECT_EQ(GetMessageW(&m, nullptr, 0, 0), FALSE);
  EXPECT_EQ(m.message, (UINT)WM_QUIT);
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) << "taken once";
  SetLastError(kPoison);
  EXPECT_FALSE(PostThreadMessageW(0x7FFFFFF0, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_THREAD_ID);
  // Posted messages of a window go with it.
  PostMessageW(h, WM_USER + 5, 0, 0);
  DestroyWindow(h);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_USER + 5, WM_USER + 5, PM_REMOVE));
}

TEST_F(MessageTest, TranslateMakesCharacters) {
  HWND h = Make(WS_POPUP | WS_VISIBLE);
  SetFocus(h);
  Drain();
  tSeen.clear();
  const struct {
    UINT vk;
    bool shift;
    WCHAR want;  // 0: no WM_CHAR
  } rows[] = {
      {'A', false, u'a'}, {'A', true, u'A'}, {'7', false, u'7'}, {'7', true, u'&'}, {VK_SPACE, false, u' '},
      {VK_RETURN, false, u'\r'}, {VK_LEFT, false, 0}, {VK_F1, false, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    tSeen.clear();
    if (rows[i].shift) ZeptUiKey(VK_SHIFT, TRUE);
    ZeptUiKey(rows[i].vk, TRUE);
    ZeptUiKey(rows[i].vk, FALSE);
    if (rows[i].shift) ZeptUiKey(VK_SHIFT, FALSE);
    Loop();
    std::vector<Seen> chars;
    for (const Seen &s : tSeen)
      if (s.msg == WM_CHAR) chars.push_back(s);
    if (!rows[i].want) {
      EXPECT_TRUE(chars.empty()) << "row " << i;
      continue;
    }
    ASSERT_EQ(chars.size(), 1u) << "row " << i;
    EXPECT_EQ(chars[0].wParam, (WPARAM)rows[i].want) << "row " << i;
    // The character comes right after its key down.
    size_t down = 0;
    while (down < tSeen.size() && !(tSeen[down].msg == WM_KEYDOWN && tSeen[down].wParam == rows[i].vk)) down++;
    ASSERT_LT(down + 1, tSeen.size()) << "row " << i;
    EXPECT_EQ(tSeen[down + 1].msg, (UINT)WM_CHAR) << "row " << i;
  }
  tSeen.clear();
  ASSERT_TRUE(ZeptUiChar(u'\u00e9'));
  Loop();
  ASSERT_EQ(tSeen.size(), 3u);
  EXPECT_EQ(tSeen[0].wParam, (WPARAM)VK_PACKET);
  EXPECT_EQ(tSeen[1].msg, (UINT)WM_CHAR);
  EXPECT_EQ(tSeen[1].wParam, (WPARAM)u'\u00e9');
}

thread_local std::vector<UINT_PTR> tProcTimers;
void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD) { tProcTimers.push_back(id); }

TEST_F(MessageTest, TimersFollowTheMachineClock) {
  HWND h = Make(WS_POPUP);
  ASSERT_EQ(SetTimer(h, 5, 100, nullptr), 5u);
  tSeen.clear();
  const struct {
    DWORD advance;   // ms the clock moves before the loop runs
    size_t timers;   // WM_TIMER delivered
  } rows[] = {
      {0, 0}, {99, 0}, {1, 1}, {50, 0}, {350, 1},  // a late loop gets one WM_TIMER, not one per period
      {99, 0}, {1, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    tSeen.clear();
    ZeptClockAdvance(rows[i].advance);
    Loop();
    EXPECT_EQ(tSeen.size(), rows[i].timers) << "row " << i;
    for (const Seen &s : tSeen) EXPECT_EQ(s.wParam, 5u) << "row " << i;
  }
  // Advancing through the scripted input stops at each due timer: ten periods, ten timers.
  tSeen.clear();
  ZeptUiAdvance(1000);
  EXPECT_EQ(tSeen.size(), 10u);
  // Resetting a timer restarts its period; killing it ends it.
  SetTimer(h, 5, 300, nullptr);
  tSeen.clear();
  ZeptUiAdvance(299);
  EXPECT_EQ(tSeen.size(), 0u);
  ASSERT_TRUE(KillTimer(h, 5));
  ZeptUiAdvance(1000);
  EXPECT_EQ(tSeen.size(), 0u);
  SetLastError(kPoison);
  EXPECT_FALSE(KillTimer(h, 5));
  // A timer without a window gets its own id and calls its procedure from DispatchMessage.
  tProcTimers.clear();
  UINT_PTR id = SetTimer(nullptr, 0, 50, TimerProc);
  ASSERT_NE(id, 0u);
  ZeptUiAdvance(120);
  EXPECT_EQ(tProcTimers, (std::vector<UINT_PTR>{id, id}));
  KillTimer(nullptr, id);
  // A WM_TIMER posted with a bogus procedure is no timer: nothing is called through it.
  tSeen.clear();
  PostMessageW(h, WM_TIMER, 9, (LPARAM)0x1234);
  Loop();
  ASSERT_EQ(tSeen.size(), 1u);
  EXPECT_EQ(tSeen[0].lParam, (LPARAM)0x1234);
  // A window's timers go with it.
  SetTimer(h, 6, 10, nullptr);
  DestroyWindow(h);
  ZeptClockAdvance(100);
  MSG m;
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(MessageTest, UpdateRegionsAndPaint) {
  HWND h = Make(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 200, 100});
  Drain();
  RECT r;
  EXPECT_FALSE(GetUpdateRect(h, &r, FALSE));
  const RECT a = {10, 10, 30, 20}, b = {50, 40, 60, 90};
  ASSERT_TRUE(InvalidateRect(h, &a, FALSE));
  ASSERT_TRUE(InvalidateRect(h, &b, TRUE));
  ASSERT_TRUE(GetUpdateRect(h, &r, FALSE));
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.right, 60);
  EXPECT_EQ(r.bottom, 90);
  const RECT cut = {0, 0, 200, 30};
  ASSERT_TRUE(ValidateRect(h, &cut));  // takes a away
  ASSERT_TRUE(GetUpdateRect(h, &r, FALSE));
  EXPECT_EQ(r.top, 40);
  // WM_PAINT waits until nothing is posted; BeginPaint takes the region and erases.
  PostMessageW(h, WM_USER, 0, 0);
  tSeen.clear();
  tPaintAnswersErase = true;
  std::vector<MSG> got = Loop();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].message, (UINT)WM_USER);
  EXPECT_EQ(got[1].message, (UINT)WM_PAINT);
  ASSERT_EQ(tSeen.size(), 3u);
  EXPECT_EQ(tSeen[1].msg, (UINT)WM_ERASEBKGND);
  EXPECT_NE(tSeen[1].wParam, 0u) << "the erase gets the paint's device context";
  EXPECT_EQ(tSeen[2].msg, (UINT)WM_PAINT);
  EXPECT_EQ(tSeen[2].paint.top, 40);
  EXPECT_EQ(tSeen[2].paint.right, 60);
  EXPECT_FALSE(tSeen[2].erase) << "erased by WM_ERASEBKGND";
  EXPECT_FALSE(GetUpdateRect(h, &r, FALSE));
  // Not erased when WM_ERASEBKGND answers 0: fErase tells the painter.
  tPaintAnswersErase = false;
  InvalidateRect(h, nullptr, TRUE);
  tSeen.clear();
  Loop();
  ASSERT_EQ(tSeen.size(), 2u);
  EXPECT_TRUE(tSeen[1].erase);
  EXPECT_EQ(tSeen[1].paint.right, 200);
  // A posted WM_PAINT is delivered as posted and paints nothing.
  PostMessageW(h, WM_PAINT, 0, 0);
  tSeen.clear();
  got = Loop();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(tSeen.size(), 1u);
  EXPECT_TRUE(tSeen[0].paint.right <= tSeen[0].paint.left || tSeen[0].paint.bottom <= tSeen[0].paint.top);
  // UpdateWindow paints at once, without the queue; a hidden window is not painted.
  InvalidateRect(h, nullptr, FALSE);
  tSeen.clear();
  ASSERT_TRUE(UpdateWindow(h));
  ASSERT_EQ(tSeen.size(), 1u);
  MSG m;
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  ShowWindow(h, SW_HIDE);
  InvalidateRect(h, nullptr, FALSE);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(MessageTest, InvalidationReachesChildrenUnlessClipped) {
  const struct {
    DWORD parentStyle;
    UINT flags;          // RedrawWindow flags (0: InvalidateRect)
    bool childPainted;
  } rows[] = {
      {0, 0, true},
      {WS_CLIPCHILDREN, 0, false},
      {WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ALLCHILDREN, true},
      {0, RDW_INVALIDATE | RDW_NOCHILDREN, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE | rows[i].parentStyle, nullptr, {0, 0, 200, 100});
    HWND child = Make(WS_CHILD | WS_VISIBLE, parent, {10, 10, 50, 50});
    Drain();
    if (rows[i].flags) RedrawWindow(parent, nullptr, nullptr, rows[i].flags);
    else InvalidateRect(parent, nullptr, FALSE);
    tSeen.clear();
    Loop();
    bool parentPainted = false, childPainted = false;
    for (const Seen &s : tSeen) {
      if (s.msg == WM_PAINT && s.window == parent) parentPainted = true;
      if (s.msg == WM_PAINT && s.window == child) childPainted = true;
    }
    EXPECT_TRUE(parentPainted) << "row " << i;
    EXPECT_EQ(childPainted, rows[i].childPainted) << "row " << i;
    if (childPainted && parentPainted) { EXPECT_EQ(tSeen.front().window, parent) << "row " << i << ": parents paint first"; }
    DestroyWindow(parent);
  }
}

}  // namespace

}  // namespace test_window_messages
