// A process-wide critical section made on first use and deleted at process detach, and a scope
// that holds it. A loadable library's statics are plain data made before any constructor runs,
// so its locks are kept this way rather than as objects with constructors.
#pragma once
#include <windows.h>

typedef struct LazyLock {
  CRITICAL_SECTION section;
  INIT_ONCE once;
  BOOL made;
} LazyLock;

#define LAZY_LOCK_INIT {{}, INIT_ONCE_STATIC_INIT, FALSE}

void LazyLockEnter(LazyLock *lock);
void LazyLockLeave(LazyLock *lock);
// Deletes the section when it was made; a later enter makes it again.
void LazyLockRelease(LazyLock *lock);

// Holds a lazy lock for a scope.
class LazyLockScope {
 public:
  explicit LazyLockScope(LazyLock &lock) : lock_(lock) { LazyLockEnter(&lock_); }
  ~LazyLockScope() { LazyLockLeave(&lock_); }
  LazyLockScope(const LazyLockScope &) = delete;
  LazyLockScope &operator=(const LazyLockScope &) = delete;

 private:
  LazyLock &lock_;
};
