// The lock of the window table: recursive (a thread that holds it may take it again) and
// exclusive between threads. Every call of the window system takes it at least once, so its
// uncommon paths are kept out of the way: a free lock is taken with one compare-and-swap, a
// nested take is a compare and an increment, and the last release is one store. A thread that
// finds it held waits by spinning briefly, then by yielding its processor; the table is only
// held for short stretches (window procedures always run without it).
#pragma once
#include <atomic>
#include <thread>

namespace plat::user {

class TableLock {
 public:
  TableLock() = default;
  TableLock(const TableLock &) = delete;
  TableLock &operator=(const TableLock &) = delete;

  void lock() {
    const std::thread::id me = std::this_thread::get_id();
    if (owner_.load(std::memory_order_relaxed) == me) {
      ++depth_;
      return;
    }
    for (unsigned tries = 0; !Take(me); tries++) {
      if (tries < kSpins) Pause();
      else std::this_thread::yield();
    }
    depth_ = 1;
  }

  // Only by the thread that holds it.
  void unlock() {
    if (--depth_ == 0) owner_.store(std::thread::id(), std::memory_order_release);
  }

 private:
  static constexpr unsigned kSpins = 100;

  bool Take(std::thread::id me) {
    std::thread::id free;
    return owner_.load(std::memory_order_relaxed) == free &&
           owner_.compare_exchange_strong(free, me, std::memory_order_acquire, std::memory_order_relaxed);
  }

  static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  // The thread that holds the lock (none: free). Only the holder writes its own id here, so a
  // thread that reads its id holds the lock.
  std::atomic<std::thread::id> owner_{};
  unsigned depth_ = 0;  // takes by the holder not yet released
};

}  // namespace plat::user
