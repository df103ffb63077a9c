// Conversion between the system ANSI code page and UTF-16, through the platform's native
// conversion routines, and small text helpers.
#include "core/items/strconv.h"

#include <wchar16.h>

namespace {

DWORD AnsiLength(LPCSTR text, DWORD limit) {
  DWORD n = 0;
  while (n < limit && text[n]) n++;
  return n;
}

}  // namespace

LPWSTR StrAnsiToWide(LPWSTR buffer, LPCSTR source, INT count) {
  if (!buffer) return buffer;
  if (!source) {
    if (count > 0) buffer[0] = 0;
    return buffer;
  }
  DWORD bytes = AnsiLength(source, 0x7fffffff) + 1;
  if (count <= 0) count = (INT)bytes;
  ULONG written = 0;
  RtlMultiByteToUnicodeN(buffer, (ULONG)count * sizeof(WCHAR), &written, source, bytes);
  buffer[count - 1] = 0;
  return buffer;
}

LPWSTR StrAnsiToWideField(LPWSTR buffer, INT count, LPCSTR source, DWORD sourceBytes) {
  if (!buffer || count <= 0) return buffer;
  buffer[0] = 0;
  if (!source) return buffer;
  DWORD bytes = AnsiLength(source, sourceBytes);
  ULONG written = 0;
  // One character is kept for the terminator.
  RtlMultiByteToUnicodeN(buffer, (ULONG)(count - 1) * sizeof(WCHAR), &written, source, bytes);
  buffer[written / sizeof(WCHAR)] = 0;
  return buffer;
}

LPSTR StrWideToAnsi(LPSTR buffer, LPCWSTR source, INT count) {
  if (!buffer) return buffer;
  DWORD units = (DWORD)WcsLen(source) + 1;
  if (count <= 0) count = (INT)units;
  for (INT i = 0; i < count; i++) buffer[i] = 0;
  if (!source) return buffer;
  ULONG written = 0;
  // The platform cuts the result at a whole character, so no double-byte character is halved.
  RtlUnicodeToMultiByteN(buffer, (ULONG)count, &written, source, units * sizeof(WCHAR));
  return buffer;
}

LPWSTR StrUseDecimalComma(LPWSTR text) {
  if (!text) return text;
  size_t length = WcsLen(text);
  for (size_t i = length; i > 0; i--) {
    if (text[i - 1] == W('(')) break;
    if (text[i - 1] == W('.')) text[i - 1] = W(',');
  }
  return text;
}

LPCSTR StrSkipLine(LPCSTR text, INT *count) {
  if (!text) {
    if (count) *count = 0;
    return text;
  }
  INT n = 0;
  while (text[n] && text[n] != '\n') n++;
  n++;  // the line feed or the terminating zero
  if (count) *count = n;
  return text + n;
}
