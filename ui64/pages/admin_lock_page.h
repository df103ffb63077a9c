// The administrator locks in the interface library (feature set 9): the lock commands of the
// model's actions, the limitation dialog (page 4031) and its status dialog (page 4032), and the
// lock marks written when the locks are applied.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

INT AdminLockOnCommand(DriverContext *context, WORD code, void *work);
INT AdminLockOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                       LPARAM lParam, void *work);
// The pages the admin lock set takes messages of.
BOOL AdminLockTakesPage(WORD pageId, UINT message);
INT AdminLockOnNotify(DriverContext *context, DWORD code, void *record, void *work);

// The limitation dialog's messages: non-zero when handled (for its OK: the dialog stays open).
INT AdminLockPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                           WPARAM wParam, LPARAM lParam);
// The texts of the captured tray, media, N-up kind, print type and colour on the dialog.
void AdminLockShowLockedValues(DriverContext *context, PageRecord *page);
// The N-up kinds the lock covers into control 3150: every kind the model allows when all kinds
// are locked, else the captured one.
void AdminLockShowNupKinds(DriverContext *context, PageRecord *page);
// The name and comment of the current user preset into items 925 and 926; both empty without one.
void AdminLockShowPresetName(DriverContext *context);
// Reloads the printer's own settings into the context, keeping the bidirectional items.
void AdminLockReloadPrinterDevmode(DriverContext *context);

// The locked copies of the user watermarks (sections Stamp<n><lang>Lock of the user settings
// file). Saving and deleting write only for a caller who administers the printer.
void AdminLockSaveStampLocks(DriverContext *context);
void AdminLockDeleteStampLocks(DriverContext *context);
// Loads the locked copy of watermark n and makes it the current watermark.
void AdminLockLoadStampLock(DriverContext *context, LONG n);
