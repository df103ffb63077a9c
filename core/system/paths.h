// Path builders and file-name splitters of the driver. Paths are wide strings of at most 260
// characters; every buffer is sized by the caller in characters, and a builder leaves the
// empty string rather than a truncated path.
#pragma once
#include <windows.h>

struct DriverContext;

// The system directory ("C:\Windows\System32") into buffer; empty when it does not fit. A
// null buffer or size 0 leaves everything untouched. Returns buffer. The context is not used.
LPWSTR PathGetSystemDir(LPWSTR buffer, DWORD size, struct DriverContext *context);
// The shared Windows directory, with the same rules.
LPWSTR PathGetSystemWindowsDir(LPWSTR buffer, DWORD size);

// dir + "\" + name into buffer. The buffer becomes empty when dir is null (the directory could
// not be had), when dir alone does not fit (its length is not below size) or when dir,
// separator, name and terminator exceed size. A null buffer or name, or size 0, leaves the
// buffer untouched. dir may be the buffer itself. Returns buffer.
LPWSTR PathJoinDirFile(LPWSTR buffer, DWORD size, LPCWSTR dir, LPCWSTR name);
// The system directory + "\" + name, by the rules of PathJoinDirFile.
LPWSTR PathMakeSystemDirFile(LPWSTR buffer, DWORD size, LPCWSTR name);
// The Windows directory (GetWindowsDirectoryW) + "\" + name, by the rules of PathJoinDirFile.
LPWSTR PathMakeWindowsDirFile(LPWSTR buffer, DWORD size, LPCWSTR name);
// dir + "\" + the file name of path with its extension replaced by extension (the default
// preset and list files of the data directories). FALSE, with an empty buffer, when dir is
// null, the path has no file name or the result does not fit.
BOOL PathJoinDirFileExtension(LPWSTR buffer, DWORD size, LPCWSTR dir, LPCWSTR path, LPCWSTR extension);

// Resolves leading "..\" parts of path against the system directory: n parts keep the system
// directory up to and including its n-th backslash from the end, followed by the rest of the
// path. Empty when the path has no such part, has more parts than the system directory has
// backslashes, or the result does not fit. buffer must not be path. Returns buffer.
LPWSTR PathResolveParentRelative(LPWSTR buffer, DWORD size, LPCWSTR path);

// Copies path into buffer with the characters after the last '.' of its file name replaced by
// extension. A file name without '.' gets "." + extension appended. FALSE, with an empty buffer
// when there is one, for a missing or empty path, a path without a file name, a missing
// extension or a result that does not fit. buffer may be path itself.
BOOL PathReplaceExtension(LPWSTR buffer, LPCWSTR path, LPCWSTR extension, DWORD size);
// The path with its extension replaced by "zsq" (the quality file beside a settings file).
BOOL PathMakeQualityFile(LPWSTR buffer, LPCWSTR path, DWORD size);

// The part after the last backslash; the whole path when it has none; null for null.
LPCWSTR PathGetFileName(LPCWSTR path);
// The characters after the last '.' of the file name and their count. A file name without '.'
// yields its end (the empty string) and 0; null for null.
LPCWSTR PathGetExtension(LPCWSTR path, DWORD *length);
// The file name and the number of its characters before the first '.' (its whole length when
// it has none); for an empty file name the path itself and 0; null for null.
LPCWSTR PathGetBaseName(LPCWSTR path, DWORD *length);
// TRUE when the base name is not empty and the extension has one to three characters.
BOOL PathHasShortExtension(LPCWSTR path);

// TRUE when the path is drive-qualified (its second character is ':').
BOOL PathIsDriveQualified(LPCWSTR path);
// TRUE when the two paths are the same text without regard to the case of ASCII letters.
BOOL PathIsSame(LPCWSTR first, LPCWSTR second);
