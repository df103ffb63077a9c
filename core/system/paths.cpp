// Path builders and file-name splitters.
#include "core/system/paths.h"

// Builds paths in buffers sized by the caller and splits paths into file name, base name and
// extension. Builders that join parts measure the whole result before copying it, so a result that
// does not fit becomes the empty string. The system and Windows directory builders pass their
// directory to PathJoinDirFile, where a null one stands for a failed query. The splitters return
// pointers into the path they were given, valid only as long as that path, and look for dots only
// after its last backslash.
static DWORD PathLength(LPCWSTR s) {
  DWORD n = 0;
  while (s[n]) n++;
  return n;
}

// Copies count characters; source and destination may overlap with the destination first.
static void PathCopyChars(LPWSTR to, LPCWSTR from, DWORD count) {
  for (DWORD i = 0; i < count; i++) to[i] = from[i];
}

static WCHAR PathFoldAscii(WCHAR c) { return c >= W('a') && c <= W('z') ? (WCHAR)(c - W('a') + W('A')) : c; }

LPWSTR PathGetSystemDir(LPWSTR buffer, DWORD size, struct DriverContext * /*context*/) {
  if (!buffer || !size) return buffer;
  UINT n = GetSystemDirectoryW(buffer, size);
  // On success n leaves out the terminator and is below size; when the buffer is too small n is
  // the size needed, and 0 means failure.
  if (n == 0 || n >= size) buffer[0] = 0;
  return buffer;
}

LPWSTR PathGetSystemWindowsDir(LPWSTR buffer, DWORD size) {
  if (!buffer || !size) return buffer;
  UINT n = GetSystemWindowsDirectoryW(buffer, size);
  if (n == 0 || n >= size) buffer[0] = 0;
  return buffer;
}

LPWSTR PathJoinDirFile(LPWSTR buffer, DWORD size, LPCWSTR dir, LPCWSTR name) {
  if (!buffer || !name || !size) return buffer;
  if (!dir) {
    buffer[0] = 0;
    return buffer;
  }
  DWORD dirLength = PathLength(dir);
  DWORD nameLength = PathLength(name);
  // The sum counts separator and terminator, in 64 bits so that it cannot wrap: "C:\Windows" (10)
  // and "a.ini" (5) need 17 characters.
  if (dirLength >= size || (ULONGLONG)dirLength + 1 + nameLength + 1 > size) {
    buffer[0] = 0;
    return buffer;
  }
  // When dir is the buffer its characters are already in place, and only the separator and the
  // name are added behind them.
  if (dir != buffer) PathCopyChars(buffer, dir, dirLength);
  buffer[dirLength] = W('\\');
  PathCopyChars(buffer + dirLength + 1, name, nameLength);
  buffer[dirLength + 1 + nameLength] = 0;
  return buffer;
}

LPWSTR PathMakeSystemDirFile(LPWSTR buffer, DWORD size, LPCWSTR name) {
  WCHAR dir[MAX_PATH + 1];
  UINT n = GetSystemDirectoryW(dir, MAX_PATH + 1);
  // A failed query (0) or a directory too long for dir is passed on as null, which empties the
  // buffer.
  return PathJoinDirFile(buffer, size, n && n <= MAX_PATH ? dir : nullptr, name);
}

// The per-session Windows directory (GetWindowsDirectoryW), which on a terminal server may be
// the user's own; the shared one is PathGetSystemWindowsDir.
LPWSTR PathMakeWindowsDirFile(LPWSTR buffer, DWORD size, LPCWSTR name) {
  WCHAR dir[MAX_PATH + 1];
  UINT n = GetWindowsDirectoryW(dir, MAX_PATH + 1);
  return PathJoinDirFile(buffer, size, n && n <= MAX_PATH ? dir : nullptr, name);
}

BOOL PathJoinDirFileExtension(LPWSTR buffer, DWORD size, LPCWSTR dir, LPCWSTR path, LPCWSTR extension) {
  if (!buffer || !size) return FALSE;
  LPCWSTR name = PathGetFileName(path);
  if (!name || !name[0]) {
    buffer[0] = 0;
    return FALSE;
  }
  PathJoinDirFile(buffer, size, dir, name);
  // The replacement works in place on the joined path, so the name has to fit with its old
  // extension as well as with the new one.
  return buffer[0] && PathReplaceExtension(buffer, buffer, extension, size);
}

