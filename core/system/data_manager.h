// Questions to the maker's remote-configuration data manager that the driver core asks.
#pragma once
#include <windows.h>

// TRUE when the data manager reports server type 17 for the printer `printerName`: the printer
// is on a terminal server, the manager is enabled and answers 17 (ui64/devicecomm/data_manager.h).
BOOL DataMgrServerTypeIs17(HANDLE printer, LPCWSTR printerName);
