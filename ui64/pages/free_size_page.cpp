// The custom-paper pages of the interface library.
#include "ui64/pages/free_size_page.h"

INT FreeSizeOnCommand(DriverContext *, WORD, void *) { return 0; }
INT FreeSizeOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
INT FreeSizeListDialogOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT FreeSizeInputDialogOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
void FreeSizeUnitSwitch(DriverContext *) {}
