// The window table's lock: a thread may take it again while it holds it, it is released only by
// the last of its holder's releases, threads take it in turn, and a condition wait gives it up
// for the wait.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/user32/window_lock.h"

namespace test_window_lock {

namespace {

using plat::user::TableLock;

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
    // Long past its spins, the other thread sleeps: the last release must wake it.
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

}  // namespace

}  // namespace test_window_lock
