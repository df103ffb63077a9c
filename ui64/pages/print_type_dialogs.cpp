// The print-method, password, advanced and authentication dialogs.
#include "ui64/pages/print_type_page.h"

// ---- to be built ----
INT PrintTypeDialogOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
