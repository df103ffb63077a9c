// The data directories' security and the checks on paths that come from shared text.
#include "storage/data_dirs.h"

#include <wchar16.h>

#include "core/context/driver_paths.h"
#include "core/system/admin_test.h"
#include "core/system/data_dirs.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"

namespace {

constexpr DWORD kRootChars = 3;  // "C:\"
constexpr WCHAR kListPattern[] = W("*.*");
// The bidirectional-state ini: in the machine data directory, before Windows 2000 in the system
// directory.
constexpr WCHAR kBidiIni[] = W("zorbidi.ini");

bool IsDriveLetter(WCHAR c) { return (c >= W('A') && c <= W('Z')) || (c >= W('a') && c <= W('z')); }

// Characters no component of a canonical path holds: separators of other forms, the stream
// colon, wildcards and the characters Windows refuses in names.
bool IsRefusedChar(WCHAR c) {
  return c < 0x20 || c == W('/') || c == W(':') || c == W('*') || c == W('?') || c == W('"') || c == W('<') || c == W('>') ||
         c == W('|');
}

// TRUE when `path` is below any of the directories the lookup `dirOf(which, buffer)` yields
// for which = 0, 1, ... until it returns -1.
template <typename DirOf>
BOOL IsBelowAny(LPCWSTR path, DirOf dirOf) {
  if (!DataPathIsCanonical(path)) return FALSE;
  WCHAR dir[MAX_PATH];
  for (int which = 0;; which++) {
    dir[0] = 0;
    int got = dirOf(which, dir);
    if (got < 0) return FALSE;
    if (got > 0 && DataPathIsBelow(path, dir)) return TRUE;
  }
}

}  // namespace

BOOL DataPathIsCanonical(LPCWSTR path) {
  if (!path) return FALSE;
  const size_t length = WcsLen(path);
  if (length <= kRootChars || length >= MAX_PATH) return FALSE;
  if (!IsDriveLetter(path[0]) || path[1] != W(':') || path[2] != W('\\')) return FALSE;
  for (size_t start = kRootChars; start <= length;) {
    size_t end = start;
    while (end < length && path[end] != W('\\')) {
      if (IsRefusedChar(path[end])) return FALSE;
      end++;
    }
    const size_t part = end - start;
    // Empty parts ("\\" or a trailing "\"), "." and "..", and names Windows would trim.
    if (part == 0) return FALSE;
    if (path[start] == W('.') && (part == 1 || (part == 2 && path[start + 1] == W('.')))) return FALSE;
    if (path[end - 1] == W('.') || path[end - 1] == W(' ')) return FALSE;
    start = end + 1;
  }
  return TRUE;
}

BOOL DataPathIsBelow(LPCWSTR path, LPCWSTR dir) {
  if (!path || !dir) return FALSE;
  size_t n = WcsLen(dir);
  while (n > 0 && dir[n - 1] == W('\\')) n--;
  const size_t length = WcsLen(path);
  if (n < kRootChars || length <= n + 1 || path[n] != W('\\')) return FALSE;
  return WcsNICmp(path, dir, n) == 0;
}

BOOL DataPathIsTrusted(DriverContext *context, LPCWSTR path) {
  if (!context || !context->workArea) return FALSE;
  return IsBelowAny(path, [context](int which, LPWSTR dir) -> int {
    switch (which) {
      case 0: return (int)PathGetMachineDataDir(dir, MAX_PATH, context);
      case 1: return (int)PathGetMachineDir(dir, MAX_PATH, context);  // the system directory before Windows 2000
      case 2: return (int)PathGetUserDataDir(dir, MAX_PATH, context);
      case 3: {
        LPCWSTR driver = PathGetDriverDir(context);
        return driver && WcsCpyN(dir, MAX_PATH, driver) ? (int)WcsLen(dir) : 0;
      }
      default: return -1;
    }
  });
}

