// Conversion between the system ANSI code page and UTF-16, and small text helpers.
#pragma once
#include <windows.h>

// Converts `source` with its terminator from the ANSI code page into `buffer` of `count`
// characters; a count of 0 or less means the source length + 1. Character `count` - 1 is
// always set to 0. Returns `buffer`.
LPWSTR StrAnsiToWide(LPWSTR buffer, LPCSTR source, INT count);
// The same for a source field of `sourceBytes` bytes that need not be terminated: at most
// those bytes are read. The result is terminated within `count` characters.
LPWSTR StrAnsiToWideField(LPWSTR buffer, INT count, LPCSTR source, DWORD sourceBytes);
// Zero-fills `count` bytes of `buffer` (0 or less: the source length + 1) and converts
// `source` with its terminator into at most `count` bytes, cut at a character boundary of the
// code page. The result is not terminated when the text fills the count. Returns `buffer`.
LPSTR StrWideToAnsi(LPSTR buffer, LPCWSTR source, INT count);
// Replaces every "." by "," from the end of `text` back to its last "(" (or to its start).
LPWSTR StrUseDecimalComma(LPWSTR text);
// The position just after the next line feed of `text`, or just after its terminating zero;
// `count` (optional) receives the characters passed, the line feed or zero included.
LPCSTR StrSkipLine(LPCSTR text, INT *count);
