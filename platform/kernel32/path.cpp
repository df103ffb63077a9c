// Folder queries and Windows path names.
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
