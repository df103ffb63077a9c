// A test library whose DllMain refuses to attach; it logs like mod_attach.
#include <cstdio>
#include <cstdlib>

#include <windows.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

static void Log(const char *what) {
  const char *path = getenv("ZEPT_TEST_MODULE_LOG");
  if (!path) return;
  if (FILE *f = fopen(path, "a")) {
    fprintf(f, "%s\n", what);
    fclose(f);
  }
}

EXPORT BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    Log("attach");
    return FALSE;
  }
  if (reason == DLL_PROCESS_DETACH) Log("detach");
  return TRUE;
}
