// Scripted hardware input: hit testing, WM_SETCURSOR, WM_MOUSEACTIVATE, button messages in
// client coordinates, capture, double clicks on the machine's clock, keys to the focus, the
// idle handler, message boxes built as dialogs and the event log.
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"
#include "tests/platform/user32/seen_messages.h"

namespace test_input_mouse {

namespace {

using zepttest::MachineTest;

using zepttest::Seen;
using zepttest::tSeen;
thread_local LRESULT tHit = HTCLIENT;           // WM_NCHITTEST answer of windows with user data 1
thread_local LRESULT tActivate = MA_ACTIVATE;   // WM_MOUSEACTIVATE answer
thread_local void (*tOnUp)(HWND) = nullptr;     // run when a window sees WM_LBUTTONUP

LRESULT CALLBACK Recorder(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCHITTEST:
      if (GetWindowLongPtrW(h, GWLP_USERDATA) == 1) return tHit;
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_MOUSEACTIVATE:
      tSeen.push_back({h, msg, wParam, lParam});
      return tActivate;
    case WM_SETCURSOR: case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR:
      tSeen.push_back({h, msg, wParam, lParam});
      return msg == WM_SETCURSOR ? TRUE : 0;
    case WM_LBUTTONUP:
      tSeen.push_back({h, msg, wParam, lParam});
      if (tOnUp) tOnUp(h);
      return 0;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

class InputTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    tSeen.clear();
    tHit = HTCLIENT;
    tActivate = MA_ACTIVATE;
    tOnUp = nullptr;
    for (UINT style : {0u, (UINT)CS_DBLCLKS}) {
      WNDCLASSEXW wc = {};
      wc.cbSize = sizeof wc;
      wc.style = style;
      wc.lpfnWndProc = Recorder;
      wc.lpszClassName = style ? u"ZeptMouseDbl" : u"ZeptMouse";
      RegisterClassExW(&wc);  // once per process; later calls find it registered
    }
    FILETIME start = {0, 0x01DB0000};
    ZeptClockSet(&start, TRUE);
  }
  void TearDown() override {
    for (HWND h : made)
      if (IsWindow(h)) DestroyWindow(h);
    ZeptUiSetIdleHandler(nullptr, nullptr);
    tOnUp = nullptr;
    ZeptClockReset();
    MachineTest::TearDown();
  }
  HWND Make(const char16_t *cls, DWORD style, HWND parent, RECT r, DWORD ex = 0) {
    HWND h = CreateWindowExW(ex, cls, u"", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent, nullptr,
                             nullptr, nullptr);
    if (h) made.push_back(h);
    return h;
  }
  static std::vector<Seen> Only(UINT msg) {
    std::vector<Seen> out;
    for (const Seen &s : tSeen)
      if (s.msg == msg) out.push_back(s);
    return out;
  }
  std::vector<HWND> made;
};

TEST_F(InputTest, ClicksGoToTheWindowUnderThePoint) {
  HWND back = Make(u"ZeptMouse", WS_POPUP | WS_VISIBLE, nullptr, {100, 100, 300, 250});
  HWND child = Make(u"ZeptMouse", WS_CHILD | WS_VISIBLE, back, {20, 30, 120, 80});
  HWND front = Make(u"ZeptMouse", WS_POPUP | WS_VISIBLE, nullptr, {250, 200, 400, 300});
  HWND glass = Make(u"ZeptMouse", WS_CHILD | WS_VISIBLE, back, {150, 0, 200, 50});
  HWND off = Make(u"ZeptMouse", WS_CHILD | WS_VISIBLE | WS_DISABLED, back, {0, 100, 50, 150});
  SetWindowLongPtrW(glass, GWLP_USERDATA, 1);
  tHit = HTTRANSPARENT;
  ASSERT_EQ(GetActiveWindow(), front);
  const struct {
    POINT at;
    HWND target;
    POINT client;
  } rows[] = {
      {{260, 210}, front, {10, 10}},     // the top of the z-order where two overlap
      {{125, 135}, child, {5, 5}},       // a child inside its parent
      {{110, 110}, back, {10, 10}},      // the parent around it
      {{260, 210}, back, {160, 110}},    // activated, the parent's window came to the top
      {{260, 120}, back, {160, 20}},     // a window answering HTTRANSPARENT lets the point through
      {{110, 210}, back, {10, 110}},     // a disabled child: its parent takes the point
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    tSeen.clear();
    ASSERT_TRUE(ZeptUiMouseButton(rows[i].at.x, rows[i].at.y, ZEPT_UI_LEFT, TRUE)) << "row " << i;
    ASSERT_TRUE(ZeptUiMouseButton(rows[i].at.x, rows[i].at.y, ZEPT_UI_LEFT, FALSE)) << "row " << i;
    ZeptUiPump();
    std::vector<Seen> down = Only(WM_LBUTTONDOWN), cursor = Only(WM_SETCURSOR);
    ASSERT_EQ(down.size(), 1u) << "row " << i;
    EXPECT_EQ(down[0].window, rows[i].target) << "row " << i;
    EXPECT_EQ(down[0].lParam, MAKELPARAM(rows[i].client.x, rows[i].client.y)) << "row " << i;
    EXPECT_EQ(down[0].wParam, (WPARAM)MK_LBUTTON) << "row " << i;
    ASSERT_GE(cursor.size(), 1u) << "row " << i;
    EXPECT_EQ(cursor[0].window, rows[i].target) << "row " << i;
    EXPECT_EQ(LOWORD(cursor[0].lParam), HTCLIENT) << "row " << i;
    EXPECT_EQ(HIWORD(cursor[0].lParam), WM_LBUTTONDOWN) << "row " << i;
    EXPECT_EQ(Only(WM_LBUTTONUP).size(), 1u) << "row " << i;
  }
  EXPECT_EQ(GetActiveWindow(), back) << "a press activates the window's top-level window";
  (void)off;
}

TEST_F(InputTest, MouseActivationAndItsAnswers) {
  HWND a = Make(u"ZeptMouse", WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 100});
  HWND b = Make(u"ZeptMouse", WS_POPUP | WS_VISIBLE, nullptr, {200, 0, 300, 100});
  const struct {
    LRESULT answer;
    bool activated, delivered;
  } rows[] = {
      {MA_ACTIVATE, true, true},
      {MA_ACTIVATEANDEAT, true, false},
      {MA_NOACTIVATE, false, true},
      {MA_NOACTIVATEANDEAT, false, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetActiveWindow(b);
    tSeen.clear();
    tActivate = rows[i].answer;
    ZeptUiMouseButton(50, 50, ZEPT_UI_LEFT, TRUE);
    ZeptUiMouseButton(50, 50, ZEPT_UI_LEFT, FALSE);
    ZeptUiPump();
    std::vector<Seen> ma = Only(WM_MOUSEACTIVATE);
    ASSERT_EQ(ma.size(), 1u) << "row " << i;
    EXPECT_EQ(ma[0].wParam, (WPARAM)a) << "row " << i;
    EXPECT_EQ(GetActiveWindow() == a, rows[i].activated) << "row " << i;
    EXPECT_EQ(Only(WM_LBUTTONDOWN).size(), rows[i].delivered ? 1u : 0u) << "row " << i;
  }
  // An active window is not asked again.
  SetActiveWindow(a);
  tSeen.clear();
  ZeptUiMouseButton(50, 50, ZEPT_UI_LEFT, TRUE);
  EXPECT_EQ(Only(WM_MOUSEACTIVATE).size(), 0u);
  ZeptUiMouseButton(50, 50, ZEPT_UI_LEFT, FALSE);
  ZeptUiPump();
}

TEST_F(InputTest, CaptureAndDoubleClicks) {
  HWND a = Make(u"ZeptMouseDbl", WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 100});
  HWND b = Make(u"ZeptMouse", WS_POPUP | WS_VISIBLE, nullptr, {200, 0, 300, 100});
  // With the capture, the mouse goes to the capturing window in its client coordinates.
  SetCapture(a);
  tSeen.clear();
  ZeptUiMouseMove(250, 50);
  ZeptUiPump();
  std::vector<Seen> moves = Only(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].window, a);
  EXPECT_EQ(moves[0].lParam, MAKELPARAM(250, 50));
  EXPECT_EQ(Only(WM_SETCURSOR).size(), 0u) << "no hit test under capture";
  ReleaseCapture();
  tSeen.clear();
  ZeptUiMouseMove(250, 50);
  ZeptUiPump();
  ASSERT_EQ(Only(WM_MOUSEMOVE).size(), 1u);
  EXPECT_EQ(Only(WM_MOUSEMOVE)[0].window, b);
  POINT pos;
  GetCursorPos(&pos);
  EXPECT_EQ(pos.x, 250);
  // Double clicks: a second press of the same button soon enough, near enough, on a CS_DBLCLKS
  // window; the keys held come with it.
  const UINT L = ZEPT_UI_LEFT, R = ZEPT_UI_RIGHT;
  const struct {
    HWND window;
    UINT first, second;  // the buttons pressed
    POINT at;            // the second press
    DWORD wait;
    bool ctrlShift;      // held for the second press
    UINT want;
    WPARAM keys;
  } rows[] = {
      {a, L, L, {11, 11}, 100, false, WM_LBUTTONDBLCLK, MK_LBUTTON},
      {a, L, L, {11, 11}, 600, false, WM_LBUTTONDOWN, MK_LBUTTON},  // too late
      {a, L, L, {30, 30}, 100, false, WM_LBUTTONDOWN, MK_LBUTTON},  // too far
      {b, L, L, {211, 11}, 100, false, WM_LBUTTONDOWN, MK_LBUTTON}, // no CS_DBLCLKS
      {a, R, R, {11, 11}, 100, true, WM_RBUTTONDBLCLK, MK_RBUTTON | MK_CONTROL | MK_SHIFT},  // 5
      {a, R, R, {11, 11}, 100, false, WM_RBUTTONDBLCLK, MK_RBUTTON},
      {a, L, R, {11, 11}, 100, false, WM_RBUTTONDOWN, MK_RBUTTON},  // another button
      {a, R, L, {11, 11}, 100, false, WM_LBUTTONDOWN, MK_LBUTTON},
      {b, R, R, {211, 11}, 100, false, WM_RBUTTONDOWN, MK_RBUTTON},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    POINT first = {rows[i].window == a ? 10 : 210, 10};
    ZeptClockAdvance(2000);  // a fresh start
    ZeptUiMouseButton(first.x, first.y, rows[i].first, TRUE);
    ZeptUiMouseButton(first.x, first.y, rows[i].first, FALSE);
    ZeptClockAdvance(rows[i].wait);
    ZeptUiPump();
    tSeen.clear();
    if (rows[i].ctrlShift) ZeptUiKey(VK_CONTROL, TRUE), ZeptUiKey(VK_SHIFT, TRUE);
    ZeptUiMouseButton(rows[i].at.x, rows[i].at.y, rows[i].second, TRUE);
    ZeptUiMouseButton(rows[i].at.x, rows[i].at.y, rows[i].second, FALSE);
    if (rows[i].ctrlShift) ZeptUiKey(VK_SHIFT, FALSE), ZeptUiKey(VK_CONTROL, FALSE);
    ZeptUiPump();
    std::vector<Seen> seen = Only(rows[i].want);
    ASSERT_EQ(seen.size(), 1u) << "row " << i;
    EXPECT_EQ(seen[0].wParam, rows[i].keys) << "row " << i;
  }
  EXPECT_FALSE(ZeptUiMouseMove(-1, 5));
  EXPECT_FALSE(ZeptUiMouseButton(5, 5, 7, TRUE));
}

