// Process start and stop of each library.
#include "core/library_start.h"

#include "core/context_cache.h"
#include "core/model_cache.h"
#include "core/sync.h"

namespace {

HINSTANCE gLibModule = nullptr;
BOOL gLibAttached = FALSE;

}  // namespace

BOOL LibProcessAttach(HINSTANCE module, const LibraryVariants *variants) {
  if (variants && variants->recordsModule && module) gLibModule = module;
  if (variants) CtxSetVariant(variants->context);
  SyncInit();
  gLibAttached = TRUE;
  return TRUE;
}

// The loader runs detach with no other thread in the library, so the order is safe: the
// models go first, then the cached contexts (which only point at them), then the locks.
void LibProcessDetach(void) {
  if (!gLibAttached) return;
  ModelCacheDone();
  CtxFlushCache(TRUE);
  SyncDone();
  gLibModule = nullptr;
  gLibAttached = FALSE;
}

HINSTANCE LibGetModuleHandle(void) { return gLibModule; }

BOOL LibDllMain(HINSTANCE module, DWORD reason, const LibraryVariants *variants) {
  if (reason == DLL_PROCESS_ATTACH) return LibProcessAttach(module, variants);
  if (reason == DLL_PROCESS_DETACH) LibProcessDetach();
  return TRUE;
}
