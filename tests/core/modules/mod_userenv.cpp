// A test stand-in of the system's user-profile library ("UserEnv.dll"), which the simulated
// machine does not provide: GetUserProfileDirectoryW answers the profile folder of the token's
// user from the machine's user list.
#include <stdio.h>
#include <string.h>

#include <windows.h>
#include "zeptsim/users.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The textual form "S-1-5-21-..." of a SID.
void SidToText(const BYTE *sid, char *text, size_t size) {
  ULONGLONG authority = 0;
  for (int i = 2; i < 8; i++) authority = (authority << 8) | sid[i];
  int n = snprintf(text, size, "S-%u-%llu", sid[0], (unsigned long long)authority);
  for (BYTE i = 0; i < sid[1] && n > 0 && (size_t)n < size; i++) {
    DWORD part;
    memcpy(&part, sid + 8 + 4 * i, 4);
    n += snprintf(text + n, size - (size_t)n, "-%u", part);
  }
}

}  // namespace

EXPORT BOOL WINAPI GetUserProfileDirectoryW(HANDLE token, LPWSTR directory, LPDWORD size) {
  union {
    TOKEN_USER user;
    BYTE bytes[256];
  } info;
  DWORD needed = 0;
  if (!size || !GetTokenInformation(token, TokenUser, &info, sizeof info, &needed)) return FALSE;
  char sid[128];
  SidToText((const BYTE *)info.user.User.Sid, sid, sizeof sid);
  ZEPT_USER_INFO users[64];
  DWORD count = ZeptUserList(users, 64);
  for (DWORD i = 0; i < count && i < 64; i++) {
    if (strcmp(users[i].sid, sid) != 0 || !users[i].profile[0]) continue;
    DWORD length = (DWORD)strlen(users[i].profile);  // ASCII profile folders only
    if (!directory || *size < length + 1) {
      *size = length + 1;
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    for (DWORD c = 0; c <= length; c++) directory[c] = (WCHAR)(unsigned char)users[i].profile[c];
    *size = length + 1;
    return TRUE;
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return FALSE;
}
