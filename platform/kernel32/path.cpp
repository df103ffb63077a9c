// Folder queries and Windows path names: full, short, current and temporary paths.
#include <string>

#include "platform/internal/host.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "platform/internal/short_names.h"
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

namespace {

// The form of `given` with each component that names a file or folder in its short form (an
// alias for a long name that is not a valid 8.3 name, the rest as given) or its long form (the
// name as stored). The drive, "." and ".." and the separators stay as given, so a relative path
// stays relative. ERROR_FILE_NOT_FOUND when the path names nothing.
uint32_t ConvertPath(LPCWSTR given, bool toShort, std::u16string &out) {
  if (!given) return ERROR_INVALID_PARAMETER;
  if (!*given) return ERROR_PATH_NOT_FOUND;
  plat::ResolvedPath rp;
  if (uint32_t e = plat::PathResolve(given, rp)) return e;
  if (!rp.exists) return ERROR_FILE_NOT_FOUND;
  const std::u16string in(given);
  auto isSep = [](char16_t c) { return c == u'\\' || c == u'/'; };
  size_t start = 0;
  if (in.size() >= 4 && isSep(in[0]) && isSep(in[1]) && in[2] == u'?' && isSep(in[3])) start = 4;
  out.assign(in, 0, start);
  size_t at = start;
  while (at < in.size()) {
    size_t end = at;
    while (end < in.size() && !isSep(in[end])) end++;
    const std::u16string comp = in.substr(at, end - at);
    std::u16string form = comp;
    const bool drive = at == start && comp.size() == 2 && comp[1] == u':';
    if (!comp.empty() && comp != u"." && comp != u".." && !drive) {
      plat::ResolvedPath part;
      if (!plat::PathResolve(in.substr(0, end), part) && part.exists && !part.name.empty()) {
        const std::string stored = part.host.substr(part.host.rfind('/') + 1);
        if (!toShort) {
          form = host::Utf8ToUtf16(stored);
        } else if (!plat::ShortNameIsValid83(comp)) {
          std::u16string alias = plat::ShortNameOf(part.parent, stored);
          form = alias.empty() ? host::Utf8ToUtf16(stored) : alias;
        }
      }
    }
    out += form;
    if (end < in.size()) out += in[end];
    at = end + 1;
  }
  return 0;
}

}  // namespace

WINBASEAPI DWORD WINAPI GetShortPathNameW(LPCWSTR lpszLongPath, LPWSTR lpszShortPath, DWORD cchBuffer) {
  std::u16string out;
  if (uint32_t e = ConvertPath(lpszLongPath, true, out)) {
    SetLastError(e);
    return 0;
  }
  return CopyOut(out, lpszShortPath, cchBuffer);
}

WINBASEAPI DWORD WINAPI GetLongPathNameW(LPCWSTR lpszShortPath, LPWSTR lpszLongPath, DWORD cchBuffer) {
  std::u16string out;
  if (uint32_t e = ConvertPath(lpszShortPath, false, out)) {
    SetLastError(e);
    return 0;
  }
  return CopyOut(out, lpszLongPath, cchBuffer);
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
