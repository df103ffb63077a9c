// The two context caches of the library.
#include "core/context_cache.h"

static CtxCacheEntry gCtxCaches[CTX_CACHE_COUNT][CTX_CACHE_SLOTS];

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
