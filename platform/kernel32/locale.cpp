// The machine's locale identifiers: setting "lcid" (a number, "0x0411" or decimal); without
// it 0x0409, or 0x0411 when the ANSI code page is 932. User and system locales are the same.
#include "platform/internal/codepage.h"
#include "platform/internal/machine.h"
#include "windows.h"

namespace {

LCID MachineLcid() {
  long lcid = plat::MachineSettingInt("lcid", 0);
  if (lcid > 0 && lcid <= 0xFFFFF) return (LCID)lcid;
  return plat::AnsiCodePage() == 932 ? 0x0411 : 0x0409;
}

}  // namespace

WINBASEAPI LCID WINAPI GetUserDefaultLCID(void) { return MachineLcid(); }
WINBASEAPI LCID WINAPI GetSystemDefaultLCID(void) { return MachineLcid(); }
WINBASEAPI LANGID WINAPI GetUserDefaultLangID(void) { return LOWORD(MachineLcid()); }
WINBASEAPI LANGID WINAPI GetSystemDefaultLangID(void) { return LOWORD(MachineLcid()); }
