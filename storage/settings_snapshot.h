// A settings file read once, answering key reads as the profile functions would at the time of
// the read: for loads that read many keys of one file in a row. The sections asked for are kept
// split into entries; not for use by two threads at once.
#pragma once
#include <windows.h>

struct IniSnapshot;

// The file's text, or null when it cannot be read (missing, not drive-qualified, too large,
// no memory): the caller then reads through the profile functions.
IniSnapshot *IniSnapshotRead(LPCWSTR path);
// IniSnapshotRead with the file opened for reading under the share mode `share`; `opened`
// (optional) tells whether that open succeeded, whatever the read then gave.
IniSnapshot *IniSnapshotReadShared(LPCWSTR path, DWORD share, BOOL *opened);
void IniSnapshotFree(IniSnapshot *snapshot);

// The key's text as IniGetString(section, key, def, buffer, size, path) gives it: the value of
// the first such key of the first such section, blanks and one pair of quotes taken off, names
// compared without case; else def without its trailing spaces; cut to size - 1 characters.
// Returns FALSE, with the buffer untouched, when a name the file holds needs a case mapping
// beyond Latin-1 to be compared: the caller then asks the profile functions.
BOOL IniSnapshotGetString(IniSnapshot *snapshot, LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buffer,
                          DWORD size, DWORD *copied);
