// The feature handler sets of the service library and the handlers they share.
#pragma once
#include <windows.h>

#include "core/items/feature_dispatch.h"

// The ten sets; `count` receives 10.
const FeatureHandlerSet *ApiGetFeatureSets(LONG *count);
// Gives a context of the settings API the library's sets in place of the core's.
DWORD ApiInstallFeatureSets(DriverContext *context);
