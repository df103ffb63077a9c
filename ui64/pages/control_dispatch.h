// The control kinds' handler table and the dispatch of page and control messages to the
// built-in page hook, the feature handler sets and the kinds.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The 34 kinds in table order.
extern const ControlTypeTable gControlTypeTable;

// The row of `kind`, or null.
const ControlTypeEntry *ControlTypeFind(SHORT kind);
// Makes ControlTypeFind search `table` instead of gControlTypeTable (null: gControlTypeTable
// again) and answers the table it searched before; lets tests give kinds handlers.
const ControlTypeTable *ControlTypeUseTable(const ControlTypeTable *table);
// Feature offer of WM_INITDIALOG, subclassing once, then the kind's init; its result or 0.
INT CtlAttach(DriverContext *context, PageRecord *page, ControlRecord *control);
// Feature offer of WM_PAINT, then the kind's refresh.
void CtlRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlDispatchCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                       LPARAM lParam);
INT CtlDispatchMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                       WPARAM wParam, LPARAM lParam);
// The page side of WM_COMMAND for one control; posts WM_PAINT to the page when handled.
INT PageDispatchCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                        LPARAM lParam);
// The page side of another message for one control.
INT PageDispatchControlMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                               WPARAM wParam, LPARAM lParam);
// Activate handler of the picture kinds 2 and 3: the next selectable option; 1 when stored.
INT CtlActivateNextOption(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                          WPARAM wParam, LPARAM lParam);
