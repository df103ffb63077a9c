// Whether the caller counts as an administrator, and the user of a token.
#pragma once
#include <windows.h>

struct DriverContext;

// 1 when the context was created as administrator (its administrator-test flag is 0, creation
// flag 0x200) without looking at the caller; otherwise, and without a context,
// SecurityCheckAdministrators.
DWORD SecurityIsAdministrator(struct DriverContext *context);
// 1 when the calling thread's identity is an enabled member of BUILTIN\Administrators: an
// access check of a descriptor that grants access only to that group. 0 when any step fails.
DWORD SecurityCheckAdministrators(void);
// The user SID of `token` (opened with TOKEN_QUERY) copied into `sid`; its length, 0 when it
// cannot be had or is longer than `size` bytes.
DWORD SecurityTokenUserSid(HANDLE token, BYTE *sid, DWORD size);
