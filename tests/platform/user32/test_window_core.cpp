// Windows: creation and destruction orders, window longs and subclassing, sends and nested
// sends, geometry and z-order, focus, capture and enabling, destroyed and hostile handles, and
// threads using their windows at once.
#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/machine_fixture.h"

namespace test_window_core {

namespace {

using zepttest::MachineTest;

// Put into the last error before a call, so a test can tell a call that set an error from one that
// left it alone. WindowLongs checks both: a refused index replaces this value, and a successful
// write leaves it standing.
const DWORD kPoison = 0xdeadbeef;

// One message as a window procedure got it. lParam is kept as the bare number: where it was a
// pointer, what it pointed to may be gone once the message has returned, so tests compare it and
// do not follow it.
struct Seen {
  HWND window;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
// Per thread, so the procedures of windows on different threads append to separate lists and need
// no lock. A test sees just the messages handled on its own thread.
thread_local std::vector<Seen> tSeen;
thread_local LRESULT tCreateAnswer = 0;   // WM_CREATE's answer
// FALSE makes Recorder refuse WM_NCCREATE; TRUE lets the message go on to DefWindowProcW.
thread_local BOOL tNcCreateAnswer = TRUE;
thread_local UINT tDestroyOn = 0;         // the window destroys itself when it receives this message

// Messages outside this list, WM_PAINT for one, stay out of tSeen, so tests that compare exact
// counts are not upset by them. Adding a message here can change the size of tSeen for tests that
// read it unfiltered.
bool Recorded(UINT msg) {
  switch (msg) {
    case WM_NCCREATE: case WM_NCCALCSIZE: case WM_CREATE: case WM_SIZE: case WM_MOVE: case WM_SHOWWINDOW:
    case WM_WINDOWPOSCHANGING: case WM_WINDOWPOSCHANGED: case WM_ACTIVATE: case WM_NCACTIVATE: case WM_SETFOCUS:
    case WM_KILLFOCUS: case WM_DESTROY: case WM_NCDESTROY: case WM_ENABLE: case WM_CAPTURECHANGED: case WM_CANCELMODE:
    case WM_STYLECHANGING: case WM_STYLECHANGED: case WM_PARENTNOTIFY:
      return true;
    default:
      return msg >= WM_USER;
  }
}

// Records on entry, before anything is answered, so messages sent from inside the handling of
// another land after it in tSeen. WM_CREATE is answered before the tDestroyOn check, so setting
// tDestroyOn to WM_CREATE has no effect.
LRESULT CALLBACK Recorder(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (Recorded(msg)) tSeen.push_back({h, msg, wParam, lParam});
  if (msg == WM_NCCREATE && !tNcCreateAnswer) return FALSE;
  if (msg == WM_CREATE) return tCreateAnswer;
  if (tDestroyOn && msg == tDestroyOn) {
    // Cleared before the call, because DestroyWindow sends messages to this same procedure. Hiding
    // a visible window sends WM_WINDOWPOSCHANGED again, and with the trigger still set that would
    // start a second destruction inside the first.
    tDestroyOn = 0;
    DestroyWindow(h);
    return 0;
  }
  // Gives each of these messages an answer of its own: WM_USER + 1 answers 10, WM_USER + 99
  // answers 990. The subclassing test counts on the 10.
  if (msg >= WM_USER && msg < WM_USER + 100) return (LRESULT)(msg - WM_USER) * 10;
  return DefWindowProcW(h, msg, wParam, lParam);
}

// Fixture for windows of one class whose procedure is Recorder. It resets the thread's switches
// and record before each test and destroys what a test left behind after it.
class WindowCoreTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // The record and the switches are thread variables and outlive a test. Without these four
    // lines a refusal or a pending destruction set by one test would hit the first window of the
    // next.
    tSeen.clear();
    tCreateAnswer = 0;
    tNcCreateAnswer = TRUE;
    tDestroyOn = 0;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Recorder;
    // Room for two LONG_PTR values, at offsets 0 and 8. WindowLongs and
    // WindowsMadeAfterOthersWentStartFresh have this size written into their rows, so change them
    // together.
    wc.cbWndExtra = 16;
    wc.lpszClassName = kClass;
    // Being static, the registration runs in the first SetUp and is skipped in later ones, where a
    // second attempt would fail because the class exists. A failed first attempt leaves 0 here and
    // the assertion below fails for every later test too.
    static ATOM atom = RegisterClassExW(&wc);  // classes live as long as the process
    ASSERT_NE(atom, 0);
  }
  void TearDown() override {
    // Many handles in the list are dead by now, destroyed by the test or gone with a parent
    // destroyed earlier in this loop, hence the IsWindow check.
    for (HWND h : made)
      if (IsWindow(h)) DestroyWindow(h);
    MachineTest::TearDown();
  }
  // `r` holds edges, not a size: the default {10, 20, 110, 80} gives a window of 100 by 60 at (10,
  // 20), measured from the parent's client area for a child. `id` travels in the menu argument,
  // which for a WS_CHILD window is its control id.
  HWND Make(DWORD style, HWND parent = nullptr, int id = 0, RECT r = {10, 20, 110, 80}, DWORD ex = 0) {
    HWND h = CreateWindowExW(ex, kClass, u"probe", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                             (HMENU)(LONG_PTR)id, nullptr, nullptr);
    // A refused creation returns null and is not listed, so the refusal tests can use Make as
    // well.
    if (h) made.push_back(h);
    return h;
  }
  // The recorded messages of `kinds`, in order.
  static std::vector<Seen> Only(std::initializer_list<UINT> kinds) {
    // Returns copies, so a caller may clear tSeen or cause more messages and still hold the
    // result.
    std::vector<Seen> out;
    for (const Seen &s : tSeen)
      if (std::find(kinds.begin(), kinds.end(), s.msg) != kinds.end()) out.push_back(s);
    return out;
  }
  static constexpr const char16_t *kClass = u"ZeptProbe";
  // Windows for TearDown to destroy. A test that calls CreateWindowExW itself must add the handle
  // here or destroy the window itself.
  std::vector<HWND> made;
};

// Making a visible popup also activates it and gives it the focus, so the expected list runs on
// past WM_SHOWWINDOW to WM_SETFOCUS.
TEST_F(WindowCoreTest, CreationSendsItsMessagesInOrder) {
  HWND h = Make(WS_POPUP | WS_VISIBLE | WS_CAPTION);
  ASSERT_NE(h, nullptr) << GetLastError();
  const struct {
    UINT msg;
  } want[] = {{WM_NCCREATE}, {WM_NCCALCSIZE}, {WM_CREATE}, {WM_SIZE}, {WM_MOVE}, {WM_SHOWWINDOW},
              {WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}, {WM_NCACTIVATE}, {WM_ACTIVATE}, {WM_SETFOCUS}};
  // Filters by the same eleven messages as `want`, so a repeat of one of them fails the size check
  // while other recorded messages do not matter.
  std::vector<Seen> got = Only({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
                                WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS});
  // Must stop the test when it fails: the loop and the later got[3] index by position.
  ASSERT_EQ(got.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); i++) EXPECT_EQ(got[i].msg, want[i].msg) << "row " << i;
  RECT wr, cr;
  ASSERT_TRUE(GetWindowRect(h, &wr));
  ASSERT_TRUE(GetClientRect(h, &cr));
  EXPECT_EQ(wr.left, 10);
  EXPECT_EQ(wr.bottom - wr.top, 60);
  EXPECT_EQ(cr.left, 0);
  EXPECT_LT(cr.bottom, 60) << "the caption takes part of the height";
  // Index 3 is WM_SIZE in `want`. Its lParam packs the client width in the low word and the height
  // in the high word.
  EXPECT_EQ(LOWORD(got[3].lParam), cr.right) << "WM_SIZE carries the client size";
  EXPECT_EQ(HIWORD(got[3].lParam), cr.bottom);
  EXPECT_EQ(GetActiveWindow(), h);
  EXPECT_EQ(GetFocus(), h);
  EXPECT_TRUE(IsWindowVisible(h));
  WCHAR name[32];
  // The count leaves out the terminating null: "ZeptProbe" has 9 characters.
  EXPECT_EQ(GetClassNameW(h, name, 32), 9);
  EXPECT_EQ(std::u16string(name), kClass);
}

