// Process start and stop of each library, and the per-library variant table that the
// deliverable's skeleton passes in.
#pragma once
#include <windows.h>

#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/feature_dispatch.h"
#include "rules/rule_exec.h"

// What differs between the three libraries.
typedef struct LibraryVariants {
  BOOL recordsModule;         // the library keeps its module handle
  const CtxVariant *context;  // its variant of the context routines
  const DevmodeVariant *devmode;  // its variant of the devmode building
  const RuleUiServices *ruleUi;  // what its property-page engine lends the rules; null none
  const FeatureHandlerSet *featureSets;  // its ten feature handler sets; null: the core's
  // The messages for a control that its sets take (FeatureSetControlMessageFilter); null: all.
  FeatureControlMessageFilter featureControlMessages = nullptr;
} LibraryVariants;

// Process attach: takes the slots of the per-thread values, records the module handle (when
// the library keeps it), selects the library's variants, empties both context caches and
// creates the critical sections (a repeated attach sets up only what is missing). TRUE; FALSE
// when the process has no thread-local storage slot left.
BOOL LibProcessAttach(HINSTANCE module, const LibraryVariants *variants);
// Process detach: frees the compiled models, every cached context, the critical sections, the
// named mutex handle and the per-thread values' slots. Nothing when the library is not attached.
void LibProcessDetach(void);
// The library's module handle, or null when it does not keep one.
HINSTANCE LibGetModuleHandle(void);
// The standard entry point's work for the process notifications; other reasons do nothing.
BOOL LibDllMain(HINSTANCE module, DWORD reason, const LibraryVariants *variants);

// The variant table of the library being built; each deliverable defines its own.
extern const LibraryVariants gLibraryVariants;
