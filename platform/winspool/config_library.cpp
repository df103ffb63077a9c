// Loading a printer's configuration library into the calling process.
#include "platform/winspool/config_library.h"

#include <vector>

namespace plat::spool {

uint32_t LoadConfigLibrary(HANDLE printer, HMODULE &module) {
  module = nullptr;
  DWORD needed = 0;
  GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
  if (!needed) return GetLastError() ? GetLastError() : ERROR_INVALID_HANDLE;
  std::vector<BYTE> record(needed);
  if (!GetPrinterDriverW(printer, nullptr, 2, record.data(), needed, &needed)) return GetLastError();
  const DRIVER_INFO_2W *driver = (const DRIVER_INFO_2W *)record.data();
  if (!driver->pConfigFile || !driver->pConfigFile[0]) return ERROR_UNKNOWN_PRINTER_DRIVER;
  module = LoadLibraryW(driver->pConfigFile);
  return module ? 0 : GetLastError();
}

ConfigLibrary::~ConfigLibrary() {
  DWORD saved = GetLastError();  // the library's answer keeps its own last error
  if (module_) FreeLibrary(module_);
  if (opened_) ClosePrinter(printer_);
  SetLastError(saved);
}

uint32_t ConfigLibrary::Load(HANDLE printer, LPCWSTR name) {
  printer_ = printer;
  if (!printer_) {
    if (!name || !name[0]) return ERROR_INVALID_PRINTER_NAME;
    PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW((LPWSTR)name, &printer_, &use)) return GetLastError();
    opened_ = true;
  }
  return LoadConfigLibrary(printer_, module_);
}

}  // namespace plat::spool
