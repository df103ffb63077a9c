// Folder queries and Windows path names: full, short, current and temporary paths.
#include <string>

#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "windows.h"

namespace {

// Copies a folder name with the size rules of GetSystemDirectoryW: the length without the
// terminator when it fits, else the size needed including the terminator.
UINT CopyDir(const std::u16string &dir, LPWSTR buf, UINT size) {
  if (!buf || size <= dir.size()) return (UINT)dir.size() + 1;
  dir.copy(buf, dir.size());
  buf[dir.size()] = 0;
  return (UINT)dir.size();
}

}  // namespace

WINBASEAPI UINT WINAPI GetSystemDirectoryW(LPWSTR lpBuffer, UINT uSize) {
  return CopyDir(plat::SystemDir(), lpBuffer, uSize);
}

WINBASEAPI UINT WINAPI GetWindowsDirectoryW(LPWSTR lpBuffer, UINT uSize) {
  return CopyDir(plat::WindowsDir(), lpBuffer, uSize);
}

WINBASEAPI UINT WINAPI GetSystemWindowsDirectoryW(LPWSTR lpBuffer, UINT uSize) {
  return CopyDir(plat::WindowsDir(), lpBuffer, uSize);
}

// ---- full, short, current and temporary paths ------------------------------------------------

namespace {

// Copies `s` with the two-call size rules: the length without the terminator when it fits,
// else the size needed including it (the buffer is left alone).
DWORD CopyOut(const std::u16string &s, LPWSTR buf, DWORD size) {
  if (!buf || size <= s.size()) return (DWORD)s.size() + 1;
  std::u16string(s).copy(buf, s.size());  // the source may overlap the buffer
  buf[s.size()] = 0;
  return (DWORD)s.size();
}

}  // namespace

WINBASEAPI DWORD WINAPI GetFullPathNameW(LPCWSTR lpFileName, DWORD nBufferLength, LPWSTR lpBuffer,
                                         LPWSTR *lpFilePart) {
  std::u16string full;
  uint32_t e = 0;
  if (!lpFileName)
    e = ERROR_INVALID_PARAMETER;
  else if (!*lpFileName)
    e = ERROR_INVALID_NAME;
  else
    e = plat::PathNormalize(lpFileName, full, /*keepTrailingSlash=*/true);
  if (e) {
    SetLastError(e);
    return 0;
  }
  DWORD n = CopyOut(full, lpBuffer, nBufferLength);
  if (n < nBufferLength && lpFilePart) {
    size_t slash = full.rfind(u'\\');
    *lpFilePart = slash + 1 < full.size() ? lpBuffer + slash + 1 : nullptr;  // none for a folder
  }
  return n;
}

// Caveat: the simulated drive keeps no 8.3 names, so the short form of an existing path is the
// path as given.
WINBASEAPI DWORD WINAPI GetShortPathNameW(LPCWSTR lpszLongPath, LPWSTR lpszShortPath, DWORD cchBuffer) {
  uint32_t e = 0;
  plat::ResolvedPath rp;
  if (!lpszLongPath)
    e = ERROR_INVALID_PARAMETER;
  else if (!*lpszLongPath)
    e = ERROR_PATH_NOT_FOUND;
  else if (!(e = plat::PathResolve(lpszLongPath, rp)) && !rp.exists)
    e = ERROR_FILE_NOT_FOUND;
  if (e) {
    SetLastError(e);
    return 0;
  }
  return CopyOut(lpszLongPath, lpszShortPath, cchBuffer);
}

WINBASEAPI DWORD WINAPI GetCurrentDirectoryW(DWORD nBufferLength, LPWSTR lpBuffer) {
  std::u16string cur = plat::CurrentDir();
  if (cur.size() == 2) cur += u'\\';  // a drive root keeps its backslash
  return CopyOut(cur, lpBuffer, nBufferLength);
}

WINBASEAPI BOOL WINAPI SetCurrentDirectoryW(LPCWSTR lpPathName) {
  uint32_t e = 0;
  plat::ResolvedPath rp;
  if (!lpPathName)
    e = ERROR_INVALID_PARAMETER;
  else if (!*lpPathName)
    e = ERROR_PATH_NOT_FOUND;
  else if ((e = plat::PathResolve(lpPathName, rp)) == 0) {
    if (!rp.exists)
      e = ERROR_FILE_NOT_FOUND;
    else if (!rp.isDir)
      e = ERROR_DIRECTORY;
    else
      e = plat::SecCheckFileAccess(rp.host, true, FILE_TRAVERSE);
  }
  if (e) {
    SetLastError(e);
    return FALSE;
  }
  std::u16string dir = rp.full;
  if (dir.size() == 3) dir.pop_back();  // "C:\" is kept as "C:" like every other folder
  plat::SetCurrentDir(dir);
  return TRUE;
}

WINBASEAPI DWORD WINAPI GetTempPathW(DWORD nBufferLength, LPWSTR lpBuffer) {
  return CopyOut(plat::WindowsDir() + u"\\Temp\\", lpBuffer, nBufferLength);
}