BOOL DataPathIsTrustedForWrite(DriverContext *context, LPCWSTR path) {
  if (!context || !context->workArea) return FALSE;
  return IsBelowAny(path, [context](int which, LPWSTR dir) -> int {
    switch (which) {
      case 0: return (int)PathGetMachineDataDir(dir, MAX_PATH, context);
      case 1: return (int)PathGetMachineDir(dir, MAX_PATH, context);
      case 2: return (int)PathGetUserDataDir(dir, MAX_PATH, context);
      default: return -1;
    }
  });
}

BOOL DataPathIsTrustedOf(HANDLE printer, LPCWSTR path) {
  if (!printer) return FALSE;
  return IsBelowAny(path, [printer](int which, LPWSTR dir) -> int {
    switch (which) {
      case 0: return (int)PathGetMachineDataDirOf(dir, MAX_PATH, printer);
      case 1: return (int)PathGetMachineDirOf(dir, MAX_PATH, printer);
      case 2: return (int)PathGetUserDataDirOf(dir, MAX_PATH, printer);
      case 3: return PathGetDriverDirFileOf(printer, dir, W("")) && dir[0] ? (int)WcsLen(dir) : 0;
      default: return -1;
    }
  });
}

// ---- descriptors ----------------------------------------------------------------------------

namespace {

// One allowed entry of a data directory's list: the SID (authority, count, sub-authorities),
// the rights and the inheritance flags.
struct AllowedEntry {
  BYTE authority;
  BYTE count;
  DWORD sub0, sub1;
  DWORD access;
  BYTE flags;
};

// Everyone reads and runs; the administrators and the system (the spooler's identity) have full
// control. The entries are inherited by files and folders created in the directory.
constexpr AllowedEntry kMachineDirEntries[] = {
    {1, 1, SECURITY_WORLD_RID, 0, DATA_DIR_EVERYONE_ACCESS, DATA_DIR_EVERYONE_FLAGS},
    {5, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, DATA_DIR_FULL_ACCESS, DATA_DIR_EVERYONE_FLAGS},
    {5, 1, SECURITY_LOCAL_SYSTEM_RID, 0, DATA_DIR_FULL_ACCESS, DATA_DIR_EVERYONE_FLAGS},
};
// A shared state file every user's session updates: Everyone reads and writes it (no delete, no
// change of its list or owner); the administrators and the system have full control.
constexpr AllowedEntry kSharedFileEntries[] = {
    {1, 1, SECURITY_WORLD_RID, 0, DATA_SHARED_FILE_ACCESS, 0},
    {5, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, DATA_DIR_FULL_ACCESS, 0},
    {5, 1, SECURITY_LOCAL_SYSTEM_RID, 0, DATA_DIR_FULL_ACCESS, 0},
};

// A new absolute descriptor whose DACL holds `entries` in order, in a list of exactly their
// size; null on any failure.
template <size_t N>
PSECURITY_DESCRIPTOR CreateListDescriptor(const AllowedEntry (&entries)[N]) {
  PSID sids[N] = {};
  DWORD aclSize = (DWORD)sizeof(ACL);
  BOOL ok = TRUE;
  for (size_t i = 0; i < N && ok; i++) {
    SID_IDENTIFIER_AUTHORITY authority = {{0, 0, 0, 0, 0, entries[i].authority}};
    ok = AllocateAndInitializeSid(&authority, entries[i].count, entries[i].sub0, entries[i].sub1, 0, 0, 0, 0, 0, 0,
                                  &sids[i]);
    if (ok) aclSize += GetLengthSid(sids[i]) + 8;
  }
  PACL acl = ok ? (PACL)MemAllocZeroed(aclSize) : nullptr;
  PSECURITY_DESCRIPTOR descriptor = ok ? MemAllocZeroed(SECURITY_DESCRIPTOR_MIN_LENGTH) : nullptr;
  ok = acl && descriptor && InitializeAcl(acl, aclSize, ACL_REVISION);
  for (size_t i = 0; i < N && ok; i++)
    ok = AddAccessAllowedAceEx(acl, ACL_REVISION, entries[i].flags, entries[i].access, sids[i]);
  ok = ok && InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION) &&
       SetSecurityDescriptorDacl(descriptor, TRUE, acl, FALSE);
  for (PSID sid : sids)
    if (sid) FreeSid(sid);
  if (ok) return descriptor;
  MemFree(acl);
  MemFree(descriptor);
  return nullptr;
}

}  // namespace

