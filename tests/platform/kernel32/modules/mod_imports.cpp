// A test library built as the machine's loaded modules are: it imports from the platform library
// without naming it as a dependency. Its export sets the thread's last error through the
// platform; the build with MOD_MISSING_IMPORT also imports a name that nothing defines.
#include <windows.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

#ifdef MOD_MISSING_IMPORT
extern "C" DWORD ZeptNoSuchImport(void);
#endif

EXPORT DWORD ModSetLastError(DWORD code) {
  SetLastError(code);
#ifdef MOD_MISSING_IMPORT
  return ZeptNoSuchImport();
#else
  return GetLastError();
#endif
}
