// The administrator lock bytes that the settings storage keeps in printer data, read by the
// entry points that answer without a context.
#pragma once
#include <windows.h>

// Item ids of the two lock bytes.
constexpr WORD ADMIN_LOCK_INFO_BIT_0 = 10418;  // zdmLock000InfoBitDefault, value "zdmLock000InfoBit"
constexpr WORD ADMIN_LOCK_INFO_BIT_1 = 10426;  // zdmLock001InfoBitColor, value "zdmLock001InfoBit"

// Reads the lock byte of item `itemId` (one of the two above) from the printer's data into
// *value. FALSE, with *value 0, for another item or when the value cannot be read.
BOOL AdminLockGetInfoBit(HANDLE printer, BYTE *value, WORD itemId);
