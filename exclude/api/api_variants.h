// The feature handler sets of the service library and the handlers they share.
#pragma once
#include <windows.h>

#include "core/items/feature_dispatch.h"

// The chapter set's notifications in this library: the printer-level alias mode lets only the
// chapter work items through, and the deferred load reads the chapter settings once into the
// handle's chapter list.
INT ApiChapterOnNotify(DriverContext *context, DWORD code, void *record, void *work);

// The ten sets; `count` receives 10.
const FeatureHandlerSet *ApiGetFeatureSets(LONG *count);
// Gives a context of the settings API the library's sets in place of the core's.
DWORD ApiInstallFeatureSets(DriverContext *context);