// How far creation got decides the clean-up messages. Refused at WM_NCCREATE, the window gets
// WM_NCDESTROY alone; refused with -1 at WM_CREATE, it gets WM_DESTROY and then WM_NCDESTROY.
TEST_F(WindowCoreTest, CreationRefusedByTheProcedure) {
  const struct {
    BOOL ncCreate;
    LRESULT create;
    std::vector<UINT> want;  // the messages the refused window got
  } rows[] = {
      {FALSE, 0, {WM_NCCREATE, WM_NCDESTROY}},
      {TRUE, -1, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    tSeen.clear();
    tNcCreateAnswer = rows[i].ncCreate;
    tCreateAnswer = rows[i].create;
    EXPECT_EQ(Make(WS_POPUP), nullptr) << "row " << i;
    std::vector<Seen> got = Only({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY});
    ASSERT_EQ(got.size(), rows[i].want.size()) << "row " << i;
    for (size_t k = 0; k < got.size(); k++) EXPECT_EQ(got[k].msg, rows[i].want[k]) << "row " << i << " message " << k;
    // Make returned null, so the record is the one place that still has the refused window's
    // handle. The size assertion above guarantees that got[0] exists.
    EXPECT_FALSE(IsWindow(got[0].window)) << "row " << i;
  }
}

TEST_F(WindowCoreTest, HostileCreation) {
  // A handle that was valid once. The rows use it beside 0x5555, a made-up value, so both kinds of
  // bad parent are tried.
  HWND gone = Make(WS_POPUP);
  ASSERT_TRUE(DestroyWindow(gone));
  const struct {
    LPCWSTR cls;
    DWORD style;
    HWND parent;
    DWORD error;
  } rows[] = {
      {u"NoSuchClass", WS_POPUP, nullptr, ERROR_CANNOT_FIND_WND_CLASS},
      {MAKEINTRESOURCEW(0x7777), WS_POPUP, nullptr, ERROR_CANNOT_FIND_WND_CLASS},
      {kClass, WS_CHILD, nullptr, ERROR_TLW_WITH_WSCHILD},
      {kClass, WS_CHILD, gone, ERROR_INVALID_WINDOW_HANDLE},
      {kClass, WS_POPUP, (HWND)(uintptr_t)0x5555, ERROR_INVALID_WINDOW_HANDLE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Set again for each row, so an error left by the row before cannot pass for this one's.
    SetLastError(kPoison);
    EXPECT_EQ(CreateWindowExW(0, rows[i].cls, u"x", rows[i].style, 0, 0, 10, 10, rows[i].parent, nullptr, nullptr,
                              nullptr),
              nullptr)
        << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
  }
  // Sizes past what a window may have are brought within it; none is refused.
  const struct {
    int x, y, cx, cy;
    DWORD style;
    LONG wantCx, wantCy;
  } sizes[] = {
      {0, 0, -50, -50, WS_POPUP, 0, 0},
      {0, 0, 0x7FFFFFFF, 0x7FFFFFFF, WS_POPUP, 1040, 784},  // a top-level window: the screen and its frame
      {-100000, 100000, 5, 5, WS_POPUP, 5, 5},
  };
  for (size_t i = 0; i < std::size(sizes); i++) {
    HWND h = CreateWindowExW(0, kClass, nullptr, sizes[i].style, sizes[i].x, sizes[i].y, sizes[i].cx, sizes[i].cy,
                             nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr) << "size " << i;
    // Created without Make, so listed by hand for TearDown.
    made.push_back(h);
    RECT r;
    ASSERT_TRUE(GetWindowRect(h, &r));
    EXPECT_EQ(r.right - r.left, sizes[i].wantCx) << "size " << i;
    EXPECT_EQ(r.bottom - r.top, sizes[i].wantCy) << "size " << i;
  }
  HWND parent = Make(WS_POPUP);
  // A child is held to a limit of its own: 0x7FFFFFF, which is 134217727, comes out as 0x7FFF,
  // which is 32767, and not as the screen-based size that the top-level row expects.
  HWND child = Make(WS_CHILD, parent, 1, {0, 0, 0x7FFFFFF, 0x7FFFFFF});
  ASSERT_NE(child, nullptr);
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_EQ(r.right - r.left, 0x7FFF);
}

// The WM_DESTROY and WM_NCDESTROY recorded, in order, are `want`.
struct Destroyed {
  HWND window;
  UINT msg;
};
// Reads the whole of tSeen, so the caller clears it before the destruction under test. When the
// count is wrong the assertion leaves this helper only, and the calling test goes on.
void ExpectDestroyed(std::initializer_list<Destroyed> want) {
  std::vector<Seen> got;
  for (const Seen &s : tSeen)
    if (s.msg == WM_DESTROY || s.msg == WM_NCDESTROY) got.push_back(s);
  ASSERT_EQ(got.size(), want.size());
  size_t i = 0;
  for (const Destroyed &w : want) {
    EXPECT_EQ(got[i].window, w.window) << "row " << i;
    EXPECT_EQ(got[i].msg, w.msg) << "row " << i;
    i++;
  }
}

// The owned window goes completely before `top` hears anything. Then WM_DESTROY runs from parent
// to child and WM_NCDESTROY comes back from child to parent: `first` gets its WM_NCDESTROY after
// `grand` got both, and the WM_NCDESTROY of `top` closes the list.
TEST_F(WindowCoreTest, DestructionOrder) {
  HWND top = Make(WS_POPUP);
  HWND first = Make(WS_CHILD, top, 1);
  HWND second = Make(WS_CHILD, top, 2);
  HWND grand = Make(WS_CHILD, first, 3);
  HWND owned = Make(WS_POPUP, top);
  ASSERT_TRUE(owned && grand && second);
  tSeen.clear();
  ASSERT_TRUE(DestroyWindow(top));
  ExpectDestroyed({
      {owned, WM_DESTROY},  {owned, WM_NCDESTROY},  {top, WM_DESTROY},      {first, WM_DESTROY},
      {grand, WM_DESTROY},  {grand, WM_NCDESTROY},  {first, WM_NCDESTROY},  {second, WM_DESTROY},
      {second, WM_NCDESTROY}, {top, WM_NCDESTROY},
  });
  for (HWND h : {top, first, second, grand, owned}) EXPECT_FALSE(IsWindow(h));
}

// The window destroyed is hidden before its WM_DESTROY, and a child destroyed on its own leaves
// its place in the parent to repaint. Children that go with their parent are not hidden one by
// one (the parent is off the screen already), and the focus does not stay in any of them.
TEST_F(WindowCoreTest, DestroyingHidesTheWindowNotTheChildrenGoingWithIt) {
  // Placings of `h` seen (destroying places a window only to hide it).
  auto hides = [](HWND h) {
    // Counts WM_WINDOWPOSCHANGED, so a window that was placed twice during its destruction gives 2
    // and fails a check for 1.
    int n = 0;
    for (const Seen &s : tSeen) n += s.window == h && s.msg == WM_WINDOWPOSCHANGED;
    return n;
  };
  auto before = [](HWND h, UINT first, UINT then) {
    // Both start at the size of the record, which stands for "not found". If `first` is missing, a
    // < b is false; if `then` is missing, b < size is false. So a missing message counts as the
    // wrong order and does not pass unnoticed.
    size_t a = tSeen.size(), b = tSeen.size();
    for (size_t i = 0; i < tSeen.size(); i++) {
      if (tSeen[i].window == h && tSeen[i].msg == first && a == tSeen.size()) a = i;
      if (tSeen[i].window == h && tSeen[i].msg == then && b == tSeen.size()) b = i;
    }
    return a < b && b < tSeen.size();
  };
  HWND top = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, {0, 0, 200, 200});
  HWND alone = Make(WS_CHILD | WS_VISIBLE, top, 1, {10, 10, 50, 50});
  HWND focused = Make(WS_CHILD | WS_VISIBLE, top, 2, {60, 10, 100, 50});
  HWND quiet = Make(WS_CHILD | WS_VISIBLE, top, 3, {110, 10, 150, 50});
  HWND grand = Make(WS_CHILD | WS_VISIBLE, quiet, 4, {0, 0, 10, 10});
  ASSERT_TRUE(top && alone && focused && quiet && grand);
  // Empties the update region that creation left, so what GetUpdateRect reports below comes from
  // destroying `alone`.
  ASSERT_TRUE(ValidateRect(top, nullptr));
  // Alone: hidden first, and the parent repaints where it stood.
  tSeen.clear();
  ASSERT_TRUE(DestroyWindow(alone));
  EXPECT_EQ(hides(alone), 1);
  EXPECT_TRUE(before(alone, WM_WINDOWPOSCHANGED, WM_DESTROY));
  RECT update = {};
  ASSERT_TRUE(GetUpdateRect(top, &update, FALSE));
  // `alone` stood from x = 10 to x = 50 in the client area of `top`. The region has to cover that
  // span and may be larger, hence the inequalities.
  EXPECT_LE(update.left, 10);
  EXPECT_GE(update.right, 50);
  // With the parent: the parent is hidden, the children only destroyed.
  SetFocus(focused);
  // The last check of this test, that no window has the focus, proves something only if a child
  // really had it here.
  ASSERT_EQ(GetFocus(), focused);
  tSeen.clear();
  ASSERT_TRUE(DestroyWindow(top));
  EXPECT_EQ(hides(top), 1);
  EXPECT_TRUE(before(top, WM_WINDOWPOSCHANGED, WM_DESTROY));
  // `grand` sits one level deeper than the other two, so the rule is checked for children of
  // children as well.
  for (HWND h : {focused, quiet, grand}) {
    EXPECT_EQ(hides(h), 0);
    EXPECT_TRUE(before(h, WM_DESTROY, WM_NCDESTROY));
  }
  EXPECT_EQ(GetFocus(), nullptr);
}

// Owners and parents given after creation count as those given at creation: an owner set
// through GWLP_HWNDPARENT and a parent set through SetParent take their windows with them.
TEST_F(WindowCoreTest, LaterOwnersAndParentsTakeTheirWindows) {
  // `other` lives through the test and shows the far side of the change: it keeps `stays` but no
  // longer answers for `moved`.
  HWND top = Make(WS_POPUP), other = Make(WS_POPUP);
  HWND owned = Make(WS_POPUP), moved = Make(WS_CHILD, other, 1), stays = Make(WS_CHILD, other, 2);
  ASSERT_TRUE(top && other && owned && moved && stays);
  // Answers the previous owner, which is 0 because `owned` was made without one. SetParent below
  // likewise answers the parent the window had.
  EXPECT_EQ(SetWindowLongPtrW(owned, GWLP_HWNDPARENT, (LONG_PTR)top), 0);
  EXPECT_EQ(SetParent(moved, top), other);
  tSeen.clear();
  ASSERT_TRUE(DestroyWindow(top));
  ExpectDestroyed({
      {owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {top, WM_DESTROY},
      {moved, WM_DESTROY}, {moved, WM_NCDESTROY}, {top, WM_NCDESTROY},
  });
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_FALSE(IsWindow(moved));
  EXPECT_TRUE(IsWindow(other));
  EXPECT_TRUE(IsWindow(stays));
}

// Each worker changes its own window and reads the shared `sink` in a tight loop, posting to it
// now and then, while this thread takes the posts off its queue. A value from another window, a
// changed sink or a lost or reordered post fails the test.
TEST_F(WindowCoreTest, ThreadsChangingTheirWindowsAtOnceSeeTheirOwnChangesAndEveryPostArrives) {
  // Made here rather than by Make: the other threads make windows too.
  auto make = [] { return CreateWindowExW(0, kClass, u"probe", WS_POPUP, 0, 0, 50, 40, nullptr, nullptr, nullptr, nullptr); };
  // Made by this thread, so the workers' posts to it arrive in this thread's queue, which the loop
  // below reads. It is not in `made`, which is a plain vector without a lock, and so the test
  // destroys it itself at the end.
  HWND sink = make();
  ASSERT_NE(sink, nullptr);
  // Read before the workers start, so each of them has a fixed value to compare with.
  const LONG_PTR sinkStyle = GetWindowLongPtrW(sink, GWL_STYLE);
  constexpr int kThreads = 4, kRounds = 1500, kPostEvery = 10;
  // The workers add to this from their own threads, so it has to be atomic. It is checked once,
  // after they have been joined.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++)
    threads.emplace_back([&, t] {
      // A window belongs to the thread that made it, and DestroyWindow works on that thread alone,
      // so making and destroying both happen inside the worker.
      HWND own = make();
      if (!own) {
        wrong++;
      } else {
        for (int i = 0; i < kRounds; i++) {
          SetWindowLongPtrW(own, GWLP_USERDATA, i);
          // The ranges of the threads do not overlap: thread 2 writes 3000 to 4499. Reading a
          // value outside its own range would mean the worker reached another thread's window.
          SetWindowLongPtrW(own, 0, (LONG_PTR)t * kRounds + i);
          if (GetWindowLongPtrW(own, GWLP_USERDATA) != i || GetWindowLongPtrW(own, 0) != (LONG_PTR)t * kRounds + i)
            wrong++;
          if (!IsWindow(sink) || GetWindowLongPtrW(sink, GWL_STYLE) != sinkStyle) wrong++;
          // Posts at i = 0, 10, up to 1490, so 150 from each thread.
          if (i % kPostEvery == 0 && !PostMessageW(sink, WM_APP, (WPARAM)t, i)) wrong++;
        }
        DestroyWindow(own);
      }
      // Outside the else, so a worker that could not make its window still reports the end. The
      // loop below waits for one such post from each thread and would otherwise not finish.
      PostMessageW(sink, WM_APP + 1, (WPARAM)t, 0);
    });
  // The posts of each thread arrive in the order it made them, while this thread waits for them.
  std::vector<int> next(kThreads, 0), done(kThreads, 0);
  int finished = 0;
  MSG m;
  // The comparison with 0 also ends the loop on WM_QUIT, which answers 0, and on an error, which
  // answers -1.
  while (finished < kThreads && GetMessageW(&m, nullptr, 0, 0) > 0) {
    // wParam is used as an index into `next` and `done` below, so anything that is not a worker's
    // number has to be dropped first.
    if (m.hwnd != sink || m.wParam >= (WPARAM)kThreads) continue;
    if (m.message == WM_APP) {
      EXPECT_EQ(m.lParam, next[m.wParam]) << "thread " << m.wParam;
      // Goes on from the value that arrived, not from the one expected, so a single lost post is
      // reported once and not again for those after it. The last post carries 1490, which leaves
      // 1500, the value of kRounds checked after the loop.
      next[m.wParam] = (int)m.lParam + kPostEvery;
    } else if (m.message == WM_APP + 1) {
      done[m.wParam]++;
      finished++;
    }
  }
  // Joined before `sink` is destroyed, because the workers count a missing sink as an error.
  for (std::thread &t : threads) t.join();
  EXPECT_EQ(wrong, 0);
  for (int t = 0; t < kThreads; t++) {
    EXPECT_EQ(next[t], kRounds) << "thread " << t;
    EXPECT_EQ(done[t], 1) << "thread " << t;
  }
  DestroyWindow(sink);
}

// The procedure destroys its window in the middle of SetWindowPos, at a different stage in each
// row. The rest of the placing must then notice that the window is gone and send it nothing after
// WM_NCDESTROY.
TEST_F(WindowCoreTest, AWindowDestroyedWhileItIsPlacedGetsNothingMore) {
  // Rows: the message on which the window destroys itself, the change asked for.
  const struct {
    UINT destroyOn;
    UINT flags;
    // The new width. The window is made 100 wide, so rows with 100 keep the size: there
    // WM_NCCALCSIZE comes from SWP_FRAMECHANGED alone, and WM_WINDOWPOSCHANGED from the move and
    // the showing.
    int cx;
  } rows[] = {
      {WM_WINDOWPOSCHANGING, SWP_NOZORDER, 200},            {WM_NCCALCSIZE, SWP_NOZORDER, 200},
      {WM_NCCALCSIZE, SWP_NOZORDER | SWP_FRAMECHANGED, 100}, {WM_NCCALCSIZE, SWP_NOZORDER | SWP_SHOWWINDOW, 150},
      {WM_WINDOWPOSCHANGED, SWP_NOZORDER | SWP_SHOWWINDOW, 100}, {WM_SIZE, SWP_NOZORDER, 220},
  };
  for (size_t row = 0; row < std::size(rows); row++) {
    HWND h = Make(WS_POPUP | WS_CAPTION, nullptr, 0, {10, 20, 110, 80});
    ASSERT_NE(h, nullptr) << "row " << row;
    tSeen.clear();
    // Set after Make, because creation sends several of the same messages, WM_NCCALCSIZE among
    // them, and the window would be gone before it could be placed.
    tDestroyOn = rows[row].destroyOn;
    SetWindowPos(h, nullptr, 30, 40, rows[row].cx, 60, rows[row].flags);
    EXPECT_FALSE(IsWindow(h)) << "row " << row;
    auto last = std::find_if(tSeen.begin(), tSeen.end(), [&](const Seen &s) { return s.window == h && s.msg == WM_NCDESTROY; });
    // Has to stop the test when nothing was found, since `last + 1` below would step past the end
    // of the vector.
    ASSERT_NE(last, tSeen.end()) << "row " << row;
    EXPECT_EQ(std::count_if(last + 1, tSeen.end(), [&](const Seen &s) { return s.window == h; }), 0) << "row " << row;
  }
}

// Calls DefWindowProcW directly with a dead handle. The structures passed are real ones, so the
// checks after the loop can show that they were left alone.
TEST_F(WindowCoreTest, TheDefaultProcedureAnswersZeroForAWindowThatIsGone) {
  HWND h = Make(WS_POPUP | WS_CAPTION);
  ASSERT_TRUE(DestroyWindow(h));
  CREATESTRUCTW cs = {};
  cs.lpszName = u"name";
  RECT r = {1, 2, 300, 400};
  WINDOWPOS wp = {h, nullptr, 5, 6, 70, 80, 0};
  // Holds a letter beforehand, so a WM_GETTEXT that wrote a text, or just a terminating null,
  // would show in the comparison after the loop.
  WCHAR text[8] = {u'x', 0};
  const struct {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  } rows[] = {
      {WM_NCCREATE, 0, (LPARAM)&cs},  {WM_NCCALCSIZE, FALSE, (LPARAM)&r},   {WM_SETTEXT, 0, (LPARAM)u"text"},
      {WM_GETTEXT, 8, (LPARAM)text},  {WM_GETTEXTLENGTH, 0, 0},             {WM_CLOSE, 0, 0},
      {WM_WINDOWPOSCHANGED, 0, (LPARAM)&wp},                                {WM_NCHITTEST, 0, MAKELPARAM(20, 20)},
      {WM_SETCURSOR, 0, HTCLIENT},    {WM_MOUSEACTIVATE, 0, HTCLIENT},      {WM_ACTIVATE, WA_ACTIVE, 0},
      {WM_NCPAINT, 1, 0},             {WM_ERASEBKGND, 0, 0},                {WM_CTLCOLORSTATIC, 0, 0},
      {WM_NCACTIVATE, TRUE, 0},       {WM_RBUTTONUP, 0, MAKELPARAM(3, 3)},  {WM_CONTEXTMENU, 0, 0},
      {WM_GETDLGCODE, 0, 0},          {WM_USER, 1, 2},
  };
  for (size_t row = 0; row < std::size(rows); row++) {
    tSeen.clear();
    EXPECT_EQ(DefWindowProcW(h, rows[row].msg, rows[row].wParam, rows[row].lParam), 0) << "row " << row;
    // For a live window some of these messages make the default procedure send more:
    // WM_WINDOWPOSCHANGED leads to WM_MOVE and WM_SIZE, and WM_CLOSE to the destruction messages.
    // None of that may reach Recorder here.
    EXPECT_TRUE(tSeen.empty()) << "row " << row;
  }
  EXPECT_EQ(std::u16string(text), u"x");
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.right, 300);
}

TEST_F(WindowCoreTest, MessagesToDestroyedWindowsFail) {
  HWND h = Make(WS_POPUP);
  ASSERT_TRUE(DestroyWindow(h));
  RECT r = {1, 2, 3, 4};
  POINT p = {5, 6};
  const struct {
    const char *call;
    // True when the call gave its failure answer. For ShowWindow, EnableWindow and
    // SetWindowLongPtrW that answer can also be a plain previous state, so the last error checked
    // in the loop is what tells a failure apart.
    std::function<bool()> failed;
  } rows[] = {
      {"SendMessageW", [&] { return SendMessageW(h, WM_USER, 0, 0) == 0; }},
      {"PostMessageW", [&] { return !PostMessageW(h, WM_USER, 0, 0); }},
      {"GetWindowLongPtrW", [&] { return GetWindowLongPtrW(h, GWLP_USERDATA) == 0; }},
      {"SetWindowLongPtrW", [&] { return SetWindowLongPtrW(h, GWLP_USERDATA, 1) == 0; }},
      {"GetWindowRect", [&] { return !GetWindowRect(h, &r); }},
      {"SetWindowPos", [&] { return !SetWindowPos(h, nullptr, 0, 0, 1, 1, SWP_NOZORDER); }},
      {"ShowWindow", [&] { return !ShowWindow(h, SW_SHOW); }},
      {"EnableWindow", [&] { return !EnableWindow(h, FALSE); }},
      {"SetFocus", [&] { return SetFocus(h) == nullptr; }},
      {"SetCapture", [&] { return SetCapture(h) == nullptr; }},
      {"SetTimer", [&] { return SetTimer(h, 1, 100, nullptr) == 0; }},
      {"InvalidateRect", [&] { return !InvalidateRect(h, nullptr, TRUE); }},
      {"GetDC", [&] { return GetDC(h) == nullptr; }},
      {"ClientToScreen", [&] { return !ClientToScreen(h, &p); }},
      {"GetWindow", [&] { return GetWindow(h, GW_CHILD) == nullptr; }},
      {"GetClassNameW", [&] { WCHAR b[8]; return GetClassNameW(h, b, 8) == 0; }},
      {"PeekMessageW", [&] { MSG m; return !PeekMessageW(&m, h, 0, 0, PM_NOREMOVE); }},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_TRUE(rows[i].failed()) << rows[i].call;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE) << rows[i].call;
  }
  MSG m;
  SetLastError(kPoison);
  // Kept out of the table because the failure answer is -1, not 0. A message loop that tests for
  // non-zero would take it for a message.
  EXPECT_EQ(GetMessageW(&m, h, 0, 0), -1) << "GetMessageW answers -1 for a window that is gone";
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(WindowCoreTest, WindowLongs) {
  HWND h = Make(WS_POPUP, nullptr, 0);
  ASSERT_NE(h, nullptr);
  const struct {
    // Negative indexes name fixed slots, and others are byte offsets into the window bytes. A
    // value takes 8 bytes, so offset 8 ends exactly at 16 and offset 9 would end at 17. The user
    // data row needs more than 32 bits, so a slot cut to 32 bits would fail it.
    int index;
    LONG_PTR value;
    DWORD error;  // 0: the call succeeds
  } rows[] = {
      {GWLP_USERDATA, 0x1234567890LL, 0},
      {GWLP_ID, 77, 0},
      {0, -5, 0},                      // the first window byte
      {8, 0x55AA, 0},                  // the last full long of 16 window bytes
      {9, 1, ERROR_INVALID_INDEX},     // one byte past
      {16, 1, ERROR_INVALID_INDEX},
      {-100, 1, ERROR_INVALID_INDEX},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    LONG_PTR old = SetWindowLongPtrW(h, rows[i].index, rows[i].value);
    if (rows[i].error) {
      EXPECT_EQ(old, 0) << "row " << i;
      EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
      continue;
    }
    // Holds because each accepted index appears once in the table and the window was made with id
    // 0.
    EXPECT_EQ(old, 0) << "row " << i << ": a fresh long is 0";
    EXPECT_EQ(GetWindowLongPtrW(h, rows[i].index), rows[i].value) << "row " << i;
    EXPECT_EQ(SetWindowLongPtrW(h, rows[i].index, 3), rows[i].value) << "row " << i << ": the previous value";
    // Success leaves the last error untouched. That is how a caller can tell a previous value of 0
    // from a failure: set the error first, then look at it.
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i;
  }
  // A style change is announced before and after; WS_CHILD and WS_VISIBLE stay as they are.
  tSeen.clear();
  // Answers the style before the change. WS_CLIPSIBLINGS was not asked for in Make but is there
  // after creation; the new value leaves it out, so it goes, while the WS_CHILD that was asked for
  // is not taken over.
  EXPECT_EQ((DWORD)SetWindowLongPtrW(h, GWL_STYLE, WS_POPUP | WS_BORDER | WS_CHILD), (DWORD)(WS_POPUP | WS_CLIPSIBLINGS));
  EXPECT_EQ((DWORD)GetWindowLongPtrW(h, GWL_STYLE), (DWORD)(WS_POPUP | WS_BORDER));
  std::vector<Seen> got = Only({WM_STYLECHANGING, WM_STYLECHANGED});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].msg, (UINT)WM_STYLECHANGING);
  // GWL_STYLE is negative, so it is widened with its sign through LONG_PTR before it becomes an
  // unsigned WPARAM.
  EXPECT_EQ(got[0].wParam, (WPARAM)(LONG_PTR)GWL_STYLE);
  EXPECT_EQ(got[1].msg, (UINT)WM_STYLECHANGED);
}

