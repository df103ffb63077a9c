// Placeholder until the fix-ups are built.
#include "ui64/pages/table_fixups.h"

void PageTablesFixUp(DriverContext *) {}