// A double click made before the first click is handled: the second press finds the windows as
// the first click's handler left them, since input is hit-tested when it is read.
TEST_F(InputTest, InputIsHitTestedWhenItIsRead) {
  const struct {
    const char *name;
    void (*onUp)(HWND);  // what the first click's handler does
    bool toChild;        // where the second press goes
    bool toParent;
  } rows[] = {
      {"nothing", [](HWND) {}, true, false},
      {"the child moves away", [](HWND c) { MoveWindow(c, 100, 100, 20, 20, FALSE); }, false, true},
      {"the top window is disabled", [](HWND c) { EnableWindow(GetParent(c), FALSE); }, false, false},
  };
  for (const auto &row : rows) {
    HWND top = Make(u"ZeptMouseDbl", WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 200, 200});
    HWND child = Make(u"ZeptMouseDbl", WS_CHILD | WS_VISIBLE, top, {10, 10, 60, 40});
    HWND other = Make(u"ZeptMouse", WS_POPUP | WS_VISIBLE, nullptr, {300, 0, 400, 100});
    ASSERT_EQ(GetActiveWindow(), other) << row.name;
    ZeptClockAdvance(2000);
    ZeptUiEventClear();
    tOnUp = row.onUp;
    for (int press = 0; press < 2; press++) {
      ASSERT_TRUE(ZeptUiMouseButton(20, 20, ZEPT_UI_LEFT, TRUE)) << row.name;
      ASSERT_TRUE(ZeptUiMouseButton(20, 20, ZEPT_UI_LEFT, FALSE)) << row.name;
    }
    tSeen.clear();
    ZeptUiPump();
    tOnUp = nullptr;
    auto count = [](HWND h, UINT msg) {
      size_t n = 0;
      for (const Seen &s : tSeen) n += s.window == h && s.msg == msg;
      return n;
    };
    EXPECT_EQ(count(child, WM_LBUTTONDOWN), 1u) << row.name << ": the first press";
    EXPECT_EQ(count(child, WM_LBUTTONDBLCLK), row.toChild ? 1u : 0u) << row.name;
    EXPECT_EQ(count(top, WM_LBUTTONDOWN), row.toParent ? 1u : 0u) << row.name;
    if (!row.toChild && !row.toParent) {
      // A disabled window takes no mouse message: WM_SETCURSOR tells it HTERROR.
      EXPECT_EQ(count(top, WM_LBUTTONUP) + count(child, WM_LBUTTONUP), 1u) << row.name;
      std::vector<Seen> cursor = Only(WM_SETCURSOR);
      ASSERT_FALSE(cursor.empty()) << row.name;
      EXPECT_EQ(cursor.back().window, top) << row.name;
      EXPECT_EQ((SHORT)LOWORD(cursor.back().lParam), HTERROR) << row.name;
    }
    for (HWND h : {child, top, other}) DestroyWindow(h);
  }
}

