// A test library built as the machine's loaded modules are, whose writable data shows whether a
// load starts afresh: a counter with a value of its own in the file, a pointer the load
// relocates, and a count of attaches that DllMain keeps.
#include <windows.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

static int gCount = 40;
static const char *gName = "count";
static int gAttaches = 0;

EXPORT BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) gAttaches++;
  if (reason == DLL_PROCESS_DETACH) gName = nullptr;  // what a later load must not see
  return TRUE;
}

EXPORT int ModBump() { return ++gCount; }
EXPORT int ModAttaches() { return gAttaches; }
EXPORT const char *ModName() { return gName; }
