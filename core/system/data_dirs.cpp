// Paths of the machine and user data directories.
#include "core/system/data_dirs.h"

#include <string.h>
#include <wchar16.h>

#include "core/system/admin_test.h"
#include "core/system/lazy_lock.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"
#include "core/system/thread_values.h"

namespace {

constexpr WCHAR kSystemRootPrefix[] = W("%SYSTEMROOT%");
constexpr WCHAR kUserProfilePrefix[] = W("%USERPROFILE%");
constexpr WCHAR kMakerFolder[] = W("zorva");
constexpr WCHAR kProfileLibrary[] = W("UserEnv.dll");
constexpr char kProfileFunction[] = "GetUserProfileDirectoryW";
// A client folder is refused unless its expansion plus this many characters stays below
// MAX_PATH: room for "\_zept" and the longest file name joined to it later.
constexpr DWORD kClientReserve = 47;
constexpr DWORD kClientProfileReserve = 41;
constexpr DWORD kRootChars = 3;  // "C:\"
constexpr DWORD kProfileSidBytes = 68;  // the longest SID: 15 sub-authorities

typedef BOOL(WINAPI *ProfileDirProc)(HANDLE token, LPWSTR buffer, LPDWORD size);

// How the client-connection test is made.
enum ClientTest { CLIENT_OF_CONTEXT, CLIENT_OF_HANDLE, CLIENT_OF_INFO };

// Returns the length of buffer, or 0 with the buffer emptied.
DWORD DirResult(LPWSTR buffer, DWORD size, BOOL ok) {
  if (!ok) {
    if (buffer && size) buffer[0] = 0;
    return 0;
  }
  return (DWORD)WcsLen(buffer);
}

// Copies `a` then `b` (may be null) into buffer; FALSE when they do not fit.
BOOL DirCompose(LPWSTR buffer, DWORD size, LPCWSTR a, LPCWSTR b) {
  if (!buffer || !size) return FALSE;
  buffer[0] = 0;
  return WcsCatN(buffer, size, a) && (!b || WcsCatN(buffer, size, b));
}

// Appends "\" (unless the buffer already ends in one) and the data directory leaf.
BOOL DirAppendLeaf(LPWSTR buffer, DWORD size) {
  size_t n = WcsLen(buffer);
  if (n == 0 || buffer[n - 1] != W('\\'))
    if (!WcsCatN(buffer, size, W("\\"))) return FALSE;
  return WcsCatN(buffer, size, DATA_DIR_LEAF);
}

// TRUE when `path` names an existing folder or file (a trailing backslash is ignored).
BOOL DirExists(LPCWSTR path) {
  WCHAR probe[MAX_PATH];
  if (!WcsCpyN(probe, MAX_PATH, path)) return FALSE;
  size_t n = WcsLen(probe);
  while (n > kRootChars && probe[n - 1] == W('\\')) probe[--n] = 0;
  WIN32_FIND_DATAW *found = (WIN32_FIND_DATAW *)MemAllocZeroed(sizeof(WIN32_FIND_DATAW));
  if (!found) return FALSE;
  HANDLE find = FindFirstFileW(probe, found);
  MemFree(found);
  if (find == INVALID_HANDLE_VALUE) return FALSE;
  FindClose(find);
  return TRUE;
}

DWORD DirUserData(LPWSTR buffer, DWORD size, HANDLE printer, BOOL noFallback);

// The machine data directory named by the client-connection value of the printer, expanded;
// FALSE when the value is missing, empty, names no folder or is too long.
BOOL DirReadClientValue(LPWSTR buffer, DWORD size, HANDLE printer) {
  WCHAR value[MAX_PATH] = {};
  WCHAR name[] = W("_ZEPTDirectoryClient");
  DWORD type = 0, needed = 0;
  DWORD bytes = sizeof(WCHAR) * (MAX_PATH - 1);
  if (!printer || GetPrinterDataW(printer, name, &type, (LPBYTE)value, bytes, &needed) != ERROR_SUCCESS) return FALSE;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return FALSE;
  value[(needed < bytes ? needed : bytes) / sizeof(WCHAR)] = 0;
  if (!value[0]) return FALSE;

  WCHAR expanded[MAX_PATH];
  const size_t systemRootChars = WcsLen(kSystemRootPrefix);
  if (WcsNICmp(value, kUserProfilePrefix, WcsLen(kUserProfilePrefix)) == 0) {
    // The user data directory itself. It is asked without the fallback to the machine data
    // directory, which would lead back here.
    if (!DirUserData(expanded, MAX_PATH, printer, TRUE)) return FALSE;
    if (WcsLen(expanded) + kClientProfileReserve >= MAX_PATH) return FALSE;
    return WcsCpyN(buffer, size, expanded);
  }
  if (WcsNICmp(value, kSystemRootPrefix, systemRootChars) == 0) {
    UINT n = GetWindowsDirectoryW(expanded, MAX_PATH);
    if (n == 0 || n >= MAX_PATH || !WcsCatN(expanded, MAX_PATH, value + systemRootChars)) return FALSE;
  } else {
    WcsCpyN(expanded, MAX_PATH, value);
  }
  if (WcsLen(expanded) + kClientReserve >= MAX_PATH) return FALSE;
  if (!DirExists(expanded)) return FALSE;
  return DirCompose(buffer, size, expanded, nullptr) && DirAppendLeaf(buffer, size);
}

// The registry value of the machine data directory; FALSE when missing or empty.
BOOL DirReadRegistryValue(LPWSTR buffer, DWORD size) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, DATA_DIR_REGISTRY_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS) return FALSE;
  DWORD type = 0;
  DWORD bytes = size * sizeof(WCHAR);
  buffer[0] = 0;
  LSTATUS status = RegQueryValueExW(key, DATA_DIR_REGISTRY_VALUE, nullptr, &type, (LPBYTE)buffer, &bytes);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return FALSE;
  DWORD chars = bytes / sizeof(WCHAR);
  if (chars >= size && buffer[size - 1] != 0) return FALSE;  // no room for the terminator
  if (chars < size) buffer[chars] = 0;
  return buffer[0] != 0;
}

