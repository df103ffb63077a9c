// A test library holding its own copy of the driver core: entry points that take and release
// the named mutex the way the driver's routines do, without a context.
#include <windows.h>

#include "core/system/sync.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT BOOL TestSyncAcquire(void) { return SyncMutexAcquire(NULL); }
EXPORT void TestSyncRelease(void) { SyncMutexRelease(NULL); }
// This library's own handle of the mutex (null before the first acquisition).
EXPORT HANDLE TestSyncHandle(void) { return SyncMutexGetHandle(); }
EXPORT void TestSyncDone(void) { SyncDone(); }
