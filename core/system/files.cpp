// File routines and the copy rules.
#include "core/system/files.h"

#include "core/system/paths.h"

// Wraps Win32 file calls as routines that hold no state between calls, and builds two copy rules
// on top of them. FileCopyByMode and FileSync first settle the same-path case, then probe
// existence by opening the file for reading, compare last-write times, force-delete the old
// destination and make a plain copy. The existence probe is strict: a directory, or a file whose
// access rights or sharing refuse a read, counts as missing.
BOOL FileExists(LPCWSTR path) {
  if (!path) return FALSE;
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  CloseHandle(file);
  return TRUE;
}

BOOL FileIsReadable(LPCWSTR path) { return path && path[0] && FileExists(path); }

BOOL FileDeleteForced(LPCWSTR path) {
  // DeleteFileW refuses a read-only file, so the attributes are reset first.
  if (!path || !SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL)) return FALSE;
  DeleteFileW(path);
  return TRUE;
}

// Directories that the pattern matches are left alone: only files are deleted.
BOOL FileDeleteMatching(LPCWSTR pattern) {
  if (!pattern) return FALSE;
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW(pattern, &found);
  if (find == INVALID_HANDLE_VALUE) return FALSE;

  // The pattern's directory: everything up to and including its last backslash.
  WCHAR dir[MAX_PATH + 1];
  // For "D:\a\*.tmp" dirLength is 5: four characters are copied and dir[4] ends the string, giving
  // "D:\a". A pattern without a backslash gives 0, and found names are then used relative to the
  // current directory.
  DWORD dirLength = (DWORD)(PathGetFileName(pattern) - pattern);
  BOOL dirFits = dirLength > 0 && dirLength <= MAX_PATH;
  for (DWORD i = 0; dirFits && i < dirLength - 1; i++) dir[i] = pattern[i];
  if (dirFits) dir[dirLength - 1] = 0;  // without the backslash, which PathJoinDirFile adds

  BOOL anySet = FALSE;
  do {
    // In a do-while, continue still evaluates the condition, so the search moves on to the next
    // entry.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    WCHAR path[MAX_PATH + 1];
    LPCWSTR target = found.cFileName;
    if (dirLength > 0) {
      // dir is filled only when dirFits, so that test must come before the join.
      if (!dirFits || !PathJoinDirFile(path, MAX_PATH + 1, dir, found.cFileName)[0]) continue;
      target = path;
    }
    if (SetFileAttributesW(target, FILE_ATTRIBUTE_NORMAL)) {
      anySet = TRUE;
      DeleteFileW(target);
    }
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return anySet;
}

BOOL FileCopyPlain(LPCWSTR source, LPCWSTR destination, BOOL failIfExists) {
  if (!source || !destination || !CopyFileW(source, destination, failIfExists)) return FALSE;
  // CopyFileW carries the source's attributes over; this drops them, read-only included. Both
  // calls run even if the first fails, and FALSE can therefore be returned with the copy in place.
  BOOL normal = SetFileAttributesW(destination, FILE_ATTRIBUTE_NORMAL);
  BOOL archive = SetFileAttributesW(destination, FILE_ATTRIBUTE_ARCHIVE);
  return normal && archive;
}

BOOL FileClearReadOnly(LPCWSTR path) {
  DWORD attributes = path ? GetFileAttributesW(path) : INVALID_FILE_ATTRIBUTES;
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    // SetFileAttributesW cannot set the directory bit, so it is masked out. If read-only was the
    // sole attribute, 0 remains and NORMAL is passed instead.
    attributes &= ~(DWORD)(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY);
    SetFileAttributesW(path, attributes ? attributes : FILE_ATTRIBUTE_NORMAL);
  }
  return TRUE;
}

// A file of the same name is not a directory: that case fails.
BOOL FileCreateDirectory(LPCWSTR path) {
  if (!path) return FALSE;
  // Creating before testing also accepts a directory that another process makes at the same
  // moment.
  if (CreateDirectoryW(path, nullptr)) return TRUE;
  DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Counts past the range of the result fail rather than wrap.
LONG FileRead(HANDLE file, LPVOID buffer, DWORD count) {
  DWORD done = 0;
  // Reading at the end of a file succeeds with 0 bytes, so 0 is distinct from the -1 of a failure.
  if (count > 0x7FFFFFFF || !ReadFile(file, buffer, count, &done, nullptr)) return -1;
  return (LONG)done;
}

LONG FileWrite(HANDLE file, LPCVOID buffer, DWORD count) {
  DWORD done = 0;
  if (count > 0x7FFFFFFF || !WriteFile(file, buffer, count, &done, nullptr)) return -1;
  return (LONG)done;
}

// The last-write time of a file opened for attribute query; FALSE when it cannot be opened.
static BOOL FileGetWriteTime(LPCWSTR path, FILETIME *time) {
  HANDLE file = CreateFileW(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  BOOL ok = GetFileTime(file, nullptr, nullptr, time);
  CloseHandle(file);
  return ok;
}

BOOL FileCompareTimes(LPCWSTR first, LPCWSTR second, DWORD mode) {
  if (mode != FILE_TIMES_EQUAL && mode != FILE_TIMES_NOT_NEWER) return FALSE;
  FILETIME firstTime, secondTime;
  if (!first || !second || !FileGetWriteTime(first, &firstTime) || !FileGetWriteTime(second, &secondTime))
    return FALSE;
  // The order is -1, 0 or 1: a first file of 10:00 against a second of 10:05 gives -1, which is
  // FALSE for EQUAL and TRUE for NOT_NEWER.
  LONG order = CompareFileTime(&firstTime, &secondTime);
  return mode == FILE_TIMES_EQUAL ? order == 0 : order <= 0;
}

BOOL FileCopyByMode(LPCWSTR source, LPCWSTR destination, DWORD mode, DWORD compareMode) {
  if (!source || !destination) return FALSE;
  // Must precede the deletion below: with an unknown compareMode the comparison is FALSE, and the
  // source itself would be deleted.
  if (PathIsSame(source, destination)) return TRUE;
  if (mode == FILE_COPY_IF_MISSING) {
    if (FileExists(destination)) return TRUE;
    return FileExists(source) && FileCopyPlain(source, destination, FALSE);
  }
  if (!FileExists(source)) return FALSE;
  if (FileCompareTimes(source, destination, compareMode)) return TRUE;
  // The result is ignored because a missing destination is a normal case here; the copy decides
  // the outcome.
  FileDeleteForced(destination);
  return FileCopyPlain(source, destination, FALSE);
}

BOOL FileSync(LPCWSTR destination, LPCWSTR source, DWORD mode) {
  if (!PathIsDriveQualified(destination) || !PathIsDriveQualified(source)) return FALSE;
  if (PathIsSame(destination, source)) return TRUE;
  if (mode == FILE_COPY_IF_MISSING) {
    if (FileExists(destination)) return TRUE;
    return FileExists(source) && FileCopyPlain(source, destination, FALSE);
  }
  // Only equality counts, so a 09:00 source replaces a 10:00 destination. CopyFileW keeps the
  // last-write time, so repeating a successful sync of an unchanged source returns FALSE here,
  // where FileCopyByMode would return TRUE.
  if (!FileExists(source) || FileCompareTimes(source, destination, FILE_TIMES_EQUAL)) return FALSE;
  FileDeleteForced(destination);
  return FileCopyPlain(source, destination, FALSE);
}
