// The common-controls library of the simulated machine as a module of its system folder
// (comctl32.dll), for the callers that load it by name to ask its version. Its controls
// themselves are part of the platform library. Built as a system module beside it.
#include "shlwapi.h"
#include "windows.h"

// The version of the common controls: 6.0.
extern "C" __attribute__((visibility("default"))) HRESULT CALLBACK DllGetVersion(DLLVERSIONINFO *pdvi) {
  if (!pdvi) return E_POINTER;
  if (pdvi->cbSize != sizeof(DLLVERSIONINFO)) return E_INVALIDARG;
  pdvi->dwMajorVersion = 6;
  pdvi->dwMinorVersion = 0;
  pdvi->dwBuildNumber = 0;
  pdvi->dwPlatformID = DLLVER_PLATFORM_NT;
  return S_OK;
}
