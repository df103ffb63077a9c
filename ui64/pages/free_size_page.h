// The custom-paper pages of the interface library (feature set 4): the list of ten sizes, the
// size input dialog and the unit dialog.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// 200-205.
INT FreeSizeOnCommand(DriverContext *context, WORD code, void *work);
// Pages 1017, 1041 and the OK of 1013.
INT FreeSizeOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam, void *work);
// The pages the custom-paper set takes messages of.
BOOL FreeSizeTakesPage(WORD pageId, UINT message);
INT FreeSizeListDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam);
INT FreeSizeInputDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam);
// Page 1013's OK: converts the size items to the new unit.
void FreeSizeUnitSwitch(DriverContext *context);
