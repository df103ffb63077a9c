// The forms of the install ini, job-information and bidirectional-state services that the
// printer initialisation uses until their full forms land; each behaves as on a machine where
// that piece holds nothing.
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

// No install ini: nothing is pending, and the factory package does the work.
DWORD InstallApplyIniDefaultSettings(DWORD, DriverContext *, DWORD) { return 0; }
DWORD InstallApplyFactoryPackage(DWORD, DWORD, DriverContext *) { return 1; }

// No job-information library and no data manager.
void JobInfoResetDevmodeFlags(DriverContext *) {}
void JobInfoClearAndPutByMask(DriverContext *, DWORD) {}
BOOL DataMgrClearSavedInfo(DriverContext *) { return FALSE; }

BOOL PrnGetZCapability(HANDLE printer, DWORD value, DriverContext *) { return SetDword(printer, u"ZCapability", value); }
