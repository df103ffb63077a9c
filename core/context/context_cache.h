// The two context caches of the library: two slots each, process-wide. Cache 1 holds
// device-capability contexts and is guarded by critical section 1, cache 2 holds all others and
// is guarded by critical section 2 (see core/sync.h). A released context stays for at most
// CTX_CACHE_LIFE_MS and is handed only to a request of the same printer name, usage word and
// caller (user and session).
#pragma once
#include <windows.h>
#include <winspool.h>

struct DriverContext;
struct CtxCaller;

constexpr DWORD CTX_CACHE_COUNT = 2;
constexpr DWORD CTX_CACHE_SLOTS = 2;
constexpr DWORD CTX_CACHE_CAPABILITIES = 1;  // cache of usage 0x1000000
constexpr DWORD CTX_CACHE_GENERAL = 2;
// Milliseconds a released context may wait in a cache.
constexpr DWORD CTX_CACHE_LIFE_MS = 500;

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

// A cached context for the request, taken out of its cache, or null. Stale contexts are freed
// first. The printer name is that of `info`, else the printer's.
struct DriverContext *CtxCacheTake(HANDLE printer, DWORD flags, DWORD usage, DWORD documentMode,
                                   const PRINTER_INFO_2W *info, const struct CtxCaller *caller);
// Offers a released context to its cache: the context to free, or null when the cache kept it
// and evicted nothing. Release kinds other than 0 and 4, and a context whose zdmJobBinder has
// bit 0 set, come straight back; otherwise the evicted context, if any.
struct DriverContext *CtxCachePut(struct DriverContext *context, DWORD releaseKind);
// Frees the cached contexts released more than CTX_CACHE_LIFE_MS ago, or all of them.
void CtxFlushCache(BOOL all);

// The parts, on slots of one cache; the caller holds its critical section.
// The first slot's context, in slot order, that matches the request; its slot is emptied.
struct DriverContext *CtxCacheFindMatch(CtxCacheEntry *slots, HANDLE printer, DWORD flags, DWORD usage,
                                        DWORD documentMode, LPCWSTR printerName, const struct CtxCaller *caller);
// Moves into `out` (CTX_CACHE_SLOTS entries) every context when `all`, else every one whose age
// at `now` exceeds CTX_CACHE_LIFE_MS; returns how many.
DWORD CtxCacheTakeStale(CtxCacheEntry *slots, BOOL all, DWORD now, struct DriverContext **out);
// Puts the context into the first empty slot, else into the oldest slot (the first of equal
// ages), stamped `now`; returns the context it replaced, or null.
struct DriverContext *CtxCacheInsert(CtxCacheEntry *slots, struct DriverContext *context, DWORD now);
