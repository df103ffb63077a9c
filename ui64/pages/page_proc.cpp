// Placeholder until the page procedure is built.
#include "ui64/pages/page_proc.h"

INT_PTR CALLBACK PageDlgEntry(HWND, UINT, WPARAM, LPARAM) { return 0; }
INT_PTR CALLBACK PageDlgProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
void PageFitControls(DriverContext *, HWND) {}
ControlRecord *PageHitTestControl(PageRecord *, LONG, LONG) { return nullptr; }
