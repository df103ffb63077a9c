// The two context caches of the library.
#include "core/context/context_cache.h"

#include <wchar16.h>

#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "core/system/sync.h"

namespace {

constexpr WORD kItemJobBinder = 704;    // zdmJobBinder: bit 0 keeps a context out of the caches
constexpr DWORD kRequestFlagsMask = 0xffff;
// The authentication password, the network key and their second entries: a parked context
// keeps none of them.
constexpr WORD kSecretItemFirst = 1113;  // wdmAuthenticationPassword
constexpr WORD kSecretItemLast = 1116;   // wdmChkAuthenticationNetworkKey

CtxCacheEntry gCtxCaches[CTX_CACHE_COUNT][CTX_CACHE_SLOTS];

// The cache of a usage word.
DWORD CtxCacheOfUsage(DWORD usage) { return usage == CTX_USAGE_CAPABILITIES ? CTX_CACHE_CAPABILITIES : CTX_CACHE_GENERAL; }

BOOL CtxCacheMatches(const DriverContext *cached, HANDLE printer, DWORD flags, DWORD usage, DWORD documentMode,
                     LPCWSTR printerName, const CtxCaller *caller) {
  const WorkArea *work = cached->workArea;
  if (!(flags & CTX_CACHE_ANY_HANDLE) && cached->printer != printer) return FALSE;
  if ((flags & kRequestFlagsMask) != 0 && !(flags & CTX_CACHE_ANY_FLAGS)) return FALSE;
  if (work->usage != usage) return FALSE;
  if (WcsCmp(work->printerName, printerName) != 0) return FALSE;
  if (usage == CTX_USAGE_DOCUMENT && documentMode == CTX_DOCUMENT_MODE_COMPARED &&
      work->documentMode != CTX_DOCUMENT_MODE_COMPARED)
    return FALSE;
  return CtxCallerEquals(CtxGetOwner(cached), caller);
}

// Zeroes the secret items of a context about to wait in a cache for its next user.
void CtxCacheWipeSecrets(DriverContext *context) {
  for (WORD id = kSecretItemFirst; id <= kSecretItemLast; id++) ItemWipeById(context, id);
}

}  // namespace

void CtxCacheInit(void) {
  for (DWORD cache = 0; cache < CTX_CACHE_COUNT; cache++) {
    for (DWORD slot = 0; slot < CTX_CACHE_SLOTS; slot++) {
      gCtxCaches[cache][slot].context = NULL;
      gCtxCaches[cache][slot].stamp = 0;
    }
  }
}

CtxCacheEntry *CtxCacheGetSlots(DWORD cache) {
  if (cache < 1 || cache > CTX_CACHE_COUNT) return NULL;
  return gCtxCaches[cache - 1];
}

DriverContext *CtxCacheFindMatch(CtxCacheEntry *slots, HANDLE printer, DWORD flags, DWORD usage, DWORD documentMode,
                                 LPCWSTR printerName, const CtxCaller *caller) {
  if (!slots || !printerName) return NULL;
  for (DWORD slot = 0; slot < CTX_CACHE_SLOTS; slot++) {
    DriverContext *cached = slots[slot].context;
    if (!cached || !CtxCacheMatches(cached, printer, flags, usage, documentMode, printerName, caller)) continue;
    slots[slot].context = NULL;
    slots[slot].stamp = 0;
    return cached;
  }
  return NULL;
}

DWORD CtxCacheTakeStale(CtxCacheEntry *slots, BOOL all, DWORD now, DriverContext **out) {
  DWORD taken = 0;
  if (!slots || !out) return 0;
  for (DWORD slot = 0; slot < CTX_CACHE_SLOTS; slot++) {
    if (!slots[slot].context) continue;
    // The age is taken modulo 2^32, so the tick counter's wrap does not make a context young.
    if (!all && now - slots[slot].stamp <= CTX_CACHE_LIFE_MS) continue;
    out[taken++] = slots[slot].context;
    slots[slot].context = NULL;
    slots[slot].stamp = 0;
  }
  return taken;
}

DriverContext *CtxCacheInsert(CtxCacheEntry *slots, DriverContext *context, DWORD now) {
  if (!slots) return context;
  DWORD target = 0;
  BOOL empty = FALSE;
  for (DWORD slot = 0; slot < CTX_CACHE_SLOTS && !empty; slot++) {
    if (!slots[slot].context) {
      target = slot;
      empty = TRUE;
    } else if (now - slots[slot].stamp > now - slots[target].stamp) {
      target = slot;
    }
  }
  DriverContext *evicted = empty ? NULL : slots[target].context;
  slots[target].context = context;
  slots[target].stamp = now;
  return evicted;
}

DriverContext *CtxCacheTake(HANDLE printer, DWORD flags, DWORD usage, DWORD documentMode, const PRINTER_INFO_2W *info,
                            const CtxCaller *caller) {
  CtxFlushCache(FALSE);
  LPWSTR fetched = NULL;
  LPCWSTR name = info && info->pPrinterName ? info->pPrinterName : (fetched = PrnGetPrinterNameAlloc(printer));
  if (!name) return NULL;
  DWORD cache = CtxCacheOfUsage(usage);
  SyncEnter(cache);
  DriverContext *context = CtxCacheFindMatch(CtxCacheGetSlots(cache), printer, flags, usage, documentMode, name, caller);
  SyncLeave(cache);
  MemFree(fetched);
  return context;
}

DriverContext *CtxCachePut(DriverContext *context, DWORD releaseKind) {
  if (!context) return NULL;
  if (releaseKind != CTX_RELEASE_CACHE && releaseKind != CTX_RELEASE_CAPABILITIES) return context;
  if (ItemGetValueById(context, kItemJobBinder, NULL) & 1) return context;
  DWORD cache = releaseKind == CTX_RELEASE_CAPABILITIES ? CTX_CACHE_CAPABILITIES : CTX_CACHE_GENERAL;
  CtxCacheWipeSecrets(context);
  SyncEnter(cache);
  DriverContext *evicted = CtxCacheInsert(CtxCacheGetSlots(cache), context, GetTickCount());
  SyncLeave(cache);
  return evicted;
}

void CtxFlushCache(BOOL all) {
  DriverContext *doomed[CTX_CACHE_COUNT * CTX_CACHE_SLOTS];
  DWORD count = 0;
  for (DWORD cache = 1; cache <= CTX_CACHE_COUNT; cache++) {
    SyncEnter(cache);
    // Read inside the section: a stamp written by another thread is never later than it.
    DWORD now = GetTickCount();
    count += CtxCacheTakeStale(CtxCacheGetSlots(cache), all, now, doomed + count);
    SyncLeave(cache);
  }
  for (DWORD i = 0; i < count; i++) CtxDestroy(doomed[i], CTX_RELEASE_FREE, TRUE);
}
