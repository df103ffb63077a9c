// The printer-level settings of a printer: the device sheet function and the older entry point
// that runs it through the common UI.
#pragma once
#include <windows.h>
#include <winddiui.h>

// The device sheet function for every reason; -1 on failure.
LONG DevPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam);
// The device sheet through the common UI: TRUE when it ended with a positive result.
BOOL DevPrinterProperties(HWND window, HANDLE printer);
