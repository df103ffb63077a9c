// Device text conversion.
#include "gr64/lib/text/device_text.h"

#include <winddi.h>

DWORD WideLength(LPCWSTR text) {
  if (!text) return 0;
  DWORD n = 0;
  while (text[n]) n++;
  return n;
}

DWORD UnicodeToDeviceBytes(BYTE *destination, LPCWSTR source, DWORD sourceBytes, DWORD mode) {
  if (mode != kDeviceTextMode || !destination || !source) return 0;
  DWORD written = 0;
  // An odd last byte is ignored: 5 bytes give two units. A zero unit does not end the loop but is
  // written as a zero byte.
  for (DWORD i = 0; i < sourceBytes / 2; i++) {
    WCHAR unit = source[i];
    if (unit <= 0x80) {
      destination[written++] = BYTE(unit);
      continue;
    }
    char bytes[2] = {0, 0};
    ULONG n = 0;
    EngUnicodeToMultiByteN(bytes, 2, &n, &unit, 2);
    // The second bound keeps the copy inside the two-byte array whatever count comes back.
    for (ULONG k = 0; k < n && k < 2; k++) destination[written++] = BYTE(bytes[k]);
  }
  return written;
}
