// The values of an item the printer can take at this moment, and the resolution pairs of the
// device-capability lists, as the common settings block and the sort test ask for them. The
// full forms arrive with the available-values search and the capability lists;
// available_values_absent.cpp answers as for a printer that offers none.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// 0 when the values were copied (count set) or none is available (count 0); 1 when more values
// are available than `capacity` or no array was given (count set, nothing copied); -1 without
// working memory (count 0).
LONG ItemListAvailableValues(DriverContext *context, WORD itemId, LONG capacity, LONG *values, LONG *count);
// {x dpi, y dpi} pairs of the printer's resolutions into `buffer` (null: count only); the
// number of pairs, or -1 when there is nothing to report.
LONG CapsListResolutions(DriverContext *context, LONG *buffer);
