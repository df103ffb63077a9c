// The two context caches of the library: two slots each, process-wide. Cache 1 holds
// device-capability contexts and is guarded by critical section 1, cache 2 holds all others and
// is guarded by critical section 2 (see core/sync.h).
#pragma once
#include <windows.h>

struct DriverContext;

constexpr DWORD CTX_CACHE_COUNT = 2;
constexpr DWORD CTX_CACHE_SLOTS = 2;

// One slot: a released context and the tick count of its release.
typedef struct CtxCacheEntry {
  struct DriverContext *context;  // null when the slot is empty
  DWORD stamp;
} CtxCacheEntry;

// Empties both caches without freeing anything (process attach: they hold nothing yet).
void CtxCacheInit(void);
// The CTX_CACHE_SLOTS slots of cache 1 or 2, or null for any other number. The caller holds
// that cache's critical section.
CtxCacheEntry *CtxCacheGetSlots(DWORD cache);
