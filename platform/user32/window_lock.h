// The lock of the window table: recursive (a thread that holds it may take it again) and
// exclusive between threads. Every call of the window system takes it at least once, so its
// common paths are kept short: a free lock is taken with one compare-and-swap, a nested take is a
// compare and an increment, and the last release is one store (and a wake-up only when a thread
// sleeps on it). A thread that finds it held spins briefly (the table is held for short stretches:
// window procedures always run without it), then sleeps until the holder releases it.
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
    if (!Take(me)) Wait(me);
    depth_ = 1;
  }

  // Only by the thread that holds it.
  void unlock() {
    if (--depth_ != 0) return;
    owner_.store(std::thread::id(), std::memory_order_seq_cst);
    if (sleepers_.load(std::memory_order_seq_cst) != 0) owner_.notify_all();
  }

 private:
  static constexpr unsigned kSpins = 100;

  bool Take(std::thread::id me) {
    std::thread::id free;
    return owner_.load(std::memory_order_relaxed) == free &&
           owner_.compare_exchange_strong(free, me, std::memory_order_acquire, std::memory_order_relaxed);
  }

  void Wait(std::thread::id me) {
    for (unsigned tries = 0; tries < kSpins; tries++) {
      Pause();
      if (Take(me)) return;
    }
    // Counted as a sleeper before looking again, so a release either sees the count and wakes
    // this thread or happens before the look, which then finds the lock free.
    sleepers_.fetch_add(1, std::memory_order_seq_cst);
    for (;;) {
      const std::thread::id holder = owner_.load(std::memory_order_seq_cst);
      if (holder == std::thread::id()) {
        if (Take(me)) break;
        continue;
      }
      owner_.wait(holder, std::memory_order_seq_cst);
    }
    sleepers_.fetch_sub(1, std::memory_order_relaxed);
  }

  static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  // The thread that holds the lock (none: free). Only the holder writes its own id here, so a
  // thread that reads its id holds the lock.
  std::atomic<std::thread::id> owner_{};
  std::atomic<unsigned> sleepers_{0};  // threads asleep in Wait
  unsigned depth_ = 0;                 // takes by the holder not yet released
};

}  // namespace plat::user
