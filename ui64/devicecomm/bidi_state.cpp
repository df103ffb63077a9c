// The stored bidirectional state: printer data "BidiFlag" and the bidirectional-state ini file.
#include "ui64/devicecomm/bidi_state.h"

#include <winspool.h>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"

namespace {

constexpr WCHAR kBidiIni[] = u"zorbidi.ini";
// The number a missing "BidiFlag" reads as.
constexpr INT kAbsent = 7;
// Settings-file load of the printer-level items of an ini section.
constexpr DWORD kLoadPrinterLevel = 256;

// The ini file's path into `path` (MAX_PATH characters) and the printer's section; FALSE when
// either is missing.
BOOL Where(DriverContext *context, LPWSTR path, LPCWSTR *section) {
  path[0] = 0;
  if (!context) return FALSE;
  PathMakeMachineDirFile(path, MAX_PATH, kBidiIni, context);
  *section = PrnGetPrinterName(context);
  return path[0] && *section && (*section)[0];
}

INT ReadKey(DriverContext *context, LPCWSTR key, INT def) {
  WCHAR path[MAX_PATH];
  LPCWSTR section = nullptr;
  if (!Where(context, path, &section)) return def;
  return (INT)IniGetInt(section, key, def, path);
}

}  // namespace

BOOL BidiIniHasFlag(DriverContext *context) { return ReadKey(context, u"BidiFlag", kAbsent) != kAbsent; }

BOOL BidiIniGetFlag(DriverContext *context) { return ReadKey(context, u"BidiFlag", 0) != 0; }

BOOL BidiIsPrinterFlagSet(HANDLE printer, DriverContext *) {
  if (!printer) return FALSE;
  DWORD value = 0, type = 0, needed = 0;
  WCHAR name[] = u"BidiFlag";
  if (GetPrinterDataW(printer, name, &type, (LPBYTE)&value, sizeof value, &needed) != ERROR_SUCCESS ||
      needed != sizeof value)
    return FALSE;
  return (value & 1) != 0;
}

void BidiIniReadFunc(DriverContext *context) {
  DevmodeSetEnvBidiFunc(context, (BYTE)ReadKey(context, u"BidiFunc", 0));
}

BOOL BidiIniLoad(DriverContext *context) {
  WCHAR path[MAX_PATH];
  LPCWSTR section = nullptr;
  BOOL loaded = Where(context, path, &section) && SetFileLoad(context->printer, context, path, kLoadPrinterLevel);
  BidiIniReadFunc(context);
  return loaded;
}
