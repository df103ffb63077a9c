// The data directories' security and the checks on paths that come from shared text.
//
// The machine data directory is writable by every user, so a path read from a list, an ini or
// printer data may have been written by anyone. DataPathIsTrusted is the one check every such
// path passes before a file is opened through it.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// TRUE when `path` (read from a list such as "PresetList<n>" or "QualityList<n>", an ini or
// printer data) may be used: it is canonical (a drive letter, ":\", then non-empty components
// with no "." or "..", no forward slash, no stream colon, no wildcard or control character and
// no trailing dot or space, shorter than MAX_PATH) and lies below the machine data directory,
// the user data directory or the driver directory of the context's printer.
BOOL DataPathIsTrusted(DriverContext *context, LPCWSTR path);
// The same for a printer handle (its machine and user data directories and driver directory).
BOOL DataPathIsTrustedOf(HANDLE printer, LPCWSTR path);
// TRUE when `path` is canonical in the sense above.
BOOL DataPathIsCanonical(LPCWSTR path);
// TRUE when canonical `path` lies strictly below directory `dir` (compared without case; a
// trailing backslash of `dir` is ignored).
BOOL DataPathIsBelow(LPCWSTR path, LPCWSTR dir);
