/*
 * Opens a printer, builds a driver context on its handle and, on request, fills the context's
 * devmode with merged settings. OpenWithSettings runs Open first and then uses the handle, wide
 * name and context it left in the struct; Merge needs the same handle and name. Failures return at
 * once, and the destructor releases whatever had been made by then.
 */
#include "tools/zeptsim/driver_session.h"

#include <cstring>

#include <winspool.h>

#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/storage_services.h"
#include "storage/install_printer.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

DriverSession::~DriverSession() {
  // The context was created from the printer handle, so it goes first, while the handle is still
  // open.
  if (context) CtxFree(context, CTX_RELEASE_FREE);
  if (printer) ClosePrinter(printer);
}

int DriverSession::Open(const std::string &name) {
  printerName = name;
  wideName = Widen(name);
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)wideName.c_str(), &printer, &use)) {
    // Keeps the destructor from closing a handle that was never opened.
    printer = nullptr;
    return Fail(kFailed, GetLastError() == ERROR_INVALID_PRINTER_NAME ? "no printer '" + name + "'"
                                                                      : "cannot open printer '" + name + "'");
  }
  // As every entry point of the driver does first: a user's first use sets up the user's lists.
  InstallUpdatePrinterEx(printer, 1, nullptr);
  context = CtxCreate(printer, printer, 0, 0, 0, 0, nullptr);
  if (!context || !context->devmode) return Fail(kFailed, "cannot make a driver context for printer '" + name + "'");
  return kOk;
}

int DriverSession::OpenWithSettings(const std::string &name) {
  if (int failed = Open(name)) return failed;
  DevSettingsLoadByType(context, 2);
  std::vector<BYTE> stored = StoredDefault(printer, 9);
  if (stored.empty()) stored = StoredDefault(printer, 2);
  std::vector<BYTE> current(DEVMODE_TOTAL_SIZE, 0);
  // With no stored devmode at all, Merge gets null and asks for output only. 1 is IDOK.
  if (Merge(stored.empty() ? nullptr : stored.data(), current.data()) != 1)
    return Fail(kFailed, "the printer's driver gave no settings");
  memcpy(context->devmode, current.data(), DEVMODE_TOTAL_SIZE);
  return kOk;
}

LONG DriverSession::Merge(BYTE *in, BYTE *out) {
  return DocumentPropertiesW(nullptr, printer, (LPWSTR)wideName.c_str(), (DEVMODEW *)out, (DEVMODEW *)in,
                             in ? DM_IN_BUFFER | DM_OUT_BUFFER : DM_OUT_BUFFER);
}

}  // namespace zeptsim
