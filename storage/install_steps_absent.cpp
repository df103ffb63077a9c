// The steps of install_steps.h not yet built, as they behave on a printer with nothing to
// apply: no factory or default files, no install ini, no job-information library. The install
// stamps are written as the printer initialisation writes them.
#include "storage/install_steps.h"

#include <wchar16.h>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/services.h"
#include "core/system/ini.h"
#include "core/system/os_tests.h"
#include "core/system/sync.h"

DWORD InstallInitPrinter(HANDLE, LPBYTE, DWORD) { return 1; }

DWORD InstallWriteStamps(HANDLE printer, DWORD type, DWORD mode) {
  if (!OsIsTerminalServerCached(printer)) return 1;
  SYSTEMTIME now;
  GetLocalTime(&now);
  WCHAR stamp[32], kind[16], file[MAX_PATH], name[INI_SECTION_CHARS];
  wsprintfW(stamp, u"%04d%02d%02d%02d%02d%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
  wsprintfW(kind, u"%u", (unsigned)type);
  name[0] = 0;
  SyncMutexAcquire(nullptr);
  BOOL ok = PrnCopyPrinterNameOf(printer, name, INI_SECTION_CHARS) && name[0] &&
            PathGetDataFileOf(file, 0, mode == 1 ? PATH_DATA_USER : PATH_DATA_MACHINE, printer);
  if (ok) {
    IniSetString(name, u"DrvInstTime", stamp, file);
    if (mode == 2) IniSetString(name, u"DrvFirstInstTime", stamp, file);
    IniSetString(name, u"DrvInstType", kind, file);
    IniSetString(name, u"DrvInstVersion", u"7.61", file);
  }
  SyncMutexRelease(nullptr);
  return ok ? 1 : 0;
}

DWORD InstallCreateUserSettingsFile(HANDLE, BOOL, DriverContext *) { return 1; }
DWORD InstallCreateUserSettingsFileEx(HANDLE, BOOL, DriverContext *, BOOL) { return 1; }
DWORD InstallApplyDefaultFiles(DriverContext *, DWORD) { return 1; }
DWORD InstallLoadSettingsFile(LPCWSTR, LPCWSTR, DriverContext *) { return 1; }
DWORD InstallLoadFreeSizes(LPCWSTR, LPCWSTR, DriverContext *) { return 1; }
DWORD InstallLoadStamps(LPCWSTR, LPCWSTR, DriverContext *) { return 1; }
void JobInfoSync(DriverContext *context) { JobInfoSendByMask(context, 0x700); }
