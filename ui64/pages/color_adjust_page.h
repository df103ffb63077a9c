// The colour adjustment of the interface library: the rebinding of the adjustment controls to
// the chosen object, the user quality list, the density dialog and the sample picture.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// One control's items per object: all, text, line art, image.
typedef struct ColorRebindRow {
  WORD page, control, all, text, line, image;
} ColorRebindRow;

// The rebinding rows, ending with a row of zeros.
const ColorRebindRow *ColorGetRebindTable(void);
// Binds the adjustment controls to the column's items: 0 all, 1 text, 2 line art, 3 image.
void ColorRebind(DriverContext *context, DWORD column);
// 100-110, 308, 310, 311, 325; 0 for the others.
INT ColorAdjustOnCommand(DriverContext *context, WORD code);
// 0x8007 and pages 1021, 4024, 1006: non-zero when handled.
INT ColorAdjustOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam);
// The pages ColorAdjustOnMessage acts on.
BOOL ColorAdjustTakesPage(WORD pageId);
// 56 and 58.
INT ColorAdjustOnNotify(DriverContext *context, DWORD code, void *record);
