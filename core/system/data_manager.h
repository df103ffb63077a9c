// Questions to the maker's remote-configuration data manager that the driver core asks.
#pragma once
#include <windows.h>

// TRUE when the data manager reports server type 17 for the printer `printerName`. The data
// manager library is not part of this build, so the answer is the one it gives when the library
// is not installed: FALSE.
BOOL DataMgrServerTypeIs17(HANDLE printer, LPCWSTR printerName);
