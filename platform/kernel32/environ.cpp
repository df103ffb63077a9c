// Environment variables of the process: the host process's own environment, converted between
// UTF-16 and UTF-8. Names compare without regard to case.
//
// Caveat: names holding '=' (Windows allows one at the start, as in "=C:") are refused.
#include <string>

#include "platform/internal/host.h"
#include "platform/internal/host_environ.h"
#include "windows.h"

namespace {

bool EnvNameValid(LPCWSTR name) {
  if (!name || !name[0]) return false;
  for (LPCWSTR p = name; *p; p++)
    if (*p == u'=') return false;
  return true;
}

}  // namespace

// Copies the value with its terminator and returns its length when nSize has room for both;
// otherwise returns the size needed including the terminator and leaves the buffer alone.
// 0 means not found (ERROR_ENVVAR_NOT_FOUND) or an empty value (last error ERROR_SUCCESS).
WINBASEAPI DWORD WINAPI GetEnvironmentVariableW(LPCWSTR lpName, LPWSTR lpBuffer, DWORD nSize) {
  DWORD result = 0;
  DWORD error = ERROR_SUCCESS;
  std::string value;
  if (!lpName) {
    error = ERROR_INVALID_PARAMETER;
  } else if (!EnvNameValid(lpName) || !host::EnvLookup(host::Utf16ToUtf8(lpName), value)) {
    error = ERROR_ENVVAR_NOT_FOUND;
  } else {
    std::u16string w = host::Utf8ToUtf16(value);
    if (lpBuffer && nSize > w.size()) {
      w.copy(lpBuffer, w.size());
      lpBuffer[w.size()] = 0;
      result = (DWORD)w.size();
    } else {
      result = (DWORD)w.size() + 1;
    }
  }
  if (result == 0) SetLastError(error);
  return result;
}

// Sets a variable, or removes it when lpValue is null (removing a missing one succeeds).
WINBASEAPI BOOL WINAPI SetEnvironmentVariableW(LPCWSTR lpName, LPCWSTR lpValue) {
  DWORD error = ERROR_SUCCESS;
  if (!EnvNameValid(lpName)) {
    error = ERROR_INVALID_PARAMETER;
  } else {
    std::string value = lpValue ? host::Utf16ToUtf8(lpValue) : std::string();
    error = host::EnvAssign(host::Utf16ToUtf8(lpName), lpValue ? value.c_str() : nullptr);
  }
  if (error != ERROR_SUCCESS) SetLastError(error);
  return error == ERROR_SUCCESS;
}
