// The user-profile library of the simulated machine (userenv.dll): the profile folder of a
// token's user. Built as a system module beside the platform library and installed into every
// machine's system folder; it reads the token object through the platform's handle table.
#include "userenv.h"

#include "platform/internal/security.h"
#include "windows.h"

using namespace plat;

namespace {

BOOL Fail(DWORD err) {
  SetLastError(err);
  return FALSE;
}

}  // namespace

USERENVAPI BOOL WINAPI GetUserProfileDirectoryW(HANDLE hToken, LPWSTR lpProfileDir, LPDWORD lpcchSize) {
  if (!lpcchSize) return Fail(ERROR_INVALID_PARAMETER);
  auto token = HandleGetAs<TokenObj>(hToken, ObjType::Token);
  if (!token) return Fail(ERROR_INVALID_HANDLE);
  if (!(token->access & TOKEN_QUERY)) return Fail(ERROR_ACCESS_DENIED);
  const std::u16string &profile = token->id.profileDir;
  if (profile.empty()) return Fail(ERROR_FILE_NOT_FOUND);
  DWORD needed = (DWORD)profile.size() + 1;
  if (!lpProfileDir || *lpcchSize < needed) {
    *lpcchSize = needed;
    return Fail(ERROR_INSUFFICIENT_BUFFER);
  }
  profile.copy(lpProfileDir, profile.size());
  lpProfileDir[profile.size()] = 0;
  *lpcchSize = needed;
  return TRUE;
}