DWORD DirMachineData(LPWSTR buffer, DWORD size, HANDLE printer, BOOL client) {
  if (!buffer || !size) return 0;
  if (client && DirReadClientValue(buffer, size, printer)) return (DWORD)WcsLen(buffer);
  if (DirReadRegistryValue(buffer, size)) return (DWORD)WcsLen(buffer);
  return PathGetDefaultMachineDataDir(buffer, size);
}

// The user data directory; with noFallback a profile that cannot be had fails it.
DWORD DirUserData(LPWSTR buffer, DWORD size, HANDLE printer, BOOL noFallback) {
  if (!buffer || !size) return 0;
  WCHAR profile[MAX_PATH];
  if (!PathQueryUserProfileDir(profile, MAX_PATH, printer, noFallback)) return DirResult(buffer, size, FALSE);
  return PathGetUserDataDirOfProfile(buffer, size, profile);
}

}  // namespace

DWORD PathGetUserDataDirOfProfile(LPWSTR buffer, DWORD size, LPCWSTR profile) {
  if (!buffer || !size) return 0;
  if (!profile) return DirResult(buffer, size, FALSE);
  if (OsIsWin2000OrLater()) {
    BOOL ok = DirCompose(buffer, size, profile, W("\\")) && WcsCatN(buffer, size, DATA_DIR_LEAF);
    return DirResult(buffer, size, ok);
  }
  // Before Windows 2000 every user has a folder below the system directory.
  WCHAR system[MAX_PATH];
  UINT n = GetSystemDirectoryW(system, MAX_PATH);
  LPCWSTR slash = WcsRChr(profile, W('\\'));
  BOOL ok = n && n < MAX_PATH && DirCompose(buffer, size, system, W("\\")) && WcsCatN(buffer, size, kMakerFolder) &&
            WcsCatN(buffer, size, W("\\")) && WcsCatN(buffer, size, DATA_DIR_LEAF) && WcsCatN(buffer, size, W("\\")) &&
            WcsCatN(buffer, size, slash ? slash + 1 : profile);
  return DirResult(buffer, size, ok);
}

