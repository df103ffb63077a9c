// The thread's last error.
#include "windows.h"

namespace {
thread_local DWORD tLastError = 0;
}

WINBASEAPI DWORD WINAPI GetLastError(void) { return tLastError; }
WINBASEAPI void WINAPI SetLastError(DWORD dwErrCode) { tLastError = dwErrCode; }
