// Critical sections made on first use.
#include "core/system/lazy_lock.h"

// Makes a critical section on the first enter, through a one-time initialisation that lets threads
// arriving together wait for one maker, and deletes it on release only when it was made.
static BOOL CALLBACK LazyLockMake(PINIT_ONCE, PVOID parameter, PVOID *) {
  LazyLock *lock = (LazyLock *)parameter;
  InitializeCriticalSection(&lock->section);
  lock->made = TRUE;
  return TRUE;
}

void LazyLockEnter(LazyLock *lock) {
  InitOnceExecuteOnce(&lock->once, LazyLockMake, lock, nullptr);
  EnterCriticalSection(&lock->section);
}

void LazyLockLeave(LazyLock *lock) { LeaveCriticalSection(&lock->section); }

void LazyLockRelease(LazyLock *lock) {
  if (!lock->made) return;
  DeleteCriticalSection(&lock->section);
  lock->made = FALSE;
  // Resetting the once record lets the next enter run LazyLockMake again; otherwise it would use
  // the deleted section.
  lock->once = INIT_ONCE_STATIC_INIT;
}
