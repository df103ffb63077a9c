// The interface library's ten feature handler sets, in dispatch order.
#pragma once
#include <windows.h>

#include "core/items/feature_dispatch.h"

// The rows FeatureHandlersCreate copies into each context of this library.
extern const FeatureHandlerSet gUiFeatureSets[FEATURE_SET_COUNT];
// The same table; `count` receives 10.
const FeatureHandlerSet *UiGetFeatureSets(LONG *count);
// The messages for a control that the sets above take: the pages' own messages, keyboard and
// mouse input, commands and notifications, painting and drawing, focus, scrolling, help and a
// few more. Every other message (list items deleted, colour requests, window moves and sizes,
// the windows' destruction) each set answers with 0 for a control and does nothing.
BOOL UiControlMessageTaken(UINT message);
