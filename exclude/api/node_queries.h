// Readings of the printer's compiled model that the settings API answers from.
#pragma once
#include <windows.h>

struct DriverContext;

// 1 when the model has a node for the item (its effective node, whatever its UI type), else
// 0. The second argument is not used.
BOOL ApiIsItemNodeUsable(DriverContext *context, DWORD unused, WORD item);
