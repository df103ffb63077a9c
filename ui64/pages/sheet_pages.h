// The bridge between the library's sheets and the common property-sheet UI: the pages of a
// sheet, and the common UI run for the entry points that show a sheet themselves.
#pragma once
#include <windows.h>
#include <compstui.h>

#include "core/catalogue/context_template.h"

// Creates the pages of `pageFlag` (PAGE_DOCUMENT or PAGE_DEVICE) that the model does not
// exclude and hands them to the common UI; the number it accepted. 0 without a context, work
// area, stored sheet function or sheet handle.
INT SheetAddPages(DriverContext *context, WORD pageFlag);
// Runs the common UI of the system folder with the sheet `function` and `lParam`; its answer,
// or -1 (result untouched) when it cannot be loaded.
LONG SheetRunCommonUi(HWND owner, PFNPROPSHEETUI function, LPARAM lParam, DWORD *result);
