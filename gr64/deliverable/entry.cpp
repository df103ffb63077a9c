// Entry points of the graphics library: the process notifications and the three driver-level
// calls; everything else is reached through the hook table DrvEnableDriver hands out.
#include <windows.h>

#include "core/context/library_start.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"


extern "C" __attribute__((visibility("default"))) BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  BOOL result = LibDllMain(module, reason, &gLibraryVariants);
  if (reason == DLL_PROCESS_DETACH) PdevLiveSetDone();
  return result;
}

// The exported names are the library's own functions under their C names.
extern "C" __attribute__((visibility("default"))) BOOL APIENTRY ExportQueryDriverInfo(DWORD query, PVOID buffer,
                                                                                      DWORD size, PDWORD needed)
    __asm__("DrvQueryDriverInfo");
extern "C" __attribute__((visibility("default"))) BOOL APIENTRY ExportEnableDriver(ULONG version, ULONG size,
                                                                                   DRVENABLEDATA *data)
    __asm__("DrvEnableDriver");
extern "C" __attribute__((visibility("default"))) VOID APIENTRY ExportDisableDriver(VOID) __asm__("DrvDisableDriver");

BOOL APIENTRY ExportQueryDriverInfo(DWORD query, PVOID buffer, DWORD size, PDWORD needed) {
  return DrvQueryDriverInfo(query, buffer, size, needed);
}
BOOL APIENTRY ExportEnableDriver(ULONG version, ULONG size, DRVENABLEDATA *data) {
  return DrvEnableDriver(version, size, data);
}
VOID APIENTRY ExportDisableDriver(VOID) { DrvDisableDriver(); }