thread_local std::vector<std::string> tChain;

// Finds the procedure to call next in the window's user data. That slot has to be filled before
// the next message arrives and stay filled while this procedure is installed, including the
// destruction in TearDown.
LRESULT CALLBACK Subclass(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC prev = (WNDPROC)GetWindowLongPtrW(h, GWLP_USERDATA);
  if (msg == WM_USER + 1) {
    tChain.push_back("subclass");
    // Adding 1 to the answer shows in one number that both procedures ran: 10 from Recorder, 11 in
    // all.
    return CallWindowProcW(prev, h, msg, wParam, lParam) + 1;
  }
  return CallWindowProcW(prev, h, msg, wParam, lParam);
}

TEST_F(WindowCoreTest, SubclassingChainsToThePreviousProcedure) {
  HWND h = Make(WS_POPUP);
  WNDPROC prev = (WNDPROC)SetWindowLongPtrW(h, GWLP_WNDPROC, (LONG_PTR)Subclass);
  EXPECT_EQ(prev, Recorder);
  // Follows at once, with no sent or dispatched message in between: until this is stored, Subclass
  // has no procedure to pass a message on to.
  SetWindowLongPtrW(h, GWLP_USERDATA, (LONG_PTR)prev);
  EXPECT_EQ((WNDPROC)GetWindowLongPtrW(h, GWLP_WNDPROC), Subclass);
  tChain.clear();
  tSeen.clear();
  EXPECT_EQ(SendMessageW(h, WM_USER + 1, 0, 0), 11) << "the class procedure's 10, and the subclass's 1";
  ASSERT_EQ(tChain.size(), 1u);
  ASSERT_EQ(tSeen.size(), 1u);
  EXPECT_EQ(tSeen[0].msg, (UINT)WM_USER + 1);
  // The class keeps its own procedure.
  EXPECT_EQ((WNDPROC)GetClassLongPtrW(h, GCLP_WNDPROC), Recorder);
}

