// Administrator locks in the interface library (interim: nothing is handled yet).
#include "ui64/pages/admin_lock_page.h"

INT AdminLockOnCommand(DriverContext *, WORD, void *) { return 0; }
INT AdminLockOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
INT AdminLockOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
