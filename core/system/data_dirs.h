// Where the driver's data directories are: the machine data directory (one per machine, or a
// folder of the client machine for a client connection) and the user data directory (one per
// user profile). Paths only: creating and securing the directories is the storage's work.
//
// Every routine writes into a caller buffer of `size` characters and returns the length of the
// path written, 0 on failure (the buffer then holds the empty string when it has room for one).
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// Last component of every data directory.
static constexpr WCHAR DATA_DIR_LEAF[] = W("_zept");
// Registry key under HKEY_LOCAL_MACHINE and value naming the machine data directory ("_zept"
// included) chosen at installation.
static constexpr WCHAR DATA_DIR_REGISTRY_KEY[] = W("SOFTWARE\\ZORVA\\ZeptDrv");
static constexpr WCHAR DATA_DIR_REGISTRY_VALUE[] = W("_ZEPTDirectory");
// Printer data value of a client connection: the folder on this client that holds "_zept".
static constexpr WCHAR DATA_DIR_CLIENT_VALUE[] = W("_ZEPTDirectoryClient");

// The machine data directory of the context's printer, of a printer handle, and of a printer
// whose level-2 record is given. A client connection uses its "_ZEPTDirectoryClient" value
// when it names a usable folder; then the registry value; then the default.
DWORD PathGetMachineDataDir(LPWSTR buffer, DWORD size, DriverContext *context);
DWORD PathGetMachineDataDirOf(LPWSTR buffer, DWORD size, HANDLE printer);
DWORD PathGetMachineDataDirOfInfo(LPWSTR buffer, DWORD size, HANDLE printer, const PRINTER_INFO_2W *info);
// Between a hold and its release, on the calling thread, the data directories of the context are
// asked once: PathGetMachineDataDir, and whatever routine answers through PathHeldDir, give their
// first answer for the context again for the rest of the call, so several steps of one call that
// each need a directory ask the registry, the printer data and the file system once. Holds of the
// same context nest; a hold for another context while one is held holds nothing.
void PathHoldDataDirs(DriverContext *context);
void PathReleaseDataDirs(DriverContext *context);
// The directories a hold keeps.
enum PathHeldDirId { PATH_HELD_MACHINE_DATA_DIR, PATH_HELD_RULE_DATA_DIR, PATH_HELD_DIR_COUNT };
typedef DWORD (*PathAskDirProc)(LPWSTR buffer, DWORD size, DriverContext *context);
// `ask`(buffer, size, context), or under a hold of the context the first such answer for the same
// size: the same characters in the buffer and the same length.
DWORD PathHeldDir(DriverContext *context, PathHeldDirId which, LPWSTR buffer, DWORD size, PathAskDirProc ask);
// The folder the client-connection value "_ZEPTDirectoryClient" of the printer names, expanded
// and with "_zept" appended; 0 when the value is missing, empty, names no folder or is too long.
DWORD PathReadClientDataDir(LPWSTR buffer, DWORD size, HANDLE printer);
// The machine data directory the registry value names; 0 when the value is missing or empty.
DWORD PathGetRegistryMachineDataDir(LPWSTR buffer, DWORD size);
// "_zept" in the root folder of the system drive ("C:\_zept").
DWORD PathGetDefaultMachineDataDir(LPWSTR buffer, DWORD size);
// The machine data directory on Windows 2000 and later, the system directory before.
DWORD PathGetMachineDirOf(LPWSTR buffer, DWORD size, HANDLE printer);
DWORD PathGetMachineDirOfInfo(LPWSTR buffer, DWORD size, HANDLE printer, const PRINTER_INFO_2W *info);
// The user data directory: the calling user's profile directory + "\_zept" (the machine data
// directory + "\_zept" when the profile cannot be had).
DWORD PathGetUserDataDirOf(LPWSTR buffer, DWORD size, HANDLE printer);
// The same without the fallback: 0 when the profile cannot be had.
DWORD PathGetUserDataDirStrictOf(LPWSTR buffer, DWORD size, HANDLE printer);
// The user data directory of the user whose profile directory is `profile`, as the two above
// form it once they have the profile; 0 (an empty buffer) when it does not fit.
DWORD PathGetUserDataDirOfProfile(LPWSTR buffer, DWORD size, LPCWSTR profile);
// The calling user's profile directory (the impersonated user's for an impersonating thread),
// or the printer's machine data directory when it cannot be had; non-zero on success.
DWORD PathGetUserProfileDir(LPWSTR buffer, DWORD size, HANDLE printer);
// The profile directory with no fallback; 0 when it cannot be had.
DWORD PathGetUserProfileDirStrict(LPWSTR buffer, DWORD size, HANDLE printer);
// The worker of the two above. The profile library is asked once per user (by the SID of the
// asking token) and its answer, a folder or none, kept for the life of the process.
DWORD PathQueryUserProfileDir(LPWSTR buffer, DWORD size, HANDLE printer, BOOL noFallback);
// Forgets the kept profile answers (process detach, and tests through OsResetCachedFacts); not
// safe while other threads ask.
void PathForgetUserProfiles(void);
