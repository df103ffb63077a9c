// The custom-paper set's notifications, answered in every library: the size edits and spins
// in inch mode and the conversions between the inch items and the devmode's sizes.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// 38-47, 51, 55.
INT FreeSizeOnNotify(DriverContext *context, DWORD code, void *record, void *work);
// The same without 47, for the graphics library.
INT FreeSizeRenderOnNotify(DriverContext *context, DWORD code, void *record, void *work);
