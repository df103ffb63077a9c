// The margin dialog (page 1024) and the copy-protect dialog (page 4017).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

INT MarginDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam);
INT CopyProtectDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam);
// Page 1024's compact layout, unless the build leaves it full.
void MarginDialogCompact(DriverContext *context, PageRecord *page);
// Converts both corners of a screen rectangle to the window's client coordinates.
BOOL RectScreenToClient(HWND window, RECT *rect);
