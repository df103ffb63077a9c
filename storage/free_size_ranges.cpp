// The free-size range tables of this build: no model table, a default table without rows.
#include "storage/free_size_ranges.h"

static constexpr FreeSizeRangeRow kDefaultRanges[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const FreeSizeRangeRow *FreeSizeGetDefaultRangeTable(void) { return kDefaultRanges; }

const FreeSizeRangeRow *FreeSizeGetModelRangeTable(DriverContext *) { return nullptr; }