TEST_F(InputTest, KeysGoToTheFocus) {
  HWND top = Make(u"ZeptMouse", WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 100});
  HWND child = Make(u"ZeptMouse", WS_CHILD | WS_VISIBLE, top, {0, 0, 10, 10});
  SetFocus(child);
  tSeen.clear();
  ASSERT_TRUE(ZeptUiKey('Q', TRUE));
  ASSERT_TRUE(ZeptUiKey('Q', TRUE));  // held: a repeat
  ASSERT_TRUE(ZeptUiKey('Q', FALSE));
  EXPECT_EQ(GetAsyncKeyState('Q'), 0);
  ZeptUiPump();
  std::vector<Seen> downs = Only(WM_KEYDOWN), ups = Only(WM_KEYUP);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].window, child);
  EXPECT_EQ(downs[0].lParam & (1 << 30), 0) << "first press: the key was up";
  EXPECT_NE(downs[1].lParam & (1 << 30), 0) << "repeat: the key was down";
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_NE((uint64_t)ups[0].lParam & (1ull << 31), 0u) << "a release";
  EXPECT_EQ(Only(WM_CHAR).size(), 2u);
  // Keys typed after a click, before either is read, go to the window the click focused.
  HWND other = Make(u"ZeptMouse", WS_CHILD | WS_VISIBLE, top, {50, 50, 90, 90});
  tOnUp = [](HWND h) { SetFocus(h); };
  ASSERT_TRUE(ZeptUiMouseButton(60, 60, ZEPT_UI_LEFT, TRUE));
  ASSERT_TRUE(ZeptUiMouseButton(60, 60, ZEPT_UI_LEFT, FALSE));
  ASSERT_TRUE(ZeptUiKey('R', TRUE));
  ASSERT_TRUE(ZeptUiKey('R', FALSE));
  tSeen.clear();
  ZeptUiPump();
  downs = Only(WM_KEYDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].window, other);
  SetFocus(nullptr);
  DestroyWindow(top);
  SetLastError(0);
  EXPECT_FALSE(ZeptUiKey('Q', TRUE)) << "no window to take it";
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
}

