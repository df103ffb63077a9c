// The handlers of the status identifiers, one table per group of identifiers, and the look-up
// that binds them to the rows of the status tables.
#pragma once
#include <windows.h>

#include "exclude/api/api_ids.h"

typedef struct StatusHandlerRow {
  DWORD id;
  StatusSetHandler set;
  StatusCheckHandler check;
  StatusGetHandler get;
} StatusHandlerRow;

typedef struct StatusHandlerTable {
  const StatusHandlerRow *rows;
  size_t count;
} StatusHandlerTable;

// The groups: 1-9, 11-15, 18-25 and 27-35 (plain, paper, function and action identifiers);
// 10, 16, 17, 26 and 59-79 (print method, watermarks, finishing and job information);
// 38-58 and 257-269 (colour, header and footer, preset, quality).
StatusHandlerTable StatusHandlersBasic(void);
StatusHandlerTable StatusHandlersJob(void);
StatusHandlerTable StatusHandlersObjects(void);

// The handlers of an identifier, from whichever group holds it; null when none does.
const StatusHandlerRow *StatusHandlersFor(DWORD id);
