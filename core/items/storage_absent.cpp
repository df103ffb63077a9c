// The settings-storage services not yet built, as they behave on a printer that has nothing
// stored yet: no settings files, no user lists and no stored devmode.
#include "core/items/storage_services.h"

// Nothing is installed per user or per client yet, so every printer may be used as it is.
DWORD InstallUpdatePrinterEx(HANDLE, DWORD, const PRINTER_INFO_2W *) { return 1; }
DWORD InstallUpdatePrinter(HANDLE printer) { return InstallUpdatePrinterEx(printer, 1, nullptr); }
DWORD InstallHandlePrinterRename(DriverContext *) { return 0; }
void SetFileSavePrinterItems(LPCWSTR, DWORD, DriverContext *) {}

