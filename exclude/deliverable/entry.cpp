// Entry points of the service library: each export passes its arguments to one worker and
// returns the worker's answer unchanged.
#include <windows.h>

#include "core/context/library_start.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_ids.h"
#include "exclude/api/caps_bundle.h"
#include "exclude/api/status_core.h"

// Gives the service library its outer boundary: the macro sets C linkage and default visibility,
// and the calls go on to the workers with no argument checked or changed here. Unloading runs from
// the outside in: the API's own detach, the caps bundle's, then the core's.
#define ZEPT_EXPORT extern "C" __attribute__((visibility("default")))

// The handles a program left open go before the core frees its caches.
ZEPT_EXPORT BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  // Attach and thread notifications skip this block. Windows sends this reason both for
  // FreeLibrary and at process exit, and as the third parameter is ignored both cases take the
  // same path.
  if (reason == DLL_PROCESS_DETACH) {
    ApiProcessDetach();
    CapsBundleProcessDetach();
  }
  // Runs for every reason, and its answer becomes DllMain's: a FALSE on process attach makes
  // Windows fail the load.
  return LibDllMain(module, reason, &gLibraryVariants);
}

ZEPT_EXPORT LONG WINAPI ZeptDrvCheckAPIVer(LPCSTR name) { return ApiCheckVersion(name); }
ZEPT_EXPORT LONG WINAPI ZeptDrvDisable(DWORD handle) { return ApiDisable(handle); }
ZEPT_EXPORT DWORD WINAPI ZeptDrvEnable(LPCSTR name) { return ApiEnable(name); }
ZEPT_EXPORT LONG WINAPI ZeptDrvGetLastError(DWORD handle) { return ApiGetLastErrorOf(handle); }
ZEPT_EXPORT LONG WINAPI ZeptDrvInit(DWORD handle, const ApiInitData *data) { return ApiInit(handle, data); }
ZEPT_EXPORT LONG WINAPI ZeptDrvRestoreQualityData(DWORD handle) { return ApiRestoreQualityData(handle); }
ZEPT_EXPORT LONG WINAPI ZeptDrvSaveQualityData(DWORD handle) { return ApiSaveQualityData(handle); }
ZEPT_EXPORT LONG WINAPI ZeptDrvGetCaps(DWORD handle, DWORD id, void *buffer) { return ApiGetCaps(handle, id, buffer); }
ZEPT_EXPORT LONG WINAPI ZeptDrvGetDevmode(DWORD handle, DWORD flags, DEVMODEW *out) {
  return ApiGetDevmode(handle, flags, out);
}
ZEPT_EXPORT LONG WINAPI ZeptDrvGetDevmodeEx(DWORD handle, DWORD flags, DEVMODEW *out, const DEVMODEW *in) {
  return ApiGetDevmodeEx(handle, flags, out, in);
}
ZEPT_EXPORT LONG WINAPI ZeptDrvGetStatus(DWORD handle, DWORD id, StatusData *data, DWORD version) {
  return ApiGetStatus(handle, id, data, version);
}
ZEPT_EXPORT LONG WINAPI ZeptDrvSetStatus(DWORD handle, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode) {
  return ApiSetStatus(handle, id, data, bitmap, mode);
}
