// The data directories' security and the checks on paths that come from shared text.
#include "storage/data_dirs.h"

#include <wchar16.h>

#include "core/context/driver_paths.h"
#include "core/system/data_dirs.h"

namespace {

constexpr DWORD kRootChars = 3;  // "C:\"

bool IsDriveLetter(WCHAR c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Characters no component of a canonical path holds: separators of other forms, the stream
// colon, wildcards and the characters Windows refuses in names.
bool IsRefusedChar(WCHAR c) {
  return c < 0x20 || c == u'/' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
         c == u'|';
}

// TRUE when `path` is below any of the directories the lookup `dirOf(which, buffer)` yields
// for which = 0, 1, ... until it returns -1.
template <typename DirOf>
BOOL IsBelowAny(LPCWSTR path, DirOf dirOf) {
  if (!DataPathIsCanonical(path)) return FALSE;
  WCHAR dir[MAX_PATH];
  for (int which = 0;; which++) {
    dir[0] = 0;
    int got = dirOf(which, dir);
    if (got < 0) return FALSE;
    if (got > 0 && DataPathIsBelow(path, dir)) return TRUE;
  }
}

}  // namespace

BOOL DataPathIsCanonical(LPCWSTR path) {
  if (!path) return FALSE;
  const size_t length = WcsLen(path);
  if (length <= kRootChars || length >= MAX_PATH) return FALSE;
  if (!IsDriveLetter(path[0]) || path[1] != u':' || path[2] != u'\\') return FALSE;
  for (size_t start = kRootChars; start <= length;) {
    size_t end = start;
    while (end < length && path[end] != u'\\') {
      if (IsRefusedChar(path[end])) return FALSE;
      end++;
    }
    const size_t part = end - start;
    // Empty parts ("\\" or a trailing "\"), "." and "..", and names Windows would trim.
    if (part == 0) return FALSE;
    if (path[start] == u'.' && (part == 1 || (part == 2 && path[start + 1] == u'.'))) return FALSE;
    if (path[end - 1] == u'.' || path[end - 1] == u' ') return FALSE;
    start = end + 1;
  }
  return TRUE;
}

BOOL DataPathIsBelow(LPCWSTR path, LPCWSTR dir) {
  if (!path || !dir) return FALSE;
  size_t n = WcsLen(dir);
  while (n > 0 && dir[n - 1] == u'\\') n--;
  const size_t length = WcsLen(path);
  if (n < kRootChars || length <= n + 1 || path[n] != u'\\') return FALSE;
  return WcsNICmp(path, dir, n) == 0;
}

BOOL DataPathIsTrusted(DriverContext *context, LPCWSTR path) {
  if (!context || !context->workArea) return FALSE;
  return IsBelowAny(path, [context](int which, LPWSTR dir) -> int {
    switch (which) {
      case 0: return (int)PathGetMachineDataDir(dir, MAX_PATH, context);
      case 1: return (int)PathGetMachineDir(dir, MAX_PATH, context);  // the system directory before Windows 2000
      case 2: return (int)PathGetUserDataDir(dir, MAX_PATH, context);
      case 3: {
        LPCWSTR driver = PathGetDriverDir(context);
        return driver && WcsCpyN(dir, MAX_PATH, driver) ? (int)WcsLen(dir) : 0;
      }
      default: return -1;
    }
  });
}

BOOL DataPathIsTrustedOf(HANDLE printer, LPCWSTR path) {
  if (!printer) return FALSE;
  return IsBelowAny(path, [printer](int which, LPWSTR dir) -> int {
    switch (which) {
      case 0: return (int)PathGetMachineDataDirOf(dir, MAX_PATH, printer);
      case 1: return (int)PathGetMachineDirOf(dir, MAX_PATH, printer);
      case 2: return (int)PathGetUserDataDirOf(dir, MAX_PATH, printer);
      case 3: return PathGetDriverDirFileOf(printer, dir, u"") && dir[0] ? (int)WcsLen(dir) : 0;
      default: return -1;
    }
  });
}