namespace {

// A user's profile answer, kept for the life of the process: a folder, or none (a user without
// a profile such as SYSTEM, or a machine without the profile library). Asking the library loads
// and frees it, which costs far more than every other step of finding a user's file; a process
// may serve several users (a spooler impersonating its clients), so answers are kept per SID.
struct ProfileAnswer {
  ProfileAnswer *next;
  DWORD sidLength;
  BYTE sid[kProfileSidBytes];
  DWORD chars;     // length of folder; 0: no profile
  WCHAR folder[1];  // chars + 1 characters
};

LazyLock gProfileLock = LAZY_LOCK_INIT;
ProfileAnswer *gProfileAnswers = nullptr;  // under gProfileLock

// The token the profile is asked for: the thread's while it impersonates, else the process's.
HANDLE DirOpenAskingToken(void) {
  HANDLE token = nullptr;
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) return token;
  if (GetLastError() == ERROR_NO_TOKEN && OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return token;
  return nullptr;
}

// The kept answer for the SID; null when the user has not been asked for. Under gProfileLock.
const ProfileAnswer *DirFindAnswer(const BYTE *sid, DWORD sidLength) {
  for (const ProfileAnswer *a = gProfileAnswers; a; a = a->next)
    if (a->sidLength == sidLength && memcmp(a->sid, sid, sidLength) == 0) return a;
  return nullptr;
}

// Copies the folder of `answer` into buffer; FALSE for no profile or a buffer too small.
BOOL DirCopyAnswer(const ProfileAnswer *answer, LPWSTR buffer, DWORD size) {
  if (!answer->chars || answer->chars >= size) return FALSE;
  memcpy(buffer, answer->folder, sizeof(WCHAR) * (answer->chars + 1));
  return TRUE;
}

// Asks the profile library for the folder of `token`'s user; a new answer (null when memory is
// short).
ProfileAnswer *DirAskProfileLibrary(HANDLE token) {
  WCHAR *folder = (WCHAR *)MemAllocZeroed(sizeof(WCHAR) * MAX_PATH);
  if (!folder) return nullptr;
  DWORD chars = 0;
  HMODULE library = LoadLibraryW(kProfileLibrary);
  if (library) {
    // Through a function type without arguments, which converts to any other without a warning.
    ProfileDirProc query = (ProfileDirProc)(void (*)(void))GetProcAddress(library, kProfileFunction);
    DWORD size = MAX_PATH;
    BOOL ok = query && query(token, folder, &size);
    if (!ok && query && GetLastError() == ERROR_INSUFFICIENT_BUFFER && size > MAX_PATH) {
      MemFree(folder);
      folder = (WCHAR *)MemAllocZeroed(sizeof(WCHAR) * size);
      ok = folder && query(token, folder, &size);
    }
    if (ok && folder) chars = (DWORD)WcsLen(folder);
    FreeLibrary(library);
  }
  ProfileAnswer *answer = folder ? (ProfileAnswer *)MemAllocZeroed(sizeof(ProfileAnswer) + sizeof(WCHAR) * chars) : nullptr;
  if (answer) {
    answer->chars = chars;
    memcpy(answer->folder, folder, sizeof(WCHAR) * chars);
  }
  MemFree(folder);
  return answer;
}

// The profile directory of the thread's token, else the process's; FALSE when the user has
// none or it does not fit in `size` characters with its terminator.
BOOL DirQueryProfile(LPWSTR buffer, DWORD size) {
  HANDLE token = DirOpenAskingToken();
  if (!token) return FALSE;
  BYTE sid[kProfileSidBytes];
  const DWORD sidLength = SecurityTokenUserSid(token, sid, kProfileSidBytes);
  BOOL ok = FALSE;
  if (sidLength) {
    // The library is asked outside the lock (loading a library takes the loader's lock); of two
    // threads asking for a new user together, the first answer kept is used by both.
    const ProfileAnswer *answer = nullptr;
    {
      LazyLockScope hold(gProfileLock);
      answer = DirFindAnswer(sid, sidLength);
      if (answer) ok = DirCopyAnswer(answer, buffer, size);
    }
    if (!answer) {
      ProfileAnswer *fresh = DirAskProfileLibrary(token);
      LazyLockScope hold(gProfileLock);
      answer = DirFindAnswer(sid, sidLength);
      if (answer) {
        MemFree(fresh);
      } else if (fresh) {
        fresh->sidLength = sidLength;
        memcpy(fresh->sid, sid, sidLength);
        fresh->next = gProfileAnswers;
        gProfileAnswers = fresh;
        answer = fresh;
      }
      ok = answer && DirCopyAnswer(answer, buffer, size);
    }
  }
  CloseHandle(token);
  return ok;
}

}  // namespace

DWORD PathGetDefaultMachineDataDir(LPWSTR buffer, DWORD size) {
  if (!buffer || !size) return 0;
  WCHAR system[MAX_PATH];
  UINT n = GetSystemDirectoryW(system, MAX_PATH);
  if (n < kRootChars || n >= MAX_PATH) return DirResult(buffer, size, FALSE);
  system[kRootChars] = 0;
  return DirResult(buffer, size, DirCompose(buffer, size, system, DATA_DIR_LEAF));
}

DWORD PathReadClientDataDir(LPWSTR buffer, DWORD size, HANDLE printer) {
  if (!buffer || !size) return 0;
  return DirResult(buffer, size, DirReadClientValue(buffer, size, printer));
}

DWORD PathGetRegistryMachineDataDir(LPWSTR buffer, DWORD size) {
  if (!buffer || !size) return 0;
  return DirResult(buffer, size, DirReadRegistryValue(buffer, size));
}

