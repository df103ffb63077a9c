// The free-size range tables: per tray and orientation, the bounds a user paper size may take,
// for a millimetre and for an inch display. A table ends with a row whose tray is 0. This build
// has no model tables and an empty default table.
#pragma once
#include <windows.h>

struct DriverContext;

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
