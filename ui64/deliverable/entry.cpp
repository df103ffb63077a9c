// Entry points of the printer interface library.
#include <windows.h>

#include "core/context_template.h"

extern "C" __attribute__((visibility("default"))) BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
  // Every context is cloned from the read-only template; taking it links the tables in.
  return CtxGetTemplate() != nullptr;
}