// Nested sends: A's procedure sends to B, whose procedure sends back to A.
LRESULT CALLBACK Nester(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  // WM_APP and WM_APP + 1 send the next message to the window in the user data, and from WM_APP +
  // 2 on the chain ends with an inner answer of 0. wParam grows by 1 with each send and so records
  // the depth.
  if (msg >= WM_APP && msg < WM_APP + 10) {
    tSeen.push_back({h, msg, wParam, lParam});
    HWND other = (HWND)GetWindowLongPtrW(h, GWLP_USERDATA);
    LRESULT inner = msg < WM_APP + 2 ? SendMessageW(other, msg + 1, wParam + 1, 0) : 0;
    // The second record, 100 higher, marks the way back. With it the order in tSeen shows that
    // each inner send finished before the outer one went on.
    tSeen.push_back({h, msg + 100, wParam, inner});  // the send has returned
    // Each level adds a digit: the innermost answers 2, the middle one 1 + 2 * 10 = 21, the
    // outermost 0 + 21 * 10 = 210.
    return (LRESULT)(msg - WM_APP) + inner * 10;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

TEST_F(WindowCoreTest, NestedSendsRunInOrderAndReturnTheirAnswers) {
  HWND a = Make(WS_POPUP), b = Make(WS_POPUP);
  SetWindowLongPtrW(a, GWLP_WNDPROC, (LONG_PTR)Nester);
  SetWindowLongPtrW(b, GWLP_WNDPROC, (LONG_PTR)Nester);
  // Each window names the other as its partner, so the chain goes a, b, a.
  SetWindowLongPtrW(a, GWLP_USERDATA, (LONG_PTR)b);
  SetWindowLongPtrW(b, GWLP_USERDATA, (LONG_PTR)a);
  tSeen.clear();
  PostMessageW(a, WM_APP + 5, 0, 0);  // a posted message waits for the loop
  EXPECT_EQ(SendMessageW(a, WM_APP, 0, 0), 0 + (1 + 2 * 10) * 10);
  const struct {
    HWND window;
    UINT msg;
    WPARAM depth;
  } want[] = {
      {a, WM_APP, 0},       {b, WM_APP + 1, 1},       {a, WM_APP + 2, 2},
      {a, WM_APP + 102, 2}, {b, WM_APP + 101, 1},     {a, WM_APP + 100, 0},
  };
  // Six records for three nested sends. Had the posted message been handled during them, it would
  // have added two more.
  ASSERT_EQ(tSeen.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); i++) {
    EXPECT_EQ(tSeen[i].window, want[i].window) << "row " << i;
    EXPECT_EQ(tSeen[i].msg, want[i].msg) << "row " << i;
    EXPECT_EQ(tSeen[i].wParam, want[i].depth) << "row " << i;
  }
  EXPECT_FALSE(InSendMessage());
  MSG m;
  // The post made before the sends is still in the queue, because a send to a window of the same
  // thread calls its procedure directly. It is taken out here without being dispatched.
  ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_APP, WM_APP + 10, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_APP + 5);
}

