// The free-size range tables: per tray and orientation, the bounds a user paper size may take,
// for a millimetre and for an inch display. A table ends with a row whose tray is 0. This build
// has no model tables and an empty default table. Also the custom-paper dialogs' limits and the
// inch sizes kept beside the device sizes while the user size is shown in inches.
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

// OS kinds of a row.
constexpr SHORT FREE_SIZE_OS_9X = 1, FREE_SIZE_OS_NT = 2, FREE_SIZE_OS_ANY = 3;

// The default table, used when the model has none.
const FreeSizeRangeRow *FreeSizeGetDefaultRangeTable(void);
// The range table of the context's model: the first model table whose mask has bit i - 1 set
// for the driver name at position i >= 1 of the descriptor's driver names; null for position 0,
// a name not listed or past bit 31, or no such table (always, in this build).
const FreeSizeRangeRow *FreeSizeGetModelRangeTable(DriverContext *context);

// A model's range table and the drivers it serves (bit n: the driver name at position n + 1).
typedef struct FreeSizeModelTable {
  DWORD modelMask;
  const FreeSizeRangeRow *table;
} FreeSizeModelTable;
// The model tables of this build, ending with a null table.
const FreeSizeModelTable *FreeSizeGetModelTableList(void);
// For tests only: replaces the model table list and the default table (null restores the
// build's own).
void FreeSizeSetRangeTablesForTest(const FreeSizeModelTable *list, const FreeSizeRangeRow *defaultTable);

// The table that serves the context: the model's, else the default one.
const FreeSizeRangeRow *FreeSizeGetRangeTable(DriverContext *context);
// The first row at or after `row` of the tray (compared as 16-bit values) whose OS kind is
// either or `osKind`; null at the table's end or for a null row.
const FreeSizeRangeRow *FreeSizeNextTrayRow(const FreeSizeRangeRow *row, SHORT tray, SHORT osKind);

// The bounds of a free size's length (or width) for the tray and orientation, in 1/1200 inch,
// from the columns of the display unit and rounded inward to whole display units; FALSE, with
// the outputs untouched, when no row covers them.
BOOL FreeSizeGetTrayRange(DriverContext *context, SHORT tray, SHORT orientation, LONG *upper, LONG *lower,
                          BOOL length);
// The same bounds for a size control of the dialog that is open (the context's current page);
// FALSE when the control is none of them or no range applies.
BOOL FreeSizeGetControlLimits(DriverContext *context, const ControlRecord *control, LONG *upper, LONG *lower);
// The same with the page given: 1017 takes the edited slot's tray and orientation, 1041 those of
// the paper or the print size.
BOOL FreeSizeGetPageLimits(DriverContext *context, const PageRecord *page, const ControlRecord *control, LONG *upper,
                           LONG *lower);
// A size control's range in display units: the page's limits, else its node's range rounded
// inward; FALSE when neither applies.
BOOL FreeSizeGetDisplayRange(DriverContext *context, const PageRecord *page, const ControlRecord *control,
                             LONG *lower, LONG *upper);
// Items 594 and 595 (the inch sizes) from the device sizes 341 and 340, held within the display
// range of page 1041's visible edits; nothing without the page or its edits.
void FreeSizeSyncInchSize(DriverContext *context);
// The page's first length (or width) edit of 1041's three sets that exists and is not hidden,
// or null.
ControlRecord *FreeSizeFindSizeEdit(DriverContext *context, PageRecord *page, BOOL length);
// Whether the value is the default of the numeric node of page 1041's visible length (or width)
// edit.
BOOL FreeSizeIsNodeDefault(DriverContext *context, LONG value, BOOL length);
