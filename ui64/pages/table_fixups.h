// The run-time fix-ups of a context's item and control tables made before its first binding.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Item change classes and length flags, control flags, shared symbols, the no-preset value map,
// the context's extra-record copies and the item aliases. Repeatable: a second run leaves the
// tables as the first did.
void PageTablesFixUp(DriverContext *context);
// The item shown by control `controlId` of page `pageId` when the control's symbol names none
// (the print-method and authentication fields); 0 for any other control.
WORD PageFixedItemOf(WORD pageId, WORD controlId);