// A walk over a window's children, forward and back, reports their order as it is now: after
// the z-order changed, a child was destroyed or moved to another parent since the last walk.
TEST_F(WindowCoreTest, SiblingWalksFollowTheZOrder) {
  // One change to a fresh set of five children, named by their index in `kids`.
  struct Row {
    const char *change;
    int child;                // the child changed
    std::vector<int> order;   // the children's order after it, top first
  };
  const Row rows[] = {
      {"none", 0, {0, 1, 2, 3, 4}},       {"top", 3, {3, 0, 1, 2, 4}},     {"bottom", 0, {1, 2, 3, 4, 0}},
      {"destroy", 2, {0, 1, 3, 4}},       {"destroy", 0, {1, 2, 3, 4}},    {"reparent", 1, {0, 2, 3, 4}},
      {"after-last", 1, {0, 2, 3, 4, 1}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    HWND top = Make(WS_POPUP, nullptr, 0, {0, 0, 200, 200});
    HWND other = Make(WS_POPUP, nullptr, 0, {0, 0, 200, 200});
    HWND kids[5];
    // The id is the index plus 1, and `walk` subtracts the 1 again, so the lists in `rows` hold
    // indexes.
    for (int k = 0; k < 5; k++) ASSERT_TRUE(kids[k] = Make(WS_CHILD, top, k + 1, {k * 10, 0, k * 10 + 8, 8})) << "row " << i;
    auto walk = [&](bool forward) {
      std::vector<int> seen;
      // The backward walk starts from the last sibling, reached through the first child.
      HWND from = forward ? GetWindow(top, GW_CHILD) : GetWindow(GetWindow(top, GW_CHILD), GW_HWNDLAST);
      // Stops after 10 entries, twice the number of children, so links that form a ring fail the
      // comparison and do not hang the test.
      for (HWND c = from; c && seen.size() < 10; c = GetWindow(c, forward ? GW_HWNDNEXT : GW_HWNDPREV))
        seen.push_back((int)GetDlgCtrlID(c) - 1);
      // Turned round, so both directions are compared with the same expected list.
      if (!forward) std::reverse(seen.begin(), seen.end());
      return seen;
    };
    // Walking both ways before the change is part of the test: an order remembered from these
    // walks would show as a wrong one after it.
    ASSERT_EQ(walk(true), std::vector<int>({0, 1, 2, 3, 4})) << "row " << i;
    ASSERT_EQ(walk(false), std::vector<int>({0, 1, 2, 3, 4})) << "row " << i;
    HWND h = kids[r.child];
    const std::string change = r.change;
    // With SWP_NOMOVE and SWP_NOSIZE the four zeros passed as position and size are ignored, and
    // just the z-order changes.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (change == "top") {
      ASSERT_TRUE(SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, keep)) << "row " << i;
    }
    if (change == "bottom") {
      ASSERT_TRUE(SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, keep)) << "row " << i;
    }
    if (change == "after-last") {
      // The second argument names the window to stand behind: child 1 placed after child 4 gives
      // 0, 2, 3, 4, 1.
      ASSERT_TRUE(SetWindowPos(h, kids[4], 0, 0, 0, 0, keep)) << "row " << i;
    }
    if (change == "destroy") {
      ASSERT_TRUE(DestroyWindow(h)) << "row " << i;
    }
    if (change == "reparent") {
      ASSERT_EQ(SetParent(h, other), top) << "row " << i;
    }
    EXPECT_EQ(walk(true), r.order) << "row " << i << " forward";
    EXPECT_EQ(walk(false), r.order) << "row " << i << " back";
    if (change == "reparent") {
      // `h` is the only child of `other`, so a neighbour on either side would be a leftover link
      // to its former siblings.
      EXPECT_EQ(GetWindow(h, GW_HWNDNEXT), nullptr) << "row " << i;
      EXPECT_EQ(GetWindow(h, GW_HWNDPREV), nullptr) << "row " << i;
    }
  }
}

