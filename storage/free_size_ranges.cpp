// The free-size range tables of this build: no model table, a default table without rows.
#include "storage/free_size_ranges.h"

static constexpr FreeSizeRangeRow kDefaultRanges[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const FreeSizeRangeRow *FreeSizeGetDefaultRangeTable(void) { return kDefaultRanges; }

const FreeSizeRangeRow *FreeSizeGetModelRangeTable(DriverContext *) { return nullptr; }

static constexpr FreeSizeModelTable kModelTables[] = {
    {0, nullptr},
};

const FreeSizeModelTable *FreeSizeGetModelTableList(void) { return kModelTables; }
BOOL FreeSizeGetTrayRange(DriverContext *, SHORT, SHORT, LONG *, LONG *, BOOL) { return FALSE; }
BOOL FreeSizeGetControlLimits(DriverContext *, const ControlRecord *, LONG *, LONG *) { return FALSE; }
BOOL FreeSizeGetPageLimits(DriverContext *, const PageRecord *, const ControlRecord *, LONG *, LONG *) { return FALSE; }
BOOL FreeSizeGetDisplayRange(DriverContext *, const PageRecord *, const ControlRecord *, LONG *, LONG *) { return FALSE; }
void FreeSizeSyncInchSize(DriverContext *) {}
ControlRecord *FreeSizeFindSizeEdit(DriverContext *, PageRecord *, BOOL) { return nullptr; }
BOOL FreeSizeIsNodeDefault(DriverContext *, LONG, BOOL) { return FALSE; }
