// The colour set of the interface library (feature set 3): the profile list, its add and modify
// dialogs and file dialog; the colour adjustment parts are in color_adjust_page.h.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

INT ColorOnCommand(DriverContext *context, WORD code, void *work);
INT ColorOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam, void *work);
// The pages the colour set takes messages of: the profile pages and ColorAdjustTakesPage.
BOOL ColorTakesPage(WORD pageId, UINT message);
INT ColorOnNotify(DriverContext *context, DWORD code, void *record, void *work);
// Pages 4010-4012: non-zero when handled.
INT ColorProfilePageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam);
// The hook of the profile file dialog: checks the chosen file's header on OK.
UINT_PTR CALLBACK ColorProfileFileDlgHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
