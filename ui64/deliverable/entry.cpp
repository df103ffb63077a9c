// Entry points of the printer interface library.
#include <windows.h>
#include <winddiui.h>

#include "core/context/library_start.h"
#include "ui64/ui/device_capabilities.h"
#include "ui64/ui/devquery.h"

#define ZEPTUI_EXPORT extern "C" __attribute__((visibility("default")))

ZEPTUI_EXPORT BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  return LibDllMain(module, reason, &gLibraryVariants);
}

ZEPTUI_EXPORT BOOL WINAPI DevQueryPrintEx(PDEVQUERYPRINT_INFO pDQPInfo) { return DevQueryPrintWorker(pDQPInfo); }

ZEPTUI_EXPORT DWORD WINAPI DrvDeviceCapabilities(HANDLE hPrinter, LPWSTR pDeviceName, DWORD iDevCap, PVOID pvOutput,
                                                 PDEVMODEW pDevMode) {
  return DevCapsQuery(hPrinter, pDeviceName, iDevCap, pvOutput, pDevMode);
}