TEST_F(WindowCoreTest, GeometryAndZOrder) {
  // A popup without border or caption, so its client area starts at its own corner, (100, 50). The
  // sums below rely on that.
  HWND top = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, {100, 50, 300, 250});
  HWND a = Make(WS_CHILD | WS_VISIBLE, top, 1, {10, 10, 60, 40});
  HWND b = Make(WS_CHILD | WS_VISIBLE, top, 2, {70, 10, 120, 40}, WS_EX_CLIENTEDGE);
  HWND c = Make(WS_CHILD, top, 3, {0, 0, 5, 5});
  ASSERT_TRUE(a && b && c);
  // Children follow their creation order; the first created is the top of the z-order.
  const struct {
    HWND from;
    UINT cmd;
    HWND want;
  } rel[] = {
      {top, GW_CHILD, a},    {a, GW_HWNDNEXT, b},  {b, GW_HWNDNEXT, c},  {c, GW_HWNDNEXT, nullptr},
      {c, GW_HWNDPREV, b},   {b, GW_HWNDFIRST, a}, {a, GW_HWNDLAST, c},  {a, GW_OWNER, nullptr},
  };
  for (size_t i = 0; i < std::size(rel); i++) EXPECT_EQ(GetWindow(rel[i].from, rel[i].cmd), rel[i].want) << "row " << i;
  EXPECT_EQ(GetAncestor(a, GA_PARENT), top);
  EXPECT_EQ(GetAncestor(a, GA_ROOT), top);
  EXPECT_EQ(GetAncestor(top, GA_PARENT), GetDesktopWindow());
  EXPECT_TRUE(IsChild(top, a));
  EXPECT_FALSE(IsChild(a, top));
  EXPECT_FALSE(IsWindowVisible(c));
  ASSERT_TRUE(SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_EQ(GetWindow(top, GW_CHILD), c);
  // Points: a child's client area maps through its parent's to the screen.
  POINT p = {1, 2};
  ASSERT_TRUE(ClientToScreen(a, &p));
  // Parent's corner, child's corner and the point itself: x is 100 + 10 + 1 = 111 and y is 50 + 10
  // + 2 = 62.
  EXPECT_EQ(p.x, 100 + 10 + 1);
  EXPECT_EQ(p.y, 50 + 10 + 2);
  ASSERT_TRUE(ScreenToClient(a, &p));
  EXPECT_EQ(p.x, 1);
  POINT pts[2] = {{0, 0}, {5, 5}};
  SetLastError(kPoison);
  int offset = MapWindowPoints(b, a, pts, 2);
  // The client area of `b` starts at 70 + 2 and that of `a` at 10, which makes 62 across; down it
  // is 10 + 2 - 10 = 2. The answer packs both into words, and they are read as SHORT because an
  // offset may be negative.
  EXPECT_EQ((SHORT)LOWORD(offset), 60 + 2) << "b's client edge moves its client area";
  EXPECT_EQ((SHORT)HIWORD(offset), 2);
  EXPECT_EQ(pts[1].x, 5 + 62);
  // SetWindowPos: the changing message may adjust the position; the changed message reports it.
  tSeen.clear();
  ASSERT_TRUE(SetWindowPos(a, nullptr, 20, 30, 80, 60, SWP_NOZORDER));
  std::vector<Seen> got = Only({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE});
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].msg, (UINT)WM_WINDOWPOSCHANGING);
  EXPECT_EQ(got[1].msg, (UINT)WM_WINDOWPOSCHANGED);
  // WM_MOVE and WM_SIZE are sent by DefWindowProcW while it handles WM_WINDOWPOSCHANGED, so they
  // follow it in the record. They would stop coming if Recorder answered that message itself.
  EXPECT_EQ(got[2].msg, (UINT)WM_MOVE);
  EXPECT_EQ(got[2].lParam, MAKELPARAM(20, 30));
  EXPECT_EQ(got[3].msg, (UINT)WM_SIZE);
  // `a` has no frame, so its client size is the full 80 by 60 that was asked for.
  EXPECT_EQ(got[3].lParam, MAKELPARAM(80, 60));
  // Moving alone sends no WM_SIZE.
  tSeen.clear();
  ASSERT_TRUE(MoveWindow(a, 25, 30, 80, 60, TRUE));
  EXPECT_EQ(Only({WM_SIZE}).size(), 0u);
  EXPECT_EQ(Only({WM_MOVE}).size(), 1u);
  SetLastError(kPoison);
  EXPECT_FALSE(SetWindowPos(a, top, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE)) << "the parent is no sibling";
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST_F(WindowCoreTest, FocusEnableAndCapture) {
  HWND top = Make(WS_POPUP | WS_VISIBLE);
  HWND a = Make(WS_CHILD | WS_VISIBLE, top, 1);
  HWND b = Make(WS_CHILD | WS_VISIBLE, top, 2);
  // Making a visible popup activated it, which is where the focus starts. The first row of the
  // table depends on it.
  ASSERT_EQ(GetFocus(), top);
  tSeen.clear();
  EXPECT_EQ(SetFocus(a), top);
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(SetFocus(b), b) << "no messages when the focus stays";
  const struct {
    HWND window;
    UINT msg;
    // The other window of the change: WM_KILLFOCUS names the one getting the focus, WM_SETFOCUS
    // the one that had it.
    WPARAM other;
  } focus[] = {
      {top, WM_KILLFOCUS, (WPARAM)a}, {a, WM_SETFOCUS, (WPARAM)top},
      {a, WM_KILLFOCUS, (WPARAM)b},   {b, WM_SETFOCUS, (WPARAM)a},
  };
  std::vector<Seen> got = Only({WM_KILLFOCUS, WM_SETFOCUS});
  ASSERT_EQ(got.size(), std::size(focus));
  for (size_t i = 0; i < std::size(focus); i++) {
    EXPECT_EQ(got[i].window, focus[i].window) << "row " << i;
    EXPECT_EQ(got[i].msg, focus[i].msg) << "row " << i;
    EXPECT_EQ(got[i].wParam, focus[i].other) << "row " << i;
  }
  // Disabling the focus window takes the focus away; WM_ENABLE tells the new state.
  tSeen.clear();
  EXPECT_FALSE(EnableWindow(b, FALSE)) << "it was enabled";
  // EnableWindow answers whether the window was disabled before the call. This second call changes
  // nothing and must send nothing, which the count of 3 below confirms.
  EXPECT_TRUE(EnableWindow(b, FALSE)) << "it was disabled";
  EXPECT_FALSE(IsWindowEnabled(b));
  EXPECT_EQ(GetFocus(), nullptr);
  got = Only({WM_CANCELMODE, WM_KILLFOCUS, WM_ENABLE});
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].msg, (UINT)WM_CANCELMODE);
  EXPECT_EQ(got[1].msg, (UINT)WM_KILLFOCUS);
  EXPECT_EQ(got[2].msg, (UINT)WM_ENABLE);
  EXPECT_EQ(got[2].wParam, (WPARAM)FALSE);
  // The double negative asks for a non-zero answer. The call also enables `b` again for the
  // capture part that follows.
  EXPECT_FALSE(EnableWindow(b, TRUE) == FALSE) << "answers that it was disabled";
  // Capture: the window losing it is told who takes it.
  tSeen.clear();
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(SetCapture(b), a);
  EXPECT_EQ(GetCapture(), b);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  got = Only({WM_CAPTURECHANGED});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].window, a);
  // lParam names the new holder. For `b` below it is 0, because ReleaseCapture passes the capture
  // to no window.
  EXPECT_EQ(got[0].lParam, (LPARAM)b);
  EXPECT_EQ(got[1].window, b);
  EXPECT_EQ(got[1].lParam, 0);
  // Destroying the focus child leaves the focus with its parent; capture goes with it.
  SetFocus(a);
  SetCapture(a);
  ASSERT_TRUE(DestroyWindow(a));
  // Differs from DestroyingHidesTheWindowNotTheChildrenGoingWithIt, where the parent goes as well
  // and no window has the focus afterwards.
  EXPECT_EQ(GetFocus(), top);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowCoreTest, ClassesAndFind) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Recorder;
  wc.lpszClassName = u"zeptprobe";  // names compare without case
  SetLastError(kPoison);
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_CLASS_ALREADY_EXISTS);
  // Not the size of the structure. The name is changed to a free one too, so the refusal cannot
  // come from a class that exists already.
  wc.cbSize = 12;
  wc.lpszClassName = u"Other";
  SetLastError(kPoison);
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  HWND h = Make(WS_POPUP);
  SetWindowTextW(h, u"Needle");
  EXPECT_EQ(FindWindowW(u"ZEPTPROBE", u"Needle"), h);
  EXPECT_EQ(FindWindowW(nullptr, u"Needle"), h);
  EXPECT_EQ(FindWindowW(u"ZeptProbe", u"needle"), nullptr) << "titles compare exactly";
  SetLastError(kPoison);
  // The refusal matters to the other tests as well: SetUp registers the class once per process, so
  // if it were removed here no later test could make its windows.
  EXPECT_FALSE(UnregisterClassW(kClass, nullptr)) << "a window of the class lives";
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_CLASS_HAS_WINDOWS);
  EXPECT_TRUE(MessageBeep(MB_ICONWARNING));
  EXPECT_TRUE(WinHelpW(h, u"help.hlp", HELP_CONTEXT, 42));
}

