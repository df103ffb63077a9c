// The driver directory in PATH and the output library's path.
#include "gr64/lib/channel/driver_dir.h"

#include <cstring>

#include <wchar16.h>
#include <winspool.h>

#include "gr64/lib/pdev/pdev.h"

namespace {

constexpr DWORD kPathBufferChars = 4096;
constexpr WCHAR kPathName[] = W("PATH");

// TRUE when `needle` of `length` units occurs in `text`.
BOOL Contains(LPCWSTR text, LPCWSTR needle, size_t length) {
  const size_t textLength = WcsLen(text);
  // Comparing `i + length` with the text length keeps memcmp inside the text and, unlike a
  // subtraction, cannot wrap when the needle is the longer one.
  for (size_t i = 0; i + length <= textLength; i++)
    if (memcmp(text + i, needle, length * sizeof(WCHAR)) == 0) return TRUE;
  return FALSE;
}

// Appends ";" and the directory to PATH unless PATH already holds it.
void AddToPath(Pdev *pdev, LPCWSTR directory, size_t directoryLength) {
  WCHAR stackPath[kPathBufferChars];
  LPWSTR path = stackPath;
  LPWSTR pooled = nullptr;
  DWORD length = GetEnvironmentVariableW(kPathName, stackPath, kPathBufferChars);
  if (length >= kPathBufferChars) {
    // The variable alone does not fit: `length` counts its terminator. Read it into the pool.
    pooled = static_cast<LPWSTR>(PoolAlloc(pdev->pool, (SIZE_T(length) + directoryLength + 2) * sizeof(WCHAR)));
    if (!pooled) return;
    DWORD got = GetEnvironmentVariableW(kPathName, pooled, length);
    // A successful read returns the length without the terminator, so it is below `length`;
    // anything else means PATH vanished or grew between the two calls, and it is left as it was.
    if (got == 0 || got >= length) {
      PoolFree(pdev->pool, pooled);
      return;
    }
    path = pooled;
    length = got;
  } else if (length == 0) {
    stackPath[0] = 0;  // missing: empty
  }
  if (!Contains(path, directory, directoryLength)) {
    // Room for the separator and the terminator: a PATH of 4000 characters and a directory of 95
    // need 4097, one more than the stack buffer holds. A buffer pooled above already has this
    // room.
    const SIZE_T need = SIZE_T(length) + directoryLength + 2;
    if (!pooled && need > kPathBufferChars) {
      pooled = static_cast<LPWSTR>(PoolAlloc(pdev->pool, need * sizeof(WCHAR)));
      if (!pooled) return;
      memcpy(pooled, stackPath, (SIZE_T(length) + 1) * sizeof(WCHAR));
      path = pooled;
    }
    path[length] = W(';');
    memcpy(path + length + 1, directory, directoryLength * sizeof(WCHAR));
    path[length + 1 + directoryLength] = 0;
    SetEnvironmentVariableW(kPathName, path);
  }
  if (pooled) PoolFree(pdev->pool, pooled);
}

}  // namespace

BOOL PathAddDriverDir(Pdev *pdev, HANDLE printer, LPWSTR buffer, BOOL withFileName) {
  if (!pdev || !buffer) return FALSE;
  DWORD needed = 0;
  // The sizing call: its result is ignored, and `needed` stays 0 if the printer cannot be queried,
  // which the next check refuses.
  GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
  if (needed < sizeof(DRIVER_INFO_2W)) return FALSE;
  BYTE *info = static_cast<BYTE *>(PoolAlloc(pdev->pool, needed));
  if (!info) return FALSE;
  BOOL ok = GetPrinterDriverW(printer, nullptr, 2, info, needed, &needed);
  LPCWSTR driverPath = ok ? reinterpret_cast<DRIVER_INFO_2W *>(info)->pDriverPath : nullptr;
  const size_t pathLength = WcsLen(driverPath);
  const WCHAR *slash = pathLength ? WcsRChr(driverPath, W('\\')) : nullptr;
  // The length limit also protects the caller's buffer: the last backslash is at index 239 at
  // most, so directory and terminator fit in MAX_PATH.
  ok = pathLength > 0 && pathLength <= kDriverPathMaxChars && slash;
  if (ok) {
    const size_t directoryLength = size_t(slash - driverPath);
    memcpy(buffer, driverPath, directoryLength * sizeof(WCHAR));
    buffer[directoryLength] = 0;
    // Done while the buffer holds the directory alone. A failure to extend PATH does not fail the
    // call.
    AddToPath(pdev, buffer, directoryLength);
    if (withFileName) {
      LPCWSTR name = pdev->outputLibrary;
      // The strict comparison leaves a place for the terminator: with a directory of 239
      // characters, a name of 19 fits and one of 20 is refused.
      ok = name && name[0] && directoryLength + 1 + WcsLen(name) < kDriverDirBufferChars;
      if (ok) {
        buffer[directoryLength] = W('\\');
        memcpy(buffer + directoryLength + 1, name, (WcsLen(name) + 1) * sizeof(WCHAR));
      } else {
        buffer[0] = 0;
      }
    }
  }
  // Freed last because `driverPath` and `slash` point into this block.
  PoolFree(pdev->pool, info);
  return ok;
}
