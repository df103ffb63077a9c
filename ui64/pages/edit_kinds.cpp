// Edit kinds.
// Placeholder: the owner replaces this file.
#include "ui64/pages/edit_kinds.h"

INT CtlEditInit(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlEditRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlEditCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlNumEditInit(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlNumEditRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlNumEditCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlNumEditMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
LONG NumParseDisplayText(LPCWSTR, LONG, DriverContext *) { return 0; }
