// The window table's lock: a thread may take it again while it holds it, it is released only by
// the last of its holder's releases, threads take it in turn, and a condition wait gives it up
// for the wait. Then several threads using the window system at once, each on windows of its own
// and on one shared window that collects their posts.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/user32/window_lock.h"
#include "tests/support/machine_fixture.h"

namespace test_window_lock {

namespace {

using plat::user::TableLock;
using zepttest::MachineTest;

TEST(WindowTableLockTest, NestedTakesHoldItUntilTheLastRelease) {
  // Rows: how many times the holder takes it, and how many of those it gives back before
  // another thread tries to take it.
  const struct {
    int takes, releasedEarly;
  } rows[] = {{1, 0}, {2, 1}, {3, 2}, {5, 1}};
  for (size_t row = 0; row < std::size(rows); row++) {
    TableLock lock;
    for (int i = 0; i < rows[row].takes; i++) lock.lock();
    for (int i = 0; i < rows[row].releasedEarly; i++) lock.unlock();
    std::atomic<bool> taken{false};
    std::thread other([&] {
      lock.lock();
      taken = true;
      lock.unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(taken) << "row " << row << ": taken while its holder still held it";
    for (int i = rows[row].releasedEarly; i < rows[row].takes; i++) lock.unlock();
    other.join();
    EXPECT_TRUE(taken) << "row " << row;
    // Free again for this thread.
    lock.lock();
    lock.unlock();
  }
}

TEST(WindowTableLockTest, ThreadsTakeItInTurn) {
  // Each thread adds to plain counters under the lock, taking it once or nested: a take that
  // let two threads in at once loses additions.
  TableLock lock;
  long total = 0, nested = 0;
  constexpr int kThreads = 4, kRounds = 20000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; i++) {
        std::lock_guard<TableLock> outer(lock);
        total++;
        if ((i + t) % 3 == 0) {
          std::lock_guard<TableLock> inner(lock);
          nested++;
        }
        total++;
      }
    });
  for (std::thread &t : threads) t.join();
  EXPECT_EQ(total, 2L * kThreads * kRounds);
  long wantNested = 0;
  for (int t = 0; t < kThreads; t++)
    for (int i = 0; i < kRounds; i++) wantNested += (i + t) % 3 == 0;
  EXPECT_EQ(nested, wantNested);
}

TEST(WindowTableLockTest, AConditionWaitGivesItUpAndTakesItBack) {
  TableLock lock;
  std::condition_variable_any cv;
  bool ready = false;
  std::atomic<bool> heldAfterWait{false};
  std::thread waiter([&] {
    std::unique_lock<TableLock> g(lock);
    while (!ready) cv.wait_for(g, std::chrono::milliseconds(20));
    heldAfterWait = g.owns_lock();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  {
    std::lock_guard<TableLock> g(lock);  // only possible while the waiter waits
    ready = true;
  }
  cv.notify_all();
  waiter.join();
  EXPECT_TRUE(heldAfterWait);
  lock.lock();
  lock.unlock();
}

LRESULT CALLBACK Plain(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) { return DefWindowProcW(h, msg, wParam, lParam); }

class WindowThreadsTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Plain;
    wc.cbWndExtra = 8;
    wc.lpszClassName = kClass;
    static ATOM atom = RegisterClassExW(&wc);  // classes live as long as the process
    ASSERT_NE(atom, 0);
  }
  static HWND Make() {
    return CreateWindowExW(0, kClass, u"probe", WS_POPUP, 0, 0, 50, 40, nullptr, nullptr, nullptr, nullptr);
  }
  static constexpr const char16_t *kClass = u"ZeptLockProbe";
};

TEST_F(WindowThreadsTest, ThreadsChangingTheirWindowsAtOnceSeeTheirOwnChangesAndEveryPostArrives) {
  HWND sink = Make();
  ASSERT_NE(sink, nullptr);
  const LONG_PTR sinkStyle = GetWindowLongPtrW(sink, GWL_STYLE);
  constexpr int kThreads = 4, kRounds = 1500, kPostEvery = 10;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++)
    threads.emplace_back([&, t] {
      HWND own = Make();
      if (!own) {
        wrong++;
      } else {
        for (int i = 0; i < kRounds; i++) {
          SetWindowLongPtrW(own, GWLP_USERDATA, i);
          SetWindowLongPtrW(own, 0, (LONG_PTR)t * kRounds + i);
          if (GetWindowLongPtrW(own, GWLP_USERDATA) != i || GetWindowLongPtrW(own, 0) != (LONG_PTR)t * kRounds + i)
            wrong++;
          if (!IsWindow(sink) || GetWindowLongPtrW(sink, GWL_STYLE) != sinkStyle)
            wrong++;
          if (i % kPostEvery == 0 && !PostMessageW(sink, WM_APP, (WPARAM)t, i)) wrong++;
        }
        DestroyWindow(own);
      }
      PostMessageW(sink, WM_APP + 1, (WPARAM)t, 0);
    });
  // The posts of each thread arrive in the order it made them, while this thread waits for them.
  std::vector<int> next(kThreads, 0), done(kThreads, 0);
  int finished = 0;
  MSG m;
  while (finished < kThreads && GetMessageW(&m, nullptr, 0, 0) > 0) {
    if (m.hwnd != sink || m.wParam >= (WPARAM)kThreads) continue;
    if (m.message == WM_APP) {
      EXPECT_EQ(m.lParam, next[m.wParam]) << "thread " << m.wParam;
      next[m.wParam] = (int)m.lParam + kPostEvery;
    } else if (m.message == WM_APP + 1) {
      done[m.wParam]++;
      finished++;
    }
  }
  for (std::thread &t : threads) t.join();
  EXPECT_EQ(wrong, 0);
  for (int t = 0; t < kThreads; t++) {
    EXPECT_EQ(next[t], kRounds) << "thread " << t;
    EXPECT_EQ(done[t], 1) << "thread " << t;
  }
  DestroyWindow(sink);
}

}  // namespace

}  // namespace test_window_lock