PSECURITY_DESCRIPTOR SecurityCreateEveryoneDescriptor() { return CreateListDescriptor(kMachineDirEntries); }

PSECURITY_DESCRIPTOR SecurityCreateSharedFileDescriptor() { return CreateListDescriptor(kSharedFileEntries); }

void SecurityFreeDescriptor(PSECURITY_DESCRIPTOR descriptor) {
  if (!descriptor) return;
  BOOL present = FALSE, defaulted = FALSE;
  PACL acl = nullptr;
  if (GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted) && present) MemFree(acl);
  MemFree(descriptor);
}

PSECURITY_DESCRIPTOR SecurityCreateAdminOwnerDescriptor() {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID admins = nullptr;
  if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                &admins))
    return nullptr;
  PSECURITY_DESCRIPTOR descriptor = MemAllocZeroed(SECURITY_DESCRIPTOR_MIN_LENGTH);
  if (descriptor && InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION) &&
      SetSecurityDescriptorOwner(descriptor, admins, FALSE))
    return descriptor;
  MemFree(descriptor);
  FreeSid(admins);
  return nullptr;
}

void SecurityFreeOwnerDescriptor(PSECURITY_DESCRIPTOR descriptor) {
  if (!descriptor) return;
  PSID owner = nullptr;
  BOOL defaulted = FALSE;
  if (GetSecurityDescriptorOwner(descriptor, &owner, &defaulted) && owner) FreeSid(owner);
  MemFree(descriptor);
}

namespace {

// dir + "\" + name into buffer (MAX_PATH characters); FALSE when it would not fit.
BOOL JoinEntry(LPWSTR buffer, LPCWSTR dir, LPCWSTR name) {
  buffer[0] = 0;
  return WcsCatN(buffer, MAX_PATH, dir) && WcsCatN(buffer, MAX_PATH, W("\\")) && WcsCatN(buffer, MAX_PATH, name);
}

BOOL IsDotEntry(LPCWSTR name) { return name[0] == W('.') && (!name[1] || (name[1] == W('.') && !name[2])); }

// The number of names of the file at `path`; 0 when it cannot be opened.
DWORD NameCount(LPCWSTR path) {
  HANDLE file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION info = {};
  DWORD count = GetFileInformationByHandle(file, &info) ? info.nNumberOfLinks : 0;
  CloseHandle(file);
  return count;
}

// Sets one part of a descriptor built by `make` on path and, unless SECURITY_PATH_ONLY, on the
// files directly inside it.
BOOL SetPart(LPCWSTR path, DWORD flags, SECURITY_INFORMATION info, PSECURITY_DESCRIPTOR (*make)(),
             void (*release)(PSECURITY_DESCRIPTOR)) {
  if (!path) return FALSE;
  PSECURITY_DESCRIPTOR descriptor = make();
  if (!descriptor) return FALSE;
  SetFileSecurityW(path, info, descriptor);
  if (!(flags & SECURITY_PATH_ONLY)) SecurityApplyToDirEntries(path, descriptor, flags, info);
  release(descriptor);
  return TRUE;
}

}  // namespace

BOOL SecuritySetEveryoneDacl(LPCWSTR path, DWORD flags) {
  return SetPart(path, flags, DACL_SECURITY_INFORMATION, SecurityCreateEveryoneDescriptor, SecurityFreeDescriptor);
}

BOOL SecuritySetAdminOwner(LPCWSTR path, DWORD flags) {
  return SetPart(path, flags, OWNER_SECURITY_INFORMATION, SecurityCreateAdminOwnerDescriptor,
                 SecurityFreeOwnerDescriptor);
}

