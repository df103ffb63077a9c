// Process start and stop of each library.
#include "core/context/library_start.h"

#include "core/context/context_cache.h"
#include "core/model/model_cache.h"
#include "core/system/data_dirs.h"
#include "core/system/sync.h"
#include "core/system/thread_values.h"

namespace {

HINSTANCE gLibModule = nullptr;
BOOL gLibAttached = FALSE;

}  // namespace

BOOL LibProcessAttach(HINSTANCE module, const LibraryVariants *variants) {
  if (!ThreadValuesAttach()) return FALSE;
  if (variants && variants->recordsModule && module) gLibModule = module;
  if (variants) {
    CtxSetVariant(variants->context);
    DevmodeSetVariant(variants->devmode);
    RuleSetUiServices(variants->ruleUi);
    FeatureSetVariant(variants->featureSets);
    FeatureSetControlMessageFilter(variants->featureSets, variants->featureControlMessages);
  }
  SyncInit(CtxCacheInit);
  gLibAttached = TRUE;
  return TRUE;
}

// The loader runs detach with no other thread in the library. The cached contexts go first,
// while the models they point at still exist (freeing a context notifies the feature handlers,
// which may look at its model), then the models, then the locks.
void LibProcessDetach(void) {
  if (!gLibAttached) return;
  CtxFlushCache(TRUE);
  ModelCacheDone();
  PathForgetUserProfiles();
  SyncDone();
  ThreadValuesDetach();
  gLibModule = nullptr;
  gLibAttached = FALSE;
}

HINSTANCE LibGetModuleHandle(void) { return gLibModule; }

BOOL LibDllMain(HINSTANCE module, DWORD reason, const LibraryVariants *variants) {
  if (reason == DLL_PROCESS_ATTACH) return LibProcessAttach(module, variants);
  if (reason == DLL_PROCESS_DETACH) LibProcessDetach();
  return TRUE;
}
