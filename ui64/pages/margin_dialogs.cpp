// The margin and copy-protect dialogs.
#include "ui64/pages/margin_dialogs.h"

INT MarginDialogOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT CopyProtectDialogOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
void MarginDialogCompact(DriverContext *, PageRecord *) {}
BOOL RectScreenToClient(HWND, RECT *) { return FALSE; }
