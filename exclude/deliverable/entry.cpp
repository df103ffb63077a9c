// Entry points of the service library.
#include <windows.h>

#include "core/context/library_start.h"

extern "C" __attribute__((visibility("default"))) BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  return LibDllMain(module, reason, &gLibraryVariants);
}
