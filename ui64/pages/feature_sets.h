// The interface library's ten feature handler sets, in dispatch order.
#pragma once
#include <windows.h>

#include "core/items/feature_dispatch.h"

// The rows FeatureHandlersCreate copies into each context of this library.
extern const FeatureHandlerSet gUiFeatureSets[FEATURE_SET_COUNT];
// The same table; `count` receives 10.
const FeatureHandlerSet *UiGetFeatureSets(LONG *count);
