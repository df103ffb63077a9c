// The printer's capability mark, which the printer initialisation writes into printer data.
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

BOOL PrnGetZCapability(HANDLE printer, DWORD value, DriverContext *) { return SetDword(printer, W("ZCapability"), value); }
