// The administrator locks in the interface library (feature set 9): the lock commands of the
// model's actions, the limitation dialog (page 4031) and its status dialog (page 4032), and the
// lock marks written when the locks are applied.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

INT AdminLockOnCommand(DriverContext *context, WORD code, void *work);
INT AdminLockOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                       LPARAM lParam, void *work);
INT AdminLockOnNotify(DriverContext *context, DWORD code, void *record, void *work);