// The idle handler sees the message box as a dialog before it answers.
struct BoxView {
  int calls = 0;
  std::u16string caption;
  std::vector<std::u16string> buttons;
  bool visible = false;
};

BOOL CALLBACK LookAtBox(void *context) {
  BoxView &v = *(BoxView *)context;
  if (v.calls++) return FALSE;
  HWND box = GetActiveWindow();
  if (!box) return FALSE;
  WCHAR text[64];
  GetWindowTextW(box, text, 64);
  v.caption = text;
  v.visible = IsWindowVisible(box);
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    GetClassNameW(c, text, 64);
    if (std::u16string(text) != u"Button") continue;
    GetWindowTextW(c, text, 64);
    v.buttons.push_back(text);
  }
  return FALSE;  // nothing done: the box answers
}

TEST_F(InputTest, MessageBoxIsADialogAnsweredByTheResponder) {
  BoxView view;
  ZeptUiSetIdleHandler(LookAtBox, &view);
  int queued = IDNO;
  ASSERT_TRUE(ZeptUiQueueAnswers(&queued, 1));
  EXPECT_EQ(MessageBoxW(nullptr, u"Replace the toner?", u"Printer", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(view.caption, u"Printer");
  EXPECT_TRUE(view.visible);
  EXPECT_EQ(view.buttons, (std::vector<std::u16string>{u"&Yes", u"&No", u"Cancel"}));
  EXPECT_EQ(FindWindowW(u"#32770", u"Printer"), nullptr) << "the box is gone";
  // Input that presses a button answers it; Esc answers IDOK on an MB_OK box.
  struct Press {
    UINT vk;
  } press = {VK_ESCAPE};
  ZeptUiSetIdleHandler(
      [](void *context) -> BOOL {
        Press *p = (Press *)context;
        if (!p->vk) return FALSE;
        ZeptUiKey(p->vk, TRUE);
        ZeptUiKey(p->vk, FALSE);
        p->vk = 0;
        return TRUE;
      },
      &press);
  EXPECT_EQ(MessageBoxW(nullptr, u"Done", u"Note", MB_OK), IDOK);
  press.vk = VK_ESCAPE;
  EXPECT_EQ(MessageBoxW(nullptr, u"Go on?", u"Ask", MB_OKCANCEL | MB_DEFBUTTON1), IDCANCEL);
  press.vk = VK_RETURN;
  EXPECT_EQ(MessageBoxW(nullptr, u"Go on?", u"Ask", MB_YESNO | MB_DEFBUTTON2), IDNO) << "Enter: the default button";
}

TEST_F(InputTest, BeepsAndHelpAreLogged) {
  ZeptUiEventClear();
  MessageBeep(MB_ICONWARNING);
  HWND h = Make(u"ZeptMouse", WS_POPUP, nullptr, {0, 0, 10, 10});
  WinHelpW(h, u"guide.hlp", HELP_CONTEXT, 0x2A);
  // The help-id arrays of HELP_WM_HELP and HELP_CONTEXTMENU: pairs up to a zero control id.
  const DWORD ids[] = {2007, 10107, 2008, 10108, 0, 0};
  WinHelpW(h, u"guide.hlp", HELP_WM_HELP, (ULONG_PTR)ids);
  WinHelpW(h, u"guide.hlp", HELP_CONTEXTMENU, (ULONG_PTR)(ids + 4));
  ASSERT_EQ(ZeptUiEventCount(), 4u);
  char line[64];
  const char *want[] = {"MessageBeep 0x30", "WinHelp 0x1 0x2A guide.hlp", "WinHelp 0xC ids 2007:10107 2008:10108 guide.hlp",
                        "WinHelp 0xA ids guide.hlp"};
  for (DWORD i = 0; i < 4; i++) {
    ASSERT_EQ(ZeptUiEventLine(i, line, sizeof line), strlen(want[i])) << "line " << i;
    EXPECT_STREQ(line, want[i]) << "line " << i;
  }
  SetLastError(0);
  EXPECT_EQ(ZeptUiEventLine(4, line, sizeof line), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_INDEX);
}

}  // namespace

}  // namespace test_input_mouse