namespace {

// What a hold keeps: each directory's first answer with the buffer size it was asked with.
struct HeldAnswer {
  BOOL known;
  DWORD size;
  DWORD length;
  WCHAR buffer[MAX_PATH];
};
struct HeldDirs {
  DriverContext *context;
  DWORD depth;
  HeldAnswer answers[PATH_HELD_DIR_COUNT];
};

HeldDirs *HeldFor(DriverContext *context) { return ThreadHoldOf<HeldDirs>(THREAD_VALUE_HELD_DIRS, context); }

DWORD MachineDataDirNow(LPWSTR buffer, DWORD size, DriverContext *context) {
  return DirMachineData(buffer, size, context->printer, PrnIsClientConnection(context));
}

}  // namespace

void PathHoldDataDirs(DriverContext *context) { ThreadHoldTake<HeldDirs>(THREAD_VALUE_HELD_DIRS, context); }

void PathReleaseDataDirs(DriverContext *context) { ThreadHoldRelease<HeldDirs>(THREAD_VALUE_HELD_DIRS, context); }

DWORD PathHeldDir(DriverContext *context, PathHeldDirId which, LPWSTR buffer, DWORD size, PathAskDirProc ask) {
  HeldDirs *held = HeldFor(context);
  if (!held || which >= PATH_HELD_DIR_COUNT || !buffer || !size || size > MAX_PATH) return ask(buffer, size, context);
  HeldAnswer &answer = held->answers[which];
  if (answer.known && answer.size == size) {
    memcpy(buffer, answer.buffer, size * sizeof(WCHAR));
    return answer.length;
  }
  answer.length = ask(buffer, size, context);
  memcpy(answer.buffer, buffer, size * sizeof(WCHAR));
  answer.size = size;
  answer.known = TRUE;
  return answer.length;
}

DWORD PathGetMachineDataDir(LPWSTR buffer, DWORD size, DriverContext *context) {
  if (!context) return DirResult(buffer, size, FALSE);
  return PathHeldDir(context, PATH_HELD_MACHINE_DATA_DIR, buffer, size, MachineDataDirNow);
}

DWORD PathGetMachineDataDirOf(LPWSTR buffer, DWORD size, HANDLE printer) {
  return DirMachineData(buffer, size, printer, PrnIsClientConnectionOf(printer));
}

DWORD PathGetMachineDataDirOfInfo(LPWSTR buffer, DWORD size, HANDLE printer, const PRINTER_INFO_2W *info) {
  return DirMachineData(buffer, size, printer, PrnInfoIsClientConnection(info));
}

DWORD PathGetMachineDirOf(LPWSTR buffer, DWORD size, HANDLE printer) {
  if (OsIsWin2000OrLater()) return PathGetMachineDataDirOf(buffer, size, printer);
  if (!buffer || !size) return 0;
  UINT n = GetSystemDirectoryW(buffer, size);
  return DirResult(buffer, size, n && n < size);
}

DWORD PathGetMachineDirOfInfo(LPWSTR buffer, DWORD size, HANDLE printer, const PRINTER_INFO_2W *info) {
  if (OsIsWin2000OrLater()) return PathGetMachineDataDirOfInfo(buffer, size, printer, info);
  if (!buffer || !size) return 0;
  UINT n = GetSystemDirectoryW(buffer, size);
  return DirResult(buffer, size, n && n < size);
}

DWORD PathGetUserDataDirOf(LPWSTR buffer, DWORD size, HANDLE printer) {
  return DirUserData(buffer, size, printer, FALSE);
}

DWORD PathGetUserDataDirStrictOf(LPWSTR buffer, DWORD size, HANDLE printer) {
  return DirUserData(buffer, size, printer, TRUE);
}

DWORD PathGetUserProfileDir(LPWSTR buffer, DWORD size, HANDLE printer) {
  return PathQueryUserProfileDir(buffer, size, printer, FALSE);
}

DWORD PathGetUserProfileDirStrict(LPWSTR buffer, DWORD size, HANDLE printer) {
  return PathQueryUserProfileDir(buffer, size, printer, TRUE);
}

DWORD PathQueryUserProfileDir(LPWSTR buffer, DWORD size, HANDLE printer, BOOL noFallback) {
  if (!buffer || !size) return 0;
  if (DirQueryProfile(buffer, size)) return (DWORD)WcsLen(buffer);
  if (noFallback) return DirResult(buffer, size, FALSE);
  return PathGetMachineDataDirOf(buffer, size, printer);
}

void PathForgetUserProfiles(void) {
  {
    LazyLockScope hold(gProfileLock);
    while (gProfileAnswers) {
      ProfileAnswer *next = gProfileAnswers->next;
      MemFree(gProfileAnswers);
      gProfileAnswers = next;
    }
  }
  LazyLockRelease(&gProfileLock);
}
