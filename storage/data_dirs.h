// The data directories' security and the checks on paths that come from shared text: creating
// and securing the machine data directory, removing the default one, the descriptors used on
// it, and an ini write that keeps the file's time.
//
// The machine data directory is writable by every user (Everyone may read, write, execute and
// delete; only its owner, BUILTIN\Administrators, may change its permissions or owner). What
// runs with higher rights never acts through an entry a user may have placed there: entries
// take the directory's list by inheritance and are never secured one by one, deletion never
// follows a link, and a fixed-name file with a second name (a hard link planted under its
// name) is refused.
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
// The check for a path such text names as a file to write (a preset or quality file saved in
// place): as DataPathIsTrusted, but below the machine or user data directory only, never the
// driver directory, which a process with higher rights could otherwise be led to overwrite.
BOOL DataPathIsTrustedForWrite(DriverContext *context, LPCWSTR path);
// TRUE when `path` is canonical in the sense above.
BOOL DataPathIsCanonical(LPCWSTR path);
// TRUE when canonical `path` lies strictly below directory `dir` (compared without case; a
// trailing backslash of `dir` is ignored).
BOOL DataPathIsBelow(LPCWSTR path, LPCWSTR dir);

// Access mask Everyone gets on the machine data directory and, by inheritance, its entries:
// FILE_GENERIC_READ and FILE_GENERIC_EXECUTE. Only administrators and the system write there.
constexpr DWORD DATA_DIR_EVERYONE_ACCESS = 0x1200A9;
// Inheritance flags of the directory's entries: object-inherit and container-inherit.
constexpr BYTE DATA_DIR_EVERYONE_FLAGS = 3;
// Full control (FILE_ALL_ACCESS), for the administrators and the system.
constexpr DWORD DATA_DIR_FULL_ACCESS = 0x1F01FF;
// Access mask Everyone gets on a shared state file of the directory: FILE_GENERIC_READ and
// FILE_GENERIC_WRITE, without DELETE, WRITE_DAC and WRITE_OWNER.
constexpr DWORD DATA_SHARED_FILE_ACCESS = 0x12019F;
// Flag of SecuritySetEveryoneDacl and SecuritySetAdminOwner: the path alone.
constexpr DWORD SECURITY_PATH_ONLY = 1;

// A new absolute security descriptor whose DACL holds the machine data directory's entries:
// Everyone read and execute, the Administrators and SYSTEM full control, all inherited (flags
// 3); null on any failure. SecurityFreeDescriptor frees it with its DACL (null accepted).
PSECURITY_DESCRIPTOR SecurityCreateEveryoneDescriptor();
// The same for a shared state file of that directory (the bidirectional-state ini): Everyone
// DATA_SHARED_FILE_ACCESS, the Administrators and SYSTEM full control, none inherited.
PSECURITY_DESCRIPTOR SecurityCreateSharedFileDescriptor();
void SecurityFreeDescriptor(PSECURITY_DESCRIPTOR descriptor);
// A new absolute security descriptor whose owner is BUILTIN\Administrators; null on failure.
// SecurityFreeOwnerDescriptor frees it with its owner SID (null accepted).
PSECURITY_DESCRIPTOR SecurityCreateAdminOwnerDescriptor();
void SecurityFreeOwnerDescriptor(PSECURITY_DESCRIPTOR descriptor);
// Sets the Everyone DACL / the Administrators owner on `path`; without SECURITY_PATH_ONLY also
// on the files directly inside it (SecurityApplyToDirEntries). TRUE when the descriptor could
// be built; failures of the setting itself are not reported (an ordinary user cannot change
// an owner).
// Creates `path` with the shared state file's list (SecurityCreateSharedFileDescriptor), or
// gives an existing file of one name that list. TRUE when it was created or re-secured; a user
// who may not create files beside it creates nothing.
BOOL SecurityCreateSharedFile(LPCWSTR path);
BOOL SecuritySetEveryoneDacl(LPCWSTR path, DWORD flags);
BOOL SecuritySetAdminOwner(LPCWSTR path, DWORD flags);
// Applies the `info` part of `descriptor` to every file directly inside `dir`. Folders, links
// and files with more than one name are left alone, as are entries whose path would not fit
// in MAX_PATH characters. FALSE when the directory cannot be listed.
BOOL SecurityApplyToDirEntries(LPCWSTR dir, PSECURITY_DESCRIPTOR descriptor, DWORD flags, SECURITY_INFORMATION info);

// Creates the machine data directory of the context's printer / of a printer handle, hidden;
// for an administrator owned by the Administrators and with the machine directory's DACL on the
// directory alone. 1 when the directory exists afterwards (also when it existed), 0 otherwise.
DWORD PathCreateMachineDataDir(DriverContext *context);
DWORD PathCreateMachineDataDirOf(HANDLE printer);
// Secures an existing machine data directory (install, upgrade, devmode conversion), when the
// caller is an administrator: the Administrators owner and the machine directory's DACL on the
// directory and on every file directly inside it, then the bidirectional-state ini created or
// given the shared state file's DACL. Before Windows 2000 the bidirectional-state ini of the
// system directory gets that DACL instead (PathSecureMachineDataDirLegacy). The result of the
// DACL step (FALSE for an ordinary user).
BOOL PathSecureMachineDataDir(DriverContext *context);
BOOL PathSecureMachineDataDirOf(HANDLE printer);
BOOL PathSecureMachineDataDirLegacy(DriverContext *context);
// Empties and removes the default machine data directory (PathGetDefaultMachineDataDir) once
// the administrator moved the machine directory elsewhere: only when the registry value names
// another directory, so that no printer still resolves to the default. Nonzero when removed.
BOOL PathRemoveDefaultMachineDataDir();
// Deletes everything inside `dir`: files, and folders emptied by the same routine and then
// removed. A link is removed as a name, never followed; entries whose path would not fit in
// MAX_PATH characters are skipped. TRUE when the directory could be listed.
BOOL FileDeleteTreeContents(LPCWSTR dir);

// IniSetString with the file's last-write time kept: read before, put back after (a missing
// file is created). A null value deletes the key. A file with more than one name is refused
// (FALSE, nothing written). The result of IniSetString otherwise.
BOOL IniSetStringKeepTime(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path);
// Opens a fixed-name file of a data directory with CreateFileW's arguments, refusing (with
// ERROR_ACCESS_DENIED) one that has more than one name: a hard link planted under the name.
HANDLE DataFileOpen(LPCWSTR path, DWORD access, DWORD share, DWORD disposition);
