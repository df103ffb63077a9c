// String tables: LoadStringW over the string-table resources of a module loaded as a data file.
//
// Strings are kept in blocks of 16, as on Windows: string id n lies in the RT_STRING resource
// n / 16 + 1, as the (n mod 16)th of the block's counted strings. Only the low 16 bits of the id
// count. Caveats: a missing string also empties a buffer of non-zero capacity (the caller need
// not rely on it); a null buffer or a negative capacity answers 0 with
// ERROR_INVALID_PARAMETER.
#include <cstring>

#include "windows.h"
#include "zeptsim/resource_bundle.h"

namespace {

// The characters and length of string `id` of the module, or false. The last error is that of
// the resource lookup.
bool FindString(HINSTANCE module, UINT id, LPCWSTR &text, int &length) {
  WORD number = (WORD)id;
  HRSRC block = FindResourceW(module, MAKEINTRESOURCEW(number / ZRB_STRINGS_PER_BLOCK + 1), RT_STRING);
  if (!block) return false;
  const BYTE *data = (const BYTE *)LockResource(LoadResource(module, block));
  DWORD size = SizeofResource(module, block);
  if (!data) return false;
  // The loader checked every block; the walk stays inside the resource all the same.
  DWORD at = 0;
  for (int i = 0;; i++) {
    if (at + 2 > size) return false;
    WORD count;
    memcpy(&count, data + at, 2);
    if (at + 2 + 2 * (DWORD)count > size) return false;
    if (i == number % ZRB_STRINGS_PER_BLOCK) {
      text = (LPCWSTR)(data + at + 2);
      length = count;
      return true;
    }
    at += 2 + 2 * (DWORD)count;
  }
}

}  // namespace

WINUSERAPI int WINAPI LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax) {
  if (!lpBuffer || cchBufferMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  LPCWSTR text = nullptr;
  int length = 0;
  if (!FindString(hInstance, uID, text, length)) {
    if (cchBufferMax > 0) lpBuffer[0] = 0;
    return 0;
  }
  if (cchBufferMax == 0) {
    memcpy(lpBuffer, &text, sizeof text);  // the buffer receives the read-only pointer
    return length;
  }
  int n = length < cchBufferMax - 1 ? length : cchBufferMax - 1;
  memcpy(lpBuffer, text, (size_t)n * sizeof(WCHAR));
  lpBuffer[n] = 0;
  return n;
}