LPWSTR PathResolveParentRelative(LPWSTR buffer, DWORD size, LPCWSTR path) {
  static constexpr WCHAR kParent[] = W("..\\");
  static constexpr DWORD kParentLength = 3;
  if (!buffer || !size) return buffer;
  // Emptied first, so that each early return below already leaves the empty result.
  buffer[0] = 0;
  if (!path) return buffer;

  DWORD parts = 0;
  LPCWSTR rest = path;
  for (;;) {
    DWORD k = 0;
    while (k < kParentLength && PathFoldAscii(rest[k]) == PathFoldAscii(kParent[k])) k++;
    // A terminator in rest matches no character of "..\", so the comparison stops there and does
    // not read past the end.
    if (k < kParentLength) break;
    rest += kParentLength;
    parts++;
  }
  if (parts == 0) return buffer;

  WCHAR system[MAX_PATH + 1];
  UINT systemLength = GetSystemDirectoryW(system, MAX_PATH + 1);
  if (systemLength == 0 || systemLength > MAX_PATH) return buffer;
  // Walk back from the end to the parts-th backslash and keep everything up to it.
  DWORD keep = systemLength;
  DWORD found = 0;
  // For "C:\Windows\System32" (19 characters) and two parts, keep goes back from 19 to 2, the
  // first backslash, and the increment below makes it 3, which keeps "C:\". One part would keep
  // "C:\Windows\".
  while (keep > 0 && found < parts) {
    keep--;
    if (system[keep] == W('\\')) found++;
  }
  if (found < parts) return buffer;
  keep++;  // the backslash itself

  DWORD restLength = PathLength(rest);
  if ((ULONGLONG)keep + restLength + 1 > size) return buffer;
  PathCopyChars(buffer, system, keep);
  // The extra character is the terminator of rest.
  PathCopyChars(buffer + keep, rest, restLength + 1);
  return buffer;
}

LPCWSTR PathGetFileName(LPCWSTR path) {
  if (!path) return nullptr;
  LPCWSTR name = path;
  for (LPCWSTR p = path; *p; p++)
    if (*p == W('\\')) name = p + 1;
  return name;
}

// A file name without '.' has no extension: the returned pointer is the end of the name, so
// that replacing the extension appends one rather than replacing the whole name.
LPCWSTR PathGetExtension(LPCWSTR path, DWORD *length) {
  if (length) *length = 0;
  LPCWSTR name = PathGetFileName(path);
  if (!name) return nullptr;
  LPCWSTR dot = nullptr;
  LPCWSTR end = name;
  for (; *end; end++)
    if (*end == W('.')) dot = end;
  if (!dot) return end;
  // In "a.tar.gz" the last '.' is at 5 and the end at 8, which gives length 2 for "gz".
  if (length) *length = (DWORD)(end - dot - 1);
  return dot + 1;
}

LPCWSTR PathGetBaseName(LPCWSTR path, DWORD *length) {
  if (length) *length = 0;
  LPCWSTR name = PathGetFileName(path);
  if (!name) return nullptr;
  if (!name[0]) return path;
  // Counting stops at the first '.', while PathGetExtension starts after the last: "a.tar.gz" has
  // the base name "a" and the extension "gz".
  DWORD n = 0;
  while (name[n] && name[n] != W('.')) n++;
  if (length) *length = n;
  return name;
}

BOOL PathHasShortExtension(LPCWSTR path) {
  DWORD baseLength = 0, extensionLength = 0;
  if (!PathGetBaseName(path, &baseLength) || !PathGetExtension(path, &extensionLength)) return FALSE;
  // ".ini" fails on its empty base name, "a." on its empty extension and "a.html" on its four
  // characters.
  return baseLength > 0 && extensionLength >= 1 && extensionLength <= 3;
}

BOOL PathReplaceExtension(LPWSTR buffer, LPCWSTR path, LPCWSTR extension, DWORD size) {
  if (!buffer || !size) return FALSE;
  if (!path || !path[0] || !extension) {
    if (buffer != path) buffer[0] = 0;
    return FALSE;
  }
  LPCWSTR name = PathGetFileName(path);
  if (!name[0]) {  // no file name to give an extension
    buffer[0] = 0;
    return FALSE;
  }
  // One pass finds both the length and the last '.'. Dots before name are passed over, so the
  // directory in "C:\a.b\c" does not count as having the extension.
  LPCWSTR dot = nullptr;
  DWORD pathLength = 0;
  for (; path[pathLength]; pathLength++)
    if (path + pathLength >= name && path[pathLength] == W('.')) dot = path + pathLength;
  bool hasDot = dot != nullptr;
  DWORD stem = hasDot ? (DWORD)(dot + 1 - path) : pathLength;  // kept part, its '.' included
  DWORD newLength = PathLength(extension);
  // With "zsq", "a.ini" keeps 2 characters and "a" keeps 1 and gains a '.'; both come to 5, and
  // the terminator is added in the test below.
  ULONGLONG total = (ULONGLONG)stem + (hasDot ? 0 : 1) + newLength;
  if (total + 1 > size) {
    buffer[0] = 0;
    return FALSE;
  }
  if (buffer != path) PathCopyChars(buffer, path, stem);
  if (!hasDot) buffer[stem++] = W('.');
  PathCopyChars(buffer + stem, extension, newLength);
  buffer[stem + newLength] = 0;
  return TRUE;
}

BOOL PathMakeQualityFile(LPWSTR buffer, LPCWSTR path, DWORD size) {
  return PathReplaceExtension(buffer, path, W("zsq"), size);
}

BOOL PathIsDriveQualified(LPCWSTR path) { return path && path[0] && path[1] == W(':'); }

BOOL PathIsSame(LPCWSTR first, LPCWSTR second) {
  if (!first || !second) return FALSE;
  for (;; first++, second++) {
    if (PathFoldAscii(*first) != PathFoldAscii(*second)) return FALSE;
    // Reached only when the two characters are equal, so both strings end here; a shorter string
    // has already differed at its terminator.
    if (!*first) return TRUE;
  }
}
