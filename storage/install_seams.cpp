// The job-information and data-manager steps the printer initialisation uses until their full
// forms land, each as on a machine without that library, and the printer's capability mark.
#include "storage/install_seams.h"

#include <wchar16.h>

#include "core/context/driver_names.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/context/driver_paths.h"
#include "core/system/files.h"
#include "storage/printer_data.h"

namespace {

BOOL SetDword(HANDLE printer, LPCWSTR name, DWORD value) {
  return printer && PrnSetData(printer, &value, sizeof value, REG_DWORD, name);
}

}  // namespace

// No data manager.
BOOL DataMgrClearSavedInfo(DriverContext *) { return FALSE; }

BOOL PrnGetZCapability(HANDLE printer, DWORD value, DriverContext *) { return SetDword(printer, u"ZCapability", value); }
