// The font substitution set's notifications, answered in every library.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// 3: the device font list is read-only on document sheets and on page 4004.
INT FontSubOnNotify(DriverContext *context, DWORD code, void *record, void *work);
