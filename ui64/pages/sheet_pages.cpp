// Placeholder until the sheet pages are built.
#include "ui64/pages/sheet_pages.h"

INT SheetAddPages(DriverContext *, WORD) { return 0; }
LONG SheetRunCommonUi(HWND, PFNPROPSHEETUI, LPARAM, DWORD *) { return -1; }
