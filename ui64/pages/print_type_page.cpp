// The print-method set's handlers in the interface library.
#include "ui64/pages/print_type_page.h"

// ---- to be built ----
INT PrintTypeOnCommand(DriverContext *, WORD, void *) { return 0; }
INT PrintTypeOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                       LPARAM lParam, void *) {
  return PrintTypeOnPageMessage(context, page, control, message, wParam, lParam);
}
INT PrintTypeOnPageMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                           WPARAM wParam, LPARAM lParam) {
  return PrintTypeDialogOnMessage(context, page, control, message, wParam, lParam);
}
INT PrintTypeOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
