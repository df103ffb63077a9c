// The spooler's calls into a printer's configuration library when printers and connections
// come and go and drivers are upgraded: DrvPrinterEvent, DrvConvertDevMode and
// DrvUpgradePrinter, each made as the spooler acting for its client.
#pragma once
#include <cstdint>
#include <string>

#include "windows.h"

namespace plat::spool {

// What a call into the library came to.
struct DriverAnswer {
  bool called = false;  // the library and its export were found and called
  BOOL result = FALSE;
  DWORD error = 0;      // the library's last error when it answered FALSE
};

// Sends printer event `event` to the configuration library of the printer `printer` (a handle
// of this process) named `name`. The library is not loaded by name when it cannot be: `called`
// is then false.
DriverAnswer SendPrinterEvent(HANDLE printer, const std::u16string &name, int event);

// The driver's default devmode for a new printer (CDM_DRIVER_DEFAULT); empty when the library
// gives none.
std::string DriverDefaultDevmode(HANDLE printer, const std::u16string &name);

// Stores `bytes` as printer `id`'s default devmode; a Windows error.
uint32_t StoreDefaultDevmode(int64_t id, const std::string &bytes);

// After the driver of printer `id` (named `name`) was replaced: DrvUpgradePrinter (level 2,
// then level 1 when refused) and the conversion of the printer's stored devmode
// (CDM_CONVERT), which is stored back.
void UpgradePrinter(int64_t id, const std::u16string &name);

}  // namespace plat::spool