// Windows made after many others went answer as fresh windows: nothing of the windows before
// them (texts, class, window bytes, user data, children, update region, visibility) carries over.
TEST_F(WindowCoreTest, WindowsMadeAfterOthersWentStartFresh) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Recorder;
  wc.cbWndExtra = 64;
  wc.lpszClassName = u"ZeptProbeWithALongerClassNameAndMoreBytes";
  // Static for the same reason as the class in SetUp: the name can be registered once in a
  // process.
  static ATOM wide = RegisterClassExW(&wc);
  ASSERT_NE(wide, 0);
  constexpr int kWindows = 90;  // more than go and come back in one opening of a dialog
  const std::u16string longText(300, u'x'), longerText(2000, u'y');
  std::vector<HWND> gone;
  for (int i = 0; i < kWindows; i++) {
    // Builds families of three: every third window is top-level and the two after it are its
    // children. For i = 7 and i = 8 the parent is gone[6].
    HWND parent = i % 3 == 0 || gone.empty() ? nullptr : gone[(size_t)(i - i % 3)];
    HWND h = CreateWindowExW(0, wc.lpszClassName, (LPCWSTR)(i % 2 ? longText : longerText).c_str(),
                             parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE, 0, 0, 50, 40, parent,
                             (HMENU)(LONG_PTR)(parent ? 900 + i : 0), nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    // Fills all eight slots of the 64 bytes with non-zero values, so bytes carried over into a
    // later window would not read as 0.
    for (int at = 0; at + 8 <= 64; at += 8) SetWindowLongPtrW(h, at, (LONG_PTR)0x1234567890 + at);
    SetWindowLongPtrW(h, GWLP_USERDATA, 77);
    InvalidateRect(h, nullptr, TRUE);
    gone.push_back(h);
  }
  // Destroying a parent takes its two children along, so their handles are dead when the loop
  // reaches them.
  for (HWND h : gone)
    if (IsWindow(h)) DestroyWindow(h);
  struct Fresh {
    const char16_t *cls;
    int extra;  // the class's window bytes
    const char16_t *text;
    bool child;
  };
  const Fresh rows[] = {
      {kClass, 16, u"", false},
      {kClass, 16, u"probe", true},
      {u"ZeptProbeWithALongerClassNameAndMoreBytes", 64, u"a", false},
  };
  HWND host = Make(WS_POPUP);
  for (int i = 0; i < kWindows; i++) {
    // Takes the three kinds in turn, so short and long texts, both classes, and children and
    // top-level windows are spread over the whole run.
    const Fresh &row = rows[(size_t)i % std::size(rows)];
    HWND h = CreateWindowExW(0, row.cls, (LPCWSTR)row.text, row.child ? WS_CHILD : WS_POPUP, 0, 0, 50, 40,
                             row.child ? host : nullptr, (HMENU)(LONG_PTR)(row.child ? 5 : 0), nullptr, nullptr);
    ASSERT_NE(h, nullptr) << i;
    made.push_back(h);
    WCHAR buf[64] = {};
    EXPECT_EQ(GetWindowTextW(h, buf, 64), (int)std::u16string(row.text).size()) << i;
    EXPECT_EQ(std::u16string(buf), row.text) << i;
    EXPECT_EQ(GetClassNameW(h, buf, 64), (int)std::u16string(row.cls).size()) << i;
    EXPECT_EQ(std::u16string(buf), row.cls) << i;
    for (int at = 0; at + 8 <= row.extra; at += 8) EXPECT_EQ(GetWindowLongPtrW(h, at), 0) << i << " byte " << at;
    SetLastError(kPoison);
    // Reads just past the class's bytes. For kClass that is offset 16, which was a valid offset in
    // the 64-byte windows destroyed above, so a size carried over from them would let this read
    // succeed.
    EXPECT_EQ(GetWindowLongPtrW(h, row.extra), 0) << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_INDEX) << i << ": no bytes past the class's";
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_USERDATA), 0) << i;
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_ID), row.child ? 5 : 0) << i;
    EXPECT_EQ(GetWindow(h, GW_CHILD), nullptr) << i;
    EXPECT_EQ(GetParent(h), row.child ? host : nullptr) << i;
    // These windows are made without WS_VISIBLE and those before them with it, so a visible one
    // would have its state from a window that is gone. The same goes for the update region below,
    // which the earlier windows had set by InvalidateRect.
    EXPECT_FALSE(IsWindowVisible(h)) << i;
    RECT update = {};
    EXPECT_FALSE(GetUpdateRect(h, &update, FALSE)) << i;
  }
}

}  // namespace

}  // namespace test_window_core
