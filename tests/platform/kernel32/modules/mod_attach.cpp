// A test library whose DllMain appends "attach <hinst>" / "detach <hinst>" lines to the host
// file named by ZEPT_TEST_MODULE_LOG.
#include <cstdio>
#include <cstdlib>

#include <windows.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

static void Log(const char *what, HINSTANCE h) {
  const char *path = getenv("ZEPT_TEST_MODULE_LOG");
  if (!path) return;
  if (FILE *f = fopen(path, "a")) {
    fprintf(f, "%s %p\n", what, (void *)h);
    fclose(f);
  }
}

EXPORT BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) Log("attach", h);
  if (reason == DLL_PROCESS_DETACH) Log("detach", h);
  return TRUE;
}

EXPORT int ModValue() { return 7; }
