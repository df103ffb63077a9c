// The driver directory of the printer: added to the process's PATH, so that the output library
// and the filters it loads find their own libraries there, and the output library's full path.
#pragma once
#include <windows.h>

struct Pdev;

constexpr DWORD kDriverDirBufferChars = MAX_PATH;  // the caller's buffer
constexpr DWORD kDriverPathMaxChars = 240;         // a longer driver path is refused

// Writes the driver directory (without a trailing backslash) into `buffer` of
// kDriverDirBufferChars characters, followed by "\" and the output library's name when
// `withFileName` is set, and appends the directory to PATH when PATH does not contain it yet.
// FALSE when the driver path is unavailable, longer than 240 characters or has no backslash,
// when the output library's name is missing (with the file name) or the result does not fit.
BOOL PathAddDriverDir(Pdev *pdev, HANDLE printer, LPWSTR buffer, BOOL withFileName);
