// The current process and thread.
#include "platform/internal/handles.h"
#include "platform/internal/host.h"
#include "windows.h"

WINBASEAPI HANDLE WINAPI GetCurrentProcess(void) { return plat::CurrentProcessPseudo(); }
WINBASEAPI HANDLE WINAPI GetCurrentThread(void) { return plat::CurrentThreadPseudo(); }
WINBASEAPI DWORD WINAPI GetCurrentProcessId(void) { return host::ProcessId(); }
WINBASEAPI DWORD WINAPI GetCurrentThreadId(void) { return host::ThreadId(); }
