// User profiles (userenv.dll): the profile folder of a token's user. A system module of the
// simulated machine, installed as C:\Windows\System32\userenv.dll; callers that load it by name
// find this routine with GetProcAddress, others may link it directly.
#pragma once
#include "windef.h"

#define USERENVAPI WINBASEAPI

// Copies the profile folder of the user of `hToken` (a token opened with TOKEN_QUERY) into
// `lpProfileDir`, whose size in characters `*lpcchSize` gives, and sets `*lpcchSize` to the
// characters written including the terminator. When the buffer is null or too small the call
// fails with ERROR_INSUFFICIENT_BUFFER and `*lpcchSize` receives the size needed. Other errors:
// ERROR_INVALID_PARAMETER (no size), ERROR_INVALID_HANDLE (not a token), ERROR_ACCESS_DENIED
// (no TOKEN_QUERY), ERROR_FILE_NOT_FOUND (the account has no profile folder, as SYSTEM here).
USERENVAPI BOOL WINAPI GetUserProfileDirectoryW(HANDLE hToken, LPWSTR lpProfileDir, LPDWORD lpcchSize);
