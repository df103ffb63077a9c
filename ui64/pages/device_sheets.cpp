// Placeholder until the device sheet is built.
#include "ui64/pages/device_sheets.h"

LONG DevPropertySheets(PPROPSHEETUI_INFO, LPARAM) { return -1; }
BOOL DevPrinterProperties(HWND, HANDLE) { return FALSE; }
