// The free-size range tables: per tray and orientation, the bounds a user paper size may take,
// for a millimetre and for an inch display. A table ends with a row whose tray is 0. This build
// has no model tables and an empty default table.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

typedef struct FreeSizeRangeRow {
  SHORT osKind;       // 1 Windows 9x, 2 Windows NT family, 3 either
  SHORT tray;         // stored value of the tray item; 0 ends the table
  SHORT orientation;  // stored value of the orientation item
  LONG lengthMaxMm, lengthMinMm, widthMaxMm, widthMinMm;          // 1/1200 inch
  LONG lengthMaxInch, lengthMinInch, widthMaxInch, widthMinInch;  // 1/1200 inch
} FreeSizeRangeRow;

// The default table, used when the model has none.
const FreeSizeRangeRow *FreeSizeGetDefaultRangeTable(void);
// The range table of the context's model; null when it has none (always, in this build).
const FreeSizeRangeRow *FreeSizeGetModelRangeTable(DriverContext *context);

// A model's range table and the drivers it serves (bit n: the n-th driver name).
typedef struct FreeSizeModelTable {
  DWORD modelMask;
  const FreeSizeRangeRow *table;
} FreeSizeModelTable;
// The model tables of this build, ending with a null table.
const FreeSizeModelTable *FreeSizeGetModelTableList(void);
// The bounds of a free size's length (or width) for the tray and orientation, in 1/1200 inch;
// FALSE when no row covers them.
BOOL FreeSizeGetTrayRange(DriverContext *context, SHORT tray, SHORT orientation, LONG *upper, LONG *lower,
                          BOOL length);
// The bounds of a custom-paper size control in display units; FALSE when the control is none of
// them or no range applies.
BOOL FreeSizeGetControlLimits(DriverContext *context, const ControlRecord *control, LONG *upper, LONG *lower);
BOOL FreeSizeGetPageLimits(DriverContext *context, const PageRecord *page, const ControlRecord *control, LONG *upper,
                           LONG *lower);
BOOL FreeSizeGetDisplayRange(DriverContext *context, const PageRecord *page, const ControlRecord *control,
                             LONG *lower, LONG *upper);
// Items 594 and 595 (the inch sizes) from the devmode's sizes.
void FreeSizeSyncInchSize(DriverContext *context);
// The page's length (or width) edit in the current unit, or null.
ControlRecord *FreeSizeFindSizeEdit(DriverContext *context, PageRecord *page, BOOL length);
// Whether the value is the model's default length (or width).
BOOL FreeSizeIsNodeDefault(DriverContext *context, LONG value, BOOL length);
