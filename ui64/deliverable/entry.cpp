// Entry points of the printer interface library.
#include <windows.h>

#include "core/context/library_start.h"

extern "C" __attribute__((visibility("default"))) BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  return LibDllMain(module, reason, &gLibraryVariants);
}

#include <winddiui.h>

#include "ui64/ui/device_capabilities.h"
#include "ui64/ui/devquery.h"

extern "C" __attribute__((visibility("default"))) BOOL WINAPI DevQueryPrintEx(PDEVQUERYPRINT_INFO pDQPInfo) {
  return DevQueryPrintWorker(pDQPInfo);
}

extern "C" __attribute__((visibility("default"))) DWORD WINAPI DrvDeviceCapabilities(HANDLE hPrinter, LPWSTR pDeviceName,
                                                                                    DWORD iDevCap, PVOID pvOutput,
                                                                                    PDEVMODEW pDevMode) {
  return DevCapsQuery(hPrinter, pDeviceName, iDevCap, pvOutput, pDevMode);
}
