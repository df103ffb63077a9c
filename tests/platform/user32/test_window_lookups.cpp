// The calls that look a window up (its longs, parent, siblings, visibility, rectangles, sends)
// answer alike while the process has one thread and once it has several, for windows made long
// apart, and fail for a window that is gone; a message sent to a window the calling thread did
// not make gets the default handling without the window's procedure, as one sent to another
// thread's window would before that thread takes it.
#include <sys/single_threaded.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"

namespace test_window_lookups {

namespace {

constexpr char16_t kClass[] = u"ZeptLookupProbe";
constexpr UINT kAsk = WM_USER + 1;  // the procedure answers 42; the default handling 0
constexpr LRESULT kProcAnswer = 42;
constexpr DWORD kPoison = 0xdeadbeef;

std::atomic<int> gProcCalls{0};

LRESULT CALLBACK Probe(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kAsk) {
    gProcCalls++;
    return kProcAnswer;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

void Register() {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Probe;
  wc.cbWndExtra = 16;
  wc.lpszClassName = kClass;
  RegisterClassExW(&wc);  // once per process: a second registration fails and changes nothing
}

HWND Make(const char16_t *text, DWORD style, RECT r, HWND parent = nullptr, int id = 0, DWORD ex = 0) {
  return CreateWindowExW(ex, kClass, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                         (HMENU)(LONG_PTR)id, (HINSTANCE)(ULONG_PTR)0x5000, nullptr);
}

bool SameRect(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Looks a small family of windows up every way; the first difference from what Windows answers,
// empty when there is none.
std::string CheckLookups() {
  Register();
  HWND top = Make(u"top", WS_POPUP | WS_VISIBLE, {10, 20, 210, 120});
  HWND shown = Make(u"shown", WS_CHILD | WS_VISIBLE, {5, 6, 50, 40}, top, 7);
  HWND hidden = Make(u"hidden", WS_CHILD | WS_DISABLED, {0, 0, 30, 20}, top, 8, WS_EX_CLIENTEDGE);
  if (!top || !shown || !hidden) return "the windows were not made";
  SetWindowLongPtrW(shown, GWLP_USERDATA, 0x1234);
  SetWindowLongPtrW(shown, 8, 0x55AA);
  RECT wr = {}, cr = {};
  GetWindowRect(shown, &wr);
  GetClientRect(hidden, &cr);
  const struct {
    const char *what;
    LONG_PTR got, want;
  } rows[] = {
      {"style", GetWindowLongPtrW(shown, GWL_STYLE), (LONG_PTR)(WS_CHILD | WS_VISIBLE)},
      {"extended style", GetWindowLongPtrW(hidden, GWL_EXSTYLE), (LONG_PTR)WS_EX_CLIENTEDGE},
      {"id", GetWindowLongPtrW(shown, GWLP_ID), 7},
      {"user data", GetWindowLongPtrW(shown, GWLP_USERDATA), 0x1234},
      {"window bytes", GetWindowLongPtrW(shown, 8), 0x55AA},
      {"procedure", GetWindowLongPtrW(shown, GWLP_WNDPROC), (LONG_PTR)Probe},
      {"instance", GetWindowLongPtrW(shown, GWLP_HINSTANCE), 0x5000},
      {"parent long", GetWindowLongPtrW(shown, GWLP_HWNDPARENT), (LONG_PTR)top},
      {"32-bit style", GetWindowLongW(hidden, GWL_STYLE), (LONG_PTR)(WS_CHILD | WS_DISABLED)},
      {"parent", (LONG_PTR)GetParent(shown), (LONG_PTR)top},
      {"parent of an unowned pop-up", (LONG_PTR)GetParent(top), 0},
      {"first child", (LONG_PTR)GetWindow(top, GW_CHILD), (LONG_PTR)shown},
      {"next sibling", (LONG_PTR)GetWindow(shown, GW_HWNDNEXT), (LONG_PTR)hidden},
      {"previous sibling", (LONG_PTR)GetWindow(hidden, GW_HWNDPREV), (LONG_PTR)shown},
      {"past the last sibling", (LONG_PTR)GetWindow(hidden, GW_HWNDNEXT), 0},
      {"visible child", IsWindowVisible(shown), TRUE},
      {"hidden child", IsWindowVisible(hidden), FALSE},
      {"enabled", IsWindowEnabled(shown), TRUE},
      {"disabled", IsWindowEnabled(hidden), FALSE},
      {"child of its parent", IsChild(top, shown), TRUE},
      {"parent of its child", IsChild(shown, top), FALSE},
      {"window rectangle on the screen", SameRect(wr, {15, 26, 60, 60}), TRUE},
      {"client rectangle inside the edge", SameRect(cr, {0, 0, 26, 16}), TRUE},
      {"sent to the procedure", SendMessageW(shown, kAsk, 0, 0), kProcAnswer},
  };
  for (const auto &r : rows)
    if (r.got != r.want)
      return std::string(r.what) + ": " + std::to_string(r.got) + " instead of " + std::to_string(r.want);

  // Errors: an index the window has not, and every call on a window that is gone.
  SetLastError(kPoison);
  if (GetWindowLongPtrW(shown, 9) != 0 || GetLastError() != ERROR_INVALID_INDEX) return "one byte past the window bytes";
  SetLastError(kPoison);
  if (GetWindowLongPtrW(shown, -100) != 0 || GetLastError() != ERROR_INVALID_INDEX) return "an unknown index";
  DestroyWindow(hidden);
  const struct {
    const char *what;
    LONG_PTR got;
  } gone[] = {
      {"style of a window gone", GetWindowLongPtrW(hidden, GWL_STYLE)},
      {"parent of a window gone", (LONG_PTR)GetParent(hidden)},
      {"sibling of a window gone", (LONG_PTR)GetWindow(hidden, GW_HWNDPREV)},
      {"send to a window gone", SendMessageW(hidden, kAsk, 0, 0)},
      {"a window gone", IsWindow(hidden)},
      {"a window gone shown", IsWindowVisible(hidden)},
  };
  for (const auto &g : gone)
    if (g.got != 0) return std::string(g.what) + ": answered " + std::to_string(g.got);
  SetLastError(kPoison);
  GetWindowLongPtrW(hidden, GWL_STYLE);
  if (GetLastError() != ERROR_INVALID_WINDOW_HANDLE) return "no error for the style of a window gone";
  SetLastError(kPoison);
  SendMessageW(hidden, kAsk, 0, 0);
  if (GetLastError() != ERROR_INVALID_WINDOW_HANDLE) return "no error for a send to a window gone";
  if (GetWindow(shown, GW_HWNDNEXT) != nullptr) return "the window gone is still a sibling";

  // Of more than a thousand windows alive at once, each answers as itself, asked in turn and
  // then again.
  std::vector<HWND> many;
  for (int i = 0; i < 1100; i++) many.push_back(Make(u"many", WS_CHILD, {0, 0, 10, 10}, top, 1000 + i));
  for (int round = 0; round < 2; round++)
    for (size_t i = 0; i < many.size(); i++)
      if (GetWindowLongPtrW(many[i], GWLP_ID) != 1000 + (LONG_PTR)i || GetParent(many[i]) != top)
        return "window " + std::to_string(i) + " of many, round " + std::to_string(round);
  DestroyWindow(top);
  if (IsWindow(shown) || IsWindow(many.back())) return "children outlived their parent";
  return {};
}

// Exit codes of the child below.
enum AloneResult { kLookupsHold = 0, kLookupsFail = 1, kNotAlone = 3 };

// In a process of its own, which starts with one thread: the lookups made while it has no other.
ZEPT_CHILD(LookupsAlone) {
  (void)args;
  if (!__libc_single_threaded) return kNotAlone;
  std::string failure = CheckLookups();
  if (failure.empty()) return kLookupsHold;
  fprintf(stderr, "%s\n", failure.c_str());
  return kLookupsFail;
}

using WindowLookupsTest = zepttest::MachineTest;

TEST_F(WindowLookupsTest, AnswerAlikeWithOneThreadAndWithSeveral) {
  EXPECT_EQ(zepttest::RunChild("LookupsAlone"), kLookupsHold);
  // Here with a second thread alive for the whole check.
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::thread other([&] {
    std::unique_lock<std::mutex> g(m);
    cv.wait(g, [&] { return done; });
  });
  EXPECT_EQ(CheckLookups(), "");
  {
    std::lock_guard<std::mutex> g(m);
    done = true;
  }
  cv.notify_all();
  other.join();
}

TEST_F(WindowLookupsTest, AnotherThreadsWindowGetsTheDefaultHandling) {
  Register();
  std::mutex m;
  std::condition_variable cv;
  HWND theirs = nullptr;
  bool done = false;
  std::thread other([&] {
    HWND h = Make(u"theirs", WS_POPUP, {0, 0, 40, 30});
    std::unique_lock<std::mutex> g(m);
    theirs = h;
    cv.notify_all();
    cv.wait(g, [&] { return done; });
    DestroyWindow(h);
  });
  {
    std::unique_lock<std::mutex> g(m);
    cv.wait(g, [&] { return theirs != nullptr; });
  }
  const int before = gProcCalls;
  EXPECT_EQ(SendMessageW(theirs, kAsk, 0, 0), 0) << "the default handling answers 0";
  EXPECT_EQ(gProcCalls, before) << "the procedure runs on its own thread only";
  WCHAR text[16] = {};
  EXPECT_EQ(SendMessageW(theirs, WM_GETTEXT, 16, (LPARAM)text), 6);
  EXPECT_EQ(std::u16string(text), u"theirs");
  {
    std::lock_guard<std::mutex> g(m);
    done = true;
  }
  cv.notify_all();
  other.join();
}

TEST_F(WindowLookupsTest, AForkedChildDidNotMakeItsParentsWindows) {
  Register();
  HWND parents = Make(u"parents", WS_POPUP, {0, 0, 40, 30});
  ASSERT_NE(parents, nullptr);
  ASSERT_EQ(SendMessageW(parents, kAsk, 0, 0), kProcAnswer);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The thread of the child is not the parent's thread that made the window; a window the
    // child makes is its own.
    if (SendMessageW(parents, kAsk, 0, 0) != 0) _exit(1);
    HWND own = Make(u"own", WS_POPUP, {0, 0, 40, 30});
    if (!own || SendMessageW(own, kAsk, 0, 0) != kProcAnswer) _exit(2);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the parent's window's procedure ran in the child; 2: the child's own did not";
  EXPECT_EQ(SendMessageW(parents, kAsk, 0, 0), kProcAnswer) << "the parent's window is still its own";
  DestroyWindow(parents);
}

}  // namespace

}  // namespace test_window_lookups
