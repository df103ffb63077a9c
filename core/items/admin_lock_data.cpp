// The administrator lock bytes in printer data. See core/items/admin_lock_data.h.
#include "core/items/admin_lock_data.h"

#include <winspool.h>

BOOL AdminLockGetInfoBit(HANDLE printer, BYTE *value, WORD itemId) {
  if (!value) return FALSE;
  *value = 0;
  LPCWSTR name = itemId == ADMIN_LOCK_INFO_BIT_0   ? W("zdmLock000InfoBit")
                 : itemId == ADMIN_LOCK_INFO_BIT_1 ? W("zdmLock001InfoBit")
                                                   : nullptr;
  if (!name || !printer) return FALSE;
  // The byte is the first of the value, read through a DWORD.
  DWORD type = 0, needed = 0, data = 0;
  if (GetPrinterDataW(printer, (LPWSTR)name, &type, (LPBYTE)&data, sizeof data, &needed) != ERROR_SUCCESS ||
      needed == 0)
    return FALSE;
  *value = (BYTE)data;
  return TRUE;
}
