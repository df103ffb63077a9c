// UTF-16 text to the 8-bit device text of the job stream (font names in font-select records,
// strings of the job framing and escapes).
#pragma once
#include <windows.h>

// The only conversion mode there is.
constexpr DWORD kDeviceTextMode = 0x80;

// Units before the terminating zero; 0 for null.
DWORD WideLength(LPCWSTR text);
// Converts `sourceBytes` / 2 units, one at a time: 0x0000-0x0080 as the byte of the same value,
// every other unit alone through the ANSI code page (one or two bytes; a surrogate is converted
// on its own). The destination is not terminated: size it for two bytes per unit. Returns the
// bytes written; 0 for another mode or a null buffer.
DWORD UnicodeToDeviceBytes(BYTE *destination, LPCWSTR source, DWORD sourceBytes, DWORD mode);