BOOL SecurityApplyToDirEntries(LPCWSTR dir, PSECURITY_DESCRIPTOR descriptor, DWORD flags, SECURITY_INFORMATION info) {
  (void)flags;
  if (!dir || !descriptor) return FALSE;
  LPWSTR path = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  WIN32_FIND_DATAW *found = (WIN32_FIND_DATAW *)MemAllocZeroed(sizeof(WIN32_FIND_DATAW));
  HANDLE find = INVALID_HANDLE_VALUE;
  if (path && found && JoinEntry(path, dir, kListPattern)) find = FindFirstFileW(path, found);
  const BOOL listed = find != INVALID_HANDLE_VALUE;
  for (BOOL more = listed; more; more = FindNextFileW(find, found)) {
    const DWORD attrs = found->dwFileAttributes;
    if (IsDotEntry(found->cFileName) || (attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) continue;
    // A file with a second name may be a planted link to a file elsewhere: left as it is.
    if (!JoinEntry(path, dir, found->cFileName) || NameCount(path) != 1) continue;
    SetFileSecurityW(path, info, descriptor);
  }
  if (listed) FindClose(find);
  MemFree(found);
  MemFree(path);
  return listed;
}

// ---- the machine data directory -------------------------------------------------------------

DWORD PathCreateMachineDataDirOf(HANDLE printer) {
  LPWSTR dir = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  if (!dir) return 0;
  DWORD result = 0;
  if (PathGetMachineDataDirOf(dir, MAX_PATH, printer)) {
    // An existing directory counts; a file or a link under the name does not.
    if (!CreateDirectoryW(dir, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      result = 0;
    } else {
      const DWORD attrs = GetFileAttributesW(dir);
      result = attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) &&
               !(attrs & FILE_ATTRIBUTE_REPARSE_POINT);
    }
    if (result) {
      SetFileAttributesW(dir, FILE_ATTRIBUTE_HIDDEN);
      // Only an administrator gives the folder its list: an ordinary user's process could set
      // the list but not the owner, and would lock the folder without making it the
      // administrators'.
      if (SecurityCheckAdministrators()) {
        SecuritySetAdminOwner(dir, SECURITY_PATH_ONLY);
        SecuritySetEveryoneDacl(dir, SECURITY_PATH_ONLY);
      }
    }
  }
  MemFree(dir);
  return result;
}

DWORD PathCreateMachineDataDir(DriverContext *context) {
  return context ? PathCreateMachineDataDirOf(context->printer) : 0;
}

BOOL SecurityCreateSharedFile(LPCWSTR path) {
  if (!path) return FALSE;
  PSECURITY_DESCRIPTOR descriptor = SecurityCreateSharedFileDescriptor();
  if (!descriptor) return FALSE;
  BOOL result = FALSE;
  SECURITY_ATTRIBUTES attributes = {sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, &attributes, CREATE_NEW, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    result = TRUE;
  } else if (GetLastError() == ERROR_FILE_EXISTS && NameCount(path) == 1) {
    // An existing file of one name is re-secured; a planted second name is left alone.
    result = SetFileSecurityW(path, DACL_SECURITY_INFORMATION, descriptor);
  }
  SecurityFreeDescriptor(descriptor);
  return result;
}

BOOL PathSecureMachineDataDirOf(HANDLE printer) {
  LPWSTR dir = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  LPWSTR shared = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  BOOL result = FALSE;
  if (dir && shared && SecurityCheckAdministrators() && PathGetMachineDataDirOf(dir, MAX_PATH, printer)) {
    // The directory and every file directly in it, so a file a user made there before keeps
    // neither that user as owner nor a list of its own; then the shared state file gets the
    // entry that lets every user's session update it.
    SecuritySetAdminOwner(dir, 0);
    result = SecuritySetEveryoneDacl(dir, 0);
    if (JoinEntry(shared, dir, kBidiIni)) SecurityCreateSharedFile(shared);
  }
  MemFree(shared);
  MemFree(dir);
  return result;
}

BOOL PathSecureMachineDataDirLegacy(DriverContext *context) {
  if (!context) return FALSE;
  LPWSTR path = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  if (!path) return FALSE;
  BOOL result = FALSE;
  UINT n = GetSystemDirectoryW(path, MAX_PATH);
  if (n && n < MAX_PATH && WcsCatN(path, MAX_PATH, W("\\")) && WcsCatN(path, MAX_PATH, kBidiIni))
    result = SecurityCreateSharedFile(path);
  MemFree(path);
  return result;
}

BOOL PathSecureMachineDataDir(DriverContext *context) {
  if (!context) return FALSE;
  return OsIsWin2000OrLater() ? PathSecureMachineDataDirOf(context->printer) : PathSecureMachineDataDirLegacy(context);
}

BOOL FileDeleteTreeContents(LPCWSTR dir) {
  if (!dir) return FALSE;
  LPWSTR path = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  WIN32_FIND_DATAW *found = (WIN32_FIND_DATAW *)MemAllocZeroed(sizeof(WIN32_FIND_DATAW));
  HANDLE find = INVALID_HANDLE_VALUE;
  if (path && found && JoinEntry(path, dir, kListPattern)) find = FindFirstFileW(path, found);
  const BOOL listed = find != INVALID_HANDLE_VALUE;
  for (BOOL more = listed; more; more = FindNextFileW(find, found)) {
    if (IsDotEntry(found->cFileName) || !JoinEntry(path, dir, found->cFileName)) continue;
    const DWORD attrs = found->dwFileAttributes;
    if (!(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
      DeleteFileW(path);  // a hard link loses this name only
    } else {
      // A link to a folder is removed as a name, never entered.
      if (!(attrs & FILE_ATTRIBUTE_REPARSE_POINT)) FileDeleteTreeContents(path);
      RemoveDirectoryW(path);
    }
  }
  if (listed) FindClose(find);
  MemFree(found);
  MemFree(path);
  return listed;
}

BOOL PathRemoveDefaultMachineDataDir() {
  LPWSTR dir = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  LPWSTR moved = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  BOOL removed = FALSE;
  // Every printer resolves to the registry value before the default: with no value, local
  // printers (and client connections without a usable client folder) still use the default.
  if (dir && moved && PathGetDefaultMachineDataDir(dir, MAX_PATH) && PathGetRegistryMachineDataDir(moved, MAX_PATH) &&
      !PathIsSame(dir, moved) && FileDeleteTreeContents(dir))
    removed = RemoveDirectoryW(dir);
  MemFree(moved);
  MemFree(dir);
  return removed;
}

// ---- files ----------------------------------------------------------------------------------

HANDLE DataFileOpen(LPCWSTR path, DWORD access, DWORD share, DWORD disposition) {
  HANDLE file = CreateFileW(path, access, share, nullptr, disposition, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return file;
  BY_HANDLE_FILE_INFORMATION info = {};
  if (!GetFileInformationByHandle(file, &info) || info.nNumberOfLinks != 1 ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
    CloseHandle(file);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

BOOL IniSetStringKeepTime(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path) {
  if (!path) return FALSE;
  FILETIME written = {};
  BOOL haveTime = FALSE;
  HANDLE file = DataFileOpen(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) {
    // A file with a second name is refused; one that cannot be opened is left to the write.
    if (GetLastError() == ERROR_ACCESS_DENIED && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES &&
        NameCount(path) > 1)
      return FALSE;
  } else {
    haveTime = GetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
  }
  const BOOL result = IniSetString(section, key, value, path);
  if (haveTime) {
    file = DataFileOpen(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS);
    if (file != INVALID_HANDLE_VALUE) {
      SetFileTime(file, nullptr, nullptr, &written);
      CloseHandle(file);
    }
  }
  return result;
}
