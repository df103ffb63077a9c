// The lock of the window table: recursive (a thread that holds it may take it again) and
// exclusive between threads. Every call of the window system takes it at least once, so its
// common paths are kept short: a free lock is taken with one compare-and-swap, a nested take is a
// compare and an increment, and the last release is one store (and a wake-up only when a thread
// sleeps on it). A thread that finds it held spins briefly (the table is held for short stretches:
// window procedures always run without it), then sleeps until the holder releases it.
//
// While the process has one thread, no other thread can race for the lock or sleep on it, so it
// is taken and released with plain stores, as the C library does for its own locks then.
#pragma once
#include <pthread.h>
#if defined(__GLIBC__) && __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define ZEPT_LOCK_KNOWS_ONE_THREAD 1
#endif

#include <atomic>
#include <cstdint>

namespace plat::user {

class TableLock {
 public:
  TableLock() = default;
  TableLock(const TableLock &) = delete;
  TableLock &operator=(const TableLock &) = delete;

  void lock() {
    const uintptr_t me = Me();
    if (owner_.load(std::memory_order_relaxed) == me) {
      ++depth_;
      return;
    }
    if (Alone()) owner_.store(me, std::memory_order_relaxed);
    else if (!Take(me)) Wait(me);
    depth_ = 1;
  }

  // Held for a short stretch that makes no thread (a lookup, a field read or set): the lock is
  // taken as usual, except while the process has one thread, when no other thread can reach the
  // table and the stretch needs no lock at all.
  class Short {
   public:
    explicit Short(TableLock &l) : lock_(Alone() ? nullptr : &l) {
      if (lock_) lock_->lock();
    }
    ~Short() {
      if (lock_) lock_->unlock();
    }
    Short(const Short &) = delete;
    Short &operator=(const Short &) = delete;

   private:
    TableLock *lock_;
  };

  // Only by the thread that holds it.
  void unlock() {
    if (--depth_ != 0) return;
    if (Alone()) {
      owner_.store(kFree, std::memory_order_relaxed);
      return;
    }
    Release();
  }

  // The calling thread, never kFree. Every take asks it, so on x86-64 it is read from the thread
  // pointer's register, which holds the value pthread_self answers, instead of through that call.
  static uintptr_t Me() {
#if defined(__x86_64__) && defined(__has_builtin)
#if __has_builtin(__builtin_thread_pointer)
    return (uintptr_t)__builtin_thread_pointer();
#endif
#endif
    return (uintptr_t)pthread_self();
  }

  // True while the calling thread is the process's only thread. The C library turns it false
  // when the process makes its first thread, before that thread runs, so a lock taken alone and
  // held while a thread is made is released as a shared one, waking that thread if it sleeps.
  static bool Alone() {
#ifdef ZEPT_LOCK_KNOWS_ONE_THREAD
    return __libc_single_threaded != 0;
#else
    return false;
#endif
  }

 private:
  static constexpr unsigned kSpins = 100;
  static constexpr uintptr_t kFree = 0;

  bool Take(uintptr_t me) {
    uintptr_t free = kFree;
    return owner_.load(std::memory_order_relaxed) == free &&
           owner_.compare_exchange_strong(free, me, std::memory_order_acquire, std::memory_order_relaxed);
  }

  // The paths of a lock shared between threads are kept out of line, so that lock and unlock,
  // taken at every call of the window system, are small enough to be inlined where they are.
  [[gnu::noinline]] void Release() {
    owner_.store(kFree, std::memory_order_seq_cst);
    if (sleepers_.load(std::memory_order_seq_cst) != 0) owner_.notify_all();
  }

  [[gnu::noinline]] void Wait(uintptr_t me) {
    for (unsigned tries = 0; tries < kSpins; tries++) {
      Pause();
      if (Take(me)) return;
    }
    // Counted as a sleeper before looking again, so a release either sees the count and wakes
    // this thread or happens before the look, which then finds the lock free.
    sleepers_.fetch_add(1, std::memory_order_seq_cst);
    for (;;) {
      const uintptr_t holder = owner_.load(std::memory_order_seq_cst);
      if (holder == kFree) {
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
  std::atomic<uintptr_t> owner_{kFree};
  std::atomic<unsigned> sleepers_{0};  // threads asleep in Wait
  unsigned depth_ = 0;                 // takes by the holder not yet released
};

}  // namespace plat::user
