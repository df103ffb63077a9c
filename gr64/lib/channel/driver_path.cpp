// The driver directory, where the output library and the filter plug-ins are found.
#include <windows.h>
#include <winspool.h>

#include "core/system/memory.h"
#include "gr64/lib/channel/output_channel.h"

namespace {

constexpr DWORD kPathChars = 4096;  // PATH fits this buffer unless it grows past it

DWORD Length(LPCWSTR text) {
  DWORD n = 0;
  while (text[n]) n++;
  return n;
}

// TRUE when `part` (of `partLength` units) occurs anywhere in `text`.
BOOL Contains(LPCWSTR text, DWORD textLength, LPCWSTR part, DWORD partLength) {
  for (DWORD i = 0; i + partLength <= textLength; i++) {
    DWORD k = 0;
    while (k < partLength && text[i + k] == part[k]) k++;
    if (k == partLength) return TRUE;
  }
  return FALSE;
}

// Appends ";directory" to PATH unless its text is already there. A missing PATH counts as empty.
void AddToPath(LPCWSTR directory, DWORD directoryLength) {
  WCHAR fixed[kPathChars];
  DWORD got = GetEnvironmentVariableW(u"PATH", fixed, kPathChars);
  LPWSTR path = fixed;
  LPWSTR grown = nullptr;
  DWORD pathLength = got < kPathChars ? got : 0;
  if (got >= kPathChars || pathLength + directoryLength + 2 > kPathChars) {
    // PATH and the directory need more than the fixed buffer: one of their combined size.
    DWORD need = got >= kPathChars ? got : pathLength + 1;  // with the terminator
    DWORD size = need + directoryLength + 2;
    grown = static_cast<LPWSTR>(MemAllocZeroed(SIZE_T(size) * sizeof(WCHAR)));
    if (!grown) return;
    got = GetEnvironmentVariableW(u"PATH", grown, size);
    if (got >= size) {  // PATH changed between the calls
      MemFree(grown);
      return;
    }
    path = grown;
    pathLength = got;
  }
  if (got == 0) path[0] = 0;
  if (!Contains(path, pathLength, directory, directoryLength)) {
    path[pathLength] = u';';
    for (DWORD i = 0; i < directoryLength; i++) path[pathLength + 1 + i] = directory[i];
    path[pathLength + 1 + directoryLength] = 0;
    SetEnvironmentVariableW(u"PATH", path);
  }
  MemFree(grown);
}

}  // namespace

BOOL PathAddDriverDir(HANDLE printer, LPWSTR buffer, LPCWSTR libraryName) {
  if (!buffer) return FALSE;
  DWORD needed = 0;
  GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
  if (needed < sizeof(DRIVER_INFO_2W)) return FALSE;
  auto *info = static_cast<DRIVER_INFO_2W *>(MemAllocZeroed(needed));
  if (!info) return FALSE;
  BOOL ok = GetPrinterDriverW(printer, nullptr, 2, reinterpret_cast<LPBYTE>(info), needed, &needed) &&
            info->pDriverPath != nullptr;
  DWORD pathLength = ok ? Length(info->pDriverPath) : 0;
  ok = ok && pathLength <= kChannelDriverPathMax;
  DWORD directoryLength = 0;
  if (ok) {
    DWORD slash = pathLength;
    for (DWORD i = 0; i < pathLength; i++)
      if (info->pDriverPath[i] == u'\\') slash = i;
    ok = slash < pathLength;
    directoryLength = slash;
  }
  if (ok) {
    AddToPath(info->pDriverPath, directoryLength);
    DWORD nameLength = libraryName ? Length(libraryName) : 0;
    DWORD total = libraryName ? directoryLength + 1 + nameLength : directoryLength;
    ok = (!libraryName || nameLength > 0) && total < kChannelPathChars;
    if (ok) {
      for (DWORD i = 0; i < directoryLength; i++) buffer[i] = info->pDriverPath[i];
      if (libraryName) {
        buffer[directoryLength] = u'\\';
        for (DWORD i = 0; i < nameLength; i++) buffer[directoryLength + 1 + i] = libraryName[i];
      }
      buffer[total] = 0;
    }
  }
  MemFree(info);
  return ok;
}
