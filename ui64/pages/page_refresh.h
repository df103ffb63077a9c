// Showing an open page again after the settings changed: visibility and enabling by the model's
// constraints, rebuilt lists, repainted pictures, the preset drop, and the lock and information
// icons beside lockable controls.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Shows the page's managed controls again after the settings changed; `full` 1 refreshes every
// control (activation), 0 what changed. Nothing for a null page, while the page initialises or
// from inside another refresh.
void PageRefresh(DriverContext *context, PageRecord *page, INT full);
// The window procedure of the lock and information icons placed beside controls.
LRESULT CALLBACK LockIconWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
