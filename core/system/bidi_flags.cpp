// The printer's "BidiExFlag" in printer data: the device's default trays were applied to the
// document settings.
#include <winspool.h>

#include "core/items/services.h"

namespace {

constexpr WCHAR kBidiExFlag[] = u"BidiExFlag";

// The DWORD printer data value `name`; FALSE when it cannot be read as 4 bytes.
BOOL ReadDword(HANDLE printer, LPCWSTR name, DWORD *value) {
  DWORD type = 0, needed = 0;
  *value = 0;
  if (!printer) return FALSE;
  return GetPrinterDataW(printer, (LPWSTR)name, &type, (LPBYTE)value, sizeof *value, &needed) == ERROR_SUCCESS &&
         needed == sizeof *value;
}

}  // namespace

BOOL BidiIsExFlagSet(DriverContext *context) {
  DWORD value = 0;
  return context && ReadDword(context->printer, kBidiExFlag, &value) && value != 0;
}

// Needs the right to change the printer's data; without it the flag stays unset.
void BidiSetExFlag(DriverContext *context) {
  if (!context || !context->printer) return;
  DWORD one = 1;
  SetPrinterDataW(context->printer, (LPWSTR)kBidiExFlag, REG_DWORD, (LPBYTE)&one, sizeof one);
}
