// The print-method set's parts that every library shares: the computed rule-hook items, the
// separation-sheet cycle command, the notifications that need no window and the remembered
// colour-matching values of nested setting pages.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Items 1404-1419; 1404 is 1 while dmCopies is below zdmSeparationSheetCycle.
LONG PrintTypeEvalComputed(DriverContext *context, WORD id);
// Copies dmCopies into zdmSeparationSheetCycle when it is above 0 (command 901).
void PrintTypeSetSeparationCycle(DriverContext *context);
// Notifications 34 and 35 for a nested setting page (page flag 0x20).
void ColorMatchingRestoreValues(DriverContext *context, PageRecord *page);
void ColorMatchingForgetValues(DriverContext *context, PageRecord *page);
// The settings library's handlers (command 901; notifications 17, 21, 32, 34, 35, 54, 66, 67)
// and the graphics library's notify handler (the same without 17 and 21).
INT PrintTypeApiOnCommand(DriverContext *context, WORD code, void *work);
INT PrintTypeApiOnNotify(DriverContext *context, DWORD code, void *record, void *work);
INT PrintTypeRenderOnNotify(DriverContext *context, DWORD code, void *record, void *work);
