// File routines of the driver: existence, forced deletion, plain copies, directories, reads and
// writes, last-write time comparison and the copy rules between two explicit paths. Every
// routine reports failure as 0 and shows no message.
#pragma once
#include <windows.h>

// TRUE when the file opens for reading (shared read, existing only).
BOOL FileExists(LPCWSTR path);
// TRUE when the file can be opened for reading (and is closed again); FALSE for a null or
// empty path. The wide path is opened as given, so a name outside the ANSI code page still
// reads.
BOOL FileIsReadable(LPCWSTR path);
// Sets the attributes to normal and, when that succeeds, deletes the file. TRUE when the
// attributes could be set; the deletion's own result is not reported.
BOOL FileDeleteForced(LPCWSTR path);
// Deletes every file the wildcard pattern finds in the pattern's directory (each made normal
// first). TRUE when at least one file's attributes could be set.
BOOL FileDeleteMatching(LPCWSTR pattern);
// CopyFileW, then the copy's attributes set to normal and then to archive; TRUE only when all
// three succeed.
BOOL FileCopyPlain(LPCWSTR source, LPCWSTR destination, BOOL failIfExists);
// Clears the read-only attribute of an existing file; always TRUE.
BOOL FileClearReadOnly(LPCWSTR path);
// TRUE when the directory was created or already exists.
BOOL FileCreateDirectory(LPCWSTR path);
// The number of bytes read or written, -1 on failure.
LONG FileRead(HANDLE file, LPVOID buffer, DWORD count);
LONG FileWrite(HANDLE file, LPCVOID buffer, DWORD count);

// Compare modes of FileCompareTimes.
#define FILE_TIMES_EQUAL 0        // TRUE when the two last-write times are equal
#define FILE_TIMES_NOT_NEWER 1    // TRUE when the first is not later than the second

// Compares the last-write times of two files opened for attribute query; FALSE for any other
// mode or when either file is missing.
BOOL FileCompareTimes(LPCWSTR first, LPCWSTR second, DWORD mode);

// Copy modes of the copy routines.
#define FILE_COPY_IF_MISSING 1    // copy only when the destination does not exist
#define FILE_COPY_IF_CHANGED 2    // (and any other value) replace by the compare mode's rule

// The copy rules between two explicit paths. The same path on both sides is success. Mode
// FILE_COPY_IF_MISSING: an existing destination is success, else the source must exist and is
// copied. Other modes: the source must exist; when FileCompareTimes(source, destination,
// compareMode) is FALSE (FILE_TIMES_EQUAL: the times differ; FILE_TIMES_NOT_NEWER: the source
// is newer; either: the destination is missing) the destination is deleted (FileDeleteForced)
// and the source copied (FileCopyPlain), else the destination is up to date (success).
BOOL FileCopyByMode(LPCWSTR source, LPCWSTR destination, DWORD mode, DWORD compareMode);

// Brings destination in line with source; both must be drive-qualified. The same path is
// success. Mode FILE_COPY_IF_MISSING copies only when the destination is missing (an existing
// one is success). Other modes: FALSE when the source is missing or both last-write times are
// equal; otherwise the destination is deleted and the source copied.
BOOL FileSync(LPCWSTR destination, LPCWSTR source, DWORD mode);
