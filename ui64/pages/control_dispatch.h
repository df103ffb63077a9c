// The control kinds' handler table and the dispatch of page and control messages to the
// built-in page hook, the feature handler sets and the kinds.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The 34 kinds in table order.
extern const ControlTypeTable gControlTypeTable;

// The row of `kind`, or null.
const ControlTypeEntry *ControlTypeFind(SHORT kind);
// The row of `kind` in gControlTypeTable, or null: ControlTypeFind's answer for that table, in
// one step.
const ControlTypeEntry *ControlTypeFindBuiltIn(SHORT kind);
// Whether a message handler of gControlTypeTable may answer `message` other than 0.
BOOL ControlTypeBuiltInMayTake(UINT message);
// Whether the message handler of `kind` in gControlTypeTable may answer `message` other than 0
// or act on it: FALSE when the kind has none, or its handler answers 0 and does nothing.
BOOL ControlTypeBuiltInKindMayTake(SHORT kind, UINT message);
// Whether a message handler of a kind ControlTypeFind finds may answer `message` other than 0:
// the built-in kinds' handlers answer 0 to every other message and change nothing; any other
// table may take every message.
BOOL CtlKindsMayTakeMessage(UINT message);
// The same for the kind `kind` alone (CtlDispatchMessage for a control of that kind).
BOOL CtlKindMayTakeMessage(SHORT kind, UINT message);
// Test seam: ControlTypeFind searches `table` (null: gControlTypeTable); answers the previous one.
const ControlTypeTable *ControlTypeUseTable(const ControlTypeTable *table);
// Feature offer of WM_INITDIALOG, subclassing once, then the kind's init; its result or 0.
INT CtlAttach(DriverContext *context, PageRecord *page, ControlRecord *control);
// Feature offer of WM_PAINT, then the kind's refresh.
void CtlRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
// The kind's command handler with a WM_COMMAND wParam; 0 without a row or handler.
INT CtlDispatchCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                       LPARAM lParam);
// The kind's message handler (never WM_LBUTTONDOWN on kind 84); 0 without a row or handler.
INT CtlDispatchMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                       WPARAM wParam, LPARAM lParam);
// The page side of WM_COMMAND for one control; posts WM_PAINT to the page when handled.
INT PageDispatchCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                        LPARAM lParam);
// The page side of another message for one control; posts WM_PAINT unless the control paints itself.
INT PageDispatchControlMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                               WPARAM wParam, LPARAM lParam);
// PageDispatchControlMessage with the feature sets' part asked once for a run of offers of one
// message (FeatureSetsMayTakeControlMessage): FALSE passes the sets over, as they answer 0.
INT PageOfferControlMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                            WPARAM wParam, LPARAM lParam, BOOL setsMayTake);
// Activate handler of the picture kinds 2 and 3: the next selectable option; 1 when stored.
INT CtlActivateNextOption(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                          WPARAM wParam, LPARAM lParam);
