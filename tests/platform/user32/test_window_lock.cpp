// The window table's lock: a thread may take it again while it holds it, it is released only by
// the last of its holder's releases, threads take it in turn, a condition wait gives it up for
// the wait, and a lock taken while the process had one thread still excludes a thread made while
// it is held.
#include <sys/single_threaded.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/user32/window_lock.h"
#include "tests/support/child.h"

namespace test_window_lock {

using plat::user::TableLock;

// Exit codes of the child below.
enum AloneResult { kHeldAlone = 0, kNotAlone = 3, kTakenWhileHeld = 4, kNeverWoken = 5 };

// In a process of its own, which starts with one thread: takes the lock args[0] times while it is
// the process's only thread, makes a thread that asks for it, and gives it back take by take.
ZEPT_CHILD(LockTakenAloneThenShared) {
  if (!__libc_single_threaded) return kNotAlone;
  const int takes = std::stoi(args.at(0));
  TableLock lock;
  for (int i = 0; i < takes; i++) lock.lock();
  std::atomic<bool> taken{false};
  std::thread other([&] {
    lock.lock();
    taken = true;
    lock.unlock();
  });
  for (int i = 1; i < takes; i++) lock.unlock();
  // Long past its spins, the other thread sleeps: the last release must wake it.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  if (taken) std::_Exit(kTakenWhileHeld);
  lock.unlock();
  for (int i = 0; i < 500 && !taken; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!taken) std::_Exit(kNeverWoken);  // the other thread still sleeps: not joined
  other.join();
  // Taken and given back again now that the process has two threads.
  lock.lock();
  lock.unlock();
  return kHeldAlone;
}

namespace {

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

TEST(WindowTableLockTest, ATakeMadeWhileTheProcessHadOneThreadExcludesAThreadMadeLater) {
  for (int takes : {1, 2, 3}) {
    const int result = zepttest::RunChild("LockTakenAloneThenShared", {std::to_string(takes)});
    EXPECT_NE(result, kNotAlone) << takes << " takes: the child did not start with one thread";
    EXPECT_NE(result, kTakenWhileHeld) << takes << " takes: taken by another thread while held";
    EXPECT_NE(result, kNeverWoken) << takes << " takes: the last release did not wake the waiting thread";
    EXPECT_EQ(result, kHeldAlone) << takes << " takes";
  }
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
