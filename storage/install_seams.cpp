// The forms of the job-information, data-manager and bidirectional-state services that the
// printer initialisation uses until their full forms land.
#include "storage/install_seams.h"

#include <wchar16.h>

#include "core/context/driver_names.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/context/driver_paths.h"
#include "core/system/files.h"
#include "storage/printer_data.h"

namespace {

constexpr WCHAR kBidiIni[] = u"zorbidi.ini";

BOOL SetDword(HANDLE printer, LPCWSTR name, DWORD value) {
  return printer && PrnSetData(printer, &value, sizeof value, REG_DWORD, name);
}

}  // namespace

// No job-information library and no data manager.
void JobInfoResetDevmodeFlags(DriverContext *) {}
void JobInfoClearAndPutByMask(DriverContext *, DWORD) {}
BOOL DataMgrClearSavedInfo(DriverContext *) { return FALSE; }

DWORD BidiIniDeleteSection(DriverContext *context) {
  if (!context) return 1;
  WCHAR path[MAX_PATH] = {};
  PathMakeMachineDirFile(path, MAX_PATH, kBidiIni, context);
  WCHAR section[INI_SECTION_CHARS] = {};
  WcsCpyN(section, INI_SECTION_CHARS, PrnGetPrinterName(context));
  IniSanitizeName(section);
  if (path[0] && section[0] && FileExists(path)) WritePrivateProfileStringW(section, nullptr, nullptr, path);
  return 1;
}

BOOL BidiSetPrinterFlag(HANDLE printer, DWORD value) { return SetDword(printer, u"BidiFlag", value); }
BOOL BidiSetPrinterExFlag(HANDLE printer, DWORD value) { return SetDword(printer, u"BidiExFlag", value); }
BOOL BidiSetPrinterFunc(HANDLE printer, DWORD value) { return SetDword(printer, u"BidiFunc", value); }
BOOL PrnGetZCapability(HANDLE printer, DWORD value, DriverContext *) { return SetDword(printer, u"ZCapability", value); }
