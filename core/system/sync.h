// The library's locks: the two critical sections that guard the context caches, and the
// global named mutex that serialises work on shared files, printer data and the compiled-model
// cache across threads, processes and sessions.
#pragma once
#include <windows.h>

struct DriverContext;

// Name of the named mutex, shared by every session of the machine.
static constexpr WCHAR SYNC_MUTEX_NAME[] = W("Mrwnwm\\PfmuXrijdJtt");
// Spin count of the critical sections.
constexpr DWORD SYNC_SPIN_COUNT = 4000;

// Process attach (and DrvEnableDriver again): creates the two critical sections and forgets any
// mutex handle; the first call since the last SyncDone also runs `onFirstInit` (the library's
// start passes the emptying of its context caches) under the set-up lock. A repeated call
// makes only what is missing: existing sections, cached contexts and an open mutex handle stay. Safe when threads call it
// together.
void SyncInit(void (*onFirstInit)(void));
// Process detach, after the caches were flushed: deletes the sections that were created and
// closes the mutex handle. No other thread may use the library's locks meanwhile.
void SyncDone(void);
// Enters or leaves critical section 1 or 2; SyncEnter creates a missing section first (nothing
// is entered when that fails), SyncLeave ignores a missing one. Other numbers do nothing.
void SyncEnter(DWORD section);
void SyncLeave(DWORD section);

// Creates or opens the named mutex, not owned, with a descriptor that lets everyone wait on it
// and release it; keeps the one handle of the library. The handle, or null with the last error.
HANDLE SyncMutexCreate(void);
// Takes the named mutex without time-out, unless the context does not take it (its mutex flag
// is 0, creation flag 0x100). An abandoned mutex counts as taken. Recursive for the thread.
// When the mutex cannot be made or waited on, the library's in-process lock is taken instead,
// so the work is still serialised between the process's threads: the answer is then FALSE with
// the reason in the last error. TRUE otherwise.
BOOL SyncMutexAcquire(struct DriverContext *context);
// Undoes the matching SyncMutexAcquire made with the same context argument on the same thread:
// without a context or with a mutex flag of 1.
void SyncMutexRelease(struct DriverContext *context);
// The library's handle of the named mutex, or null when none is open.
HANDLE SyncMutexGetHandle(void);

// Holds the named mutex for its lifetime, whatever a context's mutex flag says (the calls above
// without a context). Every writer of a settings file holds it around its read, change and
// write, so that a writer in another thread or process never slips in between and no key is
// lost.
class SyncMutexHold {
 public:
  SyncMutexHold() { SyncMutexAcquire(nullptr); }
  ~SyncMutexHold() { SyncMutexRelease(nullptr); }
  SyncMutexHold(const SyncMutexHold &) = delete;
  SyncMutexHold &operator=(const SyncMutexHold &) = delete;
};

// The mutex's descriptor: a DACL with one entry granting Everyone SYNCHRONIZE and
// MUTEX_MODIFY_STATE, owner and group left to the creator.
typedef struct SyncMutexSecurity {
  SECURITY_DESCRIPTOR descriptor;
  PSID everyone;
  PACL acl;
} SyncMutexSecurity;
// Builds it; FALSE (with everything freed) on failure. Freed with SyncMutexFreeSecurity.
BOOL SyncMutexBuildSecurity(SyncMutexSecurity *security);
void SyncMutexFreeSecurity(SyncMutexSecurity *security);
